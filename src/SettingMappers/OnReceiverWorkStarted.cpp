/*
 * Runs the steps due when a receiver starts its work: it records the receiver's identity in memory
 * and in the registry, selects the settings file named after the serial number, stores the
 * internal antenna's figures and then executes the mappers. The order matters, because the mappers
 * send what the settings hold at that moment. Identity and start count are kept for the whole
 * program and can be read from other threads through the two getters.
 */
#include "SettingMappers/OnReceiverWorkStarted.h"

#include <atomic>
#include <filesystem>
#include <mutex>

#include "AntennaData/ExternalAntennaList.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "SettingMappers/InternalAntennaFromDatabase.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Persistence/SettingsFileNames.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Registry/RegistryAccess.h"
#include "Utils/Text/TextConversion.h"

namespace SettingMappers {
namespace {

std::atomic<int>& StartsApplied() {
  static std::atomic<int> count{0};
  return count;
}

std::mutex& IdentityLock() {
  static std::mutex lock;
  return lock;
}

ReceiverIdentity& Identity() {
  static ReceiverIdentity identity;
  return identity;
}

void WriteRegistryText(const wchar_t* name, const std::string& value) {
  Registry::Store store = Util::ProgramRegistryStore();
  // The key is created before the value is set, so that the value has a place on a first run. A
  // failed write is logged and the start goes on.
  store.CreateKey(Registry::Root::LocalMachine, Util::kProgramRegistryKey);
  if (store.SetValue(Registry::Root::LocalMachine, Util::kProgramRegistryKey, name,
                     Registry::Value::String(Util::Utf8ToWide(value))) != Registry::Status::Ok)
    Util::Log(L"OnReceiverWorkStarted: registry value not written: " + std::wstring(name));
}

}  // namespace

std::string DeviceSettingsNameFor(const std::string& serial) {
  std::string name;
  bool usable = false;
  // Letters, digits, blank, underscore, dot and hyphen stay; other characters become an
  // underscore. Only a kept character other than blank or dot makes the name usable, so "//" turns
  // into "__" but is still rejected.
  for (char c : serial) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                      c == '_' || c == '.' || c == '-';
    name += kept ? c : '_';
    if (kept && c != ' ' && c != '.') usable = true;
  }
  // Blanks at either end make names that look alike; a name of dots or blanks alone names no file.
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos || !usable) return {};
  // For " AB/12 " the replaced name is " AB_12 "; its first and last non-blank positions are 1 and
  // 5, so 5 characters remain: "AB_12".
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  return Settings::IsSafeSettingsFileName(name) ? name : std::string();
}

ReceiverIdentity GetLastReceiverIdentity() {
  std::lock_guard<std::mutex> guard(IdentityLock());
  return Identity();
}

int GetReceiverStartsApplied() { return StartsApplied().load(); }

std::shared_ptr<WQUhfModem> OnReceiverWorkStarted(WQRM::WQReceiver& receiver) {
  Util::Log("OnReceiverWorkStarted");
  const WQRM::ReceiverInfo& info = receiver.GetReceiverManager().GetInfo();
  ReceiverIdentity identity{info.mainVersion, info.boardVersion, info.serialNumber};
  {
    std::lock_guard<std::mutex> guard(IdentityLock());
    Identity() = identity;
  }
  WriteRegistryText(L"GNSS Software", identity.software);
  WriteRegistryText(L"GNSS Board", identity.board);
  WriteRegistryText(L"GNSS Serial", identity.serial);

  Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel();
  if (model) {
    const std::wstring folder = Settings::DeviceSettingsFolder(Util::GetDataDirectory());
    std::error_code error;
    // With the error code argument a file system error does not throw, so a folder that cannot be
    // created does not break off the start.
    std::filesystem::create_directories(Util::ToHostPathUtf8(folder), error);
    const std::string name = DeviceSettingsNameFor(identity.serial);
    if (name.empty()) {
      Util::Log("OnReceiverWorkStarted: no usable serial number, the main settings file stays in use");
      // Drops the file of a receiver used before, so its settings do not carry over to one without
      // a usable serial number.
      model->DropDeviceSettingsFile();
    } else {
      model->UseDeviceSettingsFile(Util::ToHostPathUtf8(folder), name);
    }
    // Placed after the choice of the settings file and before the mappers, so the figures go into
    // the settings now in use and are sent from there. An unknown antenna does not stop the start.
    ApplyInternalAntennaFromDatabase(AntennaDb::AntennaDatabasePath(), Util::Utf8ToWide(info.internalAntennaName));
    if (Settings::IMapperModel* mappers = model->GetMapperModel()) mappers->ExecuteMappers(4);
  }
  // Counted after the mappers' call has returned, and also when there is no settings model.
  StartsApplied().fetch_add(1);
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? manager->GetUhfModem() : nullptr;
}

}  // namespace SettingMappers
