#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/clock.h"
#include "platform/help.h"
#include "platform/home_dir.h"
#include "platform/message_box.h"
#include "platform/platform_info.h"
#include "platform/scoped_service.h"
#include "platform/sound.h"

namespace kal::platform {
namespace {

namespace fs = std::filesystem;

TEST(Clock, WeekdaysCountFromMonday) {
  EXPECT_EQ(WeekdayOf(2000, 1, 1), 5);    // Saturday
  EXPECT_EQ(WeekdayOf(1970, 1, 1), 3);    // Thursday
  EXPECT_EQ(WeekdayOf(1996, 12, 1), 6);   // Sunday
  EXPECT_EQ(WeekdayOf(2024, 2, 29), 3);   // Thursday
  EXPECT_EQ(WeekdayOf(1583, 1, 1), 5);    // Saturday
  EXPECT_EQ(WeekdayOf(1969, 12, 29), 0);  // Monday, before the epoch
}

TEST(Clock, AddSecondsCarriesDateAndWeekday) {
  LocalDateTime m = AddSeconds(MakeMoment(1999, 12, 31, 23, 59, 59), 1);
  EXPECT_EQ(m.year, 2000);
  EXPECT_EQ(m.month, 1);
  EXPECT_EQ(m.day, 1);
  EXPECT_EQ(m.hour, 0);
  EXPECT_EQ(m.second, 0);
  EXPECT_EQ(m.dayOfWeek, 5);
  m = AddSeconds(MakeMoment(1996, 3, 1, 0, 0, 30), -60);
  EXPECT_EQ(m.month, 2);
  EXPECT_EQ(m.day, 29);
  EXPECT_EQ(m.hour, 23);
  EXPECT_EQ(m.minute, 59);
  EXPECT_EQ(m.second, 30);
}

TEST(Clock, ParseMoment) {
  auto m = ParseMoment("1996-12-01T08:30");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->day, 1);
  EXPECT_EQ(m->hour, 8);
  EXPECT_EQ(m->minute, 30);
  EXPECT_EQ(m->dayOfWeek, 6);
  EXPECT_TRUE(ParseMoment("2024-02-29"));
  EXPECT_TRUE(ParseMoment("2024-02-29 23:59:59"));
  for (const char *bad : {"", "2023-02-29", "1996-13-01", "1996-12-01T24:00", "1996-12-1", "1996-12-01T08",
                          "1996-12-01T08:30:00Z"}) {
    EXPECT_FALSE(ParseMoment(bad)) << bad;
  }
}

TEST(Clock, FixedClockStandsInUntilRemoved) {
  FixedClock fixed(MakeMoment(1996, 12, 1, 12, 0));
  const Clock *previous = Clock::Install(&fixed);
  EXPECT_TRUE(Clock::Current().Now().SameDate(MakeMoment(1996, 12, 1)));
  fixed.Advance(12 * 3600);
  EXPECT_EQ(Clock::Current().Now().day, 2);
  Clock::Install(previous);
  EXPECT_NE(Clock::Current().Now().year, 1996);
}

// Scopes nest: each puts back the service it found, down to the default.
TEST(ScopedService, PutsBackTheServiceItReplaced) {
  FixedClock outer(MakeMoment(1996, 12, 1));
  FakeHelpSystem help;
  {
    ScopedService<Clock> outerClock(outer);
    ScopedService<HelpSystem> helpScope(help);
    {
      FixedClock inner(MakeMoment(2027, 6, 21));
      ScopedService<Clock> innerClock(inner);
      EXPECT_EQ(&Clock::Current(), &inner);
    }
    EXPECT_EQ(&Clock::Current(), &outer);
    EXPECT_EQ(&HelpSystem::Current(), &help);
  }
  EXPECT_NE(&Clock::Current(), &outer);
  EXPECT_NE(&HelpSystem::Current(), &help);
}

TEST(PlatformInfo, VersionTexts) {
  struct Case {
    const char *text;
    int major, minor;
  } good[] = {{"3.95", 3, 95}, {"3.1", 3, 1}, {"3.10", 3, 10}, {"3.0", 3, 0}, {"4", 4, 0}};
  for (const Case &c : good) {
    auto v = ParsePlatformVersion(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(v->major, c.major);
    EXPECT_EQ(v->minor, c.minor);
  }
  for (const char *bad : {"", ".", "3.", "x.1", "3.9a", "-3.1"}) EXPECT_FALSE(ParsePlatformVersion(bad)) << bad;
}

std::map<std::string, std::string> g_env;
const char *FakeGetenv(const char *name) {
  auto it = g_env.find(name);
  return it == g_env.end() ? nullptr : it->second.c_str();
}

TEST(PlatformInfo, DefaultsAndOverrides) {
  PlatformInfo info;
  EXPECT_EQ(info.Version().major, 3);
  EXPECT_EQ(info.Version().minor, 95);
  EXPECT_TRUE(info.Coprocessor());
  EXPECT_TRUE(info.Flags() & kFlagCoprocessor);

  g_env = {{"KALENDRION_PLATFORM_VERSION", "3.0"}, {"KALENDRION_COPROCESSOR", "0"}};
  info.ApplyEnvironment(FakeGetenv);
  EXPECT_EQ(info.Version().minor, 0);
  EXPECT_FALSE(info.Coprocessor());
  EXPECT_FALSE(info.Flags() & kFlagCoprocessor);

  g_env = {{"KALENDRION_PLATFORM_VERSION", "garbage"}, {"KALENDRION_COPROCESSOR", "1"}};
  info.ApplyEnvironment(FakeGetenv);
  EXPECT_EQ(info.Version().minor, 0);
  EXPECT_TRUE(info.Coprocessor());

  info.SetVersion({4, 0});
  info.SetCoprocessor(false);
  EXPECT_EQ(info.Version().major, 4);
  EXPECT_FALSE(info.Coprocessor());
}

TEST(HomeDir, ChosenInTheDocumentedOrder) {
  struct Case {
    std::optional<std::string> option;
    std::map<std::string, std::string> env;
    std::string expected;
  } cases[] = {
      {"/opt/k/", {{"KALENDRION_HOME", "/e"}}, "/opt/k"},
      {"rel/k", {}, "/work/rel/k"},
      {"../k", {}, "/k"},
      {std::nullopt, {{"KALENDRION_HOME", "/e//h/."}, {"XDG_DATA_HOME", "/x"}}, "/e/h"},
      {std::nullopt, {{"KALENDRION_HOME", ""}, {"XDG_DATA_HOME", "/x/data"}}, "/x/data/kalendrion"},
      {std::nullopt, {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/kalendrion"},
      {std::nullopt, {{"HOME", "/home/u"}}, "/home/u/.local/share/kalendrion"},
      {std::nullopt, {}, "/pw/u/.local/share/kalendrion"},
      {std::string(), {{"HOME", "/h"}}, "/h/.local/share/kalendrion"},
  };
  for (const Case &c : cases) {
    auto getenv = [&](const char *name) -> const char * {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(ResolveHomeDir(c.option, getenv, "/work", "/pw/u"), c.expected) << c.expected;
  }
}

TEST(HomeDir, NormalisePath) {
  EXPECT_EQ(NormalisePath("/a/./b//c/"), "/a/b/c");
  EXPECT_EQ(NormalisePath("/a/b/../../.."), "/");
  EXPECT_EQ(NormalisePath("/"), "/");
}

TEST(HomeDir, EnterCreatesMissingFoldersAndChangesToIt) {
  std::string before = CurrentDir();
  char pattern[] = "/tmp/kal-home-XXXXXX";
  std::string base = mkdtemp(pattern);
  std::string home = base + "/a/b/kalendrion";
  EXPECT_FALSE(EnterHomeDir(home));
  EXPECT_EQ(CurrentDir(), home);
  EXPECT_FALSE(EnterHomeDir(home));  // already there
  std::string file = base + "/plain";
  fclose(fopen(file.c_str(), "w"));
  auto error = EnterHomeDir(file + "/sub");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(file), std::string::npos);
  EXPECT_EQ(chdir(before.c_str()), 0);
  fs::remove_all(base);
}

TEST(MessageBoxes, HeadlessOnTheOffscreenPlatform) {
  EXPECT_NE(dynamic_cast<HeadlessMessageBoxes *>(&MessageBoxes::Current()), nullptr);
  EXPECT_EQ(HeadlessMessageBoxes().Show(nullptr, {"Title", "Text", MessageIcon::Question, MessageButtons::YesNo}),
            MessageResult::Yes);
  EXPECT_EQ(DescribeMessage({"Version Error", "Requires Windows 3.1 or later", MessageIcon::Stop}),
            "message box \"Version Error\" (stop): Requires Windows 3.1 or later");
}

TEST(MessageBoxes, FakeRecordsAnswersAndBeeps) {
  FakeMessageBoxes boxes;
  FakeSounds sounds;
  ScopedService<MessageBoxes> boxesScope(boxes);
  ScopedService<Sounds> soundsScope(sounds);
  boxes.answers = {MessageResult::No};
  EXPECT_EQ(ShowMessage(nullptr, "Q", "Sure?", MessageIcon::Question, MessageButtons::YesNo, true),
            MessageResult::No);
  EXPECT_EQ(ShowMessage(nullptr, "File Error", "x", MessageIcon::Exclamation, MessageButtons::RetryCancel),
            MessageResult::Retry);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, "File Error");
  EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Exclamation);
  EXPECT_EQ(sounds.beeps, std::vector<MessageIcon>{MessageIcon::Question});
}

// Sound output is a session's sound server (its PulseAudio socket, or a
// server named in the environment) or a playback device of the kernel.
TEST(Sounds, OutputIsASoundServerOrAPlaybackDevice) {
  char pattern[] = "/tmp/kal-sound-XXXXXX";
  const std::string runtime = mkdtemp(pattern);
  EXPECT_FALSE(FindSoundOutputs(runtime, "", "").Any());
  EXPECT_FALSE(FindSoundOutputs("", "", "").Any());
  // A machine with a capture device only.
  EXPECT_FALSE(FindSoundOutputs(runtime, "", "00-00: USB Audio : USB Audio : capture 1\n").Any());
  const SoundOutputs card =
      FindSoundOutputs(runtime, "", "00-00: ALC892 Analog : ALC892 Analog : playback 1 : capture 1\n");
  EXPECT_TRUE(card.device);
  EXPECT_FALSE(card.server);
  EXPECT_TRUE(FindSoundOutputs(runtime, "tcp:soundbox", "").server);
  // PipeWire alone speaks its own protocol, not the one played through.
  std::ofstream(runtime + "/pipewire-0") << "";
  EXPECT_FALSE(FindSoundOutputs(runtime, "", "").Any());
  fs::create_directory(runtime + "/pulse");
  std::ofstream(runtime + "/pulse/native") << "";
  EXPECT_TRUE(FindSoundOutputs(runtime, "", "").server);
  fs::remove_all(runtime);
}

TEST(MessageBoxes, FirstButtonOfEachSet) {
  EXPECT_EQ(FirstButton(MessageButtons::Ok), MessageResult::Ok);
  EXPECT_EQ(FirstButton(MessageButtons::OkCancel), MessageResult::Ok);
  EXPECT_EQ(FirstButton(MessageButtons::YesNoCancel), MessageResult::Yes);
  EXPECT_EQ(FirstButton(MessageButtons::RetryCancel), MessageResult::Retry);
  EXPECT_EQ(FirstButton(MessageButtons::AbortRetryIgnore), MessageResult::Abort);
}

TEST(HelpSystem, FakeRecordsTopicsAndClose) {
  FakeHelpSystem help;
  ScopedService<HelpSystem> helpScope(help);
  HelpSystem::Current().ShowTopic("KL_HELP.HLP", 1004);
  HelpSystem::Current().Close("KL_HELP.HLP");
  ASSERT_EQ(help.topics.size(), 1u);
  EXPECT_EQ(help.topics[0].second, 1004);
  EXPECT_EQ(help.closed, std::vector<std::string>{"KL_HELP.HLP"});
}

}  // namespace
}  // namespace kal::platform
