#include "resources/string_table.h"

#include <cstddef>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

extern const unsigned char kDayTableTsv[];
extern const std::size_t kDayTableTsv_size;
extern const unsigned char kOnThisDayTsv[];
extern const std::size_t kOnThisDayTsv_size;
extern const unsigned char kCitiesTsv[];
extern const std::size_t kCitiesTsv_size;
extern const unsigned char kStandardTimePlacesTsv[];
extern const std::size_t kStandardTimePlacesTsv_size;

namespace kal {

namespace {

// First string number of each city group 1..9; a place is eight strings.
constexpr int kCityGroupFirstId[10] = {0, 3294, 4334, 6102, 6454, 6654, 6854, 7190, 7286, 7422};

std::string_view View(const unsigned char *data, std::size_t size) {
  return {reinterpret_cast<const char *>(data), size};
}

// Calls f(fields) for each line of a tab-separated text, CR LF or LF ended.
template <typename F>
void ForEachLine(std::string_view text, F f) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() != '#') f(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

int ToInt(std::string_view s) {
  int v = 0;
  bool negative = !s.empty() && s.front() == '-';
  for (char c : s.substr(negative ? 1 : 0)) v = v * 10 + (c - '0');
  return negative ? -v : v;
}

std::unordered_map<int, std::string> Build() {
  std::unordered_map<int, std::string> table;
  auto numbered = [&](std::string_view line) {
    auto fields = SplitTabs(line);
    if (fields.size() >= 2) table[ToInt(fields[0])] = std::string(fields[1]);
  };
  ForEachLine(View(kDayTableTsv, kDayTableTsv_size), numbered);
  ForEachLine(View(kOnThisDayTsv, kOnThisDayTsv_size), numbered);
  // cities.tsv: group, index, then the eight strings of the place.
  ForEachLine(View(kCitiesTsv, kCitiesTsv_size), [&](std::string_view line) {
    auto fields = SplitTabs(line);
    if (fields.size() != 10) return;
    int group = ToInt(fields[0]);
    if (group < 1 || group > 9) return;
    int base = kCityGroupFirstId[group] + 8 * ToInt(fields[1]);
    for (int k = 0; k < 8; ++k) table[base + k] = std::string(fields[2 + k]);
  });
  table[32000] = "Programs|*.exe;*.pif;*.com;*.bat|All Files (*.*)|*.*|Text Files (*.txt)|*.txt|";
  return table;
}

// standard_time_places.tsv: group, index, name, zone.
std::set<std::pair<int, int>> BuildStandardTimePlaces() {
  std::set<std::pair<int, int>> places;
  ForEachLine(View(kStandardTimePlacesTsv, kStandardTimePlacesTsv_size), [&](std::string_view line) {
    auto fields = SplitTabs(line);
    if (fields.size() == 4) places.insert({ToInt(fields[0]), ToInt(fields[1])});
  });
  return places;
}

}  // namespace

bool IsStandardTimePlace(int group, int index) {
  static const std::set<std::pair<int, int>> places = BuildStandardTimePlaces();
  return places.count({group, index}) != 0;
}

std::optional<std::string> LoadString(int id) {
  static const std::unordered_map<int, std::string> table = Build();
  auto it = table.find(id);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace kal
