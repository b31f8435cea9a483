// One running program per user, home folder and display.
//
// The first instance listens on a local socket in a folder that only the
// user can use; a later start of the same user, home folder and display
// connects, asks the first one to show its window and is told to end.  A
// start under another home folder or on another display has a socket of its
// own and runs beside it.  Each side checks that the other belongs to the
// same user before it believes a word.  A socket file left behind by a
// killed process is removed.
//
// The exchange is one line each way: "activate" from the later start, and
// "shown" (the window came forward: end now) or "gone" (this process has
// no window any more and is ending: take over) from the first.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLocalServer;

namespace kal::platform {

// The folder for the socket: $XDG_RUNTIME_DIR when it is the user's own
// (a folder of this user that nobody else may enter), else
// "<temp>/kalendrion-<uid>", made with mode 0700 when missing (and put to
// 0700 when it is ours with laxer rights).  Nothing when neither can be
// had; `why` then tells.
std::optional<std::string> PrivateRuntimeDir(std::string *why = nullptr);

// The display a window of this process goes to, as far as it tells
// instances apart: "x11:<DISPLAY>" without a ".screen" suffix, or
// "wayland:<WAYLAND_DISPLAY>", for the platform named; empty for platforms
// without a display (offscreen, minimal).
std::string DisplayKey(const std::string &platformName, const char *x11Display, const char *waylandDisplay);
// The same for the running application.
std::string CurrentDisplayKey();

// "kalendrion-<16 hex digits>.sock": a digest of the user id, the home
// folder, the display key and $KALENDRION_INSTANCE_KEY (which lets tests
// run apart from a program the user has open).
std::string InstanceSocketName(const std::string &homeDir, const std::string &displayKey);

// The socket path for this user, `homeDir` and display; empty when there
// is no private folder for it.
std::string InstanceSocketPath(const std::string &homeDir, const std::string &displayKey);

class SingleInstanceGuard : public QObject {
  Q_OBJECT

 public:
  // An empty path runs without a guard: every start is the running one.
  explicit SingleInstanceGuard(std::string socketPath, QObject *parent = nullptr);
  ~SingleInstanceGuard() override;

  // True when this process is now the running instance (or has to run
  // without the guard).  False when an instance of the same user answered
  // that its window came forward: this process should end.
  bool Claim();

  // Stops listening and removes the socket, so that the next start takes
  // over.
  void Release();

  // Tells whether this process still has a window to bring forward; asked
  // at each request.  Without it the window counts as there.
  void SetWindowCheck(std::function<bool()> windowShown);

 signals:
  // A later start asked this instance to show its window.
  void ActivationRequested();
  // A later start asked, and there is no window: the guard is released and
  // this process should end.
  void WindowGone();

 private:
  enum class Answer { kNobody, kShown, kGone, kStranger };
  Answer AskRunningInstance();
  void ReadRequest();

  std::string path_;
  std::unique_ptr<QLocalServer> server_;
  std::function<bool()> windowShown_;
};

// The user id of the process at the other end of a connected local socket;
// nothing when the system does not tell.
std::optional<unsigned> PeerUserId(qintptr socketDescriptor);

}  // namespace kal::platform
