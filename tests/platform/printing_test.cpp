// The printing and clipboard services: what the fakes record, the PDF that
// "Print to File" gives, and the clipboard keeping a text exactly.
#include "platform/printing.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <filesystem>

#include "pdf_text.h"
#include "platform/clipboard.h"
#include "platform/scoped_service.h"

namespace kal::platform {
namespace {

// A job of `pages` pages: each page has its number at the left and a line
// lower and further right; the pages drawn are noted in `drawn`.
PrintJob NumberedJob(int pages, bool offerDialog, std::vector<int> *drawn) {
  PrintJob job;
  job.title = "Numbered";
  job.pageCount = pages;
  job.offerDialog = offerDialog;
  job.draw = [drawn](QPainter &painter, const std::function<void()> &newPage, int fromPage, int toPage) {
    const int ascent = painter.fontMetrics().ascent();
    for (int page = fromPage; page <= toPage; ++page) {
      if (page > fromPage) newPage();
      painter.drawText(0, 100 + ascent, QString("Page %1").arg(page));
      painter.drawText(250, 400 + ascent, QStringLiteral("   indented line"));
      if (drawn) drawn->push_back(page);
    }
  };
  return job;
}

TEST(Printing, FakeRecordsEachPageTextsAndTheirPlaces) {
  FakePrinting printing;
  ScopedService<Printing> scope(printing);
  EXPECT_EQ(Printing::Current().Print(nullptr, NumberedJob(2, false, nullptr)), PrintOutcome::Printed);
  ASSERT_EQ(printing.jobs.size(), 1u);
  const PrintedJob &job = printing.jobs[0];
  EXPECT_EQ(job.title, "Numbered");
  EXPECT_FALSE(job.dialogOffered);
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_EQ(job.pages[0], (std::vector<PrintedText>{{0, 100, "Page 1"}, {250, 400, "   indented line"}}));
  EXPECT_EQ(job.pages[1][0], (PrintedText{0, 100, "Page 2"}));
}

TEST(Printing, TheDialogChoosesThePagesOrCancels) {
  FakePrinting printing;
  ScopedService<Printing> scope(printing);
  std::vector<int> drawn;
  printing.dialogFromPage = 2;
  printing.dialogToPage = 3;
  EXPECT_EQ(Printing::Current().Print(nullptr, NumberedJob(3, true, &drawn)), PrintOutcome::Printed);
  EXPECT_EQ(drawn, (std::vector<int>{2, 3}));
  EXPECT_EQ(printing.jobs.back().pages.size(), 2u);

  // A job that offers no dialog prints every page whatever the dialog would say.
  drawn.clear();
  printing.cancelDialog = true;
  EXPECT_EQ(Printing::Current().Print(nullptr, NumberedJob(3, false, &drawn)), PrintOutcome::Printed);
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));

  drawn.clear();
  EXPECT_EQ(Printing::Current().Print(nullptr, NumberedJob(3, true, &drawn)), PrintOutcome::Cancelled);
  EXPECT_TRUE(drawn.empty());
  EXPECT_TRUE(printing.jobs.back().pages.empty());
}

TEST(Printing, WithoutADisplayNothingIsPrinted) {
  // The tests run offscreen: the default service is the headless one.
  std::vector<int> drawn;
  EXPECT_EQ(Printing::Current().Print(nullptr, NumberedJob(1, false, &drawn)), PrintOutcome::Cancelled);
  EXPECT_FALSE(Printing::Current().SetUp(nullptr));
  EXPECT_TRUE(drawn.empty());
}

TEST(Printing, PrintToFileGivesAPdfWithTheText) {
  FakePrinting printing;
  ScopedService<Printing> scope(printing);
  printing.pdfPath = testing::TempDir() + "kal_numbered.pdf";
  std::filesystem::remove(printing.pdfPath);
  ASSERT_EQ(Printing::Current().Print(nullptr, NumberedJob(2, false, nullptr)), PrintOutcome::Printed);
  const std::optional<std::string> text = test::PdfText(printing.pdfPath);
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::vector<std::string> pages = test::PdfPages(*text);
  ASSERT_EQ(pages.size(), 2u) << *text;
  EXPECT_NE(pages[0].find("Page 1"), std::string::npos);
  EXPECT_NE(pages[1].find("Page 2"), std::string::npos);
  EXPECT_NE(pages[1].find("indented line"), std::string::npos);
  std::filesystem::remove(printing.pdfPath);
}

TEST(Clipboard, KeepsTheTextExactlyWithItsLineEnds) {
  const std::string text = "14 February\r\n\rOn This Day\r\xC2\xB0 one\r\n\r";
  ASSERT_TRUE(CopyTextToClipboard(text));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);

  // An empty text leaves the clipboard alone.
  EXPECT_FALSE(CopyTextToClipboard(""));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
}

TEST(Clipboard, FakeRefusesWhileHeldElsewhere) {
  FakeClipboard fake;
  ScopedService<Clipboard> clipboardScope(fake);
  EXPECT_TRUE(CopyTextToClipboard("first"));
  fake.heldElsewhere = true;
  EXPECT_FALSE(CopyTextToClipboard("second"));
  EXPECT_EQ(fake.text, "first");
  EXPECT_EQ(fake.copies, 1);
}

}  // namespace
}  // namespace kal::platform
