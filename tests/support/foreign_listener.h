// A listening socket of another user, for tests of what the program
// believes: a child process binds `path` while still root, turns into user
// `uid`, listens, and answers every connection with "shown".  Root only.
#pragma once

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace kal::test {

constexpr uid_t kNobody = 65534;

class ForeignListener {
 public:
  ForeignListener(const std::string &path, uid_t uid) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
          chmod(path.c_str(), 0777) != 0 || setresuid(uid, uid, uid) != 0 || listen(fd, 8) != 0)
        _exit(1);
      if (write(ready[1], "r", 1) != 1) _exit(1);
      for (;;) {
        int client = accept(fd, nullptr, nullptr);
        if (client < 0) continue;
        (void)!write(client, "shown\n", 6);
        close(client);
      }
    }
    close(ready[1]);
    char byte = 0;
    listening_ = pid_ > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
  }
  ~ForeignListener() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ForeignListener(const ForeignListener &) = delete;
  ForeignListener &operator=(const ForeignListener &) = delete;
  bool listening() const { return listening_; }

 private:
  pid_t pid_ = -1;
  bool listening_ = false;
};

}  // namespace kal::test
