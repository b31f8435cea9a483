#include "platform/instance_guard.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/application.h"

namespace kal::platform {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 3000;
constexpr char kActivate[] = "activate\n";
constexpr char kShown[] = "shown\n";
constexpr char kGone[] = "gone\n";

// A folder that this user owns and nobody else may enter.  One of ours with
// laxer rights is put right when `tighten` says so.
bool UsersOwnFolder(const std::string &dir, bool tighten, std::string &why) {
  struct stat info {};
  if (lstat(dir.c_str(), &info) != 0) {
    why = dir + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    why = dir + " is not a folder";
    return false;
  }
  if (info.st_uid != geteuid()) {
    why = dir + " belongs to another user";
    return false;
  }
  if ((info.st_mode & 077) != 0 && !(tighten && chmod(dir.c_str(), 0700) == 0)) {
    why = dir + " is open to other users";
    return false;
  }
  return true;
}

bool SameUser(qintptr descriptor) {
  const std::optional<unsigned> uid = PeerUserId(descriptor);
  return uid && *uid == geteuid();
}

}  // namespace

std::optional<unsigned> PeerUserId(qintptr socketDescriptor) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (socketDescriptor < 0 ||
      getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
    return std::nullopt;
  return credentials.uid;
}

std::optional<std::string> PrivateRuntimeDir(std::string *why) {
  std::string reasons;
  if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/') {
    std::string reason;
    if (UsersOwnFolder(runtime, false, reason)) return std::string(runtime);
    reasons = reason + "; ";
  }
  const std::string own = QDir::tempPath().toStdString() + "/kalendrion-" + std::to_string(geteuid());
  if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
    if (why != nullptr) *why = reasons + own + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string reason;
  if (UsersOwnFolder(own, true, reason)) return own;
  if (why != nullptr) *why = reasons + reason;
  return std::nullopt;
}

std::string DisplayKey(const std::string &platformName, const char *x11Display, const char *waylandDisplay) {
  if (platformName == "xcb") {
    std::string display = x11Display != nullptr ? x11Display : "";
    // ":0.0" and ":0" are the same display; the screen does not count.
    const std::size_t colon = display.rfind(':');
    const std::size_t dot = display.rfind('.');
    if (colon != std::string::npos && dot != std::string::npos && dot > colon) display.resize(dot);
    return "x11:" + display;
  }
  if (platformName.rfind("wayland", 0) == 0) {
    return std::string("wayland:") + (waylandDisplay != nullptr && *waylandDisplay != '\0' ? waylandDisplay : "wayland-0");
  }
  return std::string();
}

std::string CurrentDisplayKey() {
  return DisplayKey(QGuiApplication::platformName().toStdString(), std::getenv("DISPLAY"),
                    std::getenv("WAYLAND_DISPLAY"));
}

std::string InstanceSocketName(const std::string &homeDir, const std::string &displayKey) {
  // The same folder under two spellings is one home.
  const QString canonical = QFileInfo(QString::fromStdString(homeDir)).canonicalFilePath();
  const std::string home = canonical.isEmpty() ? homeDir : canonical.toStdString();
  const char *testKey = std::getenv("KALENDRION_INSTANCE_KEY");
  const std::string scope = std::to_string(geteuid()) + '\n' + home + '\n' + displayKey + '\n' +
                            (testKey != nullptr ? testKey : "");
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(scope), QCryptographicHash::Sha256).toHex().left(16);
  return "kalendrion-" + digest.toStdString() + ".sock";
}

std::string InstanceSocketPath(const std::string &homeDir, const std::string &displayKey) {
  std::string why;
  const std::optional<std::string> dir = PrivateRuntimeDir(&why);
  if (!dir) {
    Trace("instance guard: no private folder for the socket (" + why + ")");
    return std::string();
  }
  return *dir + "/" + InstanceSocketName(homeDir, displayKey);
}

SingleInstanceGuard::SingleInstanceGuard(std::string socketPath, QObject *parent)
    : QObject(parent), path_(std::move(socketPath)) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

void SingleInstanceGuard::SetWindowCheck(std::function<bool()> windowShown) { windowShown_ = std::move(windowShown); }

SingleInstanceGuard::Answer SingleInstanceGuard::AskRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(path_));
  if (!socket.waitForConnected(kConnectTimeoutMs)) return Answer::kNobody;
  if (!SameUser(socket.socketDescriptor())) {
    socket.abort();
    return Answer::kStranger;
  }
  socket.write(kActivate);
  socket.waitForBytesWritten(kConnectTimeoutMs);
  while (!socket.canReadLine() && socket.waitForReadyRead(kAnswerTimeoutMs)) {
  }
  const QByteArray answer = socket.canReadLine() ? socket.readLine() : QByteArray();
  socket.disconnectFromServer();
  // An instance of ours that is too busy to answer has the request all the
  // same; only one that says so has no window to show.
  return answer == kGone ? Answer::kGone : Answer::kShown;
}

bool SingleInstanceGuard::Claim() {
  if (server_ || path_.empty()) return true;
  // A few tries: a start that loses the race for the socket to another
  // start asks that one instead.
  for (int attempt = 0; attempt < 3; ++attempt) {
    switch (AskRunningInstance()) {
      case Answer::kShown:
        return false;
      case Answer::kGone:
        Trace("instance guard: the running instance has no window left and ends; taking over");
        break;
      case Answer::kStranger:
        Trace("instance guard: " + path_ + " is another user's; it is not asked and is replaced");
        break;
      case Answer::kNobody:
        break;
    }
    // Nobody of ours answers there: what is left there is removed.
    QLocalServer::removeServer(QString::fromStdString(path_));
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(QString::fromStdString(path_))) {
      connect(server.get(), &QLocalServer::newConnection, this, &SingleInstanceGuard::ReadRequest);
      server_ = std::move(server);
      return true;
    }
  }
  // The socket cannot be had at all: run without the guard rather than not
  // at all.
  Trace("instance guard: cannot listen on " + path_ + "; running without it");
  return true;
}

void SingleInstanceGuard::Release() {
  if (server_) server_->close();
}

void SingleInstanceGuard::ReadRequest() {
  while (QLocalSocket *client = server_->nextPendingConnection()) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    if (!SameUser(client->socketDescriptor())) {
      Trace("instance guard: a request from another user is ignored");
      client->abort();
      client->deleteLater();
      continue;
    }
    auto handle = [this, client] {
      if (!client->canReadLine()) return;
      const QByteArray line = client->readLine();
      if (line != kActivate) {
        client->disconnectFromServer();
        return;
      }
      const bool shown = !windowShown_ || windowShown_();
      client->write(shown ? kShown : kGone);
      client->waitForBytesWritten(kConnectTimeoutMs);
      client->disconnectFromServer();
      if (shown) {
        emit ActivationRequested();
      } else {
        Release();
        emit WindowGone();
      }
    };
    connect(client, &QLocalSocket::readyRead, this, handle);
    handle();
  }
}

}  // namespace kal::platform
