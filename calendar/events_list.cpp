#include "calendar/events_list.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "calendar/feasts.h"
#include "calendar/summer_time.h"
#include "calendar/two_digits.h"

namespace kal {

namespace {

constexpr std::string_view kWeekdaySuffix[7] = {" Mon    ", " Tue    ", " Wed    ", " Thu    ",
                                                 " Fri    ", " Sat    ", " Sun    "};
constexpr std::string_view kWeekdayAbbreviation[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
// The month of a right text, after the two-digit day.
constexpr std::string_view kRightMonth[13] = {
    "",
    "  January        ", "  February       ", "  March          ", "  April          ",
    "  May            ", "  June           ", "  July           ", "  August         ",
    "  September      ", "  October        ", "  November       ", "  December       ",
};
constexpr std::string_view kMonthAbbreviation[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kCountryWord[11] = {"England", "Wales",  "Scotland", "N. Ireland", "Eire",       "U.S.A",
                                               "Europe",  "Canada", "World",    "Australia",  "New Zealand"};

constexpr int kRightX = 166;

// A label as stored: its leading blanks, the text up to the colon (and, for
// labels that carry their weekday, the weekday after it) and the left
// offset that lines its colon up with the others in the window font.
struct Label {
  int blanks;
  std::string_view text;
  int leftX;
};

// The layout of the labels of the one-year holidays.
Label SpecialHolidayLabel(std::string_view text) {
  static constexpr Label kLabels[] = {
      {14, "Millennium Holiday:", 2}, {20, "Golden Jubilee:", 2},  {18, "Royal Wedding:", 4},
      {17, "Diamond Jubilee:", 2},    {17, "Platinum Jubilee:", 4}, {21, "State Funeral:", 3},
      {25, "Coronation:", 4},         {8, "Special Public Holiday:", 3},
  };
  for (const Label &label : kLabels)
    if (label.text == text) return label;
  return {1, text, 1};
}

// Appends entries in the order of the entry table, up to the bound of 28.
// A public holiday that finds the list full takes the place of the last
// entry that is not one, so no public holiday is ever left out.
class ListBuilder {
 public:
  explicit ListBuilder(const CalendarYear &year) : year_(year) {}

  // A label followed by the weekday of its date.
  void Dated(const Label &label, int day, int month, bool publicHoliday = false) {
    Append(label.blanks, std::string(label.text) + std::string(kWeekdaySuffix[year_.WeekdayOf(day, month)]),
           label.leftX, day, month, publicHoliday, {});
  }
  void Dated(const Label &label, const DateOfYear &date, bool publicHoliday = false) {
    Dated(label, date.day, date.month, publicHoliday);
  }
  // A label that already ends with its weekday ("  Sun"); the weekday shown
  // is the date's own, so a holiday moved to another weekday reads truly.
  void Labelled(const Label &label, int day, int month, bool publicHoliday = false) {
    std::string text(label.text);
    text.replace(text.size() - 3, 3, kWeekdayAbbreviation[year_.WeekdayOf(day, month)]);
    Append(label.blanks, text, label.leftX, day, month, publicHoliday, {});
  }
  void Labelled(const Label &label, const DateOfYear &date, bool publicHoliday = false) {
    Labelled(label, date.day, date.month, publicHoliday);
  }
  void Labelled(const Label &label, const DayMonth &date, bool publicHoliday = false) {
    Labelled(label, date.day, date.month, publicHoliday);
  }
  // A 31 December or 25 December entry, whose right text is shorter.
  void DecemberEnd(const Label &label, int day, bool publicHoliday) {
    Append(label.blanks, std::string(label.text) + std::string(kWeekdaySuffix[year_.WeekdayOf(day, 12)]),
           label.leftX, day, 12, publicHoliday, TwoDigits(day) + "  December    ");
  }

  int size() const { return static_cast<int>(entries_.size()); }
  std::vector<EventEntry> Take() { return std::move(entries_); }

 private:
  void Append(int blanks, const std::string &text, int leftX, int day, int month, bool publicHoliday,
              std::string rightText) {
    if (size() >= kMaxEventEntries) {
      if (!publicHoliday) return;
      const auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                     [](const EventEntry &e) { return !e.PublicHoliday; });
      if (last == entries_.rend()) return;
      entries_.erase(std::next(last).base());
    }
    EventEntry e;
    e.LeftText = std::string(blanks, ' ') + text;
    e.RightText = rightText.empty() ? TwoDigits(day) + std::string(kRightMonth[month]) : std::move(rightText);
    e.LeftX = leftX;
    e.RightX = kRightX;
    e.Day = day;
    e.Month = month;
    e.PublicHoliday = publicHoliday;
    entries_.push_back(std::move(e));
  }

  CalendarYear year_;
  std::vector<EventEntry> entries_;
};

bool OneOf(int country, std::initializer_list<int> countries) {
  return std::find(countries.begin(), countries.end(), country) != countries.end();
}

std::optional<EventRange> NextEventRange(const std::vector<EventEntry> &entries, int year, CivilDate today) {
  if (year != today.year) return std::nullopt;
  auto notBefore = [&](const EventEntry &e) {
    return e.Month > today.month || (e.Month == today.month && e.Day >= today.day);
  };
  const auto first = std::find_if(entries.begin(), entries.end(), notBefore);
  if (first == entries.end()) return std::nullopt;
  auto last = first;
  while (last != entries.end() && last->Day == first->Day && last->Month == first->Month) ++last;
  return EventRange{static_cast<int>(first - entries.begin()), static_cast<int>(last - first)};
}

}  // namespace

std::string EventsTitle(int dstCountry, int year) {
  return "Events (" + std::string(kCountryWord[EventCountryOf(dstCountry)]) + "): " + std::to_string(year);
}

EventsList BuildEventsList(int year, const EventPlace &place, CivilDate today, const Orbit &orbit) {
  const CalendarYear y = CalendarYear::Of(year);
  const int c = EventCountryOf(place.dstCountry);
  const bool world = c == kWorld;
  const bool south = IsSouthern(place);
  const bool britishIsles = c >= kEngland && c <= kEire;
  const bool unitedKingdom = c >= kEngland && c <= kNorthernIreland;
  const bool antipodes = c == kAustralia || c == kNewZealand;
  const bool nz = c == kNewZealand;

  const MovableFeastTable feasts = MovableFeastsOf(y);
  const std::array<SeasonStart, 4> seasons = SeasonStarts(year, place, orbit);
  // Summer time as each country's own code keeps it; World names the
  // British, the European and the U.S. changes.
  auto summer = [&](int code, bool wanted) { return wanted ? SummerTimeDaysOf(code, year, orbit) : SummerTimeDays{}; };
  const SummerTimeDays british = summer(britishIsles ? c : kEngland, britishIsles || world);
  const SummerTimeDays european = summer(kEurope, c == kEurope || world);
  const SummerTimeDays northAmerican = summer(c == kCanada ? kCanada : kUsa, c == kUsa || c == kCanada || world);
  const SummerTimeDays antipodean = summer(c, antipodes);

  ListBuilder list(y);
  list.Dated({13, "New Year's Day:", 14}, 1, 1, c != kWorld && y.jan1Weekday <= kFriday);
  if (c == kUsa) {
    if (const auto kept = UsNewYearHoliday(y)) list.Dated({14, "New Year Holiday:", 4}, kept->day, 1, true);
  } else if (OneOf(c, {0, 1, 2, 3, 4, 7, 9, 10})) {
    list.Dated({14, "New Year Holiday:", 4}, NewYearHoliday(y).day, 1, true);
  }
  if (antipodes) {
    list.Dated({22, "Australia Day:", 1}, AustraliaDay(y).day, 1, c == kAustralia);
    list.Dated({21, "Waitangi Day:", 3}, WaitangiDay(y).day, 2, nz && WaitangiDayIsHoliday(y));
    list.Labelled({17, "Easter Saturday:  Sat", 4}, feasts[Feast::EasterSaturday], c == kAustralia);
    list.Dated({25, "Anzac Day:", 2}, AnzacDay(y, nz).day, 4, true);
    list.Dated(SovereignIsQueen(year) ? Label{15, "Queen's Birthday:", 4} : Label{19, "King's Birthday:", 3},
               SovereignsBirthday(y, nz), 6, true);
    if (const auto matariki = nz ? Matariki(y) : std::nullopt) list.Dated({29, "Matariki:", 4}, *matariki, true);
    list.Dated({24, "Labour Day:", 3}, nz ? NzLabourDay(y) : AustralianLabourDay(y), 10, true);
  }
  if (OneOf(c, {2, 9, 10}))
    list.Dated({5, "New Year Bank Holiday:", 4}, SecondJanuaryHoliday(y).day, 1, c == kScotland || nz);
  if (c == kUsa) {
    list.Dated({6, "Martin Luther King Day:", 4}, MartinLutherKingDay(y), 1, MartinLutherKingDayIsHoliday(y));
    list.Dated({15, "Lincoln's Birthday:", 4}, 12, 2);
    list.Dated({7, "Washington's Birthday:", 4}, WashingtonsBirthday(y), 2, true);
    list.Dated({20, "Veterans' Day:", 4}, VeteransDay(y), 11, true);
    list.Labelled({14, "Thanksgiving Day:  Thu", 4}, UsThanksgiving(y), 11, true);
    list.Labelled({7, "Columbus Day Holiday:  Mon", 4}, ColumbusDay(y), 10, true);
    list.Labelled({22, "Mother's Day:  Sun", 1}, UsMothersDay(y), 5);
    if (const auto kept = Juneteenth(y)) list.Dated({25, "Juneteenth:", 3}, kept->day, 6, true);
  }
  list.Labelled({16, "Ash Wednesday:  Wed", 4}, feasts[Feast::AshWednesday]);
  if (c == kEngland) list.Dated({16, "St. George's Day:", 4}, 23, 4);
  if (c == kWales) list.Dated({18, "St. David's Day:", 4}, 1, 3);
  if (c == kScotland) {
    const auto holiday = StAndrewsDayHoliday(y);
    list.Dated({15, "St. Andrew's Day:", 4}, holiday.value_or(DateOfYear{0, 30, 11}), holiday.has_value());
  }
  if (c != kUsa)
    list.Dated(south ? Label{19, "Autumn Begins:", 2} : Label{21, "Spring Begins:", 3}, seasons[kMarchEquinox].day, 3);
  if (britishIsles) {
    list.Labelled({22, "Mother's Day:  Sun", 1}, feasts[Feast::MothersDay]);
    if (british.begins) list.Labelled({24, "BST Begins:  Sun", 1}, *british.begins);
  }
  if ((c == kUsa || c == kCanada) && northAmerican.begins)
    list.Labelled({23, "DST Begins:  Sun", 4}, *northAmerican.begins);
  if (world && northAmerican.begins) list.Labelled({17, "US DST Begins:  Sun", 4}, *northAmerican.begins);
  if (antipodes && antipodean.begins) list.Labelled({23, "DST Begins:  Sun", 4}, *antipodean.begins);
  if (c == kEurope && european.begins) list.Labelled({24, "EST Begins:  Sun", 2}, *european.begins);
  if (world && european.begins) list.Labelled({15, "BST/EST Begins:  Sun", 4}, *european.begins);
  list.Labelled({22, "Palm Sunday:  Sun", 3}, feasts[Feast::PalmSunday]);
  if (c == kEurope || world) list.Labelled({14, "Maundy Thursday:  Thu", 4}, feasts[Feast::MaundyThursday]);
  list.Labelled({23, "Good Friday:  Fri", 3}, feasts[Feast::GoodFriday], OneOf(c, {0, 1, 2, 3, 4, 7, 9, 10}));
  list.Labelled({19, "Easter Sunday:  Sun", 4}, feasts[Feast::EasterSunday],
                c == kAustralia && EasterSundayIsAustralianHoliday(y));
  if (c != kScotland && c != kUsa)
    list.Labelled({19, "Easter Monday:  Mon", 3}, feasts[Feast::EasterMonday], OneOf(c, {0, 1, 3, 4, 6, 7, 9, 10}));
  if (unitedKingdom) {
    list.Labelled({6, "May Day Bank Holiday:  Mon", 4}, MayDayBankHoliday(y).day, 5, true);
    list.Labelled({10, "Spring Bank Holiday:  Mon", 4}, SpringBankHoliday(y), true);
    for (const auto &special : UkSpecialBankHolidays(y))
      if (special) list.Dated(SpecialHolidayLabel(special->label), special->date, true);
  }
  if (c == kUsa) list.Labelled({21, "Memorial Day:  Mon", 2}, MemorialDay(y), 5, true);
  if (c == kEire) {
    if (const auto mayDay = EireMayDay(y)) list.Labelled({6, "May Day Bank Holiday:  Mon", 4}, *mayDay, 5, true);
    list.Dated({13, "June Bank Holiday:", 4}, JuneBankHoliday(y), 6, true);
    if (const auto brigid = StBrigidsDay(y)) list.Dated({18, "St. Brigid's Day:", 4}, brigid->day, 2, true);
    if (const auto special = EireSpecialHoliday(y))
      list.Dated(SpecialHolidayLabel(special->label), special->date, true);
  }
  if (c == kEurope) {
    list.Dated({24, "Labour Day:", 3}, 1, 5, true);
    list.Labelled({21, "Whit Monday:  Mon", 3}, feasts[Feast::WhitMonday]);
  }
  list.Dated({19, "Ascension Day:", 3}, feasts[Feast::AscensionDay]);
  list.Labelled({22, "Whit Sunday:  Sun", 3}, feasts[Feast::WhitSunday]);
  if (OneOf(c, {0, 1, 2, 6, 7}) || world) list.Labelled({20, "Trinity Sunday:  Sun", 4}, feasts[Feast::TrinitySunday]);
  list.Dated({21, "Corpus Christi:", 1}, feasts[Feast::CorpusChristi]);
  if (c >= kEngland && c <= kUsa) list.Labelled({23, "Father's Day:  Sun", 1}, FathersDay(y), 6);
  list.Dated(south ? Label{20, "Winter Begins:", 3} : Label{18, "Summer Begins:", 3}, seasons[kJuneSolstice].day, 6);
  if (c == kNorthernIreland) list.Dated({14, "Orangeman's Day:", 4}, OrangemansDay(y).day, 7, true);
  if (c == kUsa) {
    list.Dated({4, "USA Independence Day:", 4}, IndependenceDay(y).day, 7, true);
    list.Labelled({13, "Labor Day Holiday:  Mon", 4}, LaborDay(y), 9, true);
  }
  if (c == kCanada) {
    list.Dated({4, "USA Independence Day:", 4}, 4, 7);
    list.Labelled({11, "Labour Day Holiday:  Mon", 4}, LaborDay(y), 9, true);
  }
  if (c == kScotland || c == kEire) list.Dated({9, "August Bank Holiday:", 4}, AugustBankHoliday(y), 8, true);
  if (OneOf(c, {0, 1, 3})) list.Labelled({9, "August Bank Holiday:  Mon", 4}, SummerBankHoliday(y), 8, true);
  if (c == kEurope || world) {
    list.Dated({17, "The Assumption:", 4}, 15, 8);
    list.Dated({5, "Immaculate Conception:", 4}, 8, 12);
  }
  if (c == kEire) list.Dated({8, "October Bank Holiday:", 4}, OctoberBankHoliday(y), 10, true);
  if (c != kUsa)
    list.Dated(south ? Label{21, "Spring Begins:", 3} : Label{19, "Autumn Begins:", 2}, seasons[kSeptemberEquinox].day, 9);
  if ((britishIsles || world) && british.ends) list.Labelled({26, "BST Ends:  Sun", 3}, *british.ends);
  if ((c == kUsa || c == kCanada) && northAmerican.ends) list.Labelled({26, "DST Ends:  Sun", 3}, *northAmerican.ends);
  if (world && northAmerican.ends) list.Labelled({20, "US DST Ends:  Sun", 4}, *northAmerican.ends);
  if (antipodes && antipodean.ends) list.Labelled({26, "DST Ends:  Sun", 3}, *antipodean.ends);
  if (c == kEurope || world) {
    if (european.ends) list.Labelled({26, "EST Ends:  Sun", 4}, *european.ends);
    list.Dated({21, "All Saints Day:", 1}, 1, 11);
    list.Dated({22, "All Souls Day:", 1}, 2, 11);
  }
  list.Labelled({18, "Advent Sunday:  Sun", 4}, AdventSunday(y));
  list.Dated(south ? Label{18, "Summer Begins:", 3} : Label{20, "Winter Begins:", 3}, seasons[kDecemberSolstice].day, 12);
  list.DecemberEnd({20, "Christmas Day:", 1}, 25, c != kWorld);
  if (c == kCanada) {
    list.Dated({23, "Canada Day:", 3}, CanadaDay(y), 7, true);
    list.Dated({12, "Remembrance Day:", 4}, RemembranceDay(y).day, 11, true);
    list.Labelled({23, "Victoria Day:  Mon", 3}, VictoriaDay(y).day, 5, true);
    list.Labelled({14, "Thanksgiving Day:  Mon", 4}, ColumbusDay(y), 10, true);
    if (const auto kept = TruthAndReconciliationDay(y)) list.Dated({4, "Truth and Reconciliation:", 2}, *kept, true);
    list.Labelled({11, "Commonwealth Day:  Mon", 4}, CommonwealthDay(y), 3, false);
  }
  const int boxingDay = BoxingDayHoliday(y).day;
  if (unitedKingdom) list.Dated({24, "Boxing Day:", 3}, boxingDay, 12, true);
  if (c == kEire) list.Dated({9, "St. Stephen's Holiday:", 4}, boxingDay, 12, true);
  if (OneOf(c, {7, 9, 10})) list.Dated({15, "Christmas Holiday:", 2}, boxingDay, 12, true);
  if (c == kUsa) {
    if (const auto kept = UsChristmasHoliday(y)) list.Dated({15, "Christmas Holiday:", 2}, kept->day, 12, true);
  }
  if (c == kEurope) list.Dated({15, "Christmas Holiday:", 2}, 26, 12, true);
  // Where Christmas Day and Boxing Day are both kept, a Christmas on a
  // weekend gives a second substitute day, the Tuesday.
  if (OneOf(c, {0, 1, 2, 3, 4, 7, 9, 10})) {
    if (const auto tuesday = ChristmasTuesday(y)) list.Labelled({16, "Holiday Tuesday:  Tue", 4}, *tuesday, 12, true);
  }
  list.DecemberEnd({17, "New Year's Eve:", 4}, 31, c == kUsa && UsNewYearKeptOnNewYearsEve(y));
  // The last two rows fill the list only while it has room; St. Patrick's
  // Day, a public holiday, always finds it.
  if (c == kNorthernIreland || c == kEire) list.Dated({16, "St. Patrick's Day:", 4}, StPatricksDay(y).day, 3, true);
  if (list.size() < kMaxEventEntries) {
    if (OneOf(c, {0, 1, 2})) list.Labelled({16, "Shrove Tuesday:  Tue", 4}, feasts[Feast::ShroveTuesday]);
    if (OneOf(c, {3, 4, 5, 9, 10})) list.Labelled({20, "Trinity Sunday:  Sun", 4}, feasts[Feast::TrinitySunday]);
    if (c == kEurope || world) list.Dated({20, "The Epiphany:", 4}, 6, 1);
  }

  EventsList result;
  result.title = EventsTitle(place.dstCountry, year);
  result.entries = list.Take();
  std::stable_sort(result.entries.begin(), result.entries.end(), [](const EventEntry &a, const EventEntry &b) {
    return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
  });
  result.next = NextEventRange(result.entries, year, today);
  return result;
}

std::string EventPrintText(const EventEntry &entry) {
  const std::string_view left = entry.LeftText;
  const std::size_t colon = left.find(':');
  const std::size_t labelStart = left.find_first_not_of(' ');
  const std::string_view label = left.substr(labelStart, colon - labelStart);
  const std::size_t weekdayStart = left.find_first_not_of(' ', colon + 1);
  const std::string_view weekday = left.substr(weekdayStart, 3);
  return std::string(weekday) + " " + TwoDigits(entry.Day) + " " + std::string(kMonthAbbreviation[entry.Month]) +
         ", " + std::string(label);
}

std::array<std::string, 15> EventsPrintLines(const EventsList &list, bool indentReport) {
  constexpr int kPageWidth = 69;
  constexpr int kColumnLabelWidth = 24;  // labels up to this length give a 36-character column
  const std::string indent(indentReport ? 6 : 0, ' ');
  const int titleLength = static_cast<int>(list.title.size());

  std::array<std::string, 15> lines;
  lines[0] = indent + std::string(std::max(0, (kPageWidth - titleLength) / 2), ' ') + list.title;
  const int count = static_cast<int>(list.entries.size());
  for (int k = 1; k <= 14; ++k) {
    std::string line = indent;
    if (k <= count) {
      const std::string text = EventPrintText(list.entries[k - 1]);
      const int labelLength = static_cast<int>(text.size()) - 12;  // after "Mon 01 Jan, "
      line += text + std::string(std::max(0, kColumnLabelWidth - labelLength), ' ');
    }
    if (k + 14 <= count) line += EventPrintText(list.entries[k + 13]);
    lines[k] = std::move(line);
  }
  return lines;
}

}  // namespace kal
