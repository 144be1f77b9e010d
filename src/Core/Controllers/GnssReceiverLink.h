#pragma once
// The GNSS board as its controllers see it: the device manager's receiver with its three port
// models and connection states, the receiver manager's commands, and the system-state fields and
// controlling mode these controllers own. The device manager implements it.

#include <chrono>
#include <string>

namespace Core {

class IGnssReceiverLink {
 public:
  virtual ~IGnssReceiverLink() = default;
  virtual bool IsUpdatingFirmware() = 0;
  virtual bool IsPortModelConnected(int port) = 0;
  virtual bool IsPortConnected(int port) = 0;
  // 0 idle, 1 connecting, 2 established but not yet taken over.
  virtual int GetPortConnectionState(int port) = 0;
  virtual void Connect(int port, const std::wstring& address) = 0;
  virtual void OpenPort(int port, const std::wstring& address) = 0;
  virtual void CompleteConnection(int port) = 0;
  virtual bool StartWork() = 0;
  // The follow-up of a receiver that started work; it keeps the UHF modem the follow-up hands back.
  virtual void OnReceiverWorkStarted() = 0;
  // The stored UHF link settings (frequency, output power, protocol) to the modem the last
  // follow-up handed back; nothing when it handed back none.
  virtual void ApplyUhfLinkSettings() = 0;
  // Milliseconds since the last NVRAM clear, or a negative value when none is pending.
  virtual long long MillisecondsSinceNvramClear() = 0;
  virtual void ForgetNvramClear() = 0;
  virtual void RegisterBluetoothVirtualPort() = 0;
  virtual bool IsBluetoothVirtualPortRegistered() = 0;
  virtual bool IsDataTimedOut() = 0;
  // The empty command with a 3000 ms wait; true when the reply code is 1.
  virtual bool ProbeCommandPort() = 0;
  virtual void RestartDataStreams() = 0;
  virtual void DisconnectWithoutClosing() = 0;
  virtual void SetControllerPortRate(const std::string& portName, int baudrate) = 0;
  virtual void SetControllerPortRtsCts(const std::string& portName) = 0;
  virtual bool ReadBoardTemperature(double& degrees) = 0;
  // 1 internal, 2 external; read afresh.
  virtual int ReadAntennaInput() = 0;
  virtual std::wstring InternalAntennaId() = 0;
  virtual void SetReferenceAntennaId(const std::wstring& id) = 0;
  // System state and device manager.
  virtual int GetGnssBoardState() = 0;
  virtual void SetGnssBoardState(int state) = 0;
  virtual void SetBoardTemperature(double degrees) = 0;
  virtual void SetAntennaInput(int input) = 0;
  virtual void SetControllingMode(int mode) = 0;
  // Disconnects the receiver and switches the device manager's devices to the mode.
  virtual void ApplyControllingMode() = 0;
  // Stops and ends the current survey when a survey manager exists.
  virtual void StopAndEndSurvey() = 0;
};

void SetGnssReceiverLink(IGnssReceiverLink* link);
IGnssReceiverLink* GetGnssReceiverLink();

}  // namespace Core
