#include "platform/help_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>

#include "resources/help_pages.h"

namespace kal::platform {
namespace {

TEST(HelpWindow, GoesBetweenContentsAndIndexAndBack) {
  HelpWindow window;
  window.ShowContents();
  EXPECT_EQ(window.CurrentPage(), "contents.html");
  EXPECT_NE(window.windowTitle().toStdString().find("Help"), std::string::npos);
  EXPECT_FALSE(window.CanGoBack());

  window.ShowIndex();
  EXPECT_EQ(window.CurrentPage(), "index.html");
  EXPECT_EQ(window.PageTitle(), "Index");
  EXPECT_NE(window.PageText().find("help, contents"), std::string::npos);  // the keywords are listed

  window.Back();
  EXPECT_EQ(window.CurrentPage(), "contents.html");
  EXPECT_TRUE(window.CanGoForward());
  window.Forward();
  EXPECT_EQ(window.CurrentPage(), "index.html");

  // A page that does not exist shows the contents.
  window.ShowPage("99999.html");
  EXPECT_EQ(window.CurrentPage(), "contents.html");
}

TEST(HelpWindow, FindsTextInThePageAndStartsOver) {
  HelpWindow window;
  window.ShowContents();
  EXPECT_TRUE(window.Find("index"));
  EXPECT_EQ(QString::fromStdString(window.Selection()).toLower(), "index");
  // Found again after running off the end.
  EXPECT_TRUE(window.Find("index"));
  EXPECT_TRUE(window.Find("index", true));
  EXPECT_FALSE(window.Find("no such words here"));
  EXPECT_FALSE(window.Find(""));
}

TEST(HelpWindow, DesktopServiceKeepsOneWindowAndClosesIt) {
  DesktopHelpSystem help;
  help.ShowTopic(kProgramHelpFile, 99999);
  HelpWindow *first = help.Window();
  ASSERT_NE(first, nullptr);
  help.ShowIndex(kProgramHelpFile);
  EXPECT_EQ(help.Window(), first);
  EXPECT_EQ(first->CurrentPage(), "index.html");
  help.Close(kProgramHelpFile);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(help.Window(), nullptr);
}

// Every page has a title, and every link of every page (and of the index)
// leads to a page of the help.
TEST(HelpPages, EveryPageHasATitleAndEveryLinkResolves) {
  const QRegularExpression link("href=\"([^\"]*)\"");
  std::vector<std::string> names = HelpPageNames();
  ASSERT_FALSE(names.empty());
  for (const HelpPageFacts &page : HelpPagesFacts()) EXPECT_FALSE(page.title.empty()) << page.fileName;
  auto check = [&](const std::string &name, std::string_view html) {
    auto matches = link.globalMatch(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    while (matches.hasNext()) {
      const std::string target = matches.next().captured(1).toStdString();
      EXPECT_TRUE(target == "index.html" || HelpPage(target)) << name << " links to " << target;
    }
  };
  for (const std::string &name : names) check(name, *HelpPage(name));
  check("index.html", HelpIndexPage());
}

}  // namespace
}  // namespace kal::platform
