#pragma once
// What the status bar and its buttons read and drive: the device manager's state record and the
// few device objects behind it. The program's source answers from the device manager; tests give
// their own objects. Every getter may answer null (no such device on this unit), and none of them
// opens a port or reads a file: the bar ticks on every screen.

#include <cstdint>
#include <memory>
#include <string>

class IAudioPlayback;
class SystemState;
class WQCamera;
class WQGprsModem;
class WQGsmModem;
class WQKP4Device;
class WQPowerBoard;
class WQUhfModem;
namespace WQRM {
class WQReceiver;
}

class IStatusBarDevices {
 public:
  virtual ~IStatusBarDevices() = default;
  virtual SystemState* GetSystemState() = 0;
  virtual WQRM::WQReceiver* GetReceiver() = 0;
  virtual WQPowerBoard* GetPowerBoard() = 0;
  virtual WQKP4Device* GetDevice() = 0;
  virtual IAudioPlayback* GetAudio() = 0;
  virtual WQCamera* GetCamera() = 0;
  virtual WQGsmModem* GetGsmModem() = 0;
  virtual WQGprsModem* GetGprsModem() = 0;
  virtual std::shared_ptr<WQUhfModem> GetUhfModem() = 0;
  virtual int GetUhfModemType() = 0;
  // 2: the communication board is reached through the receiver.
  virtual int GetControllingMode() = 0;
  virtual int GetInternetConnectionType() = 0;
  virtual bool IsBluetoothPortRegistered() = 0;
  virtual bool HasWifiNetworks() = 0;
  // The status texts of the GPRS modem the receiver runs ("off", "discon", "hot", ...); empty
  // without one.
  virtual std::string GetReceiverModemStatus() = 0;
  // The current map's brief name, else the first three characters of its name; empty without a
  // current map. Two map-database commands: the connection check and the read.
  virtual std::wstring ReadCurrentMapText() = 0;
  // The survey layer index, 0 to 9.
  virtual int GetSurveyLayerIndex() = 0;
};

// The source the bar uses; the device manager's unless a test installed another (null restores it).
IStatusBarDevices& GetStatusBarDevices();
void SetStatusBarDevices(IStatusBarDevices* devices);
