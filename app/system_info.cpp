#include "app/system_info.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "location/atomic_file.h"
#include "location/city_database.h"

namespace kal {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// The value of the first line "key : value" (cpuinfo) or "key=value"
// (os-release) whose key is `key`.
std::optional<std::string> ValueOf(std::string_view text, std::string_view key, char separator) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t split = line.find(separator);
    if (split == std::string_view::npos || Trim(line.substr(0, split)) != key) continue;
    return std::string(Trim(line.substr(split + 1)));
  }
  return std::nullopt;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Unquoted(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

void EraseAll(std::string &text, std::string_view piece) {
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece)) text.erase(at, piece.size());
}

int Percent(double part, double whole) { return whole > 0 ? static_cast<int>(std::lround(100 * part / whole)) : 0; }

std::string Kilobytes(std::int64_t kb) { return std::to_string(kb) + " KB"; }

std::string WithShare(std::int64_t kb, int percent) {
  return Kilobytes(kb) + " (" + std::to_string(percent) + "%)";
}

std::string TwoDecimals(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

std::optional<std::string> FileBelow(const std::string &root, const std::string &path) {
  const std::string base = root.empty() || root.back() == '/' ? root : root + "/";
  return ReadWholeFile(base + path);
}

// The driver of the first graphics card the kernel lists ("i915").
std::optional<std::string> DisplayDriverBelow(const std::string &root) {
  const std::string drm = (root.empty() || root.back() == '/' ? root : root + "/") + "sys/class/drm";
  DIR *dir = opendir(drm.c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<std::string> cards;
  while (const dirent *entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // "card0", not its connectors ("card0-HDMI-A-1").
    if (name.rfind("card", 0) == 0 && name.find('-') == std::string::npos) cards.push_back(name);
  }
  closedir(dir);
  std::sort(cards.begin(), cards.end());
  for (const std::string &card : cards) {
    char target[4096];
    const std::string link = drm + "/" + card + "/device/driver";
    const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    const std::string path(target, static_cast<std::size_t>(n));
    return path.substr(path.rfind('/') + 1);
  }
  return std::nullopt;
}

std::string Known(const std::optional<std::string> &text) { return text ? *text : kUnknownFigure; }

}  // namespace

// --- Reading

std::optional<std::string> ProcessorName(std::string_view cpuinfo) {
  auto model = ValueOf(cpuinfo, "model name", ':');
  if (!model || model->empty()) return std::nullopt;
  std::string name = *model;
  if (const std::size_t at = name.find('@'); at != std::string::npos) name.erase(at);
  for (std::string_view mark : {"(R)", "(r)", "(TM)", "(tm)"}) EraseAll(name, mark);
  std::string tidy;
  for (const std::string &word : Words(name)) {
    if (word == "CPU" || word == "Processor") continue;
    if (!tidy.empty()) tidy += ' ';
    tidy += word;
  }
  if (tidy.empty()) return std::nullopt;
  // Too long for its field: cut after the last whole word that fits.
  const std::size_t limit = static_cast<std::size_t>(SystemInfoFieldLimit(700));
  if (tidy.size() > limit) {
    const std::size_t space = tidy.rfind(' ', limit);
    tidy.erase(space == std::string::npos || space == 0 ? limit : space);
  }
  return tidy;
}

std::optional<bool> HasFloatingPointUnit(std::string_view cpuinfo) {
  if (auto fpu = ValueOf(cpuinfo, "fpu", ':')) return *fpu == "yes";
  if (auto features = ValueOf(cpuinfo, "Features", ':')) {
    for (const std::string &word : Words(*features)) {
      if (word == "fp" || word == "vfp" || word == "vfpv3" || word == "vfpv4") return true;
    }
    return false;
  }
  return std::nullopt;
}

std::optional<KernelVersion> ParseKernelRelease(std::string_view release) {
  KernelVersion v;
  const std::string text(Trim(release));
  if (std::sscanf(text.c_str(), "%d.%d", &v.major, &v.minor) != 2) return std::nullopt;
  return v;
}

std::optional<std::string> DistributionName(std::string_view osRelease) {
  if (auto pretty = ValueOf(osRelease, "PRETTY_NAME", '='); pretty && !Unquoted(*pretty).empty()) {
    return Unquoted(*pretty);
  }
  auto name = ValueOf(osRelease, "NAME", '=');
  if (!name || Unquoted(*name).empty()) return std::nullopt;
  std::string text = Unquoted(*name);
  if (auto version = ValueOf(osRelease, "VERSION_ID", '=')) text += " " + Unquoted(*version);
  return text;
}

std::optional<MemoryFigures> ParseMemInfo(std::string_view meminfo) {
  auto kb = [&](std::string_view key) -> std::optional<std::int64_t> {
    auto value = ValueOf(meminfo, key, ':');
    if (!value) return std::nullopt;
    char *end = nullptr;
    const long long n = std::strtoll(value->c_str(), &end, 10);
    if (end == value->c_str() || n < 0) return std::nullopt;
    return n;
  };
  const auto total = kb("MemTotal");
  if (!total || *total == 0) return std::nullopt;
  MemoryFigures m;
  m.totalKB = *total;
  if (auto available = kb("MemAvailable")) {
    m.availableKB = *available;
  } else {
    // Kernels before 3.14 do not say; free memory and the caches stand in.
    auto free = kb("MemFree"), buffers = kb("Buffers"), cached = kb("Cached");
    if (!free) return std::nullopt;
    m.availableKB = *free + buffers.value_or(0) + cached.value_or(0);
  }
  m.availableKB = std::min(m.availableKB, m.totalKB);
  m.swapTotalKB = kb("SwapTotal").value_or(0);
  m.swapFreeKB = std::min(kb("SwapFree").value_or(0), m.swapTotalKB);
  return m;
}

std::optional<std::int64_t> ParseUptime(std::string_view uptime) {
  const std::string text(Trim(uptime));
  char *end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !(seconds >= 0) || seconds > 1e15) return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

std::optional<int> FreeResourcesPercent(const MemoryFigures &memory) {
  if (memory.totalKB <= 0) return std::nullopt;
  return Percent(static_cast<double>(memory.availableKB), static_cast<double>(memory.totalKB));
}

std::optional<DiskSpace> DiskSpaceOf(const std::string &folder) {
  struct statvfs fs {};
  struct stat info {};
  if (folder.empty() || statvfs(folder.c_str(), &fs) != 0 || stat(folder.c_str(), &info) != 0) return std::nullopt;
  DiskSpace d;
  d.freeKB = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize / 1024;
  d.totalKB = static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize / 1024;
  d.fileSystem = static_cast<std::uint64_t>(info.st_dev);
  return d;
}

SystemSources MachineSources(const std::string &homeDir) {
  SystemSources sources;
  sources.diskSpace = DiskSpaceOf;
  const char *userHome = std::getenv("HOME");
  sources.drivePaths = {homeDir, userHome != nullptr ? userHome : "", "/"};
  return sources;
}

SystemFigures ReadSystemFigures(const SystemSources &sources) {
  SystemFigures f;
  if (auto cpuinfo = FileBelow(sources.root, "proc/cpuinfo")) {
    f.processor = ProcessorName(*cpuinfo);
    f.floatingPointUnit = HasFloatingPointUnit(*cpuinfo);
  }
  if (auto release = FileBelow(sources.root, "proc/sys/kernel/osrelease")) f.kernel = ParseKernelRelease(*release);
  auto osRelease = FileBelow(sources.root, "etc/os-release");
  if (!osRelease) osRelease = FileBelow(sources.root, "usr/lib/os-release");
  if (osRelease) f.distribution = DistributionName(*osRelease);
  if (auto meminfo = FileBelow(sources.root, "proc/meminfo")) f.memory = ParseMemInfo(*meminfo);
  if (auto uptime = FileBelow(sources.root, "proc/uptime")) f.uptimeSeconds = ParseUptime(*uptime);
  f.displayDriver = DisplayDriverBelow(sources.root);
  std::vector<std::uint64_t> listed;
  for (int i = 0; i < kDriveCount && sources.diskSpace; ++i) {
    auto space = sources.diskSpace(sources.drivePaths[i]);
    if (!space || std::find(listed.begin(), listed.end(), space->fileSystem) != listed.end()) continue;
    listed.push_back(space->fileSystem);
    f.drives[i] = space;
  }
  return f;
}

std::optional<int> MachineFreeResourcesPercent() {
  const auto meminfo = ReadWholeFile("/proc/meminfo");
  if (!meminfo) return std::nullopt;
  const auto memory = ParseMemInfo(*meminfo);
  return memory ? FreeResourcesPercent(*memory) : std::nullopt;
}

// --- Texts

int SystemInfoFieldLimit(int control) { return control == 720 || control == 721 ? 80 : 30; }

std::string DriveSpaceText(const std::optional<DiskSpace> &drive) {
  if (!drive || drive->totalKB == 0) return "N/A";
  const double f = drive->freeKB / 1000.0;
  std::string text;
  if (f >= 1000) {
    text = TwoDecimals(f / 1000) + " GB";
  } else if (f >= 1) {
    text = TwoDecimals(f) + " MB";
  } else {
    text = std::to_string(drive->freeKB) + " KB";
  }
  return text + " (" + std::to_string(Percent(static_cast<double>(drive->freeKB), static_cast<double>(drive->totalKB))) +
         "%)";
}

std::string UsageTimeText(std::int64_t seconds) {
  const std::int64_t minutes = seconds / 60;
  const std::int64_t hours = minutes / 60, rest = minutes % 60;
  std::string text;
  if (hours >= 1) text = std::to_string(hours) + (hours == 1 ? " hr " : " hrs ");
  return text + std::to_string(rest) + (rest == 1 ? " min" : " mins");
}

std::string DisplayText(const std::optional<std::string> &driver, const std::optional<DisplayFigures> &display) {
  if (!display) return driver ? *driver : kUnknownFigure;
  const std::string screen = std::to_string(display->width) + " x " + std::to_string(display->height) + " pixels, " +
                             std::to_string(display->depth) + "-bit colour";
  return driver ? *driver + ": " + screen : screen;
}

SystemInfoTexts FormatSystemInfo(const SystemFigures &f) {
  std::map<int, std::string> byControl;
  byControl[700] = Known(f.processor);
  byControl[701] = f.floatingPointUnit ? (*f.floatingPointUnit ? "Installed" : "Not Installed") : kUnknownFigure;
  byControl[702] = f.kernel ? std::to_string(f.kernel->major) + "." + std::to_string(f.kernel->minor) : kUnknownFigure;
  byControl[703] = Known(f.distribution);
  byControl[704] = Known(f.session);
  byControl[705] = f.uptimeSeconds ? UsageTimeText(*f.uptimeSeconds) : kUnknownFigure;
  byControl[718] = DriveSpaceText(f.drives[0]);
  byControl[719] = DriveSpaceText(f.drives[1]);
  byControl[707] = DriveSpaceText(f.drives[2]);
  byControl[720] = DisplayText(f.displayDriver, f.display);
  byControl[721] = !f.printer ? kUnknownFigure : f.printer->empty() ? "No default printer" : *f.printer;

  if (f.memory) {
    const MemoryFigures &m = *f.memory;
    // K, L, S and G of the layout: physical total and free, swap, and all
    // that programs can still have.
    const std::int64_t k = m.totalKB, l = m.availableKB, s = m.swapTotalKB, g = m.availableKB + m.swapFreeKB;
    const std::int64_t used = k + s - g;
    const int usedShare = Percent(static_cast<double>(used), static_cast<double>(k + s));
    byControl[709] = std::to_string(*FreeResourcesPercent(m)) + "%";
    byControl[710] = Kilobytes(k + s) + " ";
    byControl[711] = WithShare(used, usedShare);
    byControl[708] = WithShare(g, 100 - usedShare);

    const int physicalShare = Percent(static_cast<double>(k - l), static_cast<double>(k));
    byControl[712] = Kilobytes(k);
    byControl[714] = WithShare(k - l, physicalShare);
    byControl[716] = WithShare(l, 100 - physicalShare);

    const std::int64_t swapUsed = s == 0 || used < k - l ? 0 : l + s - g;
    const int swapShare = s == 0 ? 0 : Percent(static_cast<double>(swapUsed), static_cast<double>(s));
    byControl[713] = Kilobytes(s);
    byControl[715] = WithShare(swapUsed, swapShare);
    byControl[717] = WithShare(s - swapUsed, s == 0 ? 0 : 100 - swapShare);
  } else {
    for (int control : {709, 710, 711, 708, 712, 714, 716, 713, 715, 717}) byControl[control] = kUnknownFigure;
  }

  SystemInfoTexts texts;
  for (int i = 0; i < kSystemInfoFieldCount; ++i) {
    const int control = kSystemInfoControls[i];
    texts[i] = LeadingCharacters(byControl[control], static_cast<std::size_t>(SystemInfoFieldLimit(control)));
  }
  return texts;
}

}  // namespace kal
