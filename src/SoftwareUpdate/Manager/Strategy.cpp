#include "SoftwareUpdate/Manager/Strategy.h"

#include "Core/Events/CoreEventHub.h"
#include "Utils/Generic/Enumerator.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FileList.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Storage/StorageDiscovery.h"

#include <filesystem>

namespace Modules {
namespace UpdateSoftware {

using WQKP4::SoftwareManager::ApplicationList;
using WQKP4::SoftwareManager::ApplicationMap;
namespace App = WQDom::DomainModelNS::ApplicationNS;

namespace {

void LogNumber(const char* label, std::uint64_t value) { Util::Log(std::string(label) + std::to_string(value), true, 0); }

bool NeedsDownload(const App::Application& application) {
  const auto part = application.GetNewestPart();
  return application.GetCurrentVersion().IsValid() && application.IsUpdateAvailable() && part && part->NeedDownload();
}

}  // namespace

ApplicationMap ToApplicationMap(const ApplicationList& list) {
  ApplicationMap map;
  Util::Enumerator<const ApplicationList> walk(list);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const auto& application = walk.Current();
    const std::wstring key = App::UuidToText(application->GetUUID());
    map.erase(key);
    map.emplace(key, *application);
  }
  return map;
}

Strategy::Strategy(StrategyEnvironment environment) : environment_(std::move(environment)) {}

Strategy::~Strategy() {
  CoreEventHub* hub = environment_.software ? environment_.software->GetEnvironment().hub : nullptr;
  if (hub != nullptr) hub->DisconnectAll(this);
}

void Strategy::SetApplications(const ApplicationMap& applications) {
  applications_.clear();
  for (const auto& entry : applications) applications_.emplace(entry.first, entry.second);
}

void Strategy::ResetAfterCancel() {
  if (!IsCancelled()) return;
  ReadApplications();
  ResetCancelled();
}

void Strategy::ReadApplications() {
  applications_ = environment_.software ? ToApplicationMap(environment_.software->GetApplications(true)) : ApplicationMap();
}

SpaceCheckResult& Strategy::CheckSpace(SpaceCheckResult& result) {
  result = SpaceCheckResult();
  result.powerOk = environment_.powerSufficient && environment_.powerSufficient();
  const WQKP4SoftwareManager::SizeRecord need =
      environment_.software ? environment_.software->GetRequiredSize(applications_) : WQKP4SoftwareManager::SizeRecord();
  const std::uint64_t D = need.DestinationSize;
  const std::uint64_t R = need.RepoSize;
  const auto* software = environment_.software;
  const WQKP4::SoftwareManager::SoftwareManagerEnvironment empty;
  const auto& env = software ? software->GetEnvironment() : empty;
  result.storageCardPresent = env.storageDevicePresent ? env.storageDevicePresent() : Util::IsStorageDevicePresent();
  const bool cardServes = env.Text(WQKP4::SoftwareManager::kLocalStorageSettingId) == L"SD" && result.storageCardPresent;
  // A reading that failed counts as all ones, as the volume's record then holds: a missing
  // figure never blocks an update on a volume the program writes to anyway.
  auto available = [&env](const std::wstring& folder, std::uint64_t reserve) {
    std::uint64_t bytes = 0;
    if (!env.readFreeBytes || !env.readFreeBytes(folder, bytes)) bytes = ~std::uint64_t{0};
    return bytes > reserve ? bytes - reserve : 0;
  };
  std::uint64_t S = 0;
  if (cardServes) {
    Util::Log("Use SD card as repo cache", true, 0);
    S = available(env.storageCardPath ? env.storageCardPath() : std::wstring(), 10240);
  }
  const std::uint64_t N = available(env.dataDirectory ? env.dataDirectory() : Util::GetDataDirectory(), 5120);
  result.repoOnSdCard = S > R && N > D;
  result.allOnNand = N > D + R;
  result.destinationFitsNand = N > D;
  if (cardServes) {
    const std::uint64_t B = GetDataFilesSize();
    LogNumber("YQ_DATA_Files_Size        :", B);
    if (result.repoOnSdCard && S > B + R) {
      result.backupOnSdCard = true;
    } else if (result.allOnNand && S > B) {
      result.repoOnSdCard = false;
      result.backupOnSdCard = true;
    }
  }
  LogNumber("AvailableForAppAtNAND     :", N);
  LogNumber("AvailableForAppAtSDCard   :", S);
  LogNumber("need_space.DestinationSize:", D);
  LogNumber("need_space.RepoSize       :", R);
  return result;
}

bool Strategy::AreUpdatesReady() {
  Util::Enumerator<const ApplicationMap> walk(applications_);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    if (NeedsDownload(walk.Current())) return false;
  }
  return true;
}

ApplicationList Strategy::UpdatesToDownload() const {
  ApplicationList list;
  Util::Enumerator<const ApplicationMap> walk(applications_);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    if (NeedsDownload(walk.Current())) list.push_back(boost::make_shared<App::Application>(walk.Current()));
  }
  return list;
}

void Strategy::DownloadUpdates(const Util::FileSystem::Directory& repository) {
  const ApplicationList list = UpdatesToDownload();
  if (environment_.downloadApplications)
    environment_.downloadApplications(list, [this]() { return IsCancelled(); }, repository);
}

void Strategy::CleanUpRepository() {
  if (environment_.software) environment_.software->RemoveInstalledVersions(applications_);
  applications_.clear();
}

std::vector<std::wstring> Strategy::GetDataFilesForBackup() const {
  const auto* software = environment_.software;
  const std::wstring folder =
      software && software->GetEnvironment().dataDirectory ? software->GetEnvironment().dataDirectory() : Util::GetDataDirectory();
  std::vector<std::wstring> found;
  Util::CollectFiles(folder.c_str(), nullptr, found);
  Util::Log("Collected files", true, 0);
  for (const auto& path : found) Util::Log(path, true, 0);
  std::vector<std::wstring> kept;
  Util::Log("Files for backuping", true, 0);
  for (const auto& path : found) {
    if (IsExcludedFromBackup(path)) continue;
    Util::Log(path, true, 0);
    kept.push_back(path);
  }
  return kept;
}

std::uint64_t Strategy::GetDataFilesSize() const {
  // Sizes in 64 bits: files above 2 GiB must not count negative.
  std::uint64_t total = 0;
  for (const auto& path : GetDataFilesForBackup()) {
    std::error_code error;
    const auto size = std::filesystem::file_size(Util::ToHostPathUtf8(path), error);
    if (!error) total += size;
  }
  return total;
}

void ReportUpdateCount(const StrategyEnvironment& environment, const ApplicationMap& applications) {
  if (environment.setParameter && environment.software)
    environment.setParameter(kUpdateCountParameter, environment.software->CountUpdatable(applications));
}

bool IsExcludedFromBackup(const std::wstring& path) {
  return path.find(L"UpdateService") != std::wstring::npos || path.find(L"HelpDesk") != std::wstring::npos;
}

}  // namespace UpdateSoftware
}  // namespace Modules
