#include "platform/session_service.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <cstdio>

#include "platform/application.h"

namespace kal::platform {
namespace {

using Outcome = SessionAnswer::Outcome;

constexpr char kLogind[] = "org.freedesktop.login1";
constexpr char kManagerPath[] = "/org/freedesktop/login1";
constexpr char kManager[] = "org.freedesktop.login1.Manager";
// logind's name for the caller's own session (or the user's graphical one).
constexpr char kOwnSessionPath[] = "/org/freedesktop/login1/session/auto";
constexpr char kSession[] = "org.freedesktop.login1.Session";
// Long enough for the user to read and answer a password dialog.
constexpr int kAnswerTimeoutMs = 10 * 60 * 1000;

SessionService *g_installed = nullptr;

const char *ActionName(SessionAction action) {
  switch (action) {
    case SessionAction::Reboot: return "restart";
    case SessionAction::PowerOff: return "power off";
    case SessionAction::EndSession: return "end the session";
  }
  return "";
}

}  // namespace

SessionAnswer::Outcome OutcomeOfError(const std::string &errorName) {
  for (const char *missing : {"ServiceUnknown", "NameHasNoOwner", "NoServer", "Disconnected", "UnknownObject",
                              "UnknownMethod", "UnknownInterface", "NoReply", "Timeout", "TimedOut"}) {
    if (errorName == std::string("org.freedesktop.DBus.Error.") + missing) return Outcome::Unavailable;
  }
  const std::string logind = "org.freedesktop.login1.";
  if (errorName.compare(0, logind.size(), logind) == 0 &&
      (errorName.find("Inhibit") != std::string::npos || errorName.find("InProgress") != std::string::npos)) {
    return Outcome::Blocked;
  }
  return Outcome::Refused;
}

SessionService &SessionService::Current() {
  if (g_installed != nullptr) return *g_installed;
  static NoSessionService none;
  static LogindSessionService logind;
  if (RunningHeadless()) return none;
  return logind;
}

SessionService *SessionService::Install(SessionService *service) {
  SessionService *previous = g_installed;
  g_installed = service;
  return previous;
}

void LogindSessionService::Request(SessionAction action, std::function<void(const SessionAnswer &)> done) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    done({Outcome::Unavailable, bus.lastError().message().toStdString()});
    return;
  }
  QDBusMessage call;
  switch (action) {
    case SessionAction::Reboot:
      call = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager, QStringLiteral("Reboot"));
      call << true;  // interactive
      break;
    case SessionAction::PowerOff:
      call = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager, QStringLiteral("PowerOff"));
      call << true;
      break;
    case SessionAction::EndSession:
      call = QDBusMessage::createMethodCall(kLogind, kOwnSessionPath, kSession, QStringLiteral("Terminate"));
      break;
  }
  call.setInteractiveAuthorizationAllowed(true);
  Trace(std::string("asking the login manager to ") + ActionName(action));
  auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, done] {
    watcher->deleteLater();
    if (watcher->isError()) {
      const QDBusError error = watcher->error();
      const SessionAnswer answer{OutcomeOfError(error.name().toStdString()), error.message().toStdString()};
      Trace("the login manager said no: " + answer.detail);
      done(answer);
    } else {
      done({Outcome::Accepted, ""});
    }
  });
}

void NoSessionService::Request(SessionAction action, std::function<void(const SessionAnswer &)> done) {
  std::fprintf(stderr, "kalendrion: no display: not asking the login manager to %s\n", ActionName(action));
  done({Outcome::Unavailable, "no display"});
}

void FakeSessionService::Request(SessionAction action, std::function<void(const SessionAnswer &)> done) {
  requests.push_back(action);
  SessionAnswer answer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  done(answer);
}

}  // namespace kal::platform
