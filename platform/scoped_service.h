// A platform service put in place for the life of a scope: the clock, the
// message boxes, the dialog runner or any other service with a static
// `Install` that takes the new one and returns the one it replaces.  Tests
// put their fakes in this way; the previous service comes back when the scope
// ends, also when an assertion leaves the test early.  Plain C++ without Qt.
#pragma once

namespace kal::platform {

template <typename Service>
class ScopedService {
 public:
  explicit ScopedService(Service &service) : previous_(Service::Install(&service)) {}
  ~ScopedService() { Service::Install(previous_); }
  ScopedService(const ScopedService &) = delete;
  ScopedService &operator=(const ScopedService &) = delete;

 private:
  // `Service *` for most services, `const Clock *` for the clock.
  decltype(Service::Install(nullptr)) previous_;
};

}  // namespace kal::platform
