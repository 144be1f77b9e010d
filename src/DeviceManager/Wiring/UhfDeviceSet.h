#pragma once
// The UHF modem devices of the device manager: the modem of each type (types 1 to 3 share one
// object on the internal port, type 4 is held apart on the external port), the L-band modem and
// the test transmission; and the manager's side of what the modems ask (DeviceManagerUhfHost).

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "DeviceManager/IUhfDevices.h"
#include "Devices/CommunicationDevices/UHFModem/IUhfModemHost.h"
#include "Utils/Time/Sleeper.h"

class WQKP4DeviceManager;
class IUhfModemModel;
class BasicPort;

namespace UhfDevice {

struct UhfDeviceOptions {
  // The internal modem's serial line (empty: the UHF modem's port settings, read each time the
  // modem is made, so "Reconnect" on the port page takes a changed port) and the external
  // radio's ("COM0", as the Bluetooth virtual port gives it).
  std::wstring internalAddress;
  std::wstring externalAddress = L"Serial:COM0:115200";
  // The modems' fixed waits; null: real time.
  Util::ISleeper* sleeper = nullptr;
  // The rover's distance to the base whose corrections it receives, in metres, for the link
  // statistics; false when there is none. The survey engine answers it and sits above the device
  // manager, so the start-up hands it in. Empty: never a distance (a process without a survey).
  std::function<bool(double& metres)> distanceToBase;
};

class DeviceManagerUhfHost : public IUhfModemHost {
 public:
  explicit DeviceManagerUhfHost(WQKP4DeviceManager& manager, std::function<bool(double&)> distanceToBase = {})
      : manager_(manager), distanceToBase_(std::move(distanceToBase)) {}
  int GetUhfModemType() override;
  void SetUhfModemType(int type) override;
  int GetControllingMode() override;
  bool PrepareUhfPowerOutputs() override;
  bool SetUhfPowerLine(int line, int level) override;
  void SetConsumerState(int key, double value) override;
  void SetInternetConnectionKind(int kind) override;
  bool SetComBoardSuspended(bool suspended) override;
  bool SelectAntenna(bool external) override;
  bool GetLinkStatistics(std::vector<LinkStatisticsRecord>& records) override;
  int GetReceivedBaseStationId() override;
  bool GetDistanceToBase(double& metres) override;

 private:
  WQKP4DeviceManager& manager_;
  std::function<bool(double&)> distanceToBase_;
};

class UhfDeviceSet : public IUhfDevices {
 public:
  UhfDeviceSet(WQKP4DeviceManager& manager, UhfDeviceOptions options = {});
  ~UhfDeviceSet() override;

  std::shared_ptr<WQUhfModem> GetUhfModemByType(int type) override;
  void ReleaseUhfModem(int type) override;
  WQLBandModem* GetLBandModem() override;
  WQUhfTestModel* GetUhfTestModel() override;
  void ClearFrequency(int type) override;
  void InitAtStartup() override;
  void ClosePorts() override;

  IUhfModemHost& GetHost() { return host_; }
  // The modem type an identifier answer names, asked of the internal port's modem in one exchange.
  int IdentifyInternalModem();

 private:
  std::unique_ptr<WQUhfModem> Create(int type);
  BasicPort* ConfiguredPort(int type);
  std::wstring InternalAddress() const;
  Util::ISleeper& Sleeper();

  WQKP4DeviceManager& manager_;
  UhfDeviceOptions options_;
  DeviceManagerUhfHost host_;
  std::recursive_mutex lock_;
  std::shared_ptr<WQUhfModem> internal_;
  int internalType_ = 0;
  std::shared_ptr<WQUhfModem> external_;
  std::unique_ptr<WQLBandModem> lband_;
  std::unique_ptr<WQUhfTestModel> test_;
};

// The factory the start-up hands to the device manager (DeviceManagerHost::uhfDevices).
std::unique_ptr<IUhfDevices> MakeUhfDevices(WQKP4DeviceManager& manager, UhfDeviceOptions options = {});

}  // namespace UhfDevice
