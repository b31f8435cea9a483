#include "calendar/day_event_text.h"

#include <array>
#include <initializer_list>

#include "calendar/feasts.h"
#include "calendar/summer_time.h"
#include "calendar/two_digits.h"

namespace kal {

namespace {

// A date with the text it gives; `applies` drops it from the list of a
// country it does not belong to.
struct Candidate {
  DayMonth date;
  std::string text;
  bool applies = true;
};

constexpr DayMonth On(const DateOfYear &date) { return {date.day, date.month}; }

// The text of the day being built: each rule either replaces it or leaves it.
class DayText {
 public:
  explicit DayText(DayMonth date) : date_(date) {}

  // A single rule.
  void When(bool applies, DayMonth date, std::string_view text) {
    if (applies && date == date_) text_ = text;
  }
  // A group of which at most the first matching entry gives the text.
  void FirstOf(std::initializer_list<Candidate> group) {
    for (const Candidate &c : group) {
      if (c.applies && c.date == date_) {
        text_ = c.text;
        return;
      }
    }
  }

  std::string Take() { return std::move(text_); }

 private:
  DayMonth date_;
  std::string text_;
};

}  // namespace

std::string SeasonTimeText(std::string_view prefix, int hour, int minute, bool clock24) {
  std::string text(prefix);
  if (clock24) return text + TwoDigits(hour) + ":" + TwoDigits(minute) + ")";
  const int clockHour = hour % 12 == 0 ? 12 : hour % 12;
  return text + std::to_string(clockHour) + ":" + TwoDigits(minute) + (hour >= 12 ? " pm)" : " am)");
}

std::string DayEventText(int day, int month, int year, const DayEventOptions &options, const EventPlace &place,
                         const Orbit &orbit) {
  const CalendarYear y = CalendarYear::Of(year, options.mode);
  const int country = place.dstCountry;
  const bool britishIsles = country >= kEngland && country <= kEire;
  const bool unitedKingdom = country >= kEngland && country <= kNorthernIreland;
  const MovableFeastTable feasts = MovableFeastsOf(y);
  auto feast = [&](Feast f) { return On(feasts[f]); };
  // The days summer time begins and ends for a code; a day of 0 matches no date.
  auto summer = [&](int code) { return SummerTimeDaysOf(code, year, orbit); };
  auto begins = [](const SummerTimeDays &d) { return d.begins.value_or(DayMonth{}); };
  auto ends = [](const SummerTimeDays &d) { return d.ends.value_or(DayMonth{}); };

  DayText text({day, month});

  if (options.ShowChristian || country == kEurope) {
    text.FirstOf({
        {{6, 1}, "The Epiphany"},
        {feast(Feast::AshWednesday), "Ash Wednesday"},
        {feast(Feast::PalmSunday), "Palm Sunday"},
        {feast(Feast::MaundyThursday), "Maundy Thursday"},
        {feast(Feast::GoodFriday), "Good Friday"},
        {feast(Feast::EasterSunday), "Easter Sunday"},
        {feast(Feast::AscensionDay), "Ascension Day"},
        {feast(Feast::WhitSunday), "Whit Sunday"},
        {feast(Feast::WhitMonday), "Whit Monday"},
        {feast(Feast::TrinitySunday), "Trinity Sunday"},
        {feast(Feast::CorpusChristi), "Corpus Christi"},
        {{15, 8}, "The Assumption"},
        {{8, 12}, "The Immaculate Conception"},
        {{1, 11}, "All Saints Day"},
        {{2, 11}, "All Souls Day"},
        {On(AdventSunday(y)), "Advent Sunday"},
        {{25, 12}, "Christmas Day"},
    });
  }
  if (!options.ShowNational) return text.Take();

  text.When(britishIsles, feast(Feast::GoodFriday), "Good Friday");
  text.When(true, {25, 12}, "Christmas Day");

  switch (country) {
    case kAustralia:
    case kNewZealand: {
      const bool nz = country == kNewZealand, au = !nz;
      const SummerTimeDays own = summer(country);
      const std::optional<DateOfYear> matariki = nz ? Matariki(y) : std::nullopt;
      text.FirstOf({
          {{SecondJanuaryHoliday(y).day, 1}, "New Year Bank Holiday", nz},
          {{AustraliaDay(y).day, 1}, "Australia Day", au},
          {{WaitangiDay(y).day, 2}, "Waitangi Day", nz},
          {{AnzacDay(y, nz).day, 4}, "Anzac Day"},
          {{SovereignsBirthday(y, nz), 6}, SovereignIsQueen(year) ? "Queen's Birthday" : "King's Birthday"},
          {matariki ? On(*matariki) : DayMonth{}, "Matariki", nz},
          {feast(Feast::EasterSaturday), "Easter Saturday", au},
          {{NzLabourDay(y), 10}, "Labour Day Holiday", nz},
          {{AustralianLabourDay(y), 10}, "Labour Day Holiday", au},
          {begins(own), "Daylight Saving Time Begins"},
          {ends(own), "Daylight Saving Time Ends"},
      });
      break;
    }
    case kWorld: {
      const SummerTimeDays european = summer(kEurope), northAmerican = summer(kUsa), british = summer(kEngland);
      text.FirstOf({
          {begins(european), "European Summer Time Begins (2:00 am)"},
          {ends(european), "European Summer Time Ends (2:00 am)"},
          {begins(northAmerican), "Daylight Saving Time Begins (2:00 am)"},
          {ends(northAmerican), "Daylight Saving Time Ends (2:00 am)"},
          {begins(british), "British Summer Time Begins (1:00 am)"},
          {ends(british), "British Summer Time Ends (2:00 am)"},
      });
      break;
    }
    case kCanada: {
      const SummerTimeDays own = summer(kCanada);
      const std::optional<DateOfYear> truthAndReconciliation = TruthAndReconciliationDay(y);
      text.FirstOf({
          {{CommonwealthDay(y), 3}, "Commonwealth Day"},
          {{VictoriaDay(y).day, 5}, "Victoria Day"},
          {begins(own), "Daylight Saving Time Begins (2:00 am)"},
          {{CanadaDay(y), 7}, "Canada Day"},
          {{LaborDay(y), 9}, "Labour Day"},
          {truthAndReconciliation ? On(*truthAndReconciliation) : DayMonth{},
           "National Day for Truth and Reconciliation"},
          {ends(own), "Daylight Saving Time Ends (2:00 am)"},
          {{ColumbusDay(y), 10}, "Thanksgiving Day"},
          {{11, 11}, "Remembrance Day"},
      });
      break;
    }
    case kEurope: {
      const SummerTimeDays own = summer(kEurope);
      text.FirstOf({
          {begins(own), "European Summer Time Begins (2:00 am)"},
          {ends(own), "European Summer Time Ends (2:00 am)"},
          {{1, 5}, "Labour Day"},
      });
      break;
    }
    case kUsa: {
      const SummerTimeDays own = summer(kUsa);
      const std::optional<HolidayDay> juneteenth = Juneteenth(y);
      const HolidayDay independence = IndependenceDay(y);
      text.FirstOf({
          {{MartinLutherKingDay(y), 1}, "Martin Luther King Day"},
          {{WashingtonsBirthday(y), 2}, "George Washington's Birthday"},
          {begins(own), "US Daylight Saving Time Begins (2:00 am)"},
          {{UsMothersDay(y), 5}, "Mother's Day"},
          {{12, 2}, "Abraham Lincoln's Birthday"},
          {{MemorialDay(y), 5}, "Memorial Day"},
          {{19, 6}, "Juneteenth", juneteenth.has_value()},
          {{juneteenth ? juneteenth->day : 0, 6}, "Juneteenth Holiday"},
          {{4, 7}, "Independence Day"},
          {{independence.day, 7}, "Independence Day Holiday"},
          {{LaborDay(y), 9}, "Labor Day"},
          {{ColumbusDay(y), 10}, "Columbus Day"},
          {{VeteransDay(y), 11}, "Veterans' Day"},
          {{UsThanksgiving(y), 11}, "Thanksgiving Day"},
          {{FathersDay(y), 6}, "Father's Day"},
          {ends(own), "US Daylight Saving Time Ends (2:00 am)"},
      });
      break;
    }
    case kEire: {
      const std::optional<int> mayDay = EireMayDay(y);
      const std::optional<HolidayDay> brigid = StBrigidsDay(y);
      const std::optional<SpecialHoliday> special = EireSpecialHoliday(y);
      text.FirstOf({
          {{17, 3}, "St. Patrick's Day"},
          {{brigid ? brigid->day : 0, 2}, "St. Brigid's Day"},
          {special ? On(special->date) : DayMonth{}, special ? std::string(special->text) : std::string()},
          {{mayDay.value_or(0), 5}, "May Day Bank Holiday"},
          {{JuneBankHoliday(y), 6}, "June Bank Holiday"},
          {{AugustBankHoliday(y), 8}, "August Bank Holiday"},
          {{OctoberBankHoliday(y), 10}, "October Bank Holiday"},
      });
      break;
    }
    case kNorthernIreland:
      text.FirstOf({{{12, 7}, "Orangeman's Day"}, {{17, 3}, "St. Patrick's Day"}});
      break;
    case kScotland:
      text.FirstOf({
          {{SecondJanuaryHoliday(y).day, 1}, "New Year Bank Holiday"},
          {{AugustBankHoliday(y), 8}, "August Bank Holiday"},
          {{30, 11}, "St. Andrew's Day"},
      });
      break;
    case kWales:
      text.FirstOf({{{1, 3}, "St David's Day"}});
      break;
    case kEngland:
      text.FirstOf({{{23, 4}, "St. George's Day"}});
      break;
    default:  // 11..27 have no national days of their own
      break;
  }

  const std::array<SeasonStart, 4> seasons = SeasonStarts(year, place, orbit);
  const bool south = IsSouthern(place);
  auto season = [&](Season s, std::string_view prefix) {
    return Candidate{{seasons[s].day, 3 * s + 3},
                     SeasonTimeText(prefix, seasons[s].hour, seasons[s].minute, options.Clock24)};
  };
  const std::optional<HolidayDay> usNewYear = UsNewYearHoliday(y);
  const int newYearHoliday = country == kUsa ? (usNewYear ? usNewYear->day : 0) : NewYearHoliday(y).day;
  text.FirstOf({
      {{1, 1}, "New Year's Day"},
      {{newYearHoliday, 1}, "New Year Holiday"},
      season(kMarchEquinox, south ? "Autumn Begins (" : "Spring Begins ("),
      season(kJuneSolstice, south ? "Winter Begins (" : "Summer Begins ("),
      season(kSeptemberEquinox, country == kUsa ? "Fall Begins (" : south ? "Spring Begins (" : "Autumn Begins ("),
      season(kDecemberSolstice, south ? "Summer Begins (" : "Winter Begins ("),
      {{25, 12}, "Christmas Day"},
      {{31, 12}, "New Year's Eve"},
  });

  text.When(country != kScotland && country != kUsa, feast(Feast::EasterMonday), "Easter Monday");
  text.When(country == kEngland || country == kWales || country == kScotland || country == kEire,
            feast(Feast::ShroveTuesday), "Shrove Tuesday");
  if (britishIsles) {
    const SummerTimeDays british = summer(country);
    text.FirstOf({
        {begins(british), "British Summer Time Begins (1:00 am)"},
        {ends(british), "British Summer Time Ends (2:00 am)"},
        {feast(Feast::MothersDay), "Mother's Day"},
        {{FathersDay(y), 6}, "Father's Day"},
    });
  }
  if (unitedKingdom) {
    text.FirstOf({
        {{MayDayBankHoliday(y).day, 5}, "May Day Bank Holiday"},
        {On(SpringBankHoliday(y)), "Spring Bank Holiday"},
    });
    for (const auto &special : UkSpecialBankHolidays(y))
      if (special) text.When(true, On(special->date), special->text);
  }
  text.When(country == kEngland || country == kWales || country == kNorthernIreland, {SummerBankHoliday(y), 8},
            "August Bank Holiday");

  const DayMonth boxingDay{BoxingDayHoliday(y).day, 12};
  const std::optional<HolidayDay> usChristmas = UsChristmasHoliday(y);
  text.When(unitedKingdom, boxingDay, "Boxing Day");
  text.When(country == kEire, boxingDay, "St. Stephen's Holiday");
  text.When(country == kCanada || country == kAustralia || country == kNewZealand, boxingDay, "Christmas Holiday");
  text.When(country == kUsa && usChristmas.has_value(), {usChristmas ? usChristmas->day : 0, 12},
            "Christmas Holiday");
  text.When(country == kEurope, {26, 12}, "Christmas Holiday");
  const std::optional<int> christmasTuesday = ChristmasTuesday(y);
  text.When((britishIsles || country == kCanada || country == kAustralia || country == kNewZealand) &&
                christmasTuesday.has_value(),
            {christmasTuesday.value_or(0), 12}, "Holiday Tuesday");
  return text.Take();
}

}  // namespace kal
