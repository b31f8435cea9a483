// Printing: the program's one printer, the desktop's print and printer
// set-up dialogs, and print jobs that draw their pages on it.
//
// Every printout goes through Printing::Current().  On a desktop that is
// the printer of the print dialog (a queue, or "Print to File" for a PDF),
// kept for the whole run, so that what the printer set-up chose holds for
// every later printout.  Without a display nothing is printed; tests
// install FakePrinting, which records each page's text and where it stands
// and can also write the job to a PDF file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace kal::platform {

// A printout: its pages are drawn by `draw`, which gets a painter begun on
// the page device, the step to the next page, and the first and last page
// (1-based) to draw.
struct PrintJob {
  std::string title;         // names the job in the printer's queue
  int pageCount = 1;
  bool offerDialog = false;  // the print dialog first, offering pages 1..pageCount
  std::function<void(QPainter &painter, const std::function<void()> &newPage, int fromPage, int toPage)> draw;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

class Printing {
 public:
  virtual ~Printing() = default;
  virtual PrintOutcome Print(QWidget *parent, const PrintJob &job) = 0;
  // The printer set-up dialog on the program's printer; true for OK.
  virtual bool SetUp(QWidget *parent) = 0;

  // The installed service; by default the desktop one, or, when nothing
  // can be seen, one that prints nothing.
  static Printing &Current();
  // Installs `printing` (not owned), returning the one it replaces; null
  // restores the default.
  static Printing *Install(Printing *printing);
};

// The desktop's printing through QPrinter and QPrintDialog.  A job that
// does not offer the print dialog is printed at once on the chosen printer
// queue; when the printer is a file, or there is no printer yet, the print
// dialog comes first all the same, so that no file is written unasked.
class DesktopPrinting final : public Printing {
 public:
  DesktopPrinting();
  ~DesktopPrinting() override;
  PrintOutcome Print(QWidget *parent, const PrintJob &job) override;
  bool SetUp(QWidget *parent) override;
  // The printer object, made on first use.
  QPrinter &Printer();
  // Gives the printer object up (before the application goes).
  void Release();

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Prints nothing, for runs without a display.
class HeadlessPrinting final : public Printing {
 public:
  PrintOutcome Print(QWidget *parent, const PrintJob &job) override;
  bool SetUp(QWidget *) override { return false; }
};

// A text as it was drawn on a page: x and the top of its line in device
// units (the baseline less the font's ascent), and the text.
struct PrintedText {
  int x = 0, y = 0;
  std::string text;
  friend bool operator==(const PrintedText &, const PrintedText &) = default;
};

struct PrintedJob {
  std::string title;
  int pageCount = 0;
  bool dialogOffered = false;
  int fromPage = 0, toPage = 0;  // the pages drawn
  std::vector<std::vector<PrintedText>> pages;
};

// Records every job on pages of an A4 sheet at 300 dots per inch.
class FakePrinting final : public Printing {
 public:
  static constexpr int kDotsPerInch = 300;

  PrintOutcome Print(QWidget *parent, const PrintJob &job) override;
  bool SetUp(QWidget *) override;

  std::vector<PrintedJob> jobs;
  int setUps = 0;
  bool setUpAnswer = true;
  // What the print dialog answers for a job that offers it: Cancel, or
  // the pages to print (0 for all of them).
  bool cancelDialog = false;
  int dialogFromPage = 0, dialogToPage = 0;
  // When set, each job is also written to this PDF file, as "Print to
  // File" would.
  std::string pdfPath;
};

}  // namespace kal::platform
