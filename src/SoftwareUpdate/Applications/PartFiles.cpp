#include "SoftwareUpdate/Applications/PartFiles.h"

#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "Utils/Generic/Enumerator.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace UpgradableApplications {

namespace App = WQDom::DomainModelNS::ApplicationNS;

const char* const kGeoDataSettingId = "Stng/Support/UpdateFirmware/GeoData";
const char* const kYQApplicationSettingId = "Stng/Support/UpdateFirmware/YQApplication";
const char* const kPowerBoardSettingId = "Stng/Support/UpdateFirmware/PowerBoardFirmware";
const char* const kComBoardSettingId = "Stng/Support/UpdateFirmware/ComBoardFirmware";
const char* const kUhfModemSettingId = "Stng/Support/UpdateFirmware/UHFModemFirmware";
const char* const kWindowsCESettingId = "Stng/Support/UpdateFirmware/WindowsCE";

boost::shared_ptr<App::ApplicationPart> GetNewestPart(const App::Application& application) {
  return application.GetNewestPart();
}

namespace {

// A repository that cannot be read holds no application for the caller.
boost::shared_ptr<App::Application> FindApplication(App::IKP4DomainModel* repository, const std::wstring& uuid) {
  if (repository == nullptr) return nullptr;
  try {
    return repository->GetApplication(uuid);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

boost::shared_ptr<App::ApplicationPart> FindNewestStoredPart(App::IKP4DomainModel* repository, const std::wstring& uuid) {
  const auto application = FindApplication(repository, uuid);
  if (!application || application->GetID() <= 0 || application->GetParts().empty()) return nullptr;
  return GetNewestPart(*application);
}

boost::shared_ptr<App::ApplicationPart> FindStoredFirmwarePart(App::IKP4DomainModel* repository, const std::wstring& uuid) {
  const auto application = FindApplication(repository, uuid);
  if (!application || application->GetParts().empty()) return nullptr;
  const auto part = GetNewestPart(*application);
  if (!part || part->GetSize() <= 0) return nullptr;
  if (part->AreFilesRead() && part->GetFiles().empty()) return nullptr;
  return part;
}

std::wstring FindPartFilePath(const App::ApplicationPart& part, const std::wstring& name) {
  for (const auto& file : part.GetFiles()) {
    const Util::FileSystem::File local = file->GetFile();
    if (!Util::FileSystem::EqualsIgnoringCase(local.GetName(), name)) continue;
    if (local.GetName().empty() || local.GetDirectory().GetPath().empty()) return std::wstring();
    return local.GetFullPath();
  }
  return std::wstring();
}

bool IsPartInstallable(const boost::uuids::uuid& uuid, const App::ApplicationPart& part, const App::PartTrustPolicy& trust,
                       std::string* failure) {
  auto fail = [failure](const std::string& text) {
    if (failure) *failure = text;
    return false;
  };
  if (!part.IsAvailable()) return fail("part not available");
  for (const auto& file : part.GetFiles()) {
    if (!App::CheckPartFileMd5(*file)) return fail("MD5 mismatch: " + file->GetPackageSubPath());
  }
  if (!trust.IsPartTrusted(uuid, part)) return fail("signature not verified");
  if (failure) failure->clear();
  return true;
}

SizeRequired PackageSizeRule(const App::Application& application, const std::string& logName) {
  if (application.GetID() <= 0 || application.GetParts().empty()) return {0, 0};
  const auto part = GetNewestPart(application);
  std::uint64_t destination = 0;
  const std::uint64_t repository = static_cast<std::uint64_t>(part->GetSize());
  if (part->NeedDownload()) {
    destination = static_cast<std::uint64_t>(part->GetUnpackedSize());
  } else {
    Util::Enumerator<const App::ApplicationPart::Files> files(part->GetFiles());
    for (files.Reset(); !files.IsEnd(); files.MoveNext()) {
      const App::ApplicationPartFile& file = *files.Current();
      const Util::FileSystem::File local = file.GetFile();
      std::uint64_t unpacked = 0;
      if (Util::FileSystem::EqualsIgnoringCase(local.GetExtension(), L"ZIP") &&
          App::GetZipUnpackedSize(local.GetFullPath(), &unpacked) == 0) {
        destination += unpacked;
      } else {
        destination += static_cast<std::uint64_t>(file.GetSize());
      }
    }
  }
  Util::Log(logName + " size required[DestinationSize]:" + std::to_string(destination), true, 0);
  Util::Log(logName + " size required[RepoSize]:" + std::to_string(repository), true, 0);
  return {destination, repository};
}

SizeRequired WQKP4BaseFirmwareApplication::GetRequiredSize(const App::Application& application) {
  if (application.GetID() <= 0 || application.GetParts().empty()) return {0, 0};
  const auto part = GetNewestPart(application);
  const std::uint64_t repository = part->NeedDownload() ? static_cast<std::uint64_t>(part->GetSize()) : 0;
  Util::Log("For application:" + Util::WideToUtf8(App::UuidToText(application.GetUUID())), true, 0);
  Util::Log("WQKP4BaseFirmwareApplication size required[DestinationSize]:0", true, 0);
  Util::Log("WQKP4BaseFirmwareApplication size required[RepoSize]:" + std::to_string(repository), true, 0);
  return {0, repository};
}

}  // namespace UpgradableApplications
