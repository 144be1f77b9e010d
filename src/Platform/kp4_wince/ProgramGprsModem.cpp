#include "Platform/kp4_wince/ProgramGprsModem.h"

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DialUp/PppdDialUp.h"
#include "DeviceManager/Wiring/GsmDeviceSet.h"
#include "DeviceManager/Wiring/GprsModemFactory.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace AppStartup {

namespace {
constexpr int kGprsConnection = 4;

// Only a choice of the first card reads card 1; any other value reads card 2.
const char* SimCardInUse() {
  return Settings::GetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard") == L"simcard1" ? "1" : "2";
}
}

WQGprsModem::Profile ReadGprsProfile() {
  const std::string root = std::string("Stng/Communication/GSM_GPRS/SimCard") + SimCardInUse();
  const std::string gprs = root + "/Profile/GPRS/";
  WQGprsModem::Profile profile;
  profile.pin = Settings::GetValueTextById(root + "/PIN");
  profile.dial.user = Settings::GetValueTextById(gprs + "Username");
  profile.dial.password = Settings::GetValueTextById(gprs + "Password");
  const std::wstring pdpId = Settings::GetValueTextById(gprs + "PDP_ID");
  if (!pdpId.empty()) profile.dial.pdpId = pdpId;
  profile.dial.apn = Settings::GetValueTextById(gprs + "APName");
  profile.dial.pap = Settings::GetValueBoolById(gprs + "PAP");
  profile.dial.chap = Settings::GetValueBoolById(gprs + "CHAP");
  return profile;
}

Gprs::GprsProfile ReadReceiverGprsProfile() {
  const std::string gprs = std::string("Stng/Communication/GSM_GPRS/SimCard") + SimCardInUse() + "/Profile/GPRS/";
  const auto text = [&gprs](const char* name) { return Util::WideToUtf8(Settings::GetValueTextById(gprs + name)); };
  Gprs::GprsProfile profile;
  profile.apn = text("APName");
  profile.user = text("Username");
  profile.password = text("Password");
  profile.pdpId = text("PDP_ID");
  profile.dial = "\"" + text("Number") + "\"";
  return profile;
}

std::function<std::shared_ptr<WQGprsModem>(WQKP4DeviceManager&)> ProgramGprsModemFactory() {
  return [](WQKP4DeviceManager& manager) -> std::shared_ptr<WQGprsModem> {
    Host::DialUp::PppdConfig config;
    config.folder = Util::WideToUtf8(Util::GetFolderRoot(Util::FolderRoot::Device)) + "/pppd";
    Gprs::GprsModemOptions options;
    options.modemAddress = GsmDevice::GsmDeviceSet::ModemAddressFromSettings();
    options.dialUp = std::make_shared<Host::DialUp::PppdDialUp>(std::move(config));
    options.profile = ReadGprsProfile;
    return Gprs::MakeGprsModem(manager, std::move(options));
  };
}

bool GprsLinkUpkeep::IsLinkWanted(int connectionKind, int controllingMode) {
  return connectionKind == kGprsConnection && controllingMode == WQKP4DeviceManager::InternalReceiver;
}

bool GprsLinkUpkeep::IsReceiverLinkWanted(int connectionKind, int controllingMode) {
  return connectionKind == kGprsConnection && controllingMode == WQKP4DeviceManager::ExternalReceiver;
}

void GprsLinkUpkeep::Step(WQKP4DeviceManager& devices) {
  const int kind = devices.GetInternetConnectionType();
  const int mode = devices.GetControllingMode();
  Step(IsLinkWanted(kind, mode), [&devices] { return devices.GetGprsModem(); });
  StepReceiver(IsReceiverLinkWanted(kind, mode), [&devices] { return devices.GetGprsKordaModem(); }, ReadReceiverGprsProfile);
}

void GprsLinkUpkeep::StepReceiver(bool wanted, const std::function<Gprs::WQGprsKordaModem*()>& modem,
                                  const std::function<Gprs::GprsProfile()>& profile) {
  const bool started = wanted && !receiverWanted_;
  receiverWanted_ = wanted;
  if (!started) return;
  // The receiver keeps its connection up itself once started; asking again each step would
  // restart a dial it is still making.
  if (Gprs::WQGprsKordaModem* receiver = modem()) receiver->Connect(profile());
}

void GprsLinkUpkeep::Step(bool wanted, const std::function<WQGprsModem*()>& modem) {
  if (!wanted && !made_) return;
  WQGprsModem* gprs = modem();
  if (gprs == nullptr) return;
  made_ = true;
  gprs->SetLinkWanted(wanted);
  gprs->UpdateStatus();
}

}  // namespace AppStartup
