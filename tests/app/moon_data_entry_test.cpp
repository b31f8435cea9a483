// The moon data dialog as the bottom bar opens it: today and the clock of
// the shell, the current place and its name, an own place's from the
// location file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "app/main_window_dialogs.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "fake_services.h"
#include "location/city_database.h"
#include "orbit_fixture.h"
#include "platform/dialog_frame.h"
#include "platform/scoped_service.h"
#include "views/moon_data_dialog_ui.h"

namespace kal {
namespace {

class MoonDataEntryTest : public test::FakeServicesTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-moondata-XXXXXX";
    home_ = mkdtemp(pattern);
    Shell() = ShellState();
    clock_.Set(platform::MakeMoment(2027, 3, 15, 21, 30, 10));
    StartShell(Shell(), {3, 95}, {2027, 3, 15, 0}, home_);
    Shell().Library = &test::OrbitModuleFor(OrbitBuild::Hardware);
  }
  void TearDown() override {
    Shell() = ShellState();
    std::filesystem::remove_all(home_);
  }

  // The texts of the dialog that ShowMoonData opens.
  std::map<int, std::string> Shown() {
    platform::FakeDialogRunner runner;
    platform::ScopedService<platform::DialogRunner> scoped(runner);
    std::map<int, std::string> texts;
    runner.Expect(kMoonDataResource, [&texts](platform::DialogFrame &d) {
      for (int control : kMoonDataControls) texts[control] = d.Text(control);
    });
    ShowMoonData(nullptr);
    EXPECT_EQ(runner.Names(), std::vector<std::string>{kMoonDataResource});
    return texts;
  }

  std::string home_;
};

TEST_F(MoonDataEntryTest, TodayTheClockAndTheCurrentPlace) {
  Shell().Place = CityToLocation(LoadCity(2, 135));
  Shell().Place.PositionContinent = 2;
  Shell().Place.PositionCity = 135;
  Shell().settings.Clock24 = true;
  const std::map<int, std::string> texts = Shown();
  EXPECT_EQ(texts.at(1001), "Monday, 15 March, 2027 at 21:30");
  EXPECT_EQ(texts.at(1002), "London, England");
  EXPECT_EQ(texts.at(1005), "Illuminated Fraction: 52.53%");
}

TEST_F(MoonDataEntryTest, AnOwnPlaceIsNamedFromTheLocationFile) {
  ASSERT_FALSE(WriteLocationFile(LocationPath(Shell()), "Hut on the Hill", "51", "30", "NW", "000", "10", 0, "+00.0"));
  Shell().Place = LoadLocation(kOwnPlaceGroup, kOwnPlaceCity, LocationFileAt(LocationPath(Shell()))).location;
  EXPECT_EQ(Shown().at(1002), "Hut on the Hill");
}

TEST(MoonDataEntry, WithoutTheLibraryNothingOpens) {
  Shell() = ShellState();
  platform::FakeDialogRunner runner;
  platform::ScopedService<platform::DialogRunner> scoped(runner);
  ShowMoonData(nullptr);
  EXPECT_TRUE(runner.runs.empty());
}

}  // namespace
}  // namespace kal
