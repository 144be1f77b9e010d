/*
 * Chooses one of two board models at construction and serves the later board requests through
 * their common base class. Version texts are checked for a marker, asked for once more if it is
 * missing, and cut behind their head. The firmware calls share the model's suspended state:
 * preparation and upload set it, and the finishing step resumes the model before it connects.
 */
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"

#include "DeviceModel/ComBoard_Model/ComBoardKordaModel.h"
#include "DeviceModel/ComBoard_Model/ComBoardModel.h"
#include "Devices/CommunicationDevices/ComBoard/ComBoardFirmwareInstaller.h"
#include "Utils/Generic/FactorySlot.h"

// Only the power switch is moved out of the setup here, so the body can still read the other
// fields. A sleeper passed in is kept by reference and must outlive the device.
WQComBoard::WQComBoard(Setup setup)
    : mode_(setup.controllingMode),
      power_(std::move(setup.power)),
      sleeper_(setup.sleeper ? *setup.sleeper : Util::DefaultSleeper()) {
  if (mode_ == 2) {
    auto korda = std::make_unique<ComBoardKordaModel>(sleeper_);
    korda->SetReceiverModel(setup.receiver);
    model_ = std::move(korda);
  } else {
    auto direct = std::make_unique<ComBoardModel>(sleeper_);
    direct->SetFirmwareInstaller(&ModemFirmware::InstallComBoardFirmware);
    model_ = std::move(direct);
  }
  model_->SetPortAddress(setup.address);
}

WQComBoard::~WQComBoard() = default;

std::wstring WQComBoard::GetFirmwareVersionText() {
  constexpr std::size_t kHead = 10;  // "FW Version"
  std::wstring info = model_->GetSoftwareInfo();
  if (info.find(L"FW Version") == std::wstring::npos) info = model_->GetSoftwareInfo();
  if (info.find(L"FW Version") == std::wstring::npos || info.size() <= kHead) return {};
  return info.substr(kHead);
}

Util::CVersion WQComBoard::GetFWVersion() {
  Util::CVersion version;
  const std::wstring text = GetFirmwareVersionText();
  if (!text.empty()) version.ParseDigits(text);
  return version;
}

std::wstring WQComBoard::GetHWVersionText() {
  constexpr std::size_t kHead = 10;
  std::wstring info = model_->GetHardwareInfo();
  if (info.find(L"HW") == std::wstring::npos) info = model_->GetHardwareInfo();
  if (info.find(L"HW") == std::wstring::npos || info.size() <= kHead) return {};
  return info.substr(kHead);
}

int WQComBoard::PrepareFirmwareUpdate() { return model_->Suspend() ? 0 : -1; }

int WQComBoard::UpdateFirmware(const std::wstring& file) {
  // The model is suspended from the preparation on; an upload run without one lends the port too.
  model_->Suspend();
  return model_->InstallFirmware(file) ? 0 : -1;
}

int WQComBoard::FinishFirmwareUpdate() {
  model_->Reset();
  // Without a power switch the supply steps are skipped but both waits stay. The switch's own
  // result is not looked at; Connect alone decides the return value.
  if (power_) power_(false);
  sleeper_.SleepMs(kPowerStepMs);
  if (power_) power_(true);
  sleeper_.SleepMs(kPowerStepMs);
  model_->Resume();
  return model_->Connect() ? 0 : -1;
}

namespace {
Util::FactorySlot<WQKP4IUpgradable>& WQComBoardApplicationSlot() {
  // Built on the first call, so a factory can be installed even while other static objects are
  // still being initialised.
  static Util::FactorySlot<WQKP4IUpgradable> slot;
  return slot;
}
}  // namespace

std::shared_ptr<WQKP4IUpgradable> WQComBoard::CreateApplication() { return WQComBoardApplicationSlot().Make(); }

void WQComBoard::InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory) {
  WQComBoardApplicationSlot().Install(std::move(factory));
}
