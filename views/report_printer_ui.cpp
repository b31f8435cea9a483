#include "views/report_printer_ui.h"

#include <QFont>
#include <QString>

namespace kal {

namespace {

constexpr int kPrintoutColumns = 80;
constexpr int kPrintoutLines = 72;  // a report page: two empty lines and 70 of text

// The job of a printout that `make` builds: its page count and whether it
// offers the print dialog come from the printout, and each run of the job
// prints a fresh one.
template <typename Make>
platform::PrintJob JobOf(std::string title, Make make) {
  const auto probe = make();
  platform::PrintJob job{std::move(title), probe.PageCount(), probe.OffersPrintDialog(), {}};
  job.draw = [make](QPainter &painter, const std::function<void()> &newPage, int fromPage, int toPage) {
    SetPrintoutFont(painter);
    auto printout = make();
    PrintPages(printout, painter, newPage, fromPage, toPage);
  };
  return job;
}

platform::PrintJob CentredJob(CentredPrintout layout, std::vector<std::string> texts) {
  std::string title = layout.title;
  return JobOf(std::move(title), [layout = std::move(layout), texts = std::move(texts)] {
    return TCentredPrintout(layout, texts);
  });
}

}  // namespace

void PainterPageDevice::DrawText(int x, int y, std::string_view text) {
  painter_.drawText(x, y + painter_.fontMetrics().ascent(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

PrinterFontMetrics FontMetricsOf(const QPainter &painter) {
  const QFontMetrics metrics = painter.fontMetrics();
  return {metrics.height(), metrics.maxWidth()};
}

void SetPrintoutFont(QPainter &painter) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  const QPaintDevice *device = painter.device();
  for (int points = 10; points >= 6; --points) {
    font.setPointSize(points);
    const QFontMetrics metrics(font, device);
    const bool fits = kPrintoutColumns * metrics.horizontalAdvance(QLatin1Char('M')) <= device->width() &&
                      kPrintoutLines * ReportLineHeightFor(metrics.height()) <= device->height();
    if (fits) break;
  }
  painter.setFont(font);
}

platform::PrintJob ReportsPrintJob(const ReportInputs &inputs, const Orbit &orbit) {
  return JobOf(TReportPrintout::kTitle, [inputs, &orbit] { return TReportPrintout(inputs, orbit); });
}

platform::PrintJob SnapshotPrintJob(const AstroDataTexts &texts) {
  return CentredJob(SnapshotPrintoutLayout(), {texts.begin(), texts.end()});
}

platform::PrintJob StatisticsPrintJob(const StatisticsTexts &texts) {
  const auto lines = texts.TopToBottom();
  return CentredJob(StatisticsPrintoutLayout(), {lines.begin(), lines.end()});
}

}  // namespace kal
