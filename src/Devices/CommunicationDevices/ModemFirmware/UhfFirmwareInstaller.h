#pragma once
// The upload step the UHF modem model hands its port to: one UHFModemFirmwareUpdater per
// installation over the port, built and destroyed inside Install.

#include "ReceiverServices/Firmware/FirmwareLine.h"
#include "DeviceModel/UHF_Model/IUhfFirmwareInstaller.h"

namespace ModemFirmware {

class UhfFirmwareInstaller : public IUhfFirmwareInstaller {
 public:
  explicit UhfFirmwareInstaller(Firmware::IFirmwareClock& clock = Firmware::SystemFirmwareClock()) : clock_(clock) {}
  bool Install(BasicPort& port, const std::wstring& filePath) override;

 private:
  Firmware::IFirmwareClock& clock_;
};

}  // namespace ModemFirmware
