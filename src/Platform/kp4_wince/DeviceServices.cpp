#include "Platform/kp4_wince/DeviceServices.h"

#include "Core/Settings/SettingAccessors.h"

namespace AppStartup {
namespace {
DeviceServices& Slot() {
  static DeviceServices services;
  return services;
}
}  // namespace

void SetDeviceServices(const DeviceServices& services) { Slot() = services; }
const DeviceServices& GetDeviceServices() { return Slot(); }

bool IsCameraInUse() {
  // NaN compares false, so a text that is not a number takes no pictures.
  return Settings::GetValueDoubleById("Stng/Camera/FrontCamera/TakePicture") > -2 ||
         Settings::GetValueDoubleById("Stng/Camera/BottomCamera/TakePicture") > -2;
}

}  // namespace AppStartup
