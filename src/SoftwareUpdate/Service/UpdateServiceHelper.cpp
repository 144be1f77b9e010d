#include "SoftwareUpdate/Service/UpdateServiceHelper.h"

#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "Utils/Guard/SafeCall.h"
#include "Utils/Logging/Log.h"

#include <boost/make_shared.hpp>

namespace ExtgSOAP {
namespace UpdateServiceHelper {

namespace App = WQDom::DomainModelNS::ApplicationNS;
using SoftwareRepositoryClient::ApplicationPtr;
using SoftwareRepositoryClient::Applications;

const char* const kInternetSettingId = "Stng/Support/UpdateFirmware/Internet";
const char* const kExternalFileSystemSettingId = "Stng/Support/UpdateFirmware/ExternalFileSystem";
const char* const kRepositoryRootDirectorySettingId = "Stng/Support/UpdateFirmware/RepositoryRootDirectory";

std::wstring GetRepositoryFolderName() { return L"UpdateService"; }

SoftwareRepositoryClient::WebServiceCallHooks CountingHooks(const std::function<void(int, int)>& addToParameter) {
  SoftwareRepositoryClient::WebServiceCallHooks hooks;
  if (addToParameter) {
    hooks.onRequest = [addToParameter] { addToParameter(kRequestsParameter, 1); };
    hooks.onFailure = [addToParameter] { addToParameter(kFailedRequestsParameter, 1); };
  }
  return hooks;
}

SoftwareRepositoryClient::WebServiceCallHooks Helper::Hooks() const { return CountingHooks(environment_.addToParameter); }

UpdateInfoResult Helper::CollectUpdateInfo(const Applications& installed) const {
  UpdateInfoResult result;
  const SoftwareRepositoryClient::WebServiceCallHooks hooks = Hooks();
  if (environment_.IsOn(kInternetSettingId)) {
    const int stateChannel = environment_.channel ? environment_.channel() : 0;
    const int channel = stateChannel == 1 || stateChannel == 2 ? stateChannel : 0;
    const std::string machineId = environment_.machineId ? environment_.machineId() : std::string();
    SoftwareRepositoryClient::GetUpdateInfoFromInternetCmd command(installed, machineId, channel, hooks);
    command.endpoint = environment_.endpoint;
    if (!Util::SafeCall([&command] { command.RequestUpdateInfo(); }))
      result.internetErrors.push_back("Get Update Info From Internet [exception]");
    else if (!command.errors.empty())
      result.internetErrors = command.errors;
    else
      result.internetApplications = command.results;
  }
  if (environment_.IsOn(kExternalFileSystemSettingId)) {
    SoftwareRepositoryClient::GetUpdateInfoFromExternalFileSystemCmd command(GetExternalRepositoryDirectory(), hooks);
    if (!Util::SafeCall([&command] { command.ReadApplicationInfoFromFileSystem(); }))
      result.fileSystemErrors.push_back("Get Update Info From FileSystem [exception]");
    else if (!command.errors.empty())
      result.fileSystemErrors = command.errors;
    else
      result.fileSystemApplications = command.results;
  }
  return result;
}

Util::FileSystem::Directory Helper::GetExternalRepositoryDirectory() const {
  const bool card = environment_.cardPresent && environment_.cardPresent();
  Util::FileSystem::Directory folder = card ? App::GetCardRootDirectory() : App::GetInternalRootDirectory();
  // The setting names the update folder below the storage root. Files found there are
  // recorded against that device, so the copy later finds them again; folder separators in the
  // text name nested folders, and the folder never leaves the device.
  for (const std::wstring& component :
       Util::FileSystem::Directory::SplitComponents(environment_.Text(kRepositoryRootDirectorySettingId)))
    folder.Append(component);
  return folder;
}

void Helper::Apply(const ApplicationPtr& offered, const boost::uuids::uuid& uuid) const {
  App::IKP4DomainModel* repository = environment_.repository;
  if (repository == nullptr) return;
  const auto offeredNewest = offered ? offered->GetNewestPart() : boost::shared_ptr<App::ApplicationPart>();
  // No stored application: nothing to remove before the save.
  if (const ApplicationPtr stored = repository->GetApplication(uuid)) {
    std::vector<boost::shared_ptr<App::ApplicationPart>> remove;
    for (const auto& entry : stored->GetParts()) {
      const Util::CVersion version = entry.second->GetVersion();
      if (!offeredNewest || !version.IsValid() || !offeredNewest->GetVersion().IsValid() ||
          version != offeredNewest->GetVersion())
        remove.push_back(entry.second);
    }
    for (const auto& part : remove) repository->RemoveApplicationPart(*part);
  }
  if (offered) repository->SaveApplication(*offered);
}

std::vector<std::string> Helper::ApplyUpdateInfo(const Applications& installed) const {
  const UpdateInfoResult info = CollectUpdateInfo(installed);
  if (environment_.IsOn(kInternetSettingId) && info.internetErrors.empty()) {
    for (const ApplicationPtr& application : installed) {
      if (!application) continue;
      ApplicationPtr offered;
      for (const ApplicationPtr& candidate : info.internetApplications)
        if (candidate && candidate->GetUUID() == application->GetUUID()) {
          offered = candidate;
          break;
        }
      Apply(offered, application->GetUUID());
    }
  }
  if (environment_.IsOn(kExternalFileSystemSettingId) && info.fileSystemErrors.empty())
    for (const ApplicationPtr& offered : info.fileSystemApplications)
      if (offered) Apply(offered, offered->GetUUID());
  return info.internetErrors;
}

void Helper::DownloadApplications(const Applications& applications, std::function<bool()> cancel,
                                  const Util::FileSystem::Directory& repository) const {
  auto strategy = boost::make_shared<StrategyImpl::DownloadStrategy>(environment_);
  strategy->SetCancelPredicate(std::move(cancel));
  strategy->SetRepositoryFolder(repository);
  for (const ApplicationPtr& application : applications) {
    if (!application || !application->GetCurrentVersion().IsValid() || !application->IsUpdateAvailable()) continue;
    const auto newest = application->GetNewestPart();
    if (newest && newest->NeedDownload()) strategy->Add(application);
  }
  strategy->Run();
}

}  // namespace UpdateServiceHelper
}  // namespace ExtgSOAP
