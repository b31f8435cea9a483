// Checker of the city table resources/tables/cities.tsv: the file's layout,
// what the program reads from it, and every rule a place must keep.  Zones
// are checked against the tz database through the zone names that
// tools/cities/places_with_zones.tsv records for each row.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cp1252.h"
#include "location/city_database.h"
#include "orbit_fixture.h"

namespace kal {
namespace {

constexpr int kGroupCounts[] = {0, 130, 221, 44, 25, 25, 42, 12, 17, 166};

// Daylight-saving codes each group may hold.
const std::map<int, std::set<int>> kGroupCodes = {
    {1, {5, 7}},
    {2, {0, 1, 2, 3, 4}},
    {3, {8, 11, 19, 26}},
    {4, {9, 10}},
    {5, {8, 16, 18, 20, 27}},
    {6, {8, 12, 13, 14, 15, 21, 23, 24, 25}},
    {7, {8, 17, 22}},
    {8, {8, 16}},
    {9, {6}},
};

struct Row {
  int group = 0, index = 0;
  PlaceTexts texts;
  std::string zoneName;  // only in places_with_zones.tsv
};

std::vector<std::string> SplitTabs(const std::string &line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// The data rows of a table file; a line that is not a row fails the test.
std::vector<Row> ReadRows(const std::string &relative, std::size_t fieldCount) {
  std::ifstream in(test::SourcePath(relative), std::ios::binary);
  EXPECT_TRUE(in) << relative;
  std::vector<Row> rows;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() != fieldCount) {
      ADD_FAILURE() << relative << ":" << number << ": " << fields.size() << " fields";
      continue;
    }
    Row row;
    row.group = std::atoi(fields[0].c_str());
    row.index = std::atoi(fields[1].c_str());
    std::copy(fields.begin() + 2, fields.begin() + 10, row.texts.begin());
    if (fieldCount > 10) row.zoneName = fields[10];
    rows.push_back(row);
  }
  return rows;
}

// The case folding of the table's order: A-Z and the capitals of Windows-1252
// to their small letters.  Names sort by the code points of the folded text.
std::u32string SortKey(const std::string &utf8) {
  std::u32string key;
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra ? b & (0x3F >> extra) : b;
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    i += 1 + extra;
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
    else if (c == 0x160 || c == 0x152 || c == 0x17D) c += 1;
    else if (c == 0x178) c = 0xFF;
    key += c;
  }
  return key;
}

class CityTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    rows_ = new std::vector<Row>(ReadRows("resources/tables/cities.tsv", 10));
  }
  static void TearDownTestSuite() {
    delete rows_;
    rows_ = nullptr;
  }
  static const std::vector<Row> &rows() { return *rows_; }
  static std::vector<const Row *> Group(int group) {
    std::vector<const Row *> out;
    for (const Row &row : rows())
      if (row.group == group) out.push_back(&row);
    return out;
  }

 private:
  static std::vector<Row> *rows_;
};
std::vector<Row> *CityTable::rows_ = nullptr;

TEST_F(CityTable, GroupsHoldTheirCountsInOrderWithConsecutiveIndices) {
  ASSERT_EQ(rows().size(), 682u);
  int group = 1, index = 0;
  for (const Row &row : rows()) {
    if (row.group != group) {
      EXPECT_EQ(index, kGroupCounts[group]) << "group " << group;
      ++group;
      index = 0;
    }
    ASSERT_EQ(row.group, group) << row.texts[kPlaceName];
    ASSERT_EQ(row.index, index) << row.texts[kPlaceName];
    ++index;
  }
  EXPECT_EQ(group, 9);
  EXPECT_EQ(index, kGroupCounts[9]);
  for (int g = 1; g <= 9; ++g) EXPECT_EQ(CityCount(g), kGroupCounts[g]);
}

TEST_F(CityTable, TheProgramReadsEveryRowAsWritten) {
  for (const Row &row : rows()) {
    EXPECT_EQ(LoadCity(row.group, row.index), row.texts) << row.group << "/" << row.index;
    EXPECT_FALSE(FindBadPlaceValue(row.texts)) << row.group << "/" << row.index << " is within the file rules";
  }
}

TEST_F(CityTable, NamesAreSortedUniqueShortAndWindows1252) {
  for (int group = 1; group <= 9; ++group) {
    std::vector<const Row *> places = Group(group);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const std::string &name = places[i]->texts[kPlaceName];
      EXPECT_LE(Utf8Length(name), 34u) << name;
      EXPECT_TRUE(Utf8ToCp1252(name).has_value()) << name;
      EXPECT_NE(name.find(", "), std::string::npos) << name;
      EXPECT_EQ(name.find_first_of("\t\r\n"), std::string::npos) << name;
      // Strictly ascending: also no two names alike but for letter case.
      if (i > 0) {
        EXPECT_LT(SortKey(places[i - 1]->texts[kPlaceName]), SortKey(name))
            << "group " << group << ": " << places[i - 1]->texts[kPlaceName] << " / " << name;
      }
    }
  }
}

TEST_F(CityTable, FieldsKeepTheirFormatsAndRanges) {
  const std::regex number("0|[1-9][0-9]*");
  const std::regex zone("[+-][0-9][0-9]\\.[05]");
  const std::set<std::string> letters = {"NW", "NE", "SW", "SE"};
  for (const Row &row : rows()) {
    const PlaceTexts &t = row.texts;
    SCOPED_TRACE(t[kPlaceName]);
    for (int field : {kLatitudeDegrees, kLatitudeMinutes, kLongitudeDegrees, kLongitudeMinutes,
                      kPlaceDstCountry}) {
      ASSERT_TRUE(std::regex_match(t[field], number)) << "field " << field << ": " << t[field];
    }
    EXPECT_LE(std::stoi(t[kLatitudeDegrees]), 73);
    EXPECT_LE(std::stoi(t[kLatitudeMinutes]), 59);
    EXPECT_LE(std::stoi(t[kLongitudeDegrees]), 178);
    EXPECT_LE(std::stoi(t[kLongitudeMinutes]), 59);
    EXPECT_EQ(letters.count(t[kHemispheres]), 1u) << t[kHemispheres];
    ASSERT_TRUE(std::regex_match(t[kPlaceZone], zone)) << t[kPlaceZone];
    double hours = std::stod(t[kPlaceZone]);
    EXPECT_GE(hours, -10.0);
    EXPECT_LE(hours, 12.0);
    EXPECT_NE(t[kPlaceZone], "-00.0");
  }
}

TEST_F(CityTable, EveryDaylightSavingCodeOccursAndBelongsToItsGroup) {
  std::set<int> seen;
  for (const Row &row : rows()) {
    int code = std::stoi(row.texts[kPlaceDstCountry]);
    seen.insert(code);
    EXPECT_EQ(kGroupCodes.at(row.group).count(code), 1u)
        << row.texts[kPlaceName] << " has code " << code;
  }
  for (int code = 0; code <= 27; ++code) EXPECT_EQ(seen.count(code), 1u) << "code " << code;
  // The five nations of GB and Eire by their names.
  const std::map<std::string, int> nations = {
      {", England", 0}, {", Wales", 1}, {", Scotland", 2}, {", N. Ireland", 3}, {", Eire", 4}};
  for (const Row *row : Group(2)) {
    const std::string &name = row->texts[kPlaceName];
    std::string nation = name.substr(name.rfind(", "));
    ASSERT_EQ(nations.count(nation), 1u) << name;
    EXPECT_EQ(std::to_string(nations.at(nation)), row->texts[kPlaceDstCountry]) << name;
  }
}

TEST_F(CityTable, FixedRowsStandAtTheirIndices) {
  struct Fixed {
    int group, index;
    PlaceTexts texts;
  };
  const Fixed fixed[] = {
      {2, 135, {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}},
      {9, 108, {"Paris, France", "48", "50", "NE", "2", "20", "6", "+01.0"}},
      {1, 83, {"New York, N.Y. - USA", "40", "45", "NW", "73", "59", "5", "-05.0"}},
      {6, 38, {"Tokyo, Japan", "35", "41", "NE", "139", "46", "8", "+09.0"}},
      {4, 0, {"Adelaide, Australia", "34", "55", "SE", "138", "35", "9", "+09.5"}},
      {4, 5, {"Canberra, Australia", "35", "17", "SE", "149", "8", "9", "+10.0"}},
      {4, 8, {"Darwin, Australia", "12", "28", "SE", "130", "50", "9", "+09.5"}},
      {5, 6, {"Buenos Aires, Argentina", "34", "35", "SW", "58", "29", "8", "-03.0"}},
  };
  for (const Fixed &f : fixed) {
    EXPECT_EQ(LoadCity(f.group, f.index), f.texts) << f.texts[kPlaceName];
  }
}

// Standard time of a tz zone in minutes east: the smaller offset of 15 January
// and 15 July 2025, which is the winter one in either hemisphere.
std::optional<long> StandardOffsetMinutes(const std::string &zone) {
  struct stat info;
  if (::stat(("/usr/share/zoneinfo/" + zone).c_str(), &info) != 0) return std::nullopt;
  const char *old = std::getenv("TZ");
  std::string saved = old ? old : "";
  ::setenv("TZ", (":" + zone).c_str(), 1);
  ::tzset();
  long smallest = 0;
  for (int month : {0, 6}) {
    std::tm date{};
    date.tm_year = 125;
    date.tm_mon = month;
    date.tm_mday = 15;
    date.tm_hour = 12;
    std::time_t t = ::timegm(&date);
    std::tm local{};
    ::localtime_r(&t, &local);
    long minutes = local.tm_gmtoff / 60;
    smallest = month == 0 ? minutes : std::min(smallest, minutes);
  }
  if (old) ::setenv("TZ", saved.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
  return smallest;
}

TEST_F(CityTable, ZonesAreTheStandardOffsetsOfThePlacesTimeZones) {
  std::vector<Row> zoned = ReadRows("tools/cities/places_with_zones.tsv", 11);
  ASSERT_EQ(zoned.size(), rows().size());
  for (std::size_t i = 0; i < zoned.size(); ++i) {
    const Row &row = zoned[i];
    SCOPED_TRACE(row.texts[kPlaceName] + " in " + row.zoneName);
    ASSERT_EQ(row.group, rows()[i].group);
    ASSERT_EQ(row.index, rows()[i].index);
    ASSERT_EQ(row.texts, rows()[i].texts);
    std::optional<long> minutes = StandardOffsetMinutes(row.zoneName);
    ASSERT_TRUE(minutes.has_value()) << "zone missing from /usr/share/zoneinfo (tzdata)";
    EXPECT_DOUBLE_EQ(std::stod(row.texts[kPlaceZone]) * 60, static_cast<double>(*minutes));
  }
}

// Each place of the standard-time table is the database's place of that
// group and index, named the same, in the zone the city table recorded; the
// program finds exactly those.
TEST_F(CityTable, StandardTimePlacesAreDatabasePlacesInTheirZones) {
  std::vector<Row> zoned = ReadRows("tools/cities/places_with_zones.tsv", 11);
  std::ifstream in(test::SourcePath("resources/tables/standard_time_places.tsv"), std::ios::binary);
  ASSERT_TRUE(in);
  std::set<std::pair<int, int>> listed;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = SplitTabs(line);
    ASSERT_EQ(fields.size(), 4u) << line;
    const int group = std::atoi(fields[0].c_str()), index = std::atoi(fields[1].c_str());
    const auto row = std::find_if(zoned.begin(), zoned.end(),
                                  [&](const Row &r) { return r.group == group && r.index == index; });
    ASSERT_NE(row, zoned.end()) << line;
    EXPECT_EQ(row->texts[kPlaceName], fields[2]) << line;
    EXPECT_EQ(row->zoneName, fields[3]) << line;
    listed.insert({group, index});
  }
  EXPECT_FALSE(listed.empty());
  for (const Row &r : zoned)
    EXPECT_EQ(CityKeepsStandardTime(r.group, r.index), listed.count({r.group, r.index}) == 1) << r.texts[kPlaceName];
}

}  // namespace
}  // namespace kal
