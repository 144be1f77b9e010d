#include "SoftwareUpdate/Manager/ManualUpdateStrategy.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Modules {
namespace UpdateSoftware {
namespace ManualStrategy {

const char* const kRetryDownloadSettingId = "Stng/Support/UpdateFirmware/RetryDownload";

namespace UEv = WQKP4::UpdateManager::Events;
namespace App = WQDom::DomainModelNS::ApplicationNS;
namespace fs = std::filesystem;

namespace {

// One question's answer, shared by the asking thread and the hub's slot. Every answer that
// arrives while the question is open is taken, so the last one before the question is over
// counts; one after it changes nothing.
struct ConfirmationHelper {
  std::mutex lock;
  std::condition_variable answered;
  bool given = false;
  bool* answer = nullptr;

  void OnContinueManualUpdate(bool value) {
    std::lock_guard<std::mutex> guard(lock);
    if (answer != nullptr) *answer = value;
    given = true;
    answered.notify_all();
  }
  void Detach() {
    std::lock_guard<std::mutex> guard(lock);
    answer = nullptr;
  }
};

std::wstring LastComponent(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool EndsInSeparator(const std::wstring& path) { return !path.empty() && (path.back() == L'\\' || path.back() == L'/'); }

// The card's folder below the root, as the device writes it.
std::wstring CardFolder(const std::wstring& card) {
  return card.front() == L'\\' || card.front() == L'/' ? card : L"\\" + card;
}

// The file's path below the data folder, with its leading separator.
std::wstring BelowFolder(const std::wstring& file, const std::wstring& folder) {
  if (file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0) {
    const std::wstring rest = file.substr(folder.size());
    return EndsInSeparator(folder) ? L"\\" + rest : rest;
  }
  return L"\\" + LastComponent(file);
}

}  // namespace

int DownloadAttempts(const std::wstring& setting) {
  return std::atoi(Util::WideToUtf8(setting).c_str());
}

UpdateStrategy::UpdateStrategy(StrategyEnvironment environment, ManualUpdateFinishedCallback finished)
    : Strategy(std::move(environment)), finished_(std::move(finished)) {}

CoreEventHub* UpdateStrategy::Hub() const {
  return Environment().software ? Environment().software->GetEnvironment().hub : nullptr;
}

void UpdateStrategy::OnCancel() { Raise(UEv::StartCancelProcedureEvent{}); }

void UpdateStrategy::Abandon() {
  std::lock_guard<std::mutex> guard(questionLock_);
  abandoned_ = true;
  if (dismissQuestion_) dismissQuestion_();
}

void UpdateStrategy::RaiseStopManualUpdate(int code) {
  UEv::StopManualUpdateEvent event;
  event.code = code;
  Raise(event);
}

bool UpdateStrategy::AskUser(int code) {
  bool answer = false;
  auto helper = std::make_shared<ConfirmationHelper>();
  helper->answer = &answer;
  CoreEventHub* hub = Hub();
  if (hub != nullptr) {
    hub->Subscribe<UEv::ContinueManualUpdateEvent>(
        helper.get(), [helper](const UEv::ContinueManualUpdateEvent& e) { helper->OnContinueManualUpdate(e.answer); });
  }
  {
    std::lock_guard<std::mutex> guard(questionLock_);
    dismissQuestion_ = [helper] { helper->OnContinueManualUpdate(false); };
    if (abandoned_) dismissQuestion_();
  }
  RaiseStopManualUpdate(code);
  {
    std::unique_lock<std::mutex> guard(helper->lock);
    const auto timeout = Environment().answerTimeout;
    if (timeout == std::chrono::milliseconds::max())
      helper->answered.wait(guard, [&helper] { return helper->given; });
    else
      helper->answered.wait_for(guard, timeout, [&helper] { return helper->given; });
  }
  {
    std::lock_guard<std::mutex> guard(questionLock_);
    dismissQuestion_ = nullptr;
  }
  helper->Detach();
  if (hub != nullptr) hub->DisconnectAll(helper.get());
  return answer;
}

bool UpdateStrategy::GetRepositoryDirectory(const SpaceCheckResult& result, Util::FileSystem::Directory& repository) const {
  if (result.repoOnSdCard) {
    repository = App::GetCardYQDataDirectory();
  } else if (result.allOnNand) {
    repository = App::GetInternalYQDataDirectory();
  } else {
    repository = Util::FileSystem::Directory();
    return false;
  }
  repository.Append(L"UpdateService");
  return true;
}

bool UpdateStrategy::BackUpDataFiles() {
  const auto* software = Environment().software;
  const auto& env = software->GetEnvironment();
  const std::vector<std::wstring> files = GetDataFilesForBackup();
  Raise(UEv::StartBackUpYqDataEvent{});
  const std::wstring data = env.dataDirectory ? env.dataDirectory() : Util::GetDataDirectory();
  const std::wstring card = env.storageCardPath ? env.storageCardPath() : std::wstring();
  // Without a card folder there is nowhere to back up to (and nothing to remove).
  bool ok = !card.empty();
  if (ok) {
    const std::wstring folder = CardFolder(card);
    const std::wstring backup = folder + (EndsInSeparator(folder) ? L"" : L"\\") + LastComponent(data) + L"_backup";
    std::error_code error;
    Util::Log(L"Remove prev backup:remove path" + backup, true, 0);
    fs::remove_all(Util::ToHostPathUtf8(backup), error);
    for (const std::wstring& file : files) {
      const std::wstring destination = backup + BelowFolder(file, data);
      Util::Log(L"CopyFile:" + file + destination, true, 0);
      const fs::path source = Util::ToHostPathUtf8(file);
      const fs::path target = Util::ToHostPathUtf8(destination);
      error.clear();
      fs::create_directories(target.parent_path(), error);
      // A copy that failed or came out short makes the backup a failed one (question 301); the
      // remaining files are still copied.
      if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error) || error ||
          fs::file_size(source, error) != fs::file_size(target, error) || error)
        ok = false;
    }
  }
  Raise(UEv::FinishBackUpYqDataEvent{});
  return ok;
}

void UpdateStrategy::Execute() {
  WQKP4SoftwareManager* software = Environment().software;
  Raise(UEv::StartManualUpdateEvent{});
  bool goOn = true;
  if (Environment().surveyActive && Environment().surveyActive()) {
    RaiseStopManualUpdate(1);
    goOn = false;
  }
  SpaceCheckResult result;
  CheckSpace(result);
  if (goOn && !result.powerOk) {
    RaiseStopManualUpdate(6);
    goOn = false;
  }
  if (goOn && !result.repoOnSdCard && !result.allOnNand) {
    bool fits = false;
    if (!result.storageCardPresent && result.destinationFitsNand && AskUser(201)) {
      CheckSpace(result);
      fits = result.repoOnSdCard || result.allOnNand;
    }
    if (!fits) {
      RaiseStopManualUpdate(7);
      goOn = false;
    }
  }
  if (goOn) goOn = AskUser(2);
  if (goOn) {
    auto backUp = [this, &goOn]() {
      if (!BackUpDataFiles()) goOn = AskUser(301);
    };
    if (result.backupOnSdCard) {
      backUp();
    } else if (result.storageCardPresent) {
      goOn = AskUser(5);
    } else if (AskUser(202)) {
      CheckSpace(result);
      if (result.backupOnSdCard) {
        backUp();
      } else if (result.storageCardPresent) {
        goOn = AskUser(5);
      } else {
        goOn = AskUser(4);
      }
    } else {
      goOn = AskUser(302);
    }
  }
  Util::FileSystem::Directory repository;
  const bool ready = goOn && GetRepositoryDirectory(result, repository);
  if (ready) {
    Raise(UEv::StartCancelModeEvent{});
    if (!IsCancelled() && software->CountUpdatable(GetApplications()) > 0) {
      // The count takes the first look at the repository as an attempt: N allows N - 1 download
      // passes ("1" none, so only what the repository already holds is installed); "Infinity" (0)
      // goes on until every update is ready or the user cancels.
      const int attempts = DownloadAttempts(software->GetEnvironment().Text(kRetryDownloadSettingId));
      int counter = 0;
      while (!IsCancelled()) {
        if (attempts != 0 && ++counter >= attempts) break;
        if (AreUpdatesReady()) break;
        DownloadUpdates(repository);
        ReadApplications();
      }
    }
    Raise(UEv::FinishCancelModeEvent{});
  }
  bool quit = false;
  if (ready && !IsCancelled() && AreUpdatesReady()) quit = software->InstallUpdates(GetApplications()) != 0;
  CleanUpRepository();
  ReadApplications();
  ReportUpdateCount(Environment(), GetApplications());
  if (finished_) {
    WQKP4::SoftwareManager::ApplicationList list;
    for (const auto& entry : GetApplications()) list.push_back(boost::make_shared<App::Application>(entry.second));
    finished_(list);
  }
  if (quit && Environment().quit) Environment().quit();
  Raise(UEv::FinishManualUpdateEvent{});
}

}  // namespace ManualStrategy
}  // namespace UpdateSoftware
}  // namespace Modules
