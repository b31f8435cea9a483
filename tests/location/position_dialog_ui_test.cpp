// The position, daylight-saving and world-map dialogs driven through the
// dialog frame's fake runner, as a user would: continents, cities, an own
// place with its checks and its file, the country of an own place, and the
// map with its cross.
//
// With KALENDRION_GRAB_DIR set, each dialog is also written there as a PNG
// file for looking at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QSet>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "location/city_database.h"
#include "location/dst_dialog_ui.h"
#include "location/position_dialog_ui.h"
#include "location/world_map.h"
#include "location/world_map_ui.h"
#include "platform/dialog_frame.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/scoped_service.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using platform::DialogFrame;
using platform::FakeDialogRunner;
using platform::kIdCancel;
using platform::kIdOk;

// Without the variable this returns before rendering, so an ordinary run writes no pictures. The
// result of save() is not looked at, so a picture that cannot be written does not fail a test.
void Grab(DialogFrame &dialog, const std::string &name) {
  const char *dir = std::getenv("KALENDRION_GRAB_DIR");
  if (dir == nullptr) return;
  dialog.grab().toImage().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

// The callback stands for the texts of an own place. It gives none, so group 2 and index 135 must
// be answered from the city table.
Location London() {
  LoadedLocation loaded = LoadLocation(2, 135, [] { return std::optional<PlaceTexts>(); });
  return loaded.location;
}

// Gives each test a fresh folder, a setup opened on London and fakes for the dialogs, message
// boxes and help. A test queues its dialog scripts on runner_ first and then calls Choose(), which
// plays them in that order.
class PositionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/kal-position-XXXXXX";
    home_ = mkdtemp(pattern);
    // Just the name is set here. No file exists yet, so a test that needs a stored place has to
    // write one itself.
    path_ = home_ + "/" + kLocationFileName;
    setup_.current = London();
    setup_.locationFilePath = path_;
    // The dialog changes live_ while the user browses; setup_.current stays the place it opened
    // with. Comparing the two shows what a run did.
    live_ = setup_.current;
  }
  void TearDown() override { fs::remove_all(home_); }

  // A missing file gives nullopt, which differs from an empty file giving an empty string. Binary
  // mode leaves the \r\n line ends as they are on disk.
  std::optional<std::string> FileBytes() const {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  PositionChoice Choose() { return ChoosePosition(nullptr, setup_, live_); }

  // Starts a new own place and types Cambridge into it.
  static void TypeCambridge(DialogFrame &d) {
    // This press has to come first: with a city of the table shown, the entry fields below are
    // disabled.
    d.Press(kOtherPlaceButton);
    d.Type(kPlaceNameEdit, "Cambridge, England");
    d.Type(kLatitudeDegreesEdit, "52");
    d.Type(kLatitudeMinutesEdit, "12");
    d.Press(kNorthButton);
    d.Type(kLongitudeDegreesEdit, "0");
    d.Type(kLongitudeMinutesEdit, "7");
    d.Press(kEastButton);
    d.Type(kZoneEdit, "+00.0");
  }

  std::string home_, path_;
  PositionDialogSetup setup_;
  Location live_;
  // Each fake is declared before the scope that registers it. Members are destroyed in reverse
  // order, so the registration ends while its fake still exists.
  FakeDialogRunner runner_;
  platform::ScopedService<platform::DialogRunner> runnerScope_{runner_};
  platform::FakeMessageBoxes boxes_;
  platform::ScopedService<platform::MessageBoxes> boxesScope_{boxes_};
  platform::FakeHelpSystem help_;
  platform::ScopedService<platform::HelpSystem> helpScope_{help_};
};

TEST_F(PositionDialogTest, OpensOnTheCurrentPlaceWithItsGroupsCities) {
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    Grab(d, "position_london");
    EXPECT_EQ(d.Caption(), "Your Position on Earth");
    // Button ids do not follow the group numbers: 721 shows group 2, 722 group 9, 727 group 6 and
    // 728 group 4.
    EXPECT_TRUE(d.Checked(721));
    EXPECT_EQ(d.Items(kCityList), CityNames(2));
    // The row in the list equals the city's index in its group, so 135 is both the selection here
    // and the index passed in London().
    EXPECT_EQ(d.Selection(kCityList), 135);
    EXPECT_EQ(d.Text(kCityList), "London, England");
    EXPECT_EQ(d.Text(kLatitudeDegreesEdit), "51");
    EXPECT_EQ(d.Text(kLongitudeMinutesEdit), "10");
    EXPECT_EQ(d.Text(kZoneEdit), "+00.0");
    EXPECT_TRUE(d.Checked(kNorthButton));
    EXPECT_TRUE(d.Checked(kWestButton));
    EXPECT_EQ(d.Text(kPlaceNameEdit), "");
    // These controls belong to an own place and stay locked while a city of the table is shown.
    for (int id : {kPlaceNameEdit, kLatitudeDegreesEdit, kZoneEdit, kSouthButton, kEditPlaceButton, kUsePlaceButton})
      EXPECT_FALSE(d.Enabled(id)) << id;
    EXPECT_TRUE(d.Enabled(kIdOk));
    EXPECT_FALSE(d.Visible(kEntryHint));
    // The script ends after Help without pressing OK, which is why the choice comes back as
    // kNotChosen.
    d.Press(platform::kIdHelp);
  });
  EXPECT_EQ(Choose().outcome, PositionOutcome::kNotChosen);
  ASSERT_EQ(help_.topics.size(), 1u);
  EXPECT_EQ(help_.topics[0].second, 1009);
}

TEST_F(PositionDialogTest, ContinentsFillTheListAndCitiesChangeTheLocationLive) {
  runner_.Expect(kPositionDialogName, [this](DialogFrame &d) {
    d.Press(727);  // Asia
    EXPECT_EQ(d.Items(kCityList), CityNames(6));
    EXPECT_EQ(d.Selection(kCityList), 0);
    // Pressing a continent already moves live_ to that group's first city, before anything is
    // selected in the list.
    EXPECT_EQ(live_.PositionContinent, 6);
    EXPECT_EQ(live_.PositionCity, 0);
    d.Select(kCityList, 38);
    EXPECT_EQ(d.Text(kCityList), "Tokyo, Japan");
    EXPECT_EQ(d.Text(kLongitudeDegreesEdit), "139");
    EXPECT_TRUE(d.Checked(kEastButton));
    EXPECT_EQ(live_.PositionCity, 38);
    // Zone offsets count positive to the east, so Tokyo has +9. Longitudes use the opposite sign:
    // the map test passes 0.1667 for 10 minutes west.
    EXPECT_DOUBLE_EQ(live_.ZoneOffset, 9);
    EXPECT_EQ(live_.LatitudeText, "[35°41'N]");

    // Back to the group it opened with: the city it opened with.  Any
    // other group starts at its first city.
    d.Press(722);
    EXPECT_EQ(d.Selection(kCityList), 0);
    // The country for daylight saving follows the city as well, so a change of continent alone can
    // change it.
    EXPECT_EQ(live_.DstCountry, 6);
    d.Press(721);
    EXPECT_EQ(d.Selection(kCityList), 135);
    EXPECT_EQ(live_.PositionCity, 135);
    d.Press(728);
    d.Select(kCityList, 8);
    EXPECT_EQ(d.Text(kCityList), "Darwin, Australia");
  });
  // The outcome alone tells the caller that nothing was confirmed; live_ has been changed all the
  // same.
  EXPECT_EQ(Choose().outcome, PositionOutcome::kNotChosen);
  // Cancel hands the browsed place back for the caller to put right.
  EXPECT_EQ(live_.PositionContinent, 4);
  EXPECT_EQ(live_.PositionCity, 8);

  // live_ still holds Darwin from the first run, but setup_.current is London, so the dialog again
  // opens on London.
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    d.Press(722);
    d.Select(kCityList, 108);
    d.Press(kIdOk);
  });
  EXPECT_EQ(Choose().outcome, PositionOutcome::kChosen);
  EXPECT_EQ(live_.PositionContinent, 9);
  EXPECT_EQ(live_.PositionCity, 108);
  EXPECT_EQ(live_.LongitudeText, "[002°20'E]");
  // Taking a city of the table with OK leaves the own-place file uncreated.
  EXPECT_FALSE(FileBytes());
}

TEST_F(PositionDialogTest, OtherStartsAnEmptyOwnPlace) {
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    d.Press(kOtherPlaceButton);
    Grab(d, "position_new_place");
    // No place is stored and setup_.userCity was not set, so the list is emptied and the fields
    // start blank. With a stored place the same button shows its values.
    EXPECT_TRUE(d.Items(kCityList).empty());
    EXPECT_FALSE(d.Enabled(kCityList));
    for (int id : {kPlaceNameEdit, kLatitudeDegreesEdit, kLatitudeMinutesEdit, kLongitudeDegreesEdit,
                   kLongitudeMinutesEdit, kZoneEdit}) {
      EXPECT_TRUE(d.Enabled(id)) << id;
      EXPECT_EQ(d.Text(id), "") << id;
    }
    EXPECT_TRUE(d.Enabled(kSouthButton));
    EXPECT_TRUE(d.Enabled(kUsePlaceButton));
    // An own place is taken with Use, which checks the entries, so OK is locked until a continent
    // is chosen again.
    EXPECT_FALSE(d.Enabled(kIdOk));
    EXPECT_TRUE(d.Visible(kEntryHint));
    EXPECT_EQ(d.Text(kEntryHint), "Enter city name and click Use");
    EXPECT_EQ(d.Focused(), kLatitudeDegreesEdit);
    // A continent again leaves the own place.
    d.Press(725);
    EXPECT_FALSE(d.Visible(kEntryHint));
    EXPECT_FALSE(d.Enabled(kLatitudeDegreesEdit));
    EXPECT_TRUE(d.Enabled(kIdOk));
  });
  Choose();
}

TEST_F(PositionDialogTest, BadEntriesGetTheirMessageAndTheFocusAndWriteNothing) {
  struct Case {
    // Names both the field that receives the bad text and the one that must have the focus
    // afterwards.
    int control;
    const char *text;
    const char *message;
  };
  // Each row spoils one field of an otherwise valid entry. Letters and a number too long for an
  // int must get the same range message as a plain 91. For the longitude, 360 fails the 0 to 359
  // check, while 181 passes that one and fails the 180 degree limit.
  const Case cases[] = {
      {kPlaceNameEdit, "", "You must give your city a name"},
      {kLatitudeDegreesEdit, "91", "Latitude degrees must be between 0 and 90"},
      {kLatitudeDegreesEdit, "abc", "Latitude degrees must be between 0 and 90"},
      {kLatitudeMinutesEdit, "99999999999999999999", "Latitude minutes must be between 0 and 59"},
      {kLongitudeDegreesEdit, "181", "Longitude must not be more than 180 degrees west or east"},
      {kLongitudeDegreesEdit, "360", "Longitude degrees must be between 0 and 359"},
      {kLongitudeMinutesEdit, "", "Longitude minutes must be between 0 and 59"},
      {kZoneEdit, "+14.5", "Invalid zone entered!"},
      {kZoneEdit, "-14.5", "Invalid zone entered!"},
  };
  for (const Case &c : cases) {
    // The fake collects boxes over all runs; without this the count of one below would fail from
    // the second case on.
    boxes_.shown.clear();
    // Has to be noted inside the script, since the dialog cannot be asked once Choose() has
    // returned.
    bool stayedOpen = false;
    runner_.Expect(kPositionDialogName, [&](DialogFrame &d) {
      TypeCambridge(d);
      // Type replaces what the field holds, so an empty text clears it.
      d.Type(c.control, c.text);
      d.Press(kUsePlaceButton);
      stayedOpen = !d.Ended();
      EXPECT_EQ(d.Focused(), c.control) << c.message;
    });
    EXPECT_EQ(Choose().outcome, PositionOutcome::kNotChosen) << c.text;
    EXPECT_TRUE(stayedOpen) << c.text;
    ASSERT_EQ(boxes_.shown.size(), 1u) << c.text;
    EXPECT_EQ(boxes_.shown[0].title, "Input error");
    EXPECT_EQ(boxes_.shown[0].text, c.message);
    EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
    EXPECT_TRUE(boxes_.shown[0].beep);
    EXPECT_FALSE(FileBytes()) << c.text;
  }
  // Nine cases give nine runs of the position dialog and none of the country dialog, so a refused
  // entry does not get as far as asking for the country.
  EXPECT_EQ(runner_.Names(), std::vector<std::string>(std::size(cases), kPositionDialogName));
}

TEST_F(PositionDialogTest, AnOwnPlaceIsWrittenWithItsCountryAndReadBack) {
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    TypeCambridge(d);
    // The leading zero matters: the file keeps the text as typed, "05", and not the number 5.
    d.Type(kLatitudeDegreesEdit, "05");
    d.Press(kUsePlaceButton);
    EXPECT_TRUE(d.Ended());
  });
  // The country is asked for after the position dialog has ended, so this script must be queued
  // second.
  runner_.Expect(kDstDialogName, [](DialogFrame &d) {
    Grab(d, "dst_england");
    EXPECT_EQ(d.Caption(), "Daylight Saving Time");
    EXPECT_EQ(d.CheckedRadio(1), 927);  // England, the country of London
    d.Press(924);
    d.Press(kIdOk);
  });
  EXPECT_EQ(Choose().outcome, PositionOutcome::kOwnPlaceUsed);
  EXPECT_EQ(runner_.Names(), (std::vector<std::string>{kPositionDialogName, kDstDialogName}));
  // The lines are name, latitude degrees and minutes, the two direction letters, longitude degrees
  // and minutes, country and zone. The 17 comes from button 924 in the second dialog, so the file
  // cannot be complete before that dialog closes.
  EXPECT_EQ(FileBytes(), "Cambridge, England\r\n05\r\n12\r\nNE\r\n0\r\n7\r\n17\r\n+00.0\r\n");
  EXPECT_EQ(live_.PositionContinent, kOwnPlaceGroup);
  EXPECT_EQ(live_.PositionCity, kOwnPlaceCity);
  EXPECT_EQ(live_.DstCountry, 17);
  // 5 degrees and 12 minutes are 5 + 12/60 = 5.2.
  EXPECT_DOUBLE_EQ(live_.Latitude, 5.2);
  EXPECT_EQ(live_.LatitudeText, "[05°12'N]");
  // The display text pads degrees to three digits and minutes to two, while the file holds the
  // plain "0" and "7".
  EXPECT_EQ(live_.LongitudeText, "[000°07'E]");

  // Opened again on the own place: the file's lines, nothing to edit until
  // "&Edit"; then the values stay and may be changed.
  setup_.current = live_;
  setup_.userCity = true;
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
    Grab(d, "position_own_place");
    EXPECT_TRUE(d.Checked(kOtherPlaceButton));
    EXPECT_EQ(d.Text(kPlaceNameEdit), "Cambridge, England");
    EXPECT_EQ(d.Text(kLatitudeDegreesEdit), "05");
    EXPECT_TRUE(d.Checked(kEastButton));
    EXPECT_FALSE(d.Enabled(kCityList));
    EXPECT_FALSE(d.Enabled(kLatitudeDegreesEdit));
    EXPECT_FALSE(d.Enabled(kUsePlaceButton));
    EXPECT_TRUE(d.Enabled(kEditPlaceButton));
    d.Press(kEditPlaceButton);
    EXPECT_FALSE(d.Enabled(kEditPlaceButton));
    EXPECT_EQ(d.Text(kEntryHint), "Enter the city name and click Use");
    EXPECT_EQ(d.Text(kLatitudeMinutesEdit), "12");
    d.Type(kPlaceNameEdit, "Ely, England");
    d.Type(kLatitudeDegreesEdit, "52");
    d.Type(kLatitudeMinutesEdit, "24");
    d.Press(kUsePlaceButton);
  });
  runner_.Expect(kDstDialogName, [](DialogFrame &d) {
    // Button 924 shows that the stored country 17 was read back; London's country would have
    // checked 927.
    EXPECT_EQ(d.CheckedRadio(1), 924);
    d.Press(927);
    d.Press(kIdOk);
  });
  EXPECT_EQ(Choose().outcome, PositionOutcome::kOwnPlaceUsed);
  // Longitude and zone were not touched and are carried over from the old file. The country is now
  // 0, the value of button 927.
  EXPECT_EQ(FileBytes(), "Ely, England\r\n52\r\n24\r\nNE\r\n0\r\n7\r\n0\r\n+00.0\r\n");
  // 52 degrees and 24 minutes are 52 + 24/60 = 52.4.
  EXPECT_DOUBLE_EQ(live_.Latitude, 52.4);
}

TEST_F(PositionDialogTest, OtherWithAStoredPlaceShowsItAndTakesItWithUse) {
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the dialog reads it.
  std::ofstream(path_, std::ios::binary) << "Cambridge, England\r\n52\r\n12\r\nNE\r\n0\r\n7\r\n0\r\n+00.0\r\n";
  setup_.userCity = true;
  runner_.Expect(kPositionDialogName, [this](DialogFrame &d) {
    d.Press(kOtherPlaceButton);
    EXPECT_EQ(d.Text(kPlaceNameEdit), "Cambridge, England");
    // Showing the stored place already makes it the live one, before Use is pressed.
    EXPECT_EQ(live_.PositionContinent, kOwnPlaceGroup);
    EXPECT_DOUBLE_EQ(live_.Latitude, 52.2);
    EXPECT_FALSE(d.Enabled(kIdOk));
    EXPECT_TRUE(d.Enabled(kUsePlaceButton));
    EXPECT_TRUE(d.Enabled(kEditPlaceButton));
    // Unlike a blank own place, a stored one can be used as it stands, without Edit.
    d.Press(kUsePlaceButton);
  });
  // The country dialog closed otherwise keeps the country shown.
  runner_.Expect(kDstDialogName, [](DialogFrame &d) { d.Press(925); });
  EXPECT_EQ(Choose().outcome, PositionOutcome::kOwnPlaceUsed);
  // Button 925 was pressed but not confirmed with OK, so the 0 from the file remains and the file
  // below is unchanged.
  EXPECT_EQ(live_.DstCountry, 0);
  EXPECT_EQ(FileBytes(), "Cambridge, England\r\n52\r\n12\r\nNE\r\n0\r\n7\r\n0\r\n+00.0\r\n");
}

TEST_F(PositionDialogTest, ALongNameIsCutWhereTypingStopsAndRoundTrips) {
  const std::string longName(200, 'n');
  runner_.Expect(kPositionDialogName, [&](DialogFrame &d) {
    TypeCambridge(d);
    d.Type(kPlaceNameEdit, longName);
    // The field holds at most 79 characters, so the rest of the 200 is dropped on entry and not
    // when the file is written.
    EXPECT_EQ(d.Text(kPlaceNameEdit), longName.substr(0, 79));
    d.Press(kUsePlaceButton);
  });
  runner_.Expect(kDstDialogName, [](DialogFrame &d) { d.Press(kIdOk); });
  EXPECT_EQ(Choose().outcome, PositionOutcome::kOwnPlaceUsed);
  // Reads the name from the file again, which shows that writing and loading do not shorten it
  // further.
  EXPECT_EQ(LocationName(live_, LocationFileAt(path_)), longName.substr(0, 79));
}

TEST_F(PositionDialogTest, AMissingOwnPlaceFileEndsTheChoice) {
  // userCity claims that a place is stored, yet no file was written. That is what separates this
  // from an empty new place, where a missing file is no error.
  setup_.userCity = true;
  setup_.current.PositionContinent = kOwnPlaceGroup;
  setup_.current.PositionCity = kOwnPlaceCity;
  EXPECT_EQ(Choose().outcome, PositionOutcome::kLocationFileMissing);
  // With the own place as the current one, the file is needed before the dialog can open, so no
  // dialog ran at all.
  EXPECT_TRUE(runner_.runs.empty());

  // Gone while the dialog is open.
  setup_.current = London();
  runner_.Expect(kPositionDialogName, [](DialogFrame &d) { d.Press(kOtherPlaceButton); });
  EXPECT_EQ(Choose().outcome, PositionOutcome::kLocationFileMissing);
}

TEST_F(PositionDialogTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  // A folder where the file should be (no rename replaces it, whoever
  // runs), and a folder that is not there.
  fs::create_directory(path_);
  // The first path is blocked by the folder just made, the second lies in a folder that does not
  // exist. They fail in different ways but must give the same outcome.
  for (const std::string &path : {path_, home_ + "/gone/" + kLocationFileName}) {
    setup_.locationFilePath = path;
    runner_.Expect(kPositionDialogName, [](DialogFrame &d) {
      TypeCambridge(d);
      d.Press(kUsePlaceButton);
    });
    runner_.Expect(kDstDialogName, [](DialogFrame &d) { d.Press(kIdOk); });
    const PositionChoice choice = Choose();
    EXPECT_EQ(choice.outcome, PositionOutcome::kLocationFileNotWritten) << path;
    ASSERT_TRUE(choice.writeError) << path;
    // The error must name the location file that was asked for, not some other path used on the
    // way.
    EXPECT_EQ(choice.writeError->path, path);
  }
  EXPECT_TRUE(fs::is_directory(path_));
  // The one entry left is the blocking folder itself. A leftover temporary file, or a newly made
  // "gone" folder, would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 1);
}

// ---------------------------------------------------------------------------

class DstDialogTest : public ::testing::Test {
 protected:
  // Declared before its scope, so that it outlives the registration.
  FakeDialogRunner runner_;
  platform::ScopedService<platform::DialogRunner> runnerScope_{runner_};
};

TEST_F(DstDialogTest, ChecksTheCurrentCountryAndGivesTheChosenOne) {
  runner_.Expect(kDstDialogName, [](DialogFrame &d) {
    EXPECT_TRUE(d.Checked(924));
    EXPECT_EQ(d.Text(924), "Cuba");
    EXPECT_EQ(d.CheckedRadio(1), 924);
    d.Press(944);
    d.Press(kIdOk);
  });
  // Country 17 checks button 924 and button 944 gives 8: the values do not follow the order of the
  // ids.
  EXPECT_EQ(ChooseDstCountry(nullptr, 17), 8);

  runner_.Expect(kDstDialogName, [](DialogFrame &d) {
    d.Press(917);
    d.Press(kIdCancel);
  });
  // Cancel returns the country passed in, even though another button was pressed before it.
  EXPECT_EQ(ChooseDstCountry(nullptr, 17), 17);

  // A value no button stands for checks none; OK then gives World.  Help
  // shows the position dialog's page, which tells about this one too.
  platform::FakeHelpSystem help;
  platform::ScopedService<platform::HelpSystem> helpScope(help);
  runner_.Expect(kDstDialogName, [](DialogFrame &d) {
    EXPECT_EQ(d.CheckedRadio(1), 0);
    d.Press(platform::kIdHelp);
    EXPECT_FALSE(d.Ended());
    d.Press(kIdOk);
  });
  EXPECT_EQ(ChooseDstCountry(nullptr, 99), 8);
  ASSERT_EQ(help.topics.size(), 1u);
  EXPECT_EQ(help.topics[0].second, 1009);
}

TEST_F(DstDialogTest, TwoAlphabeticalColumnsOfFourteen) {
  // Built directly and not through a runner, since the positions of the controls are under test.
  // Sizing and showing it makes the layout place them.
  TDstDialog dialog(nullptr, 0);
  dialog.adjustSize();
  dialog.show();
  // Maps to the dialog's own coordinates, so controls inside different parent widgets can be
  // compared.
  const auto top = [&](int id) { return dialog.Control(id)->mapTo(&dialog, QPoint(0, 0)); };
  // Ids 917 to 930 form the left column and 931 to 944 the right one. For k = 13, button 930
  // stands level with 944.
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(top(917 + k).y(), top(931 + k).y()) << k;
    EXPECT_LT(top(917 + k).x(), top(931 + k).x()) << k;
    // The first row has nothing above it; 916 is not one of the 28 buttons.
    if (k > 0) {
      EXPECT_GT(top(917 + k).y(), top(916 + k).y()) << k;
    }
  }
  // The alphabet runs down the left column and goes on at the top of the right one.
  EXPECT_EQ(dialog.Text(930), "Iraq");
  EXPECT_EQ(dialog.Text(931), "Israel");
}

// ---------------------------------------------------------------------------

bool IsSea(QRgb pixel) { return pixel == qRgb(0, 255, 255) || pixel == qRgb(255, 255, 255); }

TEST(WorldMapPicture, HasItsSizeAndSixteenColoursAndPlacesLieOnLand) {
  const QImage map = ProgramBitmap(kWorldMapPicture);
  ASSERT_FALSE(map.isNull());
  EXPECT_EQ(map.size(), QSize(kWorldMapWidth, kWorldMapHeight));
  QSet<QRgb> colours;
  // Gives every pixel as a plain opaque colour, which is what the comparisons with qRgb need.
  const QImage rgb = map.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y));
  EXPECT_LE(colours.size(), 16);

  // Inland places of the city table fall on land, open seas on sea: the
  // program's projection agrees with the picture's.
  const std::pair<int, int> inland[] = {{9, 108}, {6, 38}, {4, 5}, {1, 83}, {5, 6}};
  for (const auto &[group, index] : inland) {
    const Location place = CityToLocation(LoadCity(group, index));
    const MapPoint p = WorldMapPoint(place.Latitude, place.Longitude);
    // Coasts are coarse at this size: land within a pixel.
    bool land = false;
    // Tries the 3 by 3 block around the point; one pixel of land is enough.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) land = land || !IsSea(rgb.pixel(p.x + dx, p.y + dy));
    EXPECT_TRUE(land) << LoadCity(group, index)[kPlaceName];
  }
  // Pairs of latitude and longitude, with west positive: {30, 40} is 40 degrees west, in the
  // Atlantic, where 40 degrees east would be on land in Arabia. A swapped sign therefore shows up
  // here.
  const std::pair<double, double> seas[] = {{0, 140}, {30, 40}, {-30, -80}, {-40, 10}};
  for (const auto &[latitude, longitude] : seas) {
    const MapPoint p = WorldMapPoint(latitude, longitude);
    // No tolerance is given, as these points lie far from a coast.
    EXPECT_TRUE(IsSea(rgb.pixel(p.x, p.y))) << latitude << " " << longitude;
  }
}

TEST(WorldMapDialog, ShowsTheMapWithTheCrossAndTheTwoLines) {
  FakeDialogRunner runner;
  platform::ScopedService<platform::DialogRunner> scope(runner);
  // The fields for daylight saving and the zone are left at their defaults, and the second line
  // expected below is the text for those.
  WorldMapView view;
  view.placeName = "London, England";
  view.latitudeText = "[51°30'N]";
  view.longitudeText = "[000°10'W]";
  view.latitude = 51.5;
  // 10 minutes are 10/60 = 0.1667 degrees, positive because the place lies west.
  view.longitude = 0.1667;
  runner.Expect(kWorldMapDialogName, [](DialogFrame &d) {
    Grab(d, "world_map");
    EXPECT_EQ(d.Caption(), "World Time Zones");
    EXPECT_EQ(d.Text(kWorldMapPlaceLine), "London, England at [51°30'N], [000°10'W]");
    EXPECT_EQ(d.Text(kWorldMapDstLine), "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)");
    EXPECT_TRUE(d.Visible(kIdOk));
    EXPECT_FALSE(d.Visible(kIdCancel));
    d.Press(kIdOk);
  });
  ShowWorldMapDialog(nullptr, view);
  ASSERT_EQ(runner.runs.size(), 1u);
  EXPECT_EQ(runner.runs[0].result, kIdOk);

  // The cross: red at the place, the map elsewhere unchanged.
  const QImage plain = ProgramBitmap(kWorldMapPicture).convertToFormat(QImage::Format_RGB32);
  // Draws the marked map without a dialog, from the same place as above, so it can be compared
  // pixel by pixel with the plain one.
  const QImage marked = WorldMapWithPlace(51.5, 0.1667);
  const MapPoint at = WorldMapPoint(51.5, 0.1667);
  EXPECT_EQ(marked.pixel(at.x, at.y), qRgb(255, 0, 0));
  // The red arm reaches at least four pixels from the centre, while the diagonal neighbour checked
  // next is black.
  EXPECT_EQ(marked.pixel(at.x + 4, at.y), qRgb(255, 0, 0));
  EXPECT_EQ(marked.pixel(at.x + 1, at.y + 1), qRgb(0, 0, 0));
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) changed += plain.pixel(x, y) != marked.pixel(x, y);
  // The bounds are loose because a pixel of the cross that matches the map beneath it does not
  // count as changed. The upper one still catches a map that was shifted or recoloured as a whole.
  EXPECT_GT(changed, 10);
  EXPECT_LT(changed, 60);
}

}  // namespace
}  // namespace kal
