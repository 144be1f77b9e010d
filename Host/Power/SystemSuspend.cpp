#include "Power/SystemSuspend.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <cstring>

namespace Host {
namespace Power {

namespace {

class LogindSuspend : public ISystemSuspend {
 public:
  bool Suspend(std::string* error) override {
    sd_bus* bus = nullptr;
    int result = sd_bus_open_system(&bus);
    if (result < 0) return Fail(error, result);
    sd_bus_error busError = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    result = sd_bus_call_method(bus, "org.freedesktop.login1", "/org/freedesktop/login1",
                                "org.freedesktop.login1.Manager", "Suspend", &busError, &reply, "b", 0);
    if (result < 0 && error) *error = busError.message ? busError.message : std::strerror(-result);
    sd_bus_error_free(&busError);
    sd_bus_message_unref(reply);
    sd_bus_unref(bus);
    return result >= 0;
  }

 private:
  static bool Fail(std::string* error, int result) {
    if (error) *error = std::strerror(-result);
    return false;
  }
};

ISystemSuspend* installed = nullptr;

}  // namespace

std::unique_ptr<ISystemSuspend> MakeLogindSuspend() { return std::make_unique<LogindSuspend>(); }

ISystemSuspend& GetSystemSuspend() {
  static const std::unique_ptr<ISystemSuspend> logind = MakeLogindSuspend();
  return installed ? *installed : *logind;
}

void SetSystemSuspend(ISystemSuspend* suspend) { installed = suspend; }

}  // namespace Power
}  // namespace Host
