#pragma once
// What the start-up, the Application and the exit paths need of the devices: the power board
// (its clock, the power state of its devices - 1 the GNSS board, 2 the communication board -,
// the reset and the power cut), the audio device, the display and the GNSS board's power
// parameter. The device manager installs them once its devices exist; an empty function is a
// device that is not there, and the caller goes on as with one that does not answer.

#include <functional>

#include "Utils/Time/SystemTime.h"

namespace AppStartup {

struct DeviceServices {
  std::function<bool(SYSTEMTIME&)> readDateTime;
  std::function<void(int device, bool on, int mode)> setPowerState;
  // False when the board gives no answer.
  std::function<bool(int device, bool& on)> getPowerState;
  std::function<bool()> restartDevice;
  std::function<bool()> turnOffDevice;
  std::function<void()> beep;
  std::function<void(int percent)> setVolume;
  std::function<void(int percent)> setBrightness;
  std::function<bool()> isTestMode;
  // "/par/power" set to "off" on the GNSS board's command port.
  std::function<void()> setReceiverPowerOff;
  // True when either camera takes pictures by itself (Media::IsAutoPictureEnabled in the program).
  std::function<bool()> isCameraInUse;
  // The camera's stream started when it is not running, and stopped at the end.
  std::function<void()> startCamera;
  std::function<void()> stopCamera;
};

// GUI thread, like every caller.
void SetDeviceServices(const DeviceServices& services);
const DeviceServices& GetDeviceServices();

}  // namespace AppStartup
