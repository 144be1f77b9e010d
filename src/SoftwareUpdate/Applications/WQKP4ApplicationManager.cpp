#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "SoftwareUpdate/Applications/WQGeoData.h"
#include "SoftwareUpdate/Applications/WQYQApplication.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <stdexcept>

using namespace UpgradableApplications;

namespace UpgradableApplications {

std::function<UpgradablePtr(const boost::uuids::uuid&)> ReceiverApplications(Firmware::ReceiverApplicationConfig config,
                                                                             std::function<int()> controllingMode,
                                                                             ApplicationEnvironment environment) {
  config.findPart = [environment](const std::wstring& applicationId) {
    Firmware::StoredApplicationPart found;
    const auto part = FindNewestStoredPart(environment.repository, applicationId);
    if (!part) return found;
    found.found = true;
    found.size = part->GetSize();
    found.inStorage = part->IsAvailable();
    found.filePath = [part](const std::wstring& name) {
      const std::wstring path = FindPartFilePath(*part, name);
      return path.empty() ? std::string() : Util::ToHostPathUtf8(path);
    };
    return found;
  };
  config.requiredSize = [](const WQDom::DomainModelNS::ApplicationNS::Application& application) { return WQKP4BaseFirmwareApplication::GetRequiredSize(application); };
  if (!config.setting) config.setting = [environment](const std::string& id) { return environment.IsOn(id.c_str()); };
  return [config, controllingMode](const boost::uuids::uuid&) -> UpgradablePtr {
    return Firmware::WQReceiverApplication::Create(config, controllingMode ? controllingMode() : 0);
  };
}

}  // namespace UpgradableApplications

WQKP4ApplicationManager::WQKP4ApplicationManager(ApplicationEnvironment environment, DeviceApplications devices)
    : environment_(std::move(environment)), devices_(std::move(devices)) {}

UpgradablePtr WQKP4ApplicationManager::GetApplication(const boost::uuids::uuid& uuid) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto cached = cache_.find(uuid);
  if (cached != cache_.end()) return cached->second;
  UpgradablePtr created = Create(uuid);
  if (!created) return nullptr;
  const std::wstring& reported = created->GetApplicationUuid();
  try {
    if (ParseUuid(reported) != uuid) return nullptr;
  } catch (const std::runtime_error& error) {
    Util::Log("Error:" + std::string(error.what()) + Util::WideToUtf8(reported), true, 0);
    return nullptr;
  }
  cache_.emplace(uuid, created);
  return created;
}

UpgradablePtr WQKP4ApplicationManager::Create(const boost::uuids::uuid& uuid) {
  auto make = [](const std::function<UpgradablePtr()>& factory) { return factory ? factory() : nullptr; };
  if (IsGeoDataApplication(uuid)) return std::make_shared<WQGeoData>(environment_);
  if (IsYQApplication(uuid)) return std::make_shared<WQYQApplication>(environment_);
  if (IsGnssFirmwareApplication(uuid)) return devices_.receiver ? devices_.receiver(uuid) : nullptr;
  if (IsPowerBoardApplication(uuid)) return make(devices_.powerBoard);
  if (IsComBoardApplication(uuid)) return make(devices_.comBoard);
  if (IsUHFModemApplication(uuid)) return make(devices_.uhfModem);
  if (IsWindowsCEApplication(uuid)) return make(devices_.windowsCE);
  return nullptr;
}

std::wstring WQKP4ApplicationManager::GetPartFilePath(const WQDom::DomainModelNS::ApplicationNS::ApplicationPart& part,
                                                      const std::wstring& name) {
  return FindPartFilePath(part, name);
}

std::size_t WQKP4ApplicationManager::CachedCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return cache_.size();
}
