// The reports on Qt's paint devices: where a line's text lands, the page
// loop of the report printout, and the print jobs of the three printouts as
// the printing service prints them (on the recording fake, and to PDF).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "pdf_text.h"
#include "platform/scoped_service.h"
#include "views/report_printer_ui.h"
#include "views_test_support.h"

namespace {

// The first and the last row holding a dark pixel; -1 when there is none.
std::pair<int, int> InkRows(const QImage &image) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

TEST(ReportPrinter, TextHangsBelowItsY) {
  QImage image(400, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const kal::PrinterFontMetrics metrics = kal::FontMetricsOf(painter);
  ASSERT_GT(metrics.charHeight, 0);
  EXPECT_GE(metrics.maxCharWidth, painter.fontMetrics().horizontalAdvance('M'));
  kal::PainterPageDevice device(painter);
  device.DrawText(0, 50, "Moon Phases: 2027 (+00.0)");
  painter.end();
  const auto [first, last] = InkRows(image);
  EXPECT_GE(first, 50);
  EXPECT_LT(last, 50 + metrics.charHeight);
}

TEST(ReportPrinter, ReportPrintoutGivesThreePages) {
  const QString path = QString::fromStdString(testing::TempDir() + "kal_reports.pdf");
  {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    kal::TReportPrintout printout(kal::test::InputsFor(kal::test::London(), 2027, 6),
                                  kal::test::OrbitFor(kal::OrbitBuild::Hardware));
    kal::PrintPages(printout, painter, writer);
    EXPECT_EQ(printout.ReportPage(), kal::kPageAfterDaily);
    EXPECT_EQ(printout.ReportLineHeight(), kal::ReportLineHeightFor(painter.fontMetrics().height()));
  }
  const std::string pdf = kal::test::ReadBytes(path.toStdString());
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
    ++pages;
  EXPECT_EQ(pages, 3u);
  std::remove(path.toStdString().c_str());
}

TEST(ReportPrinter, SnapshotIsOnePage) {
  const QString path = QString::fromStdString(testing::TempDir() + "kal_snapshot.pdf");
  {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    kal::TCentredPrintout printout(kal::SnapshotPrintoutLayout(), std::vector<std::string>(18, "line"));
    kal::PrintPages(printout, painter, writer);
  }
  const std::string pdf = kal::test::ReadBytes(path.toStdString());
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
    ++pages;
  EXPECT_EQ(pages, 1u);
  std::remove(path.toStdString().c_str());
}

// Texts of the lengths whose indents differ: empty, 73, 74, 75, 76 and 80
// characters, and short ones.
std::vector<std::string> SampleTexts(std::size_t count) {
  const std::size_t lengths[] = {0, 73, 74, 75, 76, 80, 12, 30};
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) {
    std::string text = "Line " + std::to_string(i + 1) + " ";
    text.resize(std::max(text.size(), lengths[i % 8]), 'x');
    if (lengths[i % 8] == 0) text.clear();
    texts.push_back(text);
  }
  return texts;
}

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The page as the centred layout puts it: heading at 2 line heights, the
// rule below, an empty line, then the texts with an empty line after those
// named; each text centred by its length.
void ExpectCentredPage(const std::vector<kal::platform::PrintedText> &page, const kal::CentredPrintout &layout,
                       const std::vector<std::string> &texts) {
  ASSERT_EQ(page.size(), texts.size() + 2);
  const int h = page[0].y / 2;
  ASSERT_GT(h, 0);
  EXPECT_EQ(page[0], (kal::platform::PrintedText{0, 2 * h, layout.heading}));
  EXPECT_EQ(page[1], (kal::platform::PrintedText{0, 3 * h, layout.rule}));
  int y = 5 * h;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(page[i + 2], (kal::platform::PrintedText{0, y, kal::CentredPrintLine(texts[i])})) << "text " << i + 1;
    y += h;
    if (std::count(layout.blankAfter.begin(), layout.blankAfter.end(), static_cast<int>(i) + 1)) y += h;
  }
  EXPECT_LT(y, 3208) << "the page runs past the printable area";
}

TEST(PrintJobs, SnapshotAndStatisticsPrintTheirTextsCentredOnOnePage) {
  kal::platform::FakePrinting printing;
  kal::platform::ScopedService<kal::platform::Printing> scope(printing);

  kal::AstroDataTexts astro;
  const std::vector<std::string> astroTexts = SampleTexts(astro.size());
  std::copy(astroTexts.begin(), astroTexts.end(), astro.begin());
  ASSERT_EQ(kal::platform::Printing::Current().Print(nullptr, kal::SnapshotPrintJob(astro)),
            kal::platform::PrintOutcome::Printed);

  kal::StatisticsTexts stats;
  const std::vector<std::string> statsTexts = SampleTexts(stats.transfer.size());
  // Stored in transfer order; printed from top to bottom.
  for (std::size_t i = 0; i < statsTexts.size(); ++i) {
    const int control = kal::kStatisticsDisplayControls[i];
    const auto at = std::find(kal::kStatisticsTransferControls.begin(), kal::kStatisticsTransferControls.end(), control);
    stats.transfer[at - kal::kStatisticsTransferControls.begin()] = statsTexts[i];
  }
  ASSERT_EQ(kal::platform::Printing::Current().Print(nullptr, kal::StatisticsPrintJob(stats)),
            kal::platform::PrintOutcome::Printed);

  ASSERT_EQ(printing.jobs.size(), 2u);
  const struct {
    const kal::platform::PrintedJob &job;
    kal::CentredPrintout layout;
    const std::vector<std::string> &texts;
  } cases[] = {{printing.jobs[0], kal::SnapshotPrintoutLayout(), astroTexts},
               {printing.jobs[1], kal::StatisticsPrintoutLayout(), statsTexts}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.layout.title);
    EXPECT_EQ(c.job.title, c.layout.title);
    EXPECT_FALSE(c.job.dialogOffered);
    ASSERT_EQ(c.job.pages.size(), 1u);
    ExpectCentredPage(c.job.pages[0], c.layout, c.texts);
  }
}

TEST(PrintJobs, ReportsOfferTheDialogAndPrintThePagesChosen) {
  kal::platform::FakePrinting printing;
  kal::platform::ScopedService<kal::platform::Printing> scope(printing);
  const kal::ReportInputs inputs = kal::test::InputsFor(kal::test::London(), 2027, 6);
  const kal::Orbit &orbit = kal::test::OrbitFor(kal::OrbitBuild::Hardware);
  printing.dialogFromPage = 2;
  ASSERT_EQ(kal::platform::Printing::Current().Print(nullptr, kal::ReportsPrintJob(inputs, orbit)),
            kal::platform::PrintOutcome::Printed);
  const kal::platform::PrintedJob &job = printing.jobs.back();
  EXPECT_EQ(job.title, "Kalendrion Reports");
  EXPECT_TRUE(job.dialogOffered);
  EXPECT_EQ(job.pageCount, 3);
  ASSERT_EQ(job.pages.size(), 2u);
  const std::vector<std::string> expected[] = {kal::LunarReportLines(inputs, orbit),
                                               kal::DailyTableLines(inputs, orbit)};
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 2));
    const std::vector<kal::platform::PrintedText> &page = job.pages[p];
    ASSERT_FALSE(page.empty());
    // The first line stands two line heights down; an empty line of the
    // file is one line height of paper.
    const int h = page[0].y / 2;
    std::size_t drawn = 0;
    for (std::size_t line = 0; line < expected[p].size(); ++line) {
      if (expected[p][line].empty()) continue;  // an advance, nothing drawn
      ASSERT_LT(drawn, page.size());
      EXPECT_EQ(RightTrimmed(page[drawn].text), RightTrimmed(expected[p][line]));
      EXPECT_EQ(page[drawn].y, static_cast<int>(2 + line) * h) << expected[p][line];
      ++drawn;
    }
    EXPECT_EQ(drawn, page.size());
    EXPECT_LT(page.back().y + h, 3208) << "the page runs past the printable area";
  }
}

// Each printout printed to a PDF file holds its lines, page by page.  With
// KALENDRION_GRAB_DIR set the files are kept there for looking at.
TEST(PrintJobs, EachPrintoutPrintsToPdf) {
  const char *keep = std::getenv("KALENDRION_GRAB_DIR");
  kal::platform::FakePrinting printing;
  kal::platform::ScopedService<kal::platform::Printing> scope(printing);
  const kal::test::Place london = kal::test::London();
  const kal::Orbit &orbit = kal::test::OrbitFor(kal::OrbitBuild::Hardware);
  kal::ViewSettings settings;
  const kal::AstroDataTexts astro =
      kal::ComposeAstroData(kal::SelectedDayMoment(21, 6, 2027), settings, london.location, london.name, orbit);
  const kal::StatisticsTexts stats =
      kal::CalendarStatistics({1, 1, 1996, kal::kMonday}, {7, 1, 1996}, orbit);
  const kal::ReportInputs inputs = kal::test::InputsFor(london, 2027, 6);

  struct Case {
    const char *name;
    kal::platform::PrintJob job;
    std::vector<std::vector<std::string>> pages;
  };
  const auto statsLines = stats.TopToBottom();
  std::vector<Case> cases = {
      {"snapshot", kal::SnapshotPrintJob(astro), {{astro.begin(), astro.end()}}},
      {"statistics", kal::StatisticsPrintJob(stats), {{statsLines.begin(), statsLines.end()}}},
      {"reports",
       kal::ReportsPrintJob(inputs, orbit),
       {kal::CalendarReportLines(inputs, orbit), kal::LunarReportLines(inputs, orbit),
        kal::DailyTableLines(inputs, orbit)}},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    printing.pdfPath = (keep ? std::string(keep) + "/" : testing::TempDir()) + "kal_" + c.name + ".pdf";
    ASSERT_EQ(kal::platform::Printing::Current().Print(nullptr, c.job), kal::platform::PrintOutcome::Printed);
    const std::optional<std::string> text = kal::test::PdfText(printing.pdfPath);
    if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::vector<std::string> pages = kal::test::PdfPages(*text);
    ASSERT_EQ(pages.size(), c.pages.size()) << *text;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (const std::string &line : c.pages[p]) {
        std::string words = RightTrimmed(line);
        words.erase(0, words.find_first_not_of(' '));
        if (words.empty()) continue;
        // pdftotext keeps the layout but may widen a run of blanks.
        const std::string first = words.substr(0, words.find("  "));
        EXPECT_NE(pages[p].find(first), std::string::npos) << "page " << p + 1 << ": " << line;
      }
    }
    if (!keep) std::remove(printing.pdfPath.c_str());
  }
}

}  // namespace
