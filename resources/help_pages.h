// The help pages, compiled in from resources/help: one HTML page a topic,
// "<topic>.html", and "contents.html" and "index.html" that lead to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// The page of that file name ("1009.html"), compared without regard to
// case; nothing when there is none.
std::optional<std::string_view> HelpPage(std::string_view fileName);

// "1009.html" for topic 1009.
std::string HelpTopicFileName(int topic);

// The topic numbers that have a page, in increasing order.
std::vector<int> HelpTopics();

// Every page's file name, in the order of the file names.
std::vector<std::string> HelpPageNames();

}  // namespace kal

namespace kal {

// A page's title (its <title>) and keywords (its <meta name="keywords">,
// separated by ";"), which the help's index lists.
struct HelpPageFacts {
  std::string fileName;
  std::string title;
  std::vector<std::string> keywords;
};
std::vector<HelpPageFacts> HelpPagesFacts();

// The index page: every keyword and every page title in alphabetical order,
// each a link to its page.
std::string HelpIndexPage();

}  // namespace kal
