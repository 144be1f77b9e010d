#pragma once
// The UHF modem as the update area's board firmware: the installed version, the file check and
// the installation through the current UHF modem device. The file reaches the modem only when the
// verifier says the repository handed it over as verified at that moment, and only with a
// plausible size.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Applications/UpgradeDevices.h"

class WQUhfModem;
class WQKP4IUpgradable;

namespace UhfDevice {

class UhfModemFirmware : public UpgradableApplications::IBoardFirmware {
 public:
  // No modem firmware image is this small or this large.
  static constexpr std::uintmax_t kMinimumBytes = 128;
  static constexpr std::uintmax_t kMaximumBytes = 8u * 1024u * 1024u;

  using ModemSource = std::function<std::shared_ptr<WQUhfModem>()>;
  // True when the path is the verified firmware file of the newest stored part.
  using Verifier = std::function<bool(const std::wstring& path)>;

  UhfModemFirmware(ModemSource modem, Verifier verified) : modem_(std::move(modem)), verified_(std::move(verified)) {}

  Util::CVersion GetFWVersion() override;
  int PrepareFirmwareUpdate() override;
  int UpdateFirmware(const std::wstring& path) override;
  int FinishFirmwareUpdate() override;

 private:
  std::shared_ptr<WQUhfModem> Modem() { return modem_ ? modem_() : nullptr; }

  ModemSource modem_;
  Verifier verified_;
};

// The repository's verdict: the newest stored part of the UHF modem application verifies now and
// its "firmware.xmd" is the path.
UhfModemFirmware::Verifier RepositoryVerifier(UpgradableApplications::ApplicationEnvironment environment);

// The factory of the update area's UHF modem application (DeviceApplications::uhfModem).
std::function<std::shared_ptr<WQKP4IUpgradable>()> UhfModemApplications(UpgradableApplications::ApplicationEnvironment environment,
                                                                         UhfModemFirmware::ModemSource modem);

}  // namespace UhfDevice
