#pragma once
// What the UHF modem device asks of its owner at the moment of each call: the selected modem
// type and controlling mode, the power board's UHF outputs, the system state's consumer table
// and Internet connection kind, the communication board, and the receiver's link statistics.
// The device manager's implementation is DeviceManagerUhfHost (DeviceManager/Wiring); tests give
// their own.

#include <string>
#include <vector>

namespace UhfDevice {

// One record of the receiver's radio link statistics.
struct LinkStatisticsRecord {
  double linkQualityPercent = 0.0;
  int delaySeconds = 0;
  int received = 0;
  int lost = 0;
};

class IUhfModemHost {
 public:
  virtual ~IUhfModemHost() = default;

  virtual int GetUhfModemType() = 0;
  // Changing the type clears the frequency of the modem of the previous type.
  virtual void SetUhfModemType(int type) = 0;
  // 1 the boards are reached directly, 2 through the receiver.
  virtual int GetControllingMode() = 0;

  // False when the power board cannot prepare its UHF outputs.
  virtual bool PrepareUhfPowerOutputs() = 0;
  virtual bool SetUhfPowerLine(int line, int level) = 0;
  virtual void SetConsumerState(int key, double value) = 0;
  virtual void SetInternetConnectionKind(int kind) = 0;

  // Nothing happens while the device has no communication board; the answer says so.
  virtual bool SetComBoardSuspended(bool suspended) = 0;
  virtual bool SelectAntenna(bool external) = 0;

  // False when the receiver's command port is not connected or its last epoch carries no link
  // statistics; the records otherwise.
  virtual bool GetLinkStatistics(std::vector<LinkStatisticsRecord>& records) = 0;
  // Negative when unknown.
  virtual int GetReceivedBaseStationId() = 0;
  // False when there is no distance.
  virtual bool GetDistanceToBase(double& metres) = 0;
};

}  // namespace UhfDevice
