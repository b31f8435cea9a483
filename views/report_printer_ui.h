// The printed pages of the reports and printouts on Qt: a page device over
// a QPainter, the page loop of a printout, the printout font, and the
// print jobs that the printing service prints.
#pragma once

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <string_view>

#include "calendar/statistics.h"
#include "platform/printing.h"
#include "views/astro_texts.h"
#include "views/report_generation.h"

namespace kal {

// Text drawn with the painter's current font, its top at y, as the reports
// place their lines.
class PainterPageDevice : public PageDevice {
 public:
  explicit PainterPageDevice(QPainter &painter) : painter_(painter) {}
  void DrawText(int x, int y, std::string_view text) override;

 private:
  QPainter &painter_;
};

// The character height and the widest character of the painter's font.
PrinterFontMetrics FontMetricsOf(const QPainter &painter);

// The reports and printouts are laid out in character columns: a
// typewriter face, at the largest size from 10 points down to 6 at which
// 80 columns and 72 lines fit the painter's page.
void SetPrintoutFont(QPainter &painter);

// Sets the printout's print parameters from the painter's font and prints
// page `fromPage`, then every further page up to `toPage` while the
// printout asks for one; `newPage` starts the next page.
template <typename Printout>
void PrintPages(Printout &printout, QPainter &painter, const std::function<void()> &newPage, int fromPage,
                int toPage) {
  printout.SetPrintParameters(FontMetricsOf(painter));
  PainterPageDevice page(painter);
  int number = fromPage;
  printout.PrintPage(number, page);
  while (number < toPage && printout.HasNextPage()) {
    newPage();
    printout.PrintPage(++number, page);
  }
}

// Every page of the printout, on a paged device.  `painter` is active on
// `device`.
template <typename Printout>
void PrintPages(Printout &printout, QPainter &painter, QPagedPaintDevice &device) {
  PrintPages(printout, painter, [&device] { device.newPage(); }, 1, printout.PageCount());
}

// The print jobs: the three report pages (print dialog offered), and the
// one-page snapshot of the astronomical data and the calendar statistics,
// which print exactly the texts given.  `orbit` must outlive the job.
platform::PrintJob ReportsPrintJob(const ReportInputs &inputs, const Orbit &orbit);
platform::PrintJob SnapshotPrintJob(const AstroDataTexts &texts);
platform::PrintJob StatisticsPrintJob(const StatisticsTexts &texts);

}  // namespace kal
