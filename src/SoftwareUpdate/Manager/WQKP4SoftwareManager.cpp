#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"

#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "Utils/Generic/Enumerator.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <thread>

namespace WQKP4 {
namespace SoftwareManager {

const char* const kLocalStorageSettingId = "Stng/Support/UpdateFirmware/LocalStorage";
const char* const kCommPowerSettingId = "Stng/Common/Power/Comm";
const char* const kRadioPowerSettingIds[5] = {"Stng/Common/Power/UHF", "Stng/Common/Power/GSM_GPRS",
                                              "Stng/Common/Power/WiFi", "Stng/Common/Power/BT",
                                              "Stng/Common/Power/BT_WF"};

namespace {

// The UTF-16 code units of a wide text, one at a time.
class Utf16Units {
 public:
  explicit Utf16Units(const std::wstring& text) : text_(text) {}
  bool Next(std::uint16_t& unit) {
    if (pending_ != 0) {
      unit = pending_;
      pending_ = 0;
      return true;
    }
    if (at_ == text_.size()) return false;
    std::uint32_t c = static_cast<std::uint32_t>(text_[at_++]);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      unit = static_cast<std::uint16_t>(0xD800 + (c >> 10));
      pending_ = static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF));
    } else {
      unit = static_cast<std::uint16_t>(c);
    }
    return true;
  }

 private:
  const std::wstring& text_;
  std::size_t at_ = 0;
  std::uint16_t pending_ = 0;
};

}  // namespace

bool Utf16Less::operator()(const std::wstring& left, const std::wstring& right) const {
  Utf16Units a(left);
  Utf16Units b(right);
  for (;;) {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    const bool hasX = a.Next(x);
    const bool hasY = b.Next(y);
    if (!hasX || !hasY) return !hasX && hasY;
    if (x != y) return x < y;
  }
}

void SoftwareManagerEnvironment::Sleep(std::chrono::milliseconds time) const {
  if (sleep) {
    sleep(time);
  } else {
    std::this_thread::sleep_for(time);
  }
}

}  // namespace SoftwareManager
}  // namespace WQKP4

namespace Ev = WQKP4::SoftwareManager::Events;
namespace App = WQDom::DomainModelNS::ApplicationNS;

namespace {

void LogNumber(const char* label, std::uint64_t value) { Util::Log(std::string(label) + std::to_string(value), true, 0); }

}  // namespace

WQKP4SoftwareManager::WQKP4SoftwareManager(Environment environment) : environment_(std::move(environment)) {}

WQKP4SoftwareManager::ApplicationList WQKP4SoftwareManager::GetApplications(bool readCurrentVersions) {
  ApplicationList result;
  if (environment_.repository == nullptr || environment_.applications == nullptr) return result;
  const ApplicationList records = environment_.repository->GetApplications();
  Util::Enumerator<const ApplicationList> walk(records);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const auto& record = walk.Current();
    Util::Log("Reading version for[Name]:" + record->GetName(), true, 0);
    Util::Log("Reading version for[uuid]:" + Util::WideToUtf8(App::UuidToText(record->GetUUID())), true, 0);
    const auto component = environment_.applications->GetApplication(record->GetUUID());
    if (!component) continue;
    if (readCurrentVersions) {
      Ev::StartReadingCurrentVersionEvent start;
      start.name = record->GetName();
      Raise(start);
      const InstalledVersion installed = component->GetInstalledVersion();
      Raise(Ev::FinishReadingCurrentVersionEvent{});
      if (installed.version.IsValid()) {
        record->SetCurrentVersion(installed.version);
        result.push_back(record);
      }
    } else if (component->IsUpdateEnabled()) {
      result.push_back(record);
    }
  }
  return result;
}

WQKP4SoftwareManager::SizeRecord WQKP4SoftwareManager::GetApplicationRequiredSize(const Application& record) {
  const auto component =
      environment_.applications ? environment_.applications->GetApplication(record.GetUUID()) : nullptr;
  if (!component) return {};
  const auto size = component->GetRequiredSize(record);
  return {size.destinationSize, size.repositorySize};
}

WQKP4SoftwareManager::SizeRecord WQKP4SoftwareManager::GetRequiredSize(const ApplicationMap& applications) {
  SizeRecord total;
  Util::Enumerator<const ApplicationMap> walk(applications);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const SizeRecord one = GetApplicationRequiredSize(walk.Current());
    total.DestinationSize += one.DestinationSize;
    total.RepoSize += one.RepoSize;
  }
  return total;
}

WQKP4SoftwareManager::SizeRecord WQKP4SoftwareManager::GetNotEnoughSize(const ApplicationMap& applications) {
  SizeRecord missing;
  const SizeRecord required = GetRequiredSize(applications);
  // A reading that failed holds all ones, as the volume's record does then: nothing is missing
  // on a volume whose free space is unknown.
  auto freeBytes = [this](const std::wstring& folder) {
    std::uint64_t bytes = 0;
    if (!environment_.readFreeBytes || !environment_.readFreeBytes(folder, bytes)) return ~std::uint64_t{0};
    return bytes;
  };
  const std::uint64_t internal =
      freeBytes(environment_.dataDirectory ? environment_.dataDirectory() : Util::GetDataDirectory());
  LogNumber("Req size[DestinationSize]:", required.DestinationSize);
  LogNumber("Req size[RepoSize       ]:", required.RepoSize);
  LogNumber("IntDisk(NAND) free bytes:", internal);
  const bool card = environment_.Text(WQKP4::SoftwareManager::kLocalStorageSettingId) == L"SD" &&
                    environment_.storageCardPresent && environment_.storageCardPresent();
  if (card) {
    const std::uint64_t cardFree = freeBytes(environment_.storageCardPath ? environment_.storageCardPath() : L"");
    if (required.DestinationSize > internal) missing.DestinationSize = required.DestinationSize - internal;
    if (required.RepoSize > cardFree) missing.RepoSize = required.RepoSize - cardFree;
  } else {
    const std::uint64_t both = required.DestinationSize + required.RepoSize;
    if (both > internal) missing.DestinationSize = both - internal;
  }
  LogNumber("ReturnNotEnough size[DestinationSize]:", missing.DestinationSize);
  LogNumber("ReturnNotEnough size[RepoSize       ]:", missing.RepoSize);
  return missing;
}

int WQKP4SoftwareManager::CountUpdatable(const ApplicationMap& applications) {
  int count = 0;
  Util::Enumerator<const ApplicationMap> walk(applications);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    if (walk.Current().IsUpdateAvailable()) ++count;
  }
  return count;
}

void WQKP4SoftwareManager::RemoveInstalledVersions(const ApplicationMap& applications) {
  if (environment_.repository == nullptr) return;
  Util::Enumerator<const ApplicationMap> walk(applications);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const Application& record = walk.Current();
    const Util::CVersion& current = record.GetCurrentVersion();
    Util::Log("Application:" + record.GetName(), true, 0);
    Util::Log(L"Current version:" + current.ToString(), true, 0);
    if (record.GetParts().empty() || !current.IsValid()) continue;
    Util::Enumerator<const Application::Parts> parts(record.GetParts());
    for (parts.Reset(); !parts.IsEnd(); parts.MoveNext()) {
      const Util::CVersion version = parts.GetKey();
      Util::Log(L"Processing version:" + version.ToString(), true, 0);
      if (!version.IsValid() || version != current) continue;
      Util::Log(L"Processing version[start remove]:" + version.ToString(), true, 0);
      environment_.repository->RemoveApplicationPart(*parts.Current());
      Util::Log(L"Processing version[finish remove]:" + version.ToString(), true, 0);
    }
  }
  environment_.repository->CheckRepository();
}

void WQKP4SoftwareManager::RemoveAllVersions() {
  if (environment_.repository == nullptr) return;
  const ApplicationList records = environment_.repository->GetApplications();
  Util::Enumerator<const ApplicationList> walk(records);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const auto& record = walk.Current();
    Util::Log("Removing:" + record->GetName(), true, 0);
    Util::Log("Size:" + std::to_string(record->GetParts().size()), true, 0);
    // Oldest first: the map is ordered by version.
    for (const auto& entry : record->GetParts()) environment_.repository->RemoveApplicationPart(*entry.second);
  }
}
