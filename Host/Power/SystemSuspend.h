#pragma once
// Suspending the machine. The program's suspender asks systemd-logind (Manager.Suspend on the
// system bus, not interactive); tests install a recording one.

#include <memory>
#include <string>

namespace Host {
namespace Power {

class ISystemSuspend {
 public:
  virtual ~ISystemSuspend() = default;
  // False when the request was refused or could not be sent; `error` says why.
  virtual bool Suspend(std::string* error) = 0;
};

// The logind suspender.
std::unique_ptr<ISystemSuspend> MakeLogindSuspend();

// The suspender in use: the logind one unless one was installed (null restores it).
ISystemSuspend& GetSystemSuspend();
void SetSystemSuspend(ISystemSuspend* suspend);

}  // namespace Power
}  // namespace Host
