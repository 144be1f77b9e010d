#pragma once
// What the status controllers read of the device manager and the receiver, and what they ask of
// the GUI thread. The device manager and the GUI root install implementations; tests install
// recording ones. Nothing here touches a screen from a timer thread: GUI work is posted.

#include <array>
#include <functional>
#include <string>

namespace Core {

// The GNSS board state "connected and working".
constexpr int kGnssBoardWorking = 2;
// The switch "Stng/Temporary/MainController/<task>" of a periodic task ("on" is true).
bool IsMainControllerTaskOn(const char* task);

// The system state and the devices behind it.
class IDeviceStatus {
 public:
  virtual ~IDeviceStatus() = default;
  // 0 not connected, 1 connecting, 2 connected and working.
  virtual int GetGnssBoardState() = 0;
  virtual bool IsHomeShown() = 0;
  virtual bool IsServiceMode() = 0;
  virtual void SetOverheatMessagePending() = 0;
  // The power board's 16 analogue readings; false when they cannot be read.
  virtual bool GetAnalogReadings(std::array<int, 16>& readings) = 0;
  // Degrees; false when the receiver does not answer.
  virtual bool GetBoardTemperature(double& degrees) = 0;
  virtual bool GetDigitalTemperature(double& degrees) = 0;
  virtual bool GetWinCeTemperature(double& degrees) = 0;
  virtual std::string GetCommBoardTemperatureText() = 0;
  // Pitch, roll, heading in degrees; false when no orientation is known.
  virtual bool GetOrientation(double& pitch, double& roll, double& heading) = 0;
};

// Requests carried out on the GUI thread (posted to the kit's command queue).
class IGuiRequests {
 public:
  virtual ~IGuiRequests() = default;
  virtual void PostShowMessageBox(const std::wstring& message) = 0;
  virtual void PostSwitchToScreen(int screenId, int mode) = 0;
  // Ends the main loop after its current pass, as the exit command does.
  virtual void PostExit() = 0;
  virtual void PostInvalidateAll() = 0;
  // The input media's lock (locking and unlocking throw away waiting input).
  virtual bool IsInputLocked() = 0;
  virtual void SetInputLocked(bool locked) = 0;
};

// Not owned; null uninstalls (controllers then do nothing).
void SetDeviceStatus(IDeviceStatus* status);
IDeviceStatus* GetDeviceStatus();
void SetGuiRequests(IGuiRequests* requests);
IGuiRequests* GetGuiRequests();

// The application's exit requests, set from any thread and read at the exit step.
void RequestTurnOff();
void RequestRestart();
bool IsTurnOffRequested();
bool IsRestartRequested();
void ClearExitRequests();

}  // namespace Core
