#pragma once
// For a test that looks up a name which must not resolve: the loopback guard answers the lookup
// as a resolver answers an unknown name, so no query leaves the machine and the process goes on.
// The guard's variable and handler come back as they were when the scope ends.

#include <cstdlib>
#include <string>

#include "Utils/Sockets/NetworkGuard.h"

namespace TestSupport {

class GuardedLookups {
 public:
  GuardedLookups() {
    const char* value = std::getenv(Util::NetworkGuard::kVariable);
    had_ = value != nullptr;
    if (had_) kept_ = value;
    ::setenv(Util::NetworkGuard::kVariable, "1", 1);
    Util::NetworkGuard::SetRefusalHandler([](const std::string&) {});
  }
  ~GuardedLookups() {
    Util::NetworkGuard::SetRefusalHandler(nullptr);
    if (had_)
      ::setenv(Util::NetworkGuard::kVariable, kept_.c_str(), 1);
    else
      ::unsetenv(Util::NetworkGuard::kVariable);
  }
  GuardedLookups(const GuardedLookups&) = delete;
  GuardedLookups& operator=(const GuardedLookups&) = delete;

 private:
  bool had_ = false;
  std::string kept_;
};

}  // namespace TestSupport
