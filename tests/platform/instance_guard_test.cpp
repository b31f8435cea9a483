// The single-instance guard: where its socket lives and what it is named
// after, the exchange between a later start and the running instance, and
// peers of another user on either side.  The later start runs on a thread
// of its own, so that the running instance can answer on this one.
#include "platform/instance_guard.h"

#include <gtest/gtest.h>

#include "foreign_listener.h"
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>
#include <filesystem>
#include <memory>

namespace kal::platform {
namespace {

using test::ForeignListener;
using test::kNobody;

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char *name, const std::string &value) : name_(name) {
    if (const char *old = std::getenv(name)) old_ = old;
    if (value.empty()) {
      qunsetenv(name);
    } else {
      qputenv(name, QByteArray::fromStdString(value));
    }
  }
  ~ScopedVariable() {
    if (old_) {
      qputenv(name_, QByteArray::fromStdString(*old_));
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char *name_;
  std::optional<std::string> old_;
};

// Claim() of a later start on another thread; this one keeps answering
// until it is done.
bool ClaimFromElsewhere(const std::string &path) {
  bool claimed = false;
  std::unique_ptr<QThread> thread(QThread::create([&claimed, path] {
    SingleInstanceGuard later(path);
    claimed = later.Claim();
  }));
  thread->start();
  while (!thread->isFinished()) QTest::qWait(5);
  thread->wait();
  return claimed;
}

bool WaitFor(const std::function<bool()> &done, int ms = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QTest::qWait(5);
  return done();
}

class InstanceGuardTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  std::string path_ = dir_.path().toStdString() + "/guard.sock";
};

TEST_F(InstanceGuardTest, SecondClaimActivatesTheFirst) {
  SingleInstanceGuard first(path_);
  ASSERT_TRUE(first.Claim());
  int activations = 0;
  QObject::connect(&first, &SingleInstanceGuard::ActivationRequested, [&] { ++activations; });
  EXPECT_FALSE(ClaimFromElsewhere(path_));
  EXPECT_TRUE(WaitFor([&] { return activations == 1; }));
}

TEST_F(InstanceGuardTest, StaleSocketOfADeadProcessIsTakenOver) {
  {
    // A socket file that nobody listens on any more.
    FILE *f = std::fopen(path_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  SingleInstanceGuard guard(path_);
  EXPECT_TRUE(guard.Claim());
  EXPECT_FALSE(ClaimFromElsewhere(path_));
}

TEST_F(InstanceGuardTest, AnInstanceWithoutItsWindowHandsOverAndEnds) {
  SingleInstanceGuard first(path_);
  ASSERT_TRUE(first.Claim());
  first.SetWindowCheck([] { return false; });
  int activations = 0, gone = 0;
  QObject::connect(&first, &SingleInstanceGuard::ActivationRequested, [&] { ++activations; });
  QObject::connect(&first, &SingleInstanceGuard::WindowGone, [&] { ++gone; });
  EXPECT_TRUE(ClaimFromElsewhere(path_)) << "the later start runs";
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(activations, 0);
  SingleInstanceGuard next(path_);
  EXPECT_TRUE(next.Claim()) << "the first one listens no more";
}

TEST_F(InstanceGuardTest, WithoutAPathEveryStartRuns) {
  SingleInstanceGuard guard("");
  EXPECT_TRUE(guard.Claim());
  EXPECT_TRUE(ClaimFromElsewhere(""));
}

TEST_F(InstanceGuardTest, AnotherUsersListenerIsNotBelieved) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  ForeignListener stranger(path_, kNobody);
  ASSERT_TRUE(stranger.listening());
  SingleInstanceGuard guard(path_);
  EXPECT_TRUE(guard.Claim()) << "runs instead of ending on a stranger's word";
  EXPECT_FALSE(ClaimFromElsewhere(path_)) << "and is the instance now";
}

TEST_F(InstanceGuardTest, AnotherUsersRequestIsIgnored) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  SingleInstanceGuard guard(path_);
  ASSERT_TRUE(guard.Claim());
  int activations = 0;
  QObject::connect(&guard, &SingleInstanceGuard::ActivationRequested, [&] { ++activations; });
  // Let the stranger reach the socket at all; only the check of its user
  // stands in its way then.
  ASSERT_EQ(chmod(dir_.path().toUtf8().constData(), 0755), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0777), 0);
  int answer[2];
  ASSERT_EQ(pipe(answer), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    if (setresuid(kNobody, kNobody, kNobody) != 0) _exit(2);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) _exit(3);
    (void)!write(fd, "activate\n", 9);
    char reply[16];
    const ssize_t n = read(fd, reply, sizeof reply);
    if (n > 0) (void)!write(answer[1], reply, static_cast<std::size_t>(n));
    _exit(0);
  }
  close(answer[1]);
  int status = -1;
  bool ended = false;
  ASSERT_TRUE(WaitFor([&] { return ended = ended || waitpid(child, &status, WNOHANG) == child; }));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  char reply[16];
  EXPECT_EQ(read(answer[0], reply, sizeof reply), 0) << "no answer for a stranger";
  close(answer[0]);
  QTest::qWait(20);
  EXPECT_EQ(activations, 0);
}

TEST(InstanceSocket, LivesInAFolderOnlyTheUserMayEnter) {
  QTemporaryDir temp;
  const std::string tmp = temp.path().toStdString();
  const std::string own = tmp + "/kalendrion-" + std::to_string(geteuid());
  ScopedVariable tmpdir("TMPDIR", tmp);

  QTemporaryDir runtime;  // made 0700
  {
    ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.path().toStdString());
    EXPECT_EQ(PrivateRuntimeDir(), runtime.path().toStdString());
  }
  {
    // A runtime folder that others may use is passed over, and so is none.
    ASSERT_EQ(chmod(runtime.path().toUtf8().constData(), 0777), 0);
    ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.path().toStdString());
    EXPECT_EQ(PrivateRuntimeDir(), own);
  }
  ScopedVariable xdg("XDG_RUNTIME_DIR", "");
  EXPECT_EQ(PrivateRuntimeDir(), own);
  struct stat info {};
  ASSERT_EQ(lstat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(chmod(own.c_str(), 0755), 0);
  EXPECT_EQ(PrivateRuntimeDir(), own) << "ours, put right";
  ASSERT_EQ(lstat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(InstanceSocketPath("/home/a", "").rfind(own + "/kalendrion-", 0), 0u);

  if (geteuid() == 0) {
    // Made beforehand by someone else: no guard rather than theirs.
    ASSERT_EQ(chown(own.c_str(), kNobody, kNobody), 0);
    std::string why;
    EXPECT_EQ(PrivateRuntimeDir(&why), std::nullopt);
    EXPECT_NE(why.find("belongs to another user"), std::string::npos) << why;
    EXPECT_EQ(InstanceSocketPath("/home/a", ""), "");
    std::filesystem::remove(own);
    std::filesystem::create_directory_symlink(runtime.path().toStdString(), own);
    EXPECT_EQ(PrivateRuntimeDir(), std::nullopt) << "a link is no folder of ours";
  }
}

TEST(InstanceSocket, NameIsKeyedByHomeDisplayAndTestKey) {
  QTemporaryDir home;
  const std::string a = home.path().toStdString();
  ScopedVariable key("KALENDRION_INSTANCE_KEY", "");
  const std::string name = InstanceSocketName(a, "x11::0");
  EXPECT_EQ(name.rfind("kalendrion-", 0), 0u);
  EXPECT_EQ(name.size(), std::string("kalendrion-0123456789abcdef.sock").size());
  EXPECT_EQ(InstanceSocketName(a + "/../" + home.path().section('/', -1).toStdString(), "x11::0"), name)
      << "one folder, two spellings";
  EXPECT_NE(InstanceSocketName(a + "/other", "x11::0"), name);
  EXPECT_NE(InstanceSocketName(a, "x11::1"), name);
  EXPECT_NE(InstanceSocketName(a, ""), name);
  ScopedVariable test("KALENDRION_INSTANCE_KEY", "k/1");
  EXPECT_NE(InstanceSocketName(a, "x11::0"), name);
}

TEST(InstanceSocket, DisplayKeys) {
  struct Case {
    const char *platform, *x11, *wayland, *key;
  } cases[] = {
      {"xcb", ":0", nullptr, "x11::0"},         {"xcb", ":0.1", nullptr, "x11::0"},
      {"xcb", "host:10.0", nullptr, "x11:host:10"}, {"wayland", nullptr, "wayland-1", "wayland:wayland-1"},
      {"wayland-egl", ":0", nullptr, "wayland:wayland-0"}, {"offscreen", ":0", "wayland-1", ""},
      {"minimal", nullptr, nullptr, ""},
  };
  for (const Case &c : cases) EXPECT_EQ(DisplayKey(c.platform, c.x11, c.wayland), c.key) << c.platform;
}

}  // namespace
}  // namespace kal::platform
