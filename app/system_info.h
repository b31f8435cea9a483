// The figures of the system information dialog and their texts.
//
// The machine's figures come from the files Linux keeps them in: the
// processor and its floating-point unit from /proc/cpuinfo, the kernel's
// release (as uname gives it) from /proc/sys/kernel/osrelease, the
// distribution from /etc/os-release, memory and swap from /proc/meminfo,
// the time since the start from /proc/uptime and the display driver from
// /sys/class/drm.  A SystemSources names the folder these are read below
// ("/" for the machine, a fixture folder in tests) and how the free space of
// a folder's disk is asked for.  What only the window system or the print
// system knows (the session, the screen, the default printer) the dialog
// adds itself.  FormatSystemInfo then writes the dialog's texts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kal {

struct MemoryFigures {
  std::int64_t totalKB = 0;      // physical memory
  std::int64_t availableKB = 0;  // what programs can still have of it
  std::int64_t swapTotalKB = 0;
  std::int64_t swapFreeKB = 0;
};

struct DiskSpace {
  std::uint64_t freeKB = 0;   // free to the user
  std::uint64_t totalKB = 0;
  std::uint64_t fileSystem = 0;  // tells disks apart
};

struct KernelVersion {
  int major = 0, minor = 0;
};

struct DisplayFigures {
  int width = 0, height = 0;  // pixels
  int depth = 0;              // bits per pixel
};

inline constexpr int kDriveCount = 3;

struct SystemFigures {
  std::optional<std::string> processor;
  std::optional<bool> floatingPointUnit;
  std::optional<KernelVersion> kernel;
  std::optional<std::string> distribution;
  std::optional<std::string> session;  // the window system, "X11" or "Wayland"
  std::optional<std::int64_t> uptimeSeconds;
  std::optional<MemoryFigures> memory;
  // The program's home folder, the user's home folder and the root folder;
  // a disk already listed, or one that cannot be asked, is absent.
  std::array<std::optional<DiskSpace>, kDriveCount> drives;
  std::optional<std::string> displayDriver;
  std::optional<DisplayFigures> display;
  // The print system's default printer: its name, "" when there is none,
  // nothing when the print system cannot be asked.
  std::optional<std::string> printer;
};

// --- Reading.

// The processor's model name, tidied to fit its field: trade marks, "CPU",
// "Processor" and the clock rate after "@" left out ("Intel Core i7-8650U").
std::optional<std::string> ProcessorName(std::string_view cpuinfo);
// From the first processor's "fpu" line or, on ARM, its "Features".
std::optional<bool> HasFloatingPointUnit(std::string_view cpuinfo);
// "6.1.0-18-amd64" -> 6.1.
std::optional<KernelVersion> ParseKernelRelease(std::string_view release);
// PRETTY_NAME, else NAME and VERSION_ID, quotes taken off.
std::optional<std::string> DistributionName(std::string_view osRelease);
std::optional<MemoryFigures> ParseMemInfo(std::string_view meminfo);
std::optional<std::int64_t> ParseUptime(std::string_view uptime);

// The free share of the machine's memory that programs can still have, in
// whole percent: the figure the low-resource warning watches.
std::optional<int> FreeResourcesPercent(const MemoryFigures &memory);

struct SystemSources {
  std::string root = "/";
  std::function<std::optional<DiskSpace>(const std::string &)> diskSpace;  // of the disk holding a folder
  std::array<std::string, kDriveCount> drivePaths;  // the program's home, the user's home, "/"
};

// statvfs and stat of the folder; nothing when it cannot be asked.
std::optional<DiskSpace> DiskSpaceOf(const std::string &folder);

// The sources of this machine for a program whose home folder is `homeDir`.
SystemSources MachineSources(const std::string &homeDir);

// Everything the files and disks give; session, display and printer are
// left for the caller.
SystemFigures ReadSystemFigures(const SystemSources &sources);

// The free share of resources of this machine now.
std::optional<int> MachineFreeResourcesPercent();

// --- Texts.

inline constexpr int kSystemInfoFieldCount = 21;
// The fields in the order of the dialog's record: processor, DOS version,
// coprocessor, platform version, mode, platform memory free, drive E:,
// resources, usage, platform memory total and used, physical total, swap
// total, physical used, swap used, physical free, swap free, drives C: and
// D:, display, printer.
inline constexpr std::array<int, kSystemInfoFieldCount> kSystemInfoControls = {
    700, 702, 701, 703, 704, 708, 707, 709, 705, 710, 711, 712, 713, 714, 715, 716, 717, 718, 719, 720, 721};
// Characters a field holds: 30, the last two 80.
int SystemInfoFieldLimit(int control);

using SystemInfoTexts = std::array<std::string, kSystemInfoFieldCount>;

// What a field shows for a figure that cannot be read.
inline constexpr char kUnknownFigure[] = "Unknown";

SystemInfoTexts FormatSystemInfo(const SystemFigures &figures);

// The pieces, for tests: "2.50 GB (37%)" or "N/A"; "1 hr 1 min";
// "1280 x 1024 pixels, 24-bit colour".
std::string DriveSpaceText(const std::optional<DiskSpace> &drive);
std::string UsageTimeText(std::int64_t seconds);
std::string DisplayText(const std::optional<std::string> &driver, const std::optional<DisplayFigures> &display);

}  // namespace kal
