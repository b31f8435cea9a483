// The shell's dialogs on the calendar window, driven through the dialog
// frame's fake runner: the position command and what a new place changes,
// the first run's order, Preferences and its after-OK steps, About and the
// version dialog, the time-zone map, and a --city place that is for its run
// only.
//
// With KALENDRION_GRAB_DIR set, each dialog is also written there as a PNG
// file for looking at.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/about_dialogs_ui.h"
#include "app/about_texts.h"
#include "app/calendar_window.h"
#include "app/dialog_entries.h"
#include "app/main_window_dialogs.h"
#include "app/preferences.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "app/toolbar.h"
#include "fake_services.h"
#include "location/atomic_file.h"
#include "location/dst_country.h"
#include "location/position_dialog.h"
#include "location/world_map.h"
#include "platform/clock.h"
#include "platform/dialog_frame.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/scoped_service.h"
#include "platform/sound.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using platform::DialogFrame;
using platform::kIdCancel;
using platform::kIdOk;

void Grab(DialogFrame &dialog, const std::string &name) {
  if (const char *dir = std::getenv("KALENDRION_GRAB_DIR")) {
    dialog.grab().toImage().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
  }
}

class ShellDialogsTest : public test::FakeServicesTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-shelldlg-XXXXXX";
    home_ = mkdtemp(pattern);
    Shell() = ShellState();
    clock_.Set(platform::MakeMoment(1996, 12, 1, 10, 30));
    Start();
  }
  void TearDown() override {
    window_.reset();
    Shell() = ShellState();
    fs::remove_all(home_);
  }

  // The shell started at the clock's moment (a first run when there is no
  // settings file).
  void Start() {
    const platform::LocalDateTime now = clock_.Now();
    StartShell(Shell(), {3, 95}, {now.year, now.month, now.day, now.dayOfWeek}, home_);
  }

  // The window, set up and painted once, without the start-up dialogs.
  TCalendarWindow &Window() {
    if (!window_) {
      window_ = std::make_unique<TCalendarWindow>(OrbitBuild::Hardware, 800, 600);
      window_->SetStartupDialogs({});
      EXPECT_TRUE(window_->SetUp(KALENDRION_BUILD_DIR));
      window_->Grab();
    }
    return *window_;
  }

  std::optional<std::string> File(const char *name) const { return ReadWholeFile(home_ + "/" + name); }
  std::optional<std::string> SettingsFile() const { return File(kSettingsFileName); }
  // The settings file as the shell would write it now.
  std::string Expected() const { return FormatSettingsFile(SettingsToSave(Shell()), Shell().SavedZoneText); }
  ino_t SettingsInode() const {
    struct stat st {};
    ::stat((home_ + "/" + kSettingsFileName).c_str(), &st);
    return st.st_ino;
  }

  using FakeScript = platform::FakeDialogRunner::Script;
  // Scripts for the position dialog.
  static FakeScript Choose(int button, int index) {
    return [button, index](DialogFrame &d) {
      d.Press(button);
      d.Select(kCityList, index);
      d.Press(kIdOk);
    };
  }
  static void TypeCambridge(DialogFrame &d) {
    d.Press(kOtherPlaceButton);
    d.Type(kPlaceNameEdit, "Cambridge, England");
    d.Type(kLatitudeDegreesEdit, "52");
    d.Type(kLatitudeMinutesEdit, "12");
    d.Type(kLongitudeDegreesEdit, "0");
    d.Type(kLongitudeMinutesEdit, "7");
    d.Press(kEastButton);
    d.Type(kZoneEdit, "+00.0");
  }

  std::string home_;
  platform::FakeDialogRunner runner_;
  platform::ScopedService<platform::DialogRunner> runnerScope_{runner_};
  std::unique_ptr<TCalendarWindow> window_;
};

// ---------------------------------------------------------------------------
// Position on Earth

TEST_F(ShellDialogsTest, BrowsingMovesTheLocationAndCancelPutsItBack) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  const Location before = Shell().Place;
  const std::optional<std::string> file = SettingsFile();
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    d.Press(722);
    d.Select(kCityList, 108);
    EXPECT_EQ(Shell().Place.LatitudeText, "[48°50'N]");
    EXPECT_EQ(Shell().Place.DstCountry, 6);
    d.Press(727);
    d.Select(kCityList, 38);
    EXPECT_DOUBLE_EQ(Shell().Place.ZoneOffset, 9);
    d.Press(kIdCancel);
  });
  window.CommandEntry(kCommandPosition);
  ASSERT_EQ(runner_.Names(), std::vector<std::string>{kPositionDialogName});
  const Location &after = Shell().Place;
  EXPECT_EQ(after.PositionContinent, before.PositionContinent);
  EXPECT_EQ(after.PositionCity, before.PositionCity);
  EXPECT_EQ(after.Latitude, before.Latitude);
  EXPECT_EQ(after.Longitude, before.Longitude);
  EXPECT_EQ(after.ZoneOffset, before.ZoneOffset);
  EXPECT_EQ(after.ZoneText, before.ZoneText);
  EXPECT_EQ(after.DstCountry, before.DstCountry);
  EXPECT_EQ(after.LatitudeText, before.LatitudeText);
  EXPECT_EQ(after.LongitudeText, before.LongitudeText);
  EXPECT_EQ(SettingsFile(), file);
  EXPECT_EQ(Shell().settings.PositionContinent, 2);
}

TEST_F(ShellDialogsTest, ANewPlaceIsTakenShownAndSaved) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  Shell().DisplayedMonth = 3;
  Shell().DisplayedYear = 1990;
  // Paris: Europe's calendar, the shown month stays.
  runner_.Expect(kPositionDialogName, Choose(722, 108));
  window.CommandEntry(kCommandPosition);
  const Settings &s = Shell().settings;
  EXPECT_EQ(s.PositionContinent, 9);
  EXPECT_EQ(s.PositionCity, 108);
  EXPECT_EQ(s.DstCountry, 6);
  EXPECT_EQ(Shell().SavedZoneText, "+01.0");
  EXPECT_DOUBLE_EQ(Shell().ZoneOffset, 1);
  EXPECT_EQ(window.YearBar().minimum(), 1583);
  EXPECT_EQ(Shell().DisplayedYear, 1990);
  EXPECT_EQ(s.RecentPlaces, FirstRunSettings(true).RecentPlaces);  // Paris is one of them
  EXPECT_EQ(SettingsFile(), Expected());
  window.Grab();
  EXPECT_NE(window.SunLineShown().find("[002°20'E]"), std::string::npos) << window.SunLineShown();

  // New York: another country's calendar, which brings back the month of
  // today; then a place that is no recent one yet takes an empty slot.
  runner_.Expect(kPositionDialogName, Choose(724, 83));
  window.CommandEntry(kCommandPosition);
  EXPECT_EQ(s.DstCountry, 5);
  EXPECT_EQ(window.YearBar().minimum(), 1753);
  EXPECT_EQ(Shell().DisplayedMonth, 12);
  EXPECT_EQ(Shell().DisplayedYear, 1996);
  runner_.Expect(kPositionDialogName, Choose(722, 3));
  window.CommandEntry(kCommandPosition);
  EXPECT_EQ(s.RecentPlaces[5], (RecentPlace{9, 3}));
  EXPECT_EQ(SettingsFile(), Expected());
}

TEST_F(ShellDialogsTest, PlacesThatKeepStandardTimeSuppressDaylightSaving) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  runner_.Expect(kPositionDialogName, Choose(728, 0));  // Adelaide
  window.CommandEntry(kCommandPosition);
  EXPECT_FALSE(Shell().settings.DstSuppressed);
  runner_.Expect(kPositionDialogName, Choose(728, 8));  // Darwin
  window.CommandEntry(kCommandPosition);
  EXPECT_TRUE(Shell().settings.DstSuppressed);
  runner_.Expect(kPositionDialogName, Choose(728, 5));  // Canberra has its summer time again
  window.CommandEntry(kCommandPosition);
  EXPECT_FALSE(Shell().settings.DstSuppressed);
}

TEST_F(ShellDialogsTest, AnOwnPlaceIsWrittenAndUsed) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    TypeCambridge(d);
    d.Press(kUsePlaceButton);
  });
  runner_.Expect(kDstDialogName, [](DialogFrame &d) { d.Press(kIdOk); });
  window.CommandEntry(kCommandPosition);
  const Settings &s = Shell().settings;
  EXPECT_TRUE(s.UserCity);
  EXPECT_EQ(s.PositionContinent, kOwnPlaceGroup);
  EXPECT_EQ(s.PositionCity, kOwnPlaceCity);
  EXPECT_EQ(s.RecentPlaces[5], (RecentPlace{10, -1}));
  EXPECT_EQ(File(kLocationFileName), "Cambridge, England\r\n52\r\n12\r\nNE\r\n0\r\n7\r\n0\r\n+00.0\r\n");
  EXPECT_EQ(SettingsFile(), Expected());

  // The next start reads it back.
  window_.reset();
  Start();
  Window();
  EXPECT_EQ(Shell().Place.LatitudeText, "[52°12'N]");
  EXPECT_EQ(Shell().Place.LongitudeText, "[000°07'E]");
}

TEST_F(ShellDialogsTest, AMissingOwnPlaceFileEndsTheProgram) {
  Shell().FirstRun = false;
  Shell().settings.UserCity = true;
  Shell().settings.PositionContinent = kOwnPlaceGroup;
  Shell().settings.PositionCity = kOwnPlaceCity;
  StoreSettings(nullptr);
  const std::optional<std::string> file = SettingsFile();
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  window.SetStartupDialogs({});
  RunPositionDialog(&window);
  EXPECT_TRUE(runner_.runs.empty());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Fatal Error");
  EXPECT_EQ(boxes_.shown[0].text, "File: KALENDRN.ZON missing! Please re-install Kalendrion");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  EXPECT_EQ(Shell().ExitCode, 1);
  EXPECT_TRUE(Shell().Closing);
  EXPECT_EQ(SettingsFile(), file);
}

TEST_F(ShellDialogsTest, AnOwnPlaceThatCannotBeWrittenEndsTheProgramWithNothingSaved) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  const std::optional<std::string> file = SettingsFile();
  fs::create_directory(home_ + "/" + kLocationFileName);
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    TypeCambridge(d);
    d.Press(kUsePlaceButton);
  });
  runner_.Expect(kDstDialogName, [](DialogFrame &d) { d.Press(kIdOk); });
  window.CommandEntry(kCommandPosition);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "File Error");
  EXPECT_NE(boxes_.shown[0].text.find("KALENDRN.ZON"), std::string::npos);
  EXPECT_EQ(Shell().ExitCode, 1);
  EXPECT_TRUE(Shell().Closing);
  EXPECT_EQ(SettingsFile(), file);
  EXPECT_FALSE(Shell().settings.UserCity);
  EXPECT_EQ(Shell().Place.PositionContinent, 2);
}

// ---------------------------------------------------------------------------
// The first run

TEST_F(ShellDialogsTest, FirstRunWalksThroughWelcomePositionAndPreferencesForAnOwnPlace) {
  ASSERT_TRUE(Shell().FirstRun);
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  ASSERT_TRUE(window.SetUp(KALENDRION_BUILD_DIR));
  runner_.Expect(kWelcomeDialogName, [](DialogFrame &d) {
    Grab(d, "welcome");
    EXPECT_EQ(d.Caption(), "Configuration");
    d.Press(kIdOk);
  });
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    TypeCambridge(d);
    d.Press(kUsePlaceButton);
  });
  runner_.Expect(kDstDialogName, [](DialogFrame &d) {
    d.Press(928);
    d.Press(kIdOk);
  });
  runner_.Expect(kPreferencesDialogName, [](DialogFrame &d) {
    d.Press(701);
    d.Press(kIdOk);
  });
  window.show();
  QTest::qWait(30);
  EXPECT_EQ(runner_.Names(),
            (std::vector<std::string>{kWelcomeDialogName, kPositionDialogName, kDstDialogName, kPreferencesDialogName}));
  EXPECT_FALSE(Shell().FirstRun);
  const Settings &s = Shell().settings;
  EXPECT_TRUE(s.Clock24);
  EXPECT_EQ(s.DstCountry, 6);
  EXPECT_EQ(s.RecentPlaces,
            (std::array<RecentPlace, 8>{{{10, -1}, {2, 135}, {9, 108}, {1, 83}, {6, 38}, {4, 5}, {-2, -2}, {-2, -2}}}));
  EXPECT_EQ(SettingsFile(), Expected());

  // Every choice is there at the next start.
  const Settings chosen = s;
  Shell() = ShellState();
  Start();
  EXPECT_FALSE(Shell().FirstRun);
  EXPECT_EQ(Shell().settings, chosen);
}

TEST_F(ShellDialogsTest, FirstRunWithADatabasePlaceEndsAfterThePositionAndKeepsWhatWasShown) {
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  ASSERT_TRUE(window.SetUp(KALENDRION_BUILD_DIR));
  runner_.Expect(kWelcomeDialogName, [](DialogFrame &d) { d.Press(kIdOk); });
  // Cancelled on the first run, the place shown last is taken.
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    d.Press(727);
    d.Select(kCityList, 1);
    d.Press(kIdCancel);
  });
  window.show();
  QTest::qWait(30);
  EXPECT_EQ(runner_.Names(), (std::vector<std::string>{kWelcomeDialogName, kPositionDialogName}));
  EXPECT_EQ(Shell().settings.PositionContinent, 6);
  EXPECT_EQ(Shell().settings.PositionCity, 1);
  EXPECT_EQ(Shell().settings.RecentPlaces[0], (RecentPlace{6, 1}));
  EXPECT_EQ(Shell().settings.RecentPlaces[1], (RecentPlace{2, 135}));
  EXPECT_TRUE(Shell().OnThisDayShown);
  EXPECT_EQ(SettingsFile(), Expected());
}

// ---------------------------------------------------------------------------
// Preferences

TEST_F(ShellDialogsTest, JulianCalendarOnAndOffMovesTheMonthAndTheEventFlags) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  Shell().settings.ShowSaints = false;
  StoreSettings(nullptr);
  runner_.Expect(kPreferencesDialogName, [](DialogFrame &d) {
    Grab(d, "preferences");
    EXPECT_EQ(d.Caption(), "Preferences");
    EXPECT_EQ(d.DefaultButton(), kIdCancel);
    EXPECT_TRUE(d.Checked(740));
    EXPECT_FALSE(d.Checked(710));
    d.Press(762);
    d.Press(kIdOk);
  });
  window.CommandEntry(kCommandPreferences);
  const Settings &s = Shell().settings;
  EXPECT_TRUE(s.JulianCalendar);
  EXPECT_EQ(Shell().DisplayedMonth, 8);
  EXPECT_EQ(Shell().DisplayedYear, 1752);
  EXPECT_EQ(window.YearBar().maximum(), 1752);
  EXPECT_EQ(window.YearBar().value(), 1752);
  EXPECT_EQ(window.MonthBar().value(), 8);
  EXPECT_FALSE(s.ShowNational || s.ShowChristian || s.ShowWorldwide || s.ShowSaints);
  EXPECT_TRUE(s.DstSuppressed);
  EXPECT_EQ(SettingsFile(), Expected());

  runner_.Expect(kPreferencesDialogName, [](DialogFrame &d) {
    d.Press(710);  // ticked in the Julian calendar: no matter
    d.Press(762);
    d.Press(kIdOk);
  });
  window.CommandEntry(kCommandPreferences);
  EXPECT_EQ(Shell().DisplayedMonth, 12);
  EXPECT_EQ(Shell().DisplayedYear, 1996);
  EXPECT_EQ(window.YearBar().maximum(), 2153);
  EXPECT_TRUE(s.ShowNational && s.ShowChristian && s.ShowWorldwide);
  EXPECT_FALSE(s.ShowSaints);
  EXPECT_FALSE(s.DstSuppressed);
}

TEST_F(ShellDialogsTest, PreferencesSaveOnceOnOkAndNothingOnCancel) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  StoreSettings(nullptr);
  const std::optional<std::string> file = SettingsFile();
  const ino_t inode = SettingsInode();
  runner_.Expect(kPreferencesDialogName, [](DialogFrame &d) {
    d.Press(701);
    d.Press(715);
    d.Press(767);
    QTest::keyClick(&d, Qt::Key_Return);  // Cancel is the default
  });
  window.CommandEntry(kCommandPreferences);
  EXPECT_EQ(runner_.runs.back().result, kIdCancel);
  EXPECT_EQ(SettingsFile(), file);
  EXPECT_EQ(SettingsInode(), inode);
  EXPECT_FALSE(window.AlwaysOnTop());

  runner_.Expect(kPreferencesDialogName, [](DialogFrame &d) {
    d.Press(752);  // no time in the icon: no seconds either
    d.Press(715);
    d.Press(767);
    d.Press(741);
    d.Press(kIdOk);
  });
  window.CommandEntry(kCommandPreferences);
  const Settings &s = Shell().settings;
  EXPECT_FALSE(s.IconTime);
  EXPECT_FALSE(s.IconSeconds);
  EXPECT_EQ(s.DistanceUnit, 1);
  EXPECT_EQ(s.DstMode, 1);
  EXPECT_TRUE(s.DstSuppressed);
  EXPECT_TRUE(window.AlwaysOnTop());
  EXPECT_TRUE(Shell().CaptionForced);
  EXPECT_EQ(SettingsFile(), Expected());
  EXPECT_NE(SettingsInode(), inode);

  // OK without a change writes nothing.
  const ino_t written = SettingsInode();
  runner_.Expect(kPreferencesDialogName, [](DialogFrame &d) { d.Press(kIdOk); });
  window.CommandEntry(kCommandPreferences);
  EXPECT_EQ(SettingsInode(), written);
}

TEST_F(ShellDialogsTest, PreferencesInHelpModeShowTheirHelpInstead) {
  Shell().FirstRun = false;
  TCalendarWindow &window = Window();
  Shell().HelpMode = true;
  window.Toolbar().SetButtonEnabled(kCommandHelpMode, false);
  ShowPreferences(&window);  // as a right double click does
  EXPECT_TRUE(runner_.runs.empty());
  ASSERT_EQ(help_.topics.size(), 1u);
  EXPECT_EQ(help_.topics[0].second, 1008);
  EXPECT_FALSE(Shell().HelpMode);
  EXPECT_EQ(window.Toolbar().ButtonEnabled(kCommandHelpMode), true);
}

// ---------------------------------------------------------------------------
// Welcome, About, version

TEST_F(ShellDialogsTest, AboutOrWithShiftTheVersion) {
  runner_.Expect(kAboutDialogName, [](DialogFrame &d) {
    Grab(d, "about");
    EXPECT_EQ(d.Caption(), "About");
    EXPECT_EQ(d.Text(1100), "Kalendrion, v4.03");
    for (int id : {1101, 1102, 1103, 1204, 1205, 1104, 1105, 1106}) EXPECT_FALSE(d.Text(id).empty()) << id;
    EXPECT_EQ(d.findChildren<QLabel *>("icon_1").size(), 2);
    EXPECT_EQ(d.DefaultButton(), kIdOk);
    d.Press(kIdOk);
  });
  ShowAboutOrVersion(nullptr, false);
  for (bool win95 : {true, false}) {
    Shell().Win95Shell = win95;
    runner_.Expect(kVersionDialogName, [win95](DialogFrame &d) {
      Grab(d, win95 ? "version" : "version_31");
      EXPECT_EQ(d.Caption(), "Kalendrion");
      EXPECT_EQ(d.Text(400), win95 ? "Windows 95" : "Windows 3.1");
      EXPECT_EQ(d.Text(401), "v4.03.50");
      EXPECT_EQ(d.Text(402), "9th Dec 1996");
    });
    ShowAboutOrVersion(nullptr, true);
  }
  EXPECT_EQ(runner_.Names(), (std::vector<std::string>{kAboutDialogName, kVersionDialogName, kVersionDialogName}));
}

TEST_F(ShellDialogsTest, WelcomeShowsItsLines) {
  std::vector<std::string> texts;
  runner_.Expect(kWelcomeDialogName, [&](DialogFrame &d) {
    for (QLabel *label : d.findChildren<QLabel *>()) texts.push_back(label->text().toStdString());
  });
  ShowWelcome(nullptr);
  for (const char *line : {"Welcome to Kalendrion !", "v4.03, 1st December, 1996",
                           "Kalendrion needs to be configured for your country.",
                           "encyclopedias such as the World Almanac or the Encyclopedia Britannica."}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
  }
}

// ---------------------------------------------------------------------------
// World Time Zones

TEST_F(ShellDialogsTest, WorldMapTellsThePlaceAndItsDaylightSaving) {
  Shell().FirstRun = false;
  clock_.Set(platform::MakeMoment(1996, 7, 1, 12, 0));
  Start();
  TCalendarWindow &window = Window();
  std::vector<std::string> lines;
  auto read = [&](DialogFrame &d) {
    lines = {d.Text(kWorldMapPlaceLine), d.Text(kWorldMapDstLine)};
    d.Press(kIdOk);
  };
  runner_.Expect(kWorldMapDialogName, read);
  window.CommandEntry(kCommandWorldMap);
  EXPECT_EQ(lines, (std::vector<std::string>{"London, England at [51°30'N], [000°10'W]",
                                             "Daylight Saving: Automatic (Active); Time Zone: (+00.0)"}));
  Shell().settings.DstMode = 2;
  runner_.Expect(kWorldMapDialogName, read);
  window.CommandEntry(kCommandWorldMap);
  EXPECT_EQ(lines[1], "Daylight Saving: None; (Inactive); Time Zone: (+00.0)");

  // An own place is named by its file's first line.
  std::ofstream(home_ + "/" + kLocationFileName, std::ios::binary)
      << "Ely, England\r\n52\r\n24\r\nNE\r\n0\r\n16\r\n0\r\n+00.0\r\n";
  Shell().Place.PositionContinent = kOwnPlaceGroup;
  Shell().Place.PositionCity = kOwnPlaceCity;
  runner_.Expect(kWorldMapDialogName, read);
  window.CommandEntry(kCommandWorldMap);
  EXPECT_EQ(lines[0].substr(0, 16), "Ely, England at ");
}

// ---------------------------------------------------------------------------
// --city

TEST_F(ShellDialogsTest, ACityOfOneRunUsesItsCountryAndSavesNothingOfIt) {
  Shell().FirstRun = false;
  StoreSettings(nullptr);  // London, England, "+00.0"
  Shell().CityOverride = CityRef{9, 108};
  TCalendarWindow &window = Window();
  EXPECT_EQ(Shell().settings.DstCountry, 6);
  EXPECT_EQ(Shell().Place.DstCountry, 6);
  EXPECT_DOUBLE_EQ(Shell().ZoneOffset, 1);
  EXPECT_EQ(window.YearBar().minimum(), 1583);

  // Something else is saved: the file keeps England and its zone.
  runner_.Expect(kPreferencesDialogName, [](DialogFrame &d) {
    d.Press(764);
    d.Press(kIdOk);
  });
  window.CommandEntry(kCommandPreferences);
  const Settings saved = ParseSettingsFile(*SettingsFile(), Settings());
  EXPECT_FALSE(saved.HourlyChime);
  EXPECT_EQ(saved.DstCountry, 0);
  EXPECT_EQ(saved.ZoneText, "+00.0");
  EXPECT_EQ(saved.PositionContinent, 2);
  EXPECT_EQ(saved.PositionCity, 135);

  // A place chosen in the dialog ends the run's city and is saved whole.
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    EXPECT_TRUE(d.Checked(722));
    EXPECT_EQ(d.Selection(kCityList), 108);
    d.Press(kIdOk);
  });
  window.CommandEntry(kCommandPosition);
  EXPECT_FALSE(Shell().CityOverride);
  const Settings paris = ParseSettingsFile(*SettingsFile(), Settings());
  EXPECT_EQ(paris.DstCountry, 6);
  EXPECT_EQ(paris.ZoneText, "+01.0");
  EXPECT_EQ(paris.PositionContinent, 9);
}

}  // namespace
}  // namespace kal
