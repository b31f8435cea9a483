// Restarting or switching off the computer and ending the desktop session,
// as the desktop's login manager (systemd-logind, over D-Bus) allows.
//
// The request goes out with interactive authorisation allowed, so the
// desktop may ask for a password; the answer comes back later through the
// callback, from the event loop.  Without a display nothing is asked;
// tests install FakeSessionService, and nothing a test runs reaches the
// real one.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kal::platform {

enum class SessionAction { Reboot, PowerOff, EndSession };

struct SessionAnswer {
  enum class Outcome {
    Accepted,     // the computer restarts, switches off or the session ends
    Refused,      // not allowed, or the password dialog was cancelled
    Blocked,      // another program holds the action off, or one is under way
    Unavailable,  // no login manager answers
  };
  Outcome outcome = Outcome::Accepted;
  std::string detail;  // the service's own words, when it gave any
};

// What a D-Bus error of that name means for the request: nobody to ask
// (no bus, no login manager, no answer), held off or under way, or refused.
SessionAnswer::Outcome OutcomeOfError(const std::string &errorName);

class SessionService {
 public:
  virtual ~SessionService() = default;
  virtual void Request(SessionAction action, std::function<void(const SessionAnswer &)> done) = 0;

  // The installed service; by default systemd-logind, or one that answers
  // Unavailable when nothing can be seen.
  static SessionService &Current();
  // Installs `service` (not owned), returning the one it replaces; null
  // restores the default.
  static SessionService *Install(SessionService *service);
};

class LogindSessionService final : public SessionService {
 public:
  void Request(SessionAction action, std::function<void(const SessionAnswer &)> done) override;
};

class NoSessionService final : public SessionService {
 public:
  void Request(SessionAction action, std::function<void(const SessionAnswer &)> done) override;
};

// Records every request and answers at once from `answers` (Accepted when
// it is empty).
class FakeSessionService final : public SessionService {
 public:
  void Request(SessionAction action, std::function<void(const SessionAnswer &)> done) override;
  std::vector<SessionAction> requests;
  std::deque<SessionAnswer> answers;
};

}  // namespace kal::platform
