// The system information figures read from fixture copies of the kernel's
// and the distribution's files (tests/data/system), and their texts.
#include "app/system_info.h"

#include <gtest/gtest.h>

#include <map>

#include "orbit_fixture.h"

namespace kal {
namespace {

SystemSources FixtureSources(const std::string &machine, std::map<std::string, DiskSpace> disks = {}) {
  SystemSources sources;
  sources.root = test::SourcePath("tests/data/system/" + machine);
  sources.drivePaths = {"/home/kal/.local/share/kalendrion", "/home/kal", "/"};
  sources.diskSpace = [disks](const std::string &path) -> std::optional<DiskSpace> {
    if (auto it = disks.find(path); it != disks.end()) return it->second;
    return std::nullopt;
  };
  return sources;
}

// The dialog's texts by control number.
std::map<int, std::string> ByControl(const SystemInfoTexts &texts) {
  std::map<int, std::string> out;
  for (int i = 0; i < kSystemInfoFieldCount; ++i) out[kSystemInfoControls[i]] = texts[i];
  return out;
}

TEST(SystemInfo, LaptopFigures) {
  // The program's home and the user's home share a disk; the root folder
  // is on another.
  SystemFigures f = ReadSystemFigures(FixtureSources(
      "laptop", {{"/home/kal/.local/share/kalendrion", {2500000, 10000000, 1}},
                 {"/home/kal", {2500000, 10000000, 1}},
                 {"/", {500, 1000, 2}}}));
  f.session = "X11";
  f.display = DisplayFigures{1920, 1080, 24};
  f.printer = "";
  const std::map<int, std::string> expected = {
      {700, "Intel Core i7-8650U"},
      {701, "Installed"},
      {702, "6.1"},
      {703, "Debian GNU/Linux 12 (bookworm)"},
      {704, "X11"},
      {709, "38%"},
      {705, "1 hr 1 min"},
      {718, "2.50 GB (25%)"},
      {719, "N/A"},
      {707, "500 KB (50%)"},
      {720, "i915: 1920 x 1080 pixels, 24-bit colour"},
      {721, "No default printer"},
      // Memory and swap together: 16 000 000 + 4 000 000 KB, of which
      // 6 000 000 + 3 000 000 KB can still be had.
      {710, "20000000 KB "},
      {711, "11000000 KB (55%)"},
      {708, "9000000 KB (45%)"},
      {712, "16000000 KB"},
      {714, "10000000 KB (63%)"},
      {716, "6000000 KB (37%)"},
      {713, "4000000 KB"},
      {715, "1000000 KB (25%)"},
      {717, "3000000 KB (75%)"},
  };
  EXPECT_EQ(ByControl(FormatSystemInfo(f)), expected);
}

// A small ARM board: no model name, the floating-point unit among the
// features, single-quoted os-release without a pretty name, an old kernel's
// meminfo without MemAvailable, and no swap.
TEST(SystemInfo, ArmBoardFigures) {
  SystemFigures f = ReadSystemFigures(FixtureSources("arm", {{"/home/kal/.local/share/kalendrion", {750000, 3000000, 7}}}));
  f.printer = "Office_Laser";
  const std::map<int, std::string> texts = ByControl(FormatSystemInfo(f));
  EXPECT_EQ(texts.at(700), "Unknown");
  EXPECT_EQ(texts.at(701), "Installed");
  EXPECT_EQ(texts.at(702), "5.15");
  EXPECT_EQ(texts.at(703), "Ubuntu 22.04");
  EXPECT_EQ(texts.at(705), "59 mins");
  EXPECT_EQ(texts.at(718), "750.00 MB (25%)");
  EXPECT_EQ(texts.at(720), "Unknown");
  EXPECT_EQ(texts.at(721), "Office_Laser");
  // Free memory, buffers and caches stand in for what can still be had.
  EXPECT_EQ(texts.at(716), "1550000 KB (40%)");
  EXPECT_EQ(texts.at(713), "0 KB");
  EXPECT_EQ(texts.at(715), "0 KB (0%)");
  EXPECT_EQ(texts.at(717), "0 KB (0%)");
  EXPECT_EQ(texts.at(711), "2334000 KB (60%)");
}

// Files missing or unreadable: every figure says so plainly.
TEST(SystemInfo, UnreadableFiguresSayUnknown) {
  const SystemFigures f = ReadSystemFigures(FixtureSources("bare"));
  for (const auto &[control, text] : ByControl(FormatSystemInfo(f))) {
    const bool drive = control == 718 || control == 719 || control == 707;
    EXPECT_EQ(text, drive ? "N/A" : "Unknown") << control;
  }
}

TEST(SystemInfo, DriveSpaceForms) {
  struct Case {
    std::uint64_t freeKB, totalKB;
    const char *text;
  };
  const Case cases[] = {
      {2500000, 5000000, "2.50 GB (50%)"},
      {999, 100000, "999 KB (1%)"},
      {1000, 100000, "1.00 MB (1%)"},
      {999994, 3000000, "999.99 MB (33%)"},
      {1000000, 3000000, "1.00 GB (33%)"},
      {0, 100000, "0 KB (0%)"},
      {1234567890, 2000000000, "1234.57 GB (62%)"},
  };
  for (const Case &c : cases) EXPECT_EQ(DriveSpaceText(DiskSpace{c.freeKB, c.totalKB, 1}), c.text);
  EXPECT_EQ(DriveSpaceText(std::nullopt), "N/A");
  EXPECT_EQ(DriveSpaceText(DiskSpace{0, 0, 1}), "N/A");
}

TEST(SystemInfo, UsageTimeForms) {
  const std::pair<std::int64_t, const char *> cases[] = {
      {0, "0 mins"},           {59, "0 mins"},          {60, "1 min"},
      {3599, "59 mins"},       {3600, "1 hr 0 mins"},   {3660, "1 hr 1 min"},
      {7322, "2 hrs 2 mins"},  {90061, "25 hrs 1 min"},
  };
  for (const auto &[seconds, text] : cases) EXPECT_EQ(UsageTimeText(seconds), text) << seconds;
}

TEST(SystemInfo, ProcessorNamesAreTidiedToTheirField) {
  const std::pair<const char *, const char *> cases[] = {
      {"Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz", "Intel Xeon E5-2680 v4"},
      {"AMD Ryzen 7 5800X 8-Core Processor", "AMD Ryzen 7 5800X 8-Core"},
      {"AMD EPYC", "AMD EPYC"},
      {"ARMv7 Processor rev 4 (v7l)", "ARMv7 rev 4 (v7l)"},
      {"Intel(R) Pentium(R) Silver J5005 CPU @ 1.50GHz", "Intel Pentium Silver J5005"},
  };
  for (const auto &[model, name] : cases) {
    EXPECT_EQ(ProcessorName(std::string("model name\t: ") + model + "\n"), name);
  }
  EXPECT_EQ(ProcessorName("model name\t: \n"), std::nullopt);
  // A name too long for its field keeps the whole words that fit.
  EXPECT_EQ(ProcessorName("model name : Genuine Intel Extraordinarily Long Engineering Sample 0000\n"),
            "Genuine Intel Extraordinarily");
}

TEST(SystemInfo, KernelAndDistributionText) {
  EXPECT_EQ(ParseKernelRelease("7.3.0-fc-v793\n")->minor, 3);
  EXPECT_FALSE(ParseKernelRelease("unknown").has_value());
  EXPECT_EQ(DistributionName("NAME=\"Fedora Linux\"\nVERSION_ID=40\n"), "Fedora Linux 40");
  EXPECT_EQ(DistributionName("ID=nothing\n"), std::nullopt);
}

}  // namespace
}  // namespace kal
