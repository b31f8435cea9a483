/*
 * Reads the command line and carries out the commands that work without a window, printing results
 * to standard output and complaints to standard error. ParseCommandLine sorts words into general
 * options, the command and that command's own arguments. Prepare then reads the settings, checks
 * those arguments and leaves a closure in Prepared; Run loads the place, enters the home folder
 * and loads the library as the command needs, and calls the closure last. One CommandSetting
 * passes through all these steps and is filled bit by bit, so their order matters. Errors travel
 * back as an optional CommandError, where an empty one means success, and RunCommand turns it into
 * messages and an exit code.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>

#include "app/main_window_navigation.h"
#include "app/position_choice.h"
#include "app/settings.h"
#include "calendar/calendar_unit.h"
#include "calendar/events_list.h"
#include "calendar/statistics.h"
#include "location/atomic_file.h"
#include "location/city_database.h"
#include "location/location.h"
#include "views/astro_texts.h"
#include "views/ical_export.h"
#include "views/ical_format.h"
#include "views/report_generation.h"
#include "views/reports.h"
#include "views/research_export.h"
#include "views/text_format.h"

namespace kal {
namespace {

// A new command needs its word here, a branch in Prepare and a line in UsageText; with the word
// alone, Prepare would answer "unknown command".
constexpr std::array<const char *, 6> kCommands = {"report", "astro", "events", "stats", "export", "ical"};

// Takes one to six decimal digits and nothing else, so the result lies in 0..999999 and cannot
// overflow an int. Signs and spaces are refused, which means that no option read through here can
// be negative; leading zeros are allowed, "007" giving 7.
std::optional<int> WholeNumber(const std::string &text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "2:135" becomes group 2, index 135. A second colon ends up in the index text and fails there as
// a non-digit. Only the group's range is checked here; whether the index names a place comes out
// in CheckCity, which tries to load it.
std::optional<CityRef> ParseCity(const std::string &text) {
  std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  auto group = WholeNumber(text.substr(0, colon));
  auto index = WholeNumber(text.substr(colon + 1));
  if (!group || !index || *group < 1 || *group > 9) return std::nullopt;
  return CityRef{*group, *index};
}

}  // namespace

bool IsCommandName(const std::string &word) {
  for (const char *command : kCommands) {
    if (word == command) return true;
  }
  return false;
}

// General options are tested before the word is handed to a command, so they work on either side
// of it: "report all --home DIR" still sets the home folder. On failure the result holds what was
// read up to then together with the error, so the caller must look at the error first.
ParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments) {
  ParsedCommandLine parsed;
  CommandLine &line = parsed.line;
  auto fail = [&](std::string error) {
    parsed.error = std::move(error);
    return parsed;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string &arg = arguments[i];
    std::string name = arg, value;
    bool hasValue = false;
    // The split is at the first "=", so a value may contain more of them: "--home=a=b" gives
    // "a=b". A single-dash word is not split.
    if (arg.rfind("--", 0) == 0) {
      if (std::size_t eq = arg.find('='); eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
        hasValue = true;
      }
    }
    // Fetching the value from the next word moves the loop index on, so that word is not read
    // again as an option or command. The next word is taken whatever it looks like, even when it
    // begins with "--".
    auto takeValue = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= arguments.size()) return false;
      value = arguments[++i];
      return true;
    };
    // An empty folder name is refused here because no parser follows that would do it; the values
    // of --orbit and --city go through a parser that can turn them down.
    if (name == "--home") {
      if (!takeValue() || value.empty()) return fail("--home needs a folder");
      line.home = value;
    } else if (name == "--orbit") {
      if (!takeValue()) return fail("--orbit needs fp or sw");
      line.orbit = ParseOrbitBuild(value);
      if (!line.orbit) return fail("--orbit takes fp or sw, not " + QuotedText(value));
    } else if (name == "--city") {
      if (!takeValue()) return fail("--city needs GROUP:INDEX");
      line.city = ParseCity(value);
      if (!line.city) return fail("--city takes GROUP:INDEX with a group from 1 to 9, not " + QuotedText(value));
    } else if (name == "--help" || name == "-h") {
      if (hasValue) return fail("--help takes no value");
      line.help = true;
    } else if (name == "--version") {
      if (hasValue) return fail("--version takes no value");
      line.version = true;
    } else if (!line.command.empty()) {
      // The whole word is passed on, not the split name: Arguments does its own splitting and
      // would otherwise lose the value of "--year=1999".
      line.arguments.push_back(arg);  // the command's own
    } else if (arg.rfind("-", 0) == 0 && arg != "-") {
      // A lone "-" is not taken for an option and falls through to the unknown-command message.
      return fail("unknown option " + QuotedText(arg));
    } else if (IsCommandName(arg)) {
      line.command = arg;
    } else {
      return fail("unknown command " + QuotedText(arg));
    }
  }
  return parsed;
}

std::string UsageText() {
  return "usage: kalendrion [--home DIR] [--orbit fp|sw] [--city GROUP:INDEX]\n"
         "       kalendrion [options] report calendar|lunar|daily|all [--year Y] [--month M]\n"
         "                  [--[no-]indent] [--[no-]azimuths]\n"
         "       kalendrion [options] astro [--date YYYY-MM-DD [--time HH:MM]]\n"
         "       kalendrion [options] events [--year Y] [--[no-]indent]\n"
         "       kalendrion [options] stats FROM TO\n"
         "       kalendrion [options] export\n"
         "       kalendrion [options] ical [--year Y] [--years N] [--out FILE]\n"
         "       kalendrion -h | --help | --version\n"
         "Without a command the calendar window opens; man kalendrion tells more.\n";
}

std::string VersionText() { return "Kalendrion v4.03"; }

namespace {


// Why a command stops: 2 for bad arguments (shown with the usage), 1 for a
// command that cannot be done.
struct CommandError {
  int exitCode;
  std::string message;
};

CommandError BadArgument(std::string message) { return {2, std::move(message)}; }
CommandError CannotRun(std::string message) { return {1, std::move(message)}; }

constexpr char kJulianEventsText[] =
    "the Julian calendar has no events list; switch the Julian calendar off to list a year's events";

// The command's own arguments, "--opt VALUE" or "--opt=VALUE".
class Arguments {
 public:
  // Keeps a reference, so the vector must outlive the reader. Peek and Take do not check for the
  // end; callers must ask Done first.
  explicit Arguments(const std::vector<std::string> &words) : words_(words) {}
  bool Done() const { return next_ >= words_.size(); }
  const std::string &Peek() const { return words_[next_]; }
  std::string Take() { return words_[next_++]; }

  // When the next word is the option `name`: its value (from "=VALUE" or the
  // following word), or an error when it has none.
  std::optional<std::string> Option(const char *name, std::optional<CommandError> &error) {
    const std::string &word = Peek();
    // With the "=" in the prefix, "--years=3" does not match the option "--year", although the
    // names begin alike.
    const std::string prefix = std::string(name) + "=";
    if (word.rfind(prefix, 0) == 0) {
      ++next_;
      return word.substr(prefix.size());
    }
    if (word != name) return std::nullopt;
    ++next_;
    if (Done()) {
      error = BadArgument(std::string(name) + " needs a value");
      // An empty string rather than nullopt tells the caller that the option was recognised, so it
      // goes on to look at the error instead of offering the word to the next option.
      return std::string();
    }
    return Take();
  }

 private:
  const std::vector<std::string> &words_;
  std::size_t next_ = 0;
};

// "YYYY-MM-DD" with a year of one to four digits.
std::optional<CivilDate> ParseDate(const std::string &text) {
  // With no first dash, b takes over npos, so one test covers both missing dashes. The position a
  // is also the number of year digits: in "2024-02-30" a is 4 and b is 7, leaving two characters
  // each for month and day. That text passes here as day 30, month 2; CheckDate is what refuses
  // it. One-digit months and days are accepted.
  const std::size_t a = text.find('-');
  const std::size_t b = a == std::string::npos ? a : text.find('-', a + 1);
  if (b == std::string::npos || a == 0 || a > 4) return std::nullopt;
  auto year = WholeNumber(text.substr(0, a));
  auto month = WholeNumber(text.substr(a + 1, b - a - 1));
  auto day = WholeNumber(text.substr(b + 1));
  if (!year || !month || !day || b - a - 1 > 2 || text.size() - b - 1 > 2) return std::nullopt;
  return CivilDate{*day, *month, *year};
}

// The hour may have one or two digits, the minute must have two: "9:05" is taken, "9:5" is not.
// The last time allowed is 23:59, so "24:00" is refused.
std::optional<ClockTime> ParseTime(const std::string &text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() - colon - 1 != 2) return std::nullopt;
  auto hour = WholeNumber(text.substr(0, colon));
  auto minute = WholeNumber(text.substr(colon + 1));
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return ClockTime{*hour, *minute};
}

// What every command reads from the home folder.
struct CommandSetting {
  Settings settings;
  // Filled in two steps: CheckCity sets only DstCountry, which the date checks need, and LoadPlace
  // later replaces the whole value. Commands that need no place run with the rest still at its
  // defaults.
  Location location;
  std::string placeName;
};

// The settings file as the program reads it; without a file the first-run
// values, kept in memory only.
Settings ReadSettings(const CommandEnvironment &env) {
  Settings before;
  // These two values go to the settings parser as its starting point; when there is no content to
  // parse, they are dropped in favour of FirstRunSettings.
  before.PositionContinent = 2;
  before.PositionCity = 135;
  const std::string path = env.homeDir + "/" + kSettingsFileName;
  if (auto content = ReadWholeFile(path)) return ParseSettingsFile(*content, before);
  // Saved at once, because the access call below may overwrite errno.
  const int readErrno = errno;
  // Tells a file that exists but cannot be read from one that is simply absent. Only the first
  // earns a warning; in both cases the command goes on with the first-run settings.
  if (::access(path.c_str(), F_OK) == 0)
    std::fprintf(stderr, "kalendrion: %s\n", SettingsReadErrorText(ReadFailureReason(readErrno)).c_str());
  return FirstRunSettings(env.win95Shell);
}

// The daylight-saving country that the argument checks go by: the --city
// place's own, or the settings' one.  A --city that names no place is a bad
// argument.
std::optional<CommandError> CheckCity(const CommandLine &line, CommandSetting &out) {
  // Set first from the settings, so the field is valid when the function returns early; a --city
  // place then overwrites it. It must be set before CheckYear, CheckMonth or CheckDate run, since
  // their year range depends on it.
  out.location.DstCountry = static_cast<int16_t>(out.settings.DstCountry);
  if (!line.city) return std::nullopt;
  const LoadedLocation loaded = LoadLocation(line.city->group, line.city->index, LocationFileReader());
  if (loaded.status != LoadStatus::kLoaded)
    return BadArgument("--city " + std::to_string(line.city->group) + ":" + std::to_string(line.city->index) +
                       " is no place of the city database");
  out.location.DstCountry = loaded.location.DstCountry;
  return std::nullopt;
}

// The current place: the --city place with its own daylight-saving country,
// or the place of the settings with the settings' country, as the window
// loads it.
std::optional<CommandError> LoadPlace(const CommandLine &line, const CommandEnvironment &env, CommandSetting &out) {
  int continent = out.settings.PositionContinent;
  int city = out.settings.PositionCity;
  if (line.city) {
    continent = line.city->group;
    city = line.city->index;
  } else if (city < 0) {
    continent = kOwnPlaceGroup;
  }
  const std::string path = env.homeDir + "/" + kLocationFileName;
  const LocationFileReader reader = LocationFileAt(path);
  const LoadedLocation loaded = LoadLocation(continent, city, reader);
  // Failures here are reported with exit code 1 and no usage text, because the home folder's files
  // are at fault and not the command line.
  switch (loaded.status) {
    case LoadStatus::kLocationFileMissing:
      return CannotRun(kLocationMissingText);
    case LoadStatus::kUnknownPlace:
      return CannotRun("the settings name no known place (" + std::to_string(continent) + ":" +
                       std::to_string(city) + ")");
    case LoadStatus::kLoaded:
      break;
  }
  // A place can count as loaded and still carry a value that could not be used, hence a test of
  // its own after the status.
  if (loaded.badValue) return CannotRun(BadPlaceValueText(path, *loaded.badValue));
  out.location = loaded.location;
  if (!line.city) out.location.DstCountry = static_cast<int16_t>(out.settings.DstCountry);
  // A place chosen for the run is taken as the position dialog takes it: a
  // place that keeps standard time all year gets no summer time.
  if (line.city && PlaceKeepsStandardTime(out.location)) out.settings.DstSuppressed = true;
  out.placeName = LocationName(out.location, reader);
  return std::nullopt;
}

// The years the calendar shows for these settings.
std::optional<CommandError> CheckYear(int year, const CommandSetting &cs) {
  // Both ends of the range are allowed years. The range follows from the calendar in use and the
  // daylight-saving country, so the same year can pass for one place and fail for another.
  const YearRange range = YearRangeFor(cs.settings.JulianCalendar, cs.location.DstCountry);
  if (year >= range.first && year <= range.last) return std::nullopt;
  return BadArgument("the year " + std::to_string(year) + " is outside the calendar's years " +
                     std::to_string(range.first) + "-" + std::to_string(range.last) + " for these settings");
}

// The Julian calendar ends with the month before the reform.
std::optional<CommandError> CheckMonth(int month, int year, const CommandSetting &cs) {
  // The month is tested first so that MonthName below only gets 1 to 12. In the reform year the
  // last Julian month itself is still allowed: if that is month 9, then 9 passes and 10 is
  // refused.
  if (month < 1 || month > 12) return BadArgument("there is no month " + std::to_string(month));
  if (auto error = CheckYear(year, cs)) return error;
  if (cs.settings.JulianCalendar && year == ReformYear(cs.location.DstCountry) &&
      month > LastJulianMonth(cs.location.DstCountry))
    return BadArgument("the Julian calendar ends before " + std::string(MonthName(month)) + " " +
                       std::to_string(year));
  return std::nullopt;
}

std::optional<CommandError> CheckDate(const CivilDate &date, const std::string &text, const CommandSetting &cs) {
  // The calendar decides whether a leap day exists: 29 February 1700 is a Julian date but not a
  // Gregorian one. The tests below run left to right, so DaysInMonth is asked only about a month
  // from 1 to 12.
  const CalendarMode mode = cs.settings.JulianCalendar ? CalendarMode::Julian : CalendarMode::Gregorian;
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.month, date.year, mode))
    return BadArgument("there is no date " + text);
  return CheckMonth(date.month, date.year, cs);
}

// When the next word is the option `name`: takes it and its value as a
// whole number; `error` tells of a missing or bad value.
bool NumberOption(Arguments &args, const char *name, std::optional<int> &value, std::optional<CommandError> &error) {
  // True means "this word was mine", even when its value was bad, so callers must check the error
  // after a true result. A missing value keeps the error Option has set. An option given twice
  // takes the later value.
  const std::optional<std::string> text = args.Option(name, error);
  if (!text) return false;
  if (!error) {
    value = WholeNumber(*text);
    if (!value) error = BadArgument(std::string(name) + " takes a whole number, not " + QuotedText(*text));
  }
  return true;
}

// Returns true on the same terms as NumberOption. An empty value, as in "--date=", counts as
// given; it is left to the option's own check, such as ParseDate or CheckOutFile, to refuse it.
bool TextOption(Arguments &args, const char *name, std::optional<std::string> &value,
                std::optional<CommandError> &error) {
  const std::optional<std::string> text = args.Option(name, error);
  if (!text) return false;
  value = text;
  return true;
}

// A switch "--name" / "--no-name".
bool ReadSwitch(Arguments &args, const std::string &name, bool &value) {
  // Compares whole words, so "--indent=1" is no switch and ends up as an unexpected argument. The
  // word is consumed only on a match, and there must be a word left to peek at.
  if (args.Peek() == "--" + name) {
    value = true;
  } else if (args.Peek() == "--no-" + name) {
    value = false;
  } else {
    return false;
  }
  args.Take();
  return true;
}

CommandError Unexpected(const std::string &command, const std::string &word) {
  return BadArgument(command + ": unexpected argument " + QuotedText(word));
}

// The status display of a run without a window: nothing to show, and
// nobody to press Cancel.
class QuietStatus : public StatusDisplay {
 public:
  void Show(const std::string &) override {}
  void SetLine2(const std::string &) override {}
  void SetLine3(const std::string &) override {}
  bool IsActive() const override { return true; }
  void Hide() override {}
};

// A command checked and ready: `run` prints its output, given the library
// and what it reads from the home folder.
struct Prepared {
  bool needsPlace = true;  // loads the current place before it runs
  bool writes = false;     // writes into the home folder, which is made first
  // Called after Prepare has returned and its argument reader is gone, so the closures capture
  // copies. The settings and place come in as a parameter because LoadPlace completes them only
  // after the closure is made.
  std::function<std::optional<CommandError>(const Orbit &, const CommandSetting &)> run;
};

// One line per file that could not be written; exit code 1.
CommandError WriteFailures(const std::vector<FileWriteError> &failures) {
  // The line breaks matter to RunCommand, which splits the message at them and puts the program's
  // name before each part. An empty list would give an empty message, so callers test for failures
  // first.
  std::string message;
  for (const FileWriteError &failure : failures) {
    if (!message.empty()) message += "\n";
    message += WriteFailureText(failure);
  }
  return CannotRun(message);
}

std::optional<CommandError> PrepareReport(Arguments &args, const CommandSetting &cs, const CommandEnvironment &env,
                                          Prepared &prepared) {
  if (args.Done()) return BadArgument("report needs calendar, lunar, daily or all");
  const std::string kind = args.Take();
  if (kind != "calendar" && kind != "lunar" && kind != "daily" && kind != "all")
    return BadArgument("report takes calendar, lunar, daily or all, not " + QuotedText(kind));
  std::optional<int> year, month;
  ReportSwitches switches;
  while (!args.Done()) {
    std::optional<CommandError> error;
    // Each reader either takes its word and returns true, which ends the chain, or leaves the word
    // where it is. If all return false, the word belongs to no option. The other commands' loops
    // work the same way.
    if (ReadSwitch(args, "indent", switches.IndentReport) || ReadSwitch(args, "azimuths", switches.ShowAzimuths) ||
        NumberOption(args, "--year", year, error) || NumberOption(args, "--month", month, error)) {
      if (error) return error;
      continue;
    }
    return Unexpected("report", args.Peek());
  }
  ReportInputs inputs;
  // Year and month fall back separately: "--year 1990" alone means today's month in 1990. The pair
  // is then checked together, since the Julian reform year has fewer months.
  inputs.year = year.value_or(env.today.year);
  inputs.month = month.value_or(env.today.month);
  if (auto error = CheckMonth(inputs.month, inputs.year, cs)) return error;
  inputs.switches = switches;

  prepared.writes = true;
  // The closure is mutable because it completes its own copy of the inputs with the settings and
  // place, which are not loaded yet while the arguments are checked.
  prepared.run = [inputs, kind, home = env.homeDir](const Orbit &orbit,
                                                    const CommandSetting &place) mutable -> std::optional<CommandError> {
    inputs.settings = ViewSettingsOf(place.settings);
    inputs.location = place.location;
    inputs.placeName = place.placeName;
    GenerateResult result;
    if (kind == "all") {
      QuietStatus status;
      result = GenerateReports(inputs, orbit, home, status);
    } else {
      // Free space that cannot be found out counts as too little. The division rounds down to
      // whole kilobytes, and exactly the required amount is enough.
      const std::optional<std::uintmax_t> free = FreeBytesOf(home);
      result.insufficientSpace = !free || *free / 1024 < kReportsFreeSpaceKb;
      if (!result.insufficientSpace) {
        DataFolderOutput output(home);
        const ReportResult written = kind == "calendar" ? WriteCalendarReport(inputs, orbit, output)
                                     : kind == "lunar"  ? WriteLunarReport(inputs, orbit, output)
                                                        : WriteDailyTable(inputs, orbit, output);
        // Failure and success are looked at separately, as a report may have neither; then no file
        // name is listed and the command does not fail for it.
        if (written.failure) result.failures.push_back(*written.failure);
        if (written.written()) result.files.push_back(written.file);
      }
    }
    if (result.insufficientSpace) return CannotRun(kInsufficientSpaceText);
    // This notice goes to standard error, so that standard output holds nothing but file names. It
    // does not change the exit code.
    if (inputs.settings.JulianCalendar && CalendarReportSkipped(inputs) && (kind == "calendar" || kind == "all"))
      std::fprintf(stderr, "kalendrion: no calendar report for %d, the year of the calendar reform\n", inputs.year);
    // Files that were written are listed even when others failed, so a partly successful run still
    // shows what it left behind.
    for (const std::string &file : result.files) std::printf("%s\n", file.c_str());
    if (!result.failures.empty()) return WriteFailures(result.failures);
    return std::nullopt;
  };
  return std::nullopt;
}

std::optional<CommandError> PrepareAstro(Arguments &args, const CommandSetting &cs, const CommandEnvironment &env,
                                         Prepared &prepared) {
  std::optional<std::string> dateText, timeText;
  while (!args.Done()) {
    std::optional<CommandError> error;
    if (TextOption(args, "--date", dateText, error) || TextOption(args, "--time", timeText, error)) {
      if (error) return error;
      continue;
    }
    return Unexpected("astro", args.Peek());
  }
  if (timeText && !dateText) return BadArgument("--time needs --date");

  AstroMoment moment;
  if (dateText) {
    const std::optional<CivilDate> date = ParseDate(*dateText);
    if (!date) return BadArgument("--date takes YYYY-MM-DD, not " + QuotedText(*dateText));
    if (auto error = CheckDate(*date, *dateText, cs)) return error;
    if (timeText) {
      const std::optional<ClockTime> time = ParseTime(*timeText);
      if (!time) return BadArgument("--time takes HH:MM, not " + QuotedText(*timeText));
      moment.day = date->day;
      moment.month = date->month;
      moment.year = date->year;
      moment.hour = time->hour;
      moment.minute = time->minute;
      const CalendarMode mode = cs.settings.JulianCalendar ? CalendarMode::Julian : CalendarMode::Gregorian;
      // The weekday is counted on from that of 1 January in the same calendar; both calls must get
      // the same mode, because the two calendars give a date different weekdays.
      moment.weekday = SundayBasedWeekday(date->day, date->month, date->year, Jan1Weekday(date->year, mode), mode);
    } else {
      // Without --time, SelectedDayMoment supplies the time of day along with the rest of the
      // moment.
      moment = SelectedDayMoment(date->day, date->month, date->year);
    }
  } else {
    moment.day = env.today.day;
    moment.month = env.today.month;
    moment.year = env.today.year;
    moment.hour = env.hour;
    moment.minute = env.minute;
    // Shifts a week that starts with Monday as 0 to the Sunday-based count used for a given date:
    // Sunday goes from 6 to 0 and Monday from 0 to 1.
    moment.weekday = (env.today.dayOfWeek + 1) % 7;
  }
  prepared.run = [moment](const Orbit &orbit, const CommandSetting &place) -> std::optional<CommandError> {
    for (const std::string &line :
         ComposeAstroData(moment, ViewSettingsOf(place.settings), place.location, place.placeName, orbit))
      std::printf("%s\n", line.c_str());
    return std::nullopt;
  };
  return std::nullopt;
}

std::optional<CommandError> PrepareEvents(Arguments &args, const CommandSetting &cs, const CommandEnvironment &env,
                                          Prepared &prepared) {
  std::optional<int> year;
  // Takes its default from ReportSwitches, so the events list and the reports are indented alike
  // unless told otherwise.
  bool indent = ReportSwitches().IndentReport;
  while (!args.Done()) {
    std::optional<CommandError> error;
    if (ReadSwitch(args, "indent", indent) || NumberOption(args, "--year", year, error)) {
      if (error) return error;
      continue;
    }
    return Unexpected("events", args.Peek());
  }
  // The calendar shows no events list in the Julian calendar, whose years
  // the holiday and summer-time rules do not describe.
  if (cs.settings.JulianCalendar) return CannotRun(kJulianEventsText);
  const int y = year.value_or(env.today.year);
  if (auto error = CheckYear(y, cs)) return error;
  const CivilDate today{env.today.day, env.today.month, env.today.year};
  // The inner cs hides the outer one on purpose of use: it is the setting with the place loaded,
  // whereas the outer one has only the daylight-saving country at this point.
  prepared.run = [y, indent, today](const Orbit &orbit, const CommandSetting &cs) -> std::optional<CommandError> {
    const EventPlace place{cs.location.DstCountry, cs.location.Latitude, cs.location.ZoneOffset,
                           cs.settings.DstSuppressed, cs.settings.DstMode};
    for (const std::string &line : EventsPrintLines(BuildEventsList(y, place, today, orbit), indent))
      std::printf("%s\n", line.c_str());
    return std::nullopt;
  };
  return std::nullopt;
}

std::optional<CommandError> PrepareStats(Arguments &args, const CommandSetting &cs, Prepared &prepared) {
  std::vector<std::string> dates;
  while (!args.Done()) {
    const std::string word = args.Take();
    // A third date is refused as soon as it is met. A word with a single dash gets through here
    // and is turned down by ParseDate.
    if (word.rfind("--", 0) == 0 || dates.size() == 2) return Unexpected("stats", word);
    dates.push_back(word);
  }
  if (dates.size() != 2) return BadArgument("stats needs two dates, FROM and TO (YYYY-MM-DD)");
  std::array<CivilDate, 2> parsed;
  for (int i = 0; i < 2; ++i) {
    const std::optional<CivilDate> date = ParseDate(dates[i]);
    if (!date) return BadArgument("stats takes dates as YYYY-MM-DD, not " + QuotedText(dates[i]));
    if (auto error = CheckDate(*date, dates[i], cs)) return error;
    parsed[i] = *date;
  }
  // The dates are already checked against the daylight-saving country from CheckCity, and the
  // statistics use no other part of the place, so a missing location file does not stop this
  // command.
  prepared.needsPlace = false;
  prepared.run = [parsed](const Orbit &orbit, const CommandSetting &) -> std::optional<CommandError> {
    const CivilDate &from = parsed[0];
    // The start date needs a weekday worked out by the library, which is loaded only after the
    // arguments are checked; that is why this is done inside the closure.
    const StatisticsDate start{from.day, from.month, from.year,
                               WeekdayFromJulianDay(orbit, from.day, from.month, from.year)};
    for (const std::string &line : CalendarStatistics(start, parsed[1], orbit).TopToBottom())
      std::printf("%s\n", line.c_str());
    return std::nullopt;
  };
  return std::nullopt;
}

std::optional<CommandError> PrepareExport(Arguments &args, const CommandEnvironment &env, Prepared &prepared) {
  if (!args.Done()) return Unexpected("export", args.Peek());
  prepared.needsPlace = false;
  prepared.writes = true;
  // Uses neither the library nor the settings it is given; Run loads the library before every
  // command all the same.
  prepared.run = [home = env.homeDir](const Orbit &, const CommandSetting &) -> std::optional<CommandError> {
    QuietStatus status;
    const ExportResult result = ExportResearchFiles(home, status);
    for (const std::string &file : result.files) std::printf("%s\n", file.c_str());
    if (!result.failures.empty()) return WriteFailures(result.failures);
    return std::nullopt;
  };
  return std::nullopt;
}

// Where --out may write: a regular file, new or old, in a folder that
// exists.  `target` is the file that is replaced: an old file behind a link
// is replaced where it lies, and the link stays.
std::optional<CommandError> CheckOutFile(const std::string &path, std::string &target) {
  namespace fs = std::filesystem;
  if (path.empty()) return BadArgument("--out needs a file name");
  target = path;
  std::error_code ec;
  // Follows links, so a link to a folder is refused as a folder, and a link to a regular file is
  // accepted as that file.
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) return BadArgument("--out takes a file, not the folder " + QuotedText(path));
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) return BadArgument("--out takes a regular file, not " + QuotedText(path));
    // If the link cannot be resolved, the target stays the path as typed.
    if (const fs::path real = fs::canonical(path, ec); !ec) target = real.string();
    return std::nullopt;
  }
  // A bare name such as "cal.ics" has an empty parent, which means the current folder, so there is
  // nothing to check.
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec))
    return BadArgument("--out: there is no folder " + QuotedText(folder.string()));
  return std::nullopt;
}

// The iCalendar file of the place's years: to standard output, or
// replacing the file of --out.
std::optional<CommandError> PrepareIcal(Arguments &args, const CommandSetting &cs, const CommandEnvironment &env,
                                        Prepared &prepared) {
  std::optional<int> year, years;
  std::optional<std::string> out;
  while (!args.Done()) {
    std::optional<CommandError> error;
    if (NumberOption(args, "--year", year, error) || NumberOption(args, "--years", years, error) ||
        TextOption(args, "--out", out, error)) {
      if (error) return error;
      continue;
    }
    return Unexpected("ical", args.Peek());
  }
  const int first = year.value_or(env.today.year);
  const int count = years.value_or(1);
  // Zero is the only number below 1 that WholeNumber can return, which is why the message can name
  // it outright.
  if (count < 1) return BadArgument("--years takes a number of years from 1 on, not 0");
  // An iCalendar file counts in the Gregorian calendar whatever the window shows.
  const YearRange range = YearRangeFor(false, cs.location.DstCountry);
  const std::string allowed = "the Gregorian calendar's years " + std::to_string(range.first) + "-" +
                              std::to_string(range.last) + " for this place";
  if (count == 1 && (first < range.first || first > range.last))
    return BadArgument("the year " + std::to_string(first) + " is outside " + allowed);
  // The last year counts the first one in: 2020 with 3 years ends in 2022. A single year has
  // already passed the test above, which exists for its simpler wording.
  if (first < range.first || first + count - 1 > range.last)
    return BadArgument("the years " + std::to_string(first) + "-" + std::to_string(first + count - 1) +
                       " reach outside " + allowed);
  std::string target;
  if (out) {
    if (auto error = CheckOutFile(*out, target)) return error;
  }

  // Both names are kept: the data goes to the resolved target, while the name printed afterwards
  // is the one the user typed. The time stamp is the one from the environment, not read afresh.
  prepared.run = [first, count, out, target, stamp = env.utcSeconds](
                     const Orbit &orbit, const CommandSetting &place) -> std::optional<CommandError> {
    FeedRequest request;
    request.firstYear = first;
    request.years = count;
    request.place = EventPlace{place.location.DstCountry, place.location.Latitude, place.location.ZoneOffset,
                               place.settings.DstSuppressed, place.settings.DstMode};
    request.placeName = place.placeName;
    request.approxPhases = place.settings.ApproxPhases;
    const std::string text = ICalendarText(BuildCalendarFeed(request, orbit), stamp);
    if (!out) {
      // Output is buffered, so a full disk or closed pipe may show up only when flushing; without
      // the flush the command could report success for text that was not delivered.
      if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return CannotRun("cannot write the calendar to standard output");
      return std::nullopt;
    }
    if (auto reason = ReplaceFileAtomically(target, text)) return CannotRun(WriteFailureText({target, *reason}));
    std::printf("%s\n", out->c_str());
    return std::nullopt;
  };
  return std::nullopt;
}

// Arguments first, so that a bad command line is told as such whatever the
// home folder holds, and leaves no trace; then the place, the home folder
// and the library.
// The command's arguments checked against the settings: what it will do,
// or why it will not.
std::optional<CommandError> Prepare(const CommandLine &line, const CommandEnvironment &env, CommandSetting &cs,
                                    Prepared &prepared) {
  // The settings come first because CheckCity and the Prepare functions read them, and CheckCity
  // comes before those functions because they check years by its daylight-saving country.
  cs.settings = ReadSettings(env);
  if (auto error = CheckCity(line, cs)) return error;

  Arguments args(line.arguments);
  std::optional<CommandError> error;
  if (line.command == "report") {
    error = PrepareReport(args, cs, env, prepared);
  } else if (line.command == "astro") {
    error = PrepareAstro(args, cs, env, prepared);
  } else if (line.command == "events") {
    error = PrepareEvents(args, cs, env, prepared);
  } else if (line.command == "stats") {
    error = PrepareStats(args, cs, prepared);
  } else if (line.command == "export") {
    error = PrepareExport(args, env, prepared);
  } else if (line.command == "ical") {
    error = PrepareIcal(args, cs, env, prepared);
  } else {
    error = BadArgument("unknown command " + QuotedText(line.command));
  }
  return error;
}

std::optional<CommandError> Run(const CommandLine &line, const CommandEnvironment &env) {
  CommandSetting cs;
  Prepared prepared;
  if (auto error = Prepare(line, env, cs, prepared)) return error;

  if (prepared.needsPlace) {
    if (auto placeError = LoadPlace(line, env, cs)) return placeError;
  }
  // Reached only by report and export. The ical command leaves the flag off, because its file goes
  // where --out says and not into the home folder. The callback may be empty, and then nothing is
  // called.
  if (prepared.writes && env.enterHome) {
    if (auto homeError = env.enterHome()) return CannotRun(*homeError);
  }

  // The --orbit option wins over the environment variable, and that over the choice by
  // coprocessor. A bad option value was already refused in ParseCommandLine, while an unknown
  // value in the variable is ignored.
  std::optional<OrbitBuild> forced = line.orbit;
  if (!forced) {
    if (const char *value = std::getenv("KALENDRION_ORBIT")) forced = ParseOrbitBuild(value);
  }
  const OrbitBuild build = ChooseOrbitBuild(env.coprocessor, forced);
  const std::unique_ptr<OrbitModule> module = OrbitModule::Load(env.libraryDir, build);
  if (!module) return CannotRun("cannot load " + OrbitFileName(build) + " from " + env.libraryDir);
  // Built on the loaded module, which must stay alive until the command has run; the unique_ptr
  // holds it to the end of this function.
  const Orbit orbit(*module);
  return prepared.run(orbit, cs);
}

}  // namespace

// Stops after Prepare, so no place or library is loaded and the home folder is not entered. The
// settings file is read, however, and an unreadable one still brings its warning. The exit code is
// dropped, so the message may also be about something the settings rule out.
std::optional<std::string> CommandArgumentError(const CommandLine &line, const CommandEnvironment &environment) {
  CommandSetting cs;
  Prepared prepared;
  if (const std::optional<CommandError> error = Prepare(line, environment, cs, prepared)) return error->message;
  return std::nullopt;
}

int RunCommand(const CommandLine &line, const CommandEnvironment &environment) {
  const std::optional<CommandError> error = Run(line, environment);
  // Flushed before any error is printed, so that file names come ahead of the complaints when both
  // streams go to the same place.
  std::fflush(stdout);
  if (!error) return 0;
  std::size_t start = 0;
  // Prints every line but the last, which the statement after the loop handles. For "a\nb" the
  // loop prints "a" and moves the start to 2; a message of one line skips the loop altogether.
  for (std::size_t end; (end = error->message.find('\n', start)) != std::string::npos; start = end + 1)
    std::fprintf(stderr, "kalendrion: %s\n", error->message.substr(start, end - start).c_str());
  std::fprintf(stderr, "kalendrion: %s\n", error->message.substr(start).c_str());
  if (error->exitCode == 2) std::fputs(UsageText().c_str(), stderr);
  return error->exitCode;
}

}  // namespace kal
