#include "resources/help_pages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>

#include "resources/embedded_file.h"

namespace kal {

extern const EmbeddedFile kHelpPages[];
extern const std::size_t kHelpPages_count;

namespace {

std::span<const EmbeddedFile> Pages() { return {kHelpPages, kHelpPages_count}; }

}  // namespace

std::optional<std::string_view> HelpPage(std::string_view fileName) {
  if (const EmbeddedFile *file = FindEmbeddedFile(Pages(), fileName)) return file->Text();
  return std::nullopt;
}

std::string HelpTopicFileName(int topic) { return std::to_string(topic) + ".html"; }

std::vector<int> HelpTopics() {
  std::vector<int> topics;
  for (const EmbeddedFile &file : Pages()) {
    const std::string_view name = file.Name();
    if (!name.ends_with(".html")) continue;
    const std::string_view stem = name.substr(0, name.size() - 5);
    int topic = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), topic);
    if (error == std::errc() && end == stem.data() + stem.size()) topics.push_back(topic);
  }
  std::ranges::sort(topics);
  return topics;
}

std::vector<std::string> HelpPageNames() {
  std::vector<std::string> names;
  for (const EmbeddedFile &file : Pages()) {
    if (file.data != nullptr) names.emplace_back(file.Name());
  }
  return names;
}

}  // namespace kal

namespace kal {
namespace {

std::string Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// The text between `open` and `close` after the first `open`; empty when
// either is missing.
std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
  const std::size_t start = text.find(open);
  if (start == std::string_view::npos) return {};
  const std::size_t from = start + open.size();
  const std::size_t end = text.find(close, from);
  if (end == std::string_view::npos) return {};
  return text.substr(from, end - from);
}

std::string Lower(std::string s) {
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<HelpPageFacts> HelpPagesFacts() {
  std::vector<HelpPageFacts> facts;
  for (const std::string &name : HelpPageNames()) {
    if (!name.ends_with(".html")) continue;
    const std::string_view page = *HelpPage(name);
    HelpPageFacts f{name, Trim(Between(page, "<title>", "</title>")), {}};
    const std::string_view keywords = Between(page, "<meta name=\"keywords\" content=\"", "\"");
    std::size_t from = 0;
    while (from <= keywords.size() && !keywords.empty()) {
      const std::size_t end = std::min(keywords.find(';', from), keywords.size());
      if (std::string k = Trim(keywords.substr(from, end - from)); !k.empty()) f.keywords.push_back(k);
      from = end + 1;
    }
    facts.push_back(std::move(f));
  }
  return facts;
}

std::string HelpIndexPage() {
  std::vector<std::pair<std::string, std::string>> entries;  // (text, file)
  for (const HelpPageFacts &f : HelpPagesFacts()) {
    if (!f.title.empty() && f.fileName != "contents.html") entries.emplace_back(f.title, f.fileName);
    for (const std::string &k : f.keywords) entries.emplace_back(k, f.fileName);
  }
  std::ranges::sort(entries, [](const auto &a, const auto &b) {
    const std::string x = Lower(a.first), y = Lower(b.first);
    return x != y ? x < y : a.second < b.second;
  });
  // A keyword that is also the page's title, in other letters, is listed once.
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const auto &a, const auto &b) { return a.second == b.second && Lower(a.first) == Lower(b.first); }),
                entries.end());
  std::string html =
      "<html><head><title>Index</title></head><body><h1>Index</h1>\n"
      "<p>Every subject of the help, in alphabetical order.</p>\n<ul>\n";
  for (const auto &[text, file] : entries) {
    html += "<li><a href=\"" + file + "\">" + EscapeHtml(text) + "</a></li>\n";
  }
  html += "</ul></body></html>\n";
  return html;
}

}  // namespace kal
