#include "platform/printing.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <climits>

#include "platform/application.h"
#include "platform/message_box.h"

namespace kal::platform {
namespace {

Printing *g_installed = nullptr;

QString Q(const std::string &text) { return QString::fromStdString(text); }

// Begins a painter on `device` and lets the job draw its pages.
bool DrawJob(const PrintJob &job, QPaintDevice &device, const std::function<void()> &newPage, int fromPage,
             int toPage) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  if (job.draw) job.draw(painter, newPage, fromPage, toPage);
  return painter.end();
}

// The pages the print dialog left chosen: all, or the range typed in.
std::pair<int, int> ChosenPages(const QPrinter &printer, int pageCount) {
  if (printer.printRange() != QPrinter::PageRange) return {1, pageCount};
  return {std::max(1, printer.fromPage()), std::min(pageCount, printer.toPage())};
}

// The printable area of an A4 sheet with margins of half an inch, at
// FakePrinting's resolution.
constexpr int kFakePageWidth = 2180, kFakePageHeight = 3208;

// Keeps the texts drawn on it, page by page, as PrintedText.
class RecordingEngine final : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice *) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState &) override {}
  void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
  void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
  Type type() const override { return QPaintEngine::User; }

  void drawTextItem(const QPointF &at, const QTextItem &item) override {
    if (pages.empty()) pages.emplace_back();
    const int top = qRound(at.y()) - QFontMetrics(item.font(), paintDevice()).ascent();
    std::vector<PrintedText> &page = pages.back();
    // A line drawn in several pieces (a fallback font for one character)
    // is one text.
    if (!page.empty() && page.back().y == top && qRound(at.x()) > page.back().x) {
      page.back().text += item.text().toStdString();
      return;
    }
    page.push_back({qRound(at.x()), top, item.text().toStdString()});
  }

  std::vector<std::vector<PrintedText>> pages;
};

class RecordingPageDevice final : public QPaintDevice {
 public:
  QPaintEngine *paintEngine() const override { return &engine_; }
  void NewPage() { engine_.pages.emplace_back(); }
  std::vector<std::vector<PrintedText>> &Pages() { return engine_.pages; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return kFakePageWidth;
      case PdmHeight: return kFakePageHeight;
      case PdmWidthMM: return kFakePageWidth * 254 / (10 * FakePrinting::kDotsPerInch);
      case PdmHeightMM: return kFakePageHeight * 254 / (10 * FakePrinting::kDotsPerInch);
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return FakePrinting::kDotsPerInch;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  mutable RecordingEngine engine_;
};

}  // namespace

Printing &Printing::Current() {
  if (g_installed != nullptr) return *g_installed;
  static HeadlessPrinting headless;
  if (RunningHeadless()) return headless;
  // The printer goes before the application does.
  static DesktopPrinting *desktop = [] {
    auto *printing = new DesktopPrinting;
    qAddPostRoutine([] { desktop->Release(); });
    return printing;
  }();
  return *desktop;
}

Printing *Printing::Install(Printing *printing) {
  Printing *previous = g_installed;
  g_installed = printing;
  return previous;
}

// ---------------------------------------------------------------------------
// Desktop

DesktopPrinting::DesktopPrinting() = default;
DesktopPrinting::~DesktopPrinting() = default;

QPrinter &DesktopPrinting::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void DesktopPrinting::Release() { printer_.reset(); }

PrintOutcome DesktopPrinting::Print(QWidget *parent, const PrintJob &job) {
  QPrinter &printer = Printer();
  printer.setDocName(Q(job.title));
  printer.setPrintRange(QPrinter::AllPages);
  int fromPage = 1, toPage = job.pageCount;
  const bool printsOnAQueue = !printer.printerName().isEmpty() && printer.outputFileName().isEmpty();
  if (job.offerDialog || !printsOnAQueue) {
    // A file printer suggests a file named after this job, beside the last
    // one, so that a printout does not replace another unasked.
    if (!printer.outputFileName().isEmpty()) {
      const QFileInfo last(printer.outputFileName());
      printer.setOutputFileName(last.dir().filePath(Q(job.title) + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    if (job.pageCount > 1) options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    dialog.setMinMax(1, job.pageCount);
    printer.setFromTo(1, job.pageCount);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    std::tie(fromPage, toPage) = ChosenPages(printer, job.pageCount);
    if (fromPage > toPage) return PrintOutcome::Cancelled;
  }
  if (DrawJob(job, printer, [&printer] { printer.newPage(); }, fromPage, toPage)) return PrintOutcome::Printed;
  const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  ShowMessage(parent, "Print", "\"" + job.title + "\" could not be printed on " + target.toStdString() + ".",
              MessageIcon::Exclamation);
  return PrintOutcome::Failed;
}

bool DesktopPrinting::SetUp(QWidget *parent) {
  QPrintDialog dialog(&Printer(), parent);
  dialog.setWindowTitle(QStringLiteral("Printer Setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  // The dialog chooses the printer here; it prints nothing.
  if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
    if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  }
  return dialog.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------
// Headless

PrintOutcome HeadlessPrinting::Print(QWidget *, const PrintJob &job) {
  Trace("print job \"" + job.title + "\" not printed: nothing can be seen");
  return PrintOutcome::Cancelled;
}

// ---------------------------------------------------------------------------
// Fake

PrintOutcome FakePrinting::Print(QWidget *, const PrintJob &job) {
  PrintedJob printed{job.title, job.pageCount, job.offerDialog, 1, job.pageCount, {}};
  if (job.offerDialog) {
    if (cancelDialog) {
      jobs.push_back(printed);
      return PrintOutcome::Cancelled;
    }
    if (dialogFromPage > 0) printed.fromPage = dialogFromPage;
    if (dialogToPage > 0) printed.toPage = dialogToPage;
  }
  RecordingPageDevice device;
  device.NewPage();
  if (!DrawJob(job, device, [&device] { device.NewPage(); }, printed.fromPage, printed.toPage))
    return PrintOutcome::Failed;
  printed.pages = std::move(device.Pages());
  jobs.push_back(std::move(printed));
  if (!pdfPath.empty()) {
    QPdfWriter writer(Q(pdfPath));
    writer.setTitle(Q(job.title));
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    if (!DrawJob(job, writer, [&writer] { writer.newPage(); }, jobs.back().fromPage, jobs.back().toPage))
      return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

bool FakePrinting::SetUp(QWidget *) {
  ++setUps;
  return setUpAnswer;
}

}  // namespace kal::platform
