#include "location/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace kal {
namespace {

std::string Reason(const char *what) { return std::string(what) + ": " + std::strerror(errno); }

// Taken while the program starts up: a temporary last changed before it
// cannot belong to a write that this process or a later one began.
const timespec kProcessStart = [] {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

bool Before(const timespec &a, const timespec &b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool UpperNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

// "CAL_2027.TXT": up to eight characters, a dot, up to three.
bool ProgramFileName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot > 8) return false;
  const std::size_t extension = name.size() - dot - 1;
  if (extension == 0 || extension > 3) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i != dot && !UpperNameCharacter(name[i])) return false;
  }
  return true;
}

bool TemporarySuffix(std::string_view suffix) {
  if (suffix.size() != 6) return false;
  for (char c : suffix) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// ".NAME.XXXXXX" with NAME `ownName` or of the program's own form.
bool OurTemporaryName(std::string_view entry, std::string_view ownName) {
  if (entry.size() < 9 || entry[0] != '.' || entry[entry.size() - 7] != '.') return false;
  if (!TemporarySuffix(entry.substr(entry.size() - 6))) return false;
  const std::string_view name = entry.substr(1, entry.size() - 8);
  return name == ownName || ProgramFileName(name);
}

}  // namespace

void RemoveStaleTemporaries(const std::string &folder, const std::string &ownName) {
  const std::string dirPath = folder.empty() ? "." : folder;
  DIR *dir = opendir(dirPath.c_str());
  if (dir == nullptr) return;
  const int dirFd = dirfd(dir);
  const uid_t me = geteuid();
  while (const dirent *entry = readdir(dir)) {
    if (!OurTemporaryName(entry->d_name, ownName)) continue;
    struct stat info {};
    if (fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != me || !Before(info.st_mtim, kProcessStart)) continue;
    unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

std::optional<std::string> ReadWholeFile(const std::string &path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    int error = errno;
    if (info.st_mode != 0) error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    close(fd);
    errno = error;
    return std::nullopt;
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      close(fd);
      errno = error;
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return content;
}

std::string ReadFailureReason(int error) {
  return error == EINVAL ? std::string("not a regular file") : std::string(std::strerror(error));
}

std::optional<std::string> ReplaceFileAtomically(const std::string &path, const std::string &content) {
  // A file the user has made read-only stays as it is.
  if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return Reason("cannot write");
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  RemoveStaleTemporaries(folder, base);
  std::string pattern = folder + "." + base + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return Reason("cannot create a temporary file");
  std::string tempPath(name.data());
  auto fail = [&](const char *what) {
    std::string reason = Reason(what);
    if (fd >= 0) close(fd);
    unlink(tempPath.c_str());
    return std::optional<std::string>(reason);
  };
  // Keep the permissions of the file being replaced, or the usual ones.
  struct stat old {};
  mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (fchmod(fd, mode) != 0) return fail("cannot set the permissions");
  const char *data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write");
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0) return fail("cannot flush");
  if (close(fd) != 0) {
    fd = -1;
    return fail("cannot close");
  }
  fd = -1;
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) return fail("cannot replace the file");
  // Make the rename itself durable; a failure here no longer loses data.
  int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return std::nullopt;
}

}  // namespace kal
