/*
 * Keeps one program-wide set of device functions, empty until the first set and replaced whole by
 * each later one.
 */
#include "Platform/kp4_wince/DeviceServices.h"

namespace AppStartup {
namespace {
DeviceServices& Slot() {
  static DeviceServices services;
  return services;
}
}  // namespace

void SetDeviceServices(const DeviceServices& services) { Slot() = services; }
const DeviceServices& GetDeviceServices() { return Slot(); }

}  // namespace AppStartup
