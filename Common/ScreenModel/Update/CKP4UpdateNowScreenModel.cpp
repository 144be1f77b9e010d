#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"

#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Modules/ModuleManagerSlot.h"
#include "Core/Modules/WQModuleManager.h"
#include "ScreenModel/Update/UpdateNowLog.h"
#include "Utils/Logging/Log.h"

#include <chrono>
#include <mutex>
#include <sstream>
#include <utility>

namespace {

using ModelLock = Util::TSynch<CSynchModuleEventListener>::ScopedLock;
using UpdateManagerEvent = CModuleEvent<kUpdateManagerModuleType,
                                        ServiceClient_traits<Modules::UpdateSoftware::WQKP4UpdateManager>::TE_EventCode>;

// Milliseconds since 1601-01-01 UTC, the file-time base.
std::uint64_t SystemMilliseconds() {
  constexpr std::uint64_t kFileTimeToUnixMs = 11644473600000ULL;
  const auto sinceUnix =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return static_cast<std::uint64_t>(sinceUnix.count()) + kFileTimeToUnixMs;
}

std::mutex& ProgramPowerLock() {
  static std::mutex lock;
  return lock;
}
std::function<bool()>& ProgramPower() {
  static std::function<bool()> source;
  return source;
}

UpdateNowModelSources ProgramSources() {
  return UpdateNowModelSources::FromModules(GetCoreEventHub(), GetModuleManager());
}

const wchar_t* ActionText(int moduleType, int action) {
  static const wchar_t* const kClient[] = {L"Get update info", L"Download update"};
  static const wchar_t* const kSoftware[] = {L"Installing SW", L"Reading versions"};
  static const wchar_t* const kManager[] = {L"Check for update", L"schedule update", L"manual update"};
  if (moduleType == 1 && action >= 1 && action <= 2) return kClient[action - 1];
  if (moduleType == 4 && action >= 1 && action <= 2) return kSoftware[action - 1];
  if (moduleType == 7 && action >= 1 && action <= 3) return kManager[action - 1];
  return L"unknown";
}

std::wstring ErrorText(const std::wstring& error) { return error; }
std::wstring ErrorText(const DriveLack& error) { return error.Text(); }

template <class State>
std::wstring StateText(const wchar_t* heading, const State& state) {
  std::wostringstream text;
  text << heading << L"\n";
  text << L"Action:" << ActionText(state.moduleType, state.action) << L"\n";
  text << L"ReturnCode:" << (state.IsFinished() ? L"Finish" : L"Progress") << L"\n";
  for (const auto& error : state.errors) text << L"Error:" << ErrorText(error) << L"\n";
  return text.str();
}

}  // namespace

UpdateNowModelSources UpdateNowModelSources::FromModules(CoreEventHub* hub, WQModuleManager* modules) {
  UpdateNowModelSources sources;
  sources.hub = hub;
  if (modules) {
    sources.updateManager = modules->GetUpdateManager();
    if (WQKP4SoftwareManager* software = modules->GetSoftwareManager()) {
      sources.spaceLacking = [software](const WQKP4::SoftwareManager::ApplicationMap& applications) {
        return software->GetNotEnoughSize(applications);
      };
      if (auto* repository = software->GetEnvironment().repository) {
        sources.storedApplication = [repository](const std::wstring& uuid) { return repository->GetApplication(uuid); };
      }
    }
  }
  sources.externalPower = [] {
    std::function<bool()> source;
    {
      std::lock_guard<std::mutex> guard(ProgramPowerLock());
      source = ProgramPower();
    }
    return source ? source() : true;
  };
  return sources;
}

void UpdateNowModelSources::SetProgramExternalPower(std::function<bool()> source) {
  std::lock_guard<std::mutex> guard(ProgramPowerLock());
  ProgramPower() = std::move(source);
}

std::wstring DriveLack::Text() const {
  return L"Drive definition:" + drive + L"\nlack size:" + std::to_wstring(lackSize) + L"\n";
}

// Lets the strategies' callbacks and the hub's slots reach the model only while it lives: the
// destructor closes it and waits for the one running. A signal may call a slot it has already
// picked after the slot was disconnected, and a strategy holds its callbacks until it ends.
class CKP4UpdateNowScreenModel::CallbackGate {
 public:
  explicit CallbackGate(CKP4UpdateNowScreenModel* model) : model_(model) {}
  template <class Action>
  void Run(Action&& action) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (model_) action(*model_);
  }
  void Close() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    model_ = nullptr;
  }

 private:
  std::recursive_mutex lock_;
  CKP4UpdateNowScreenModel* model_;
};

void CKP4UpdateNowScreenModel::TUpdateServiceClientState::Notify() {
  if (model) model->changedModule = moduleType;
}

void CKP4UpdateNowScreenModel::TSoftwareManagerState::Notify() {
  if (model) model->changedModule = moduleType;
}

void CKP4UpdateNowScreenModel::TUpdateSoftwareManagerState::Reset() {
  isInstallerNeeded = false;
  backUpState = 0;
  manualUpdateState = 0;
  isStopRequested = false;
  stopReason = 0;
  TModuleState::Reset();
}

void CKP4UpdateNowScreenModel::TUpdateSoftwareManagerState::Notify() {
  if (model) model->changedModule = moduleType;
}

CKP4UpdateNowScreenModel::CKP4UpdateNowScreenModel() : CKP4UpdateNowScreenModel(ProgramSources()) {}

CKP4UpdateNowScreenModel::CKP4UpdateNowScreenModel(UpdateNowModelSources sources)
    : sources_(std::move(sources)), gate_(std::make_shared<CallbackGate>(this)) {
  if (!sources_.moduleEvents) sources_.moduleEvents = sources_.updateManager;
  if (!sources_.clockMs) sources_.clockMs = &SystemMilliseconds;
  if (sources_.moduleEvents) sources_.moduleEvents->Subscribe(this);
  try {
    BindAll();
  } catch (...) {
    gate_->Close();
    if (sources_.moduleEvents) sources_.moduleEvents->Unsubscribe(this);
    if (sources_.hub) sources_.hub->DisconnectAll(this);
    throw;
  }
  // The update manager's state keeps no back-pointer: the screens follow the other two states'
  // changes only, and `changedModule` stays 0, 1 or 4 as they expect.
  updateServiceClientState.model = this;
  softwareManagerState.model = this;
  downloadPercent = 0;
}

CKP4UpdateNowScreenModel::~CKP4UpdateNowScreenModel() {
  gate_->Close();
  if (sources_.moduleEvents) sources_.moduleEvents->Unsubscribe(this);
  ModelLock lock(*this);
  if (sources_.hub) sources_.hub->DisconnectAll(this);
}

template <class Event, class Payload>
void CKP4UpdateNowScreenModel::Bind(void (CKP4UpdateNowScreenModel::*handler)(const Payload&)) {
  std::weak_ptr<CallbackGate> gate = gate_;
  sources_.hub->Subscribe<Event>(this, [gate, handler](const Event& event) {
    if (auto open = gate.lock()) {
      open->Run([&](CKP4UpdateNowScreenModel& model) {
        ModelLock lock(model);
        (model.*handler)(event);
        model.isRead = false;
      });
    }
  });
}

template <class Event>
void CKP4UpdateNowScreenModel::Bind(void (CKP4UpdateNowScreenModel::*handler)()) {
  std::weak_ptr<CallbackGate> gate = gate_;
  sources_.hub->Subscribe<Event>(this, [gate, handler](const Event&) {
    if (auto open = gate.lock()) {
      open->Run([&](CKP4UpdateNowScreenModel& model) {
        ModelLock lock(model);
        (model.*handler)();
        model.isRead = false;
      });
    }
  });
}

void CKP4UpdateNowScreenModel::BindAll() {
  if (!sources_.hub) return;
  namespace UM = WQKP4::UpdateManager::Events;
  namespace SM = WQKP4::SoftwareManager::Events;
  namespace RC = WQKP4::SoftwareRepositoryClient::Events;
  using M = CKP4UpdateNowScreenModel;
  Bind<UM::StartCheckForUpdateEvent>(&M::OnUpdateManager_StartCheckForUpdateEvent);
  Bind<UM::FinishCheckForUpdateEvent>(&M::OnUpdateManager_FinishCheckForUpdateEvent);
  Bind<UM::StartResetEvent>(&M::OnUpdateManager_StartResetEvent);
  Bind<UM::FinishResetEvent>(&M::OnUpdateManager_FinishResetEvent);
  Bind<UM::StartManualUpdateEvent>(&M::OnUpdateManager_StartManualUpdateEvent);
  Bind<UM::FinishManualUpdateEvent>(&M::OnUpdateManager_FinishManualUpdateEvent);
  Bind<UM::StopManualUpdateEvent>(&M::OnUpdateManager_StopManualUpdateEvent);
  Bind<UM::StartCancelModeEvent>(&M::OnUpdateManager_StartCancelModeEvent);
  Bind<UM::StartCancelProcedureEvent>(&M::OnUpdateManager_StartCancelProcedureEvent);
  Bind<UM::FinishCancelModeEvent>(&M::OnUpdateManager_FinishCancelModeEvent);
  Bind<UM::StartBackUpYqDataEvent>(&M::OnUpdateManager_StartBackUpYqDataEvent);
  Bind<UM::FinishBackUpYqDataEvent>(&M::OnUpdateManager_FinishBackUpYqDataEvent);
  Bind<SM::StartInstallAllEvent>(&M::OnSoftwareManager_StartInstallAllEvent);
  Bind<SM::FinishInstallAllEvent>(&M::OnSoftwareManager_FinishInstallAllEvent);
  Bind<SM::ErrorInstallYQApplicationEvent>(&M::OnSoftwareManager_ErrorInstallYQApplicationEvent);
  Bind<SM::StartApplicationInstallEvent>(&M::OnSoftwareManager_StartApplicationInstallEvent);
  Bind<SM::FinishApplicationInstallEvent>(&M::OnSoftwareManager_FinishApplicationInstallEvent);
  Bind<SM::StartReadingCurrentVersionEvent>(&M::OnSoftwareManager_StartReadingCurrentVersionEvent);
  Bind<SM::FinishReadingCurrentVersionEvent>(&M::OnSoftwareManager_FinishReadingCurrentVersionEvent);
  Bind<SM::InstallerNeededEvent>(&M::OnSoftwareManager_InstallerNeededEvent);
  Bind<RC::ProgressDownloadUpdateEvent>(&M::OnSoftwareRepositoryClient_ProgressDownloadUpdateEvent);
  Bind<RC::ErrorDownloadUpdateEvent>(&M::OnSoftwareRepositoryClient_ErrorDownloadUpdateEvent);
  Bind<RC::StartDownloadUpdateEvent>(&M::OnSoftwareRepositoryClient_StartDownloadUpdateEvent);
  Bind<RC::FinishDownloadUpdateEvent>(&M::OnSoftwareRepositoryClient_FinishDownloadUpdateEvent);
  Bind<RC::StartApplicationDownloadUpdateEvent>(&M::OnSoftwareRepositoryClient_StartApplicationDownloadUpdateEvent);
  Bind<RC::FinishApplicationDownloadUpdateEvent>(&M::OnSoftwareRepositoryClient_FinishApplicationDownloadUpdateEvent);
}

void CKP4UpdateNowScreenModel::CheckSpace() {
  if (sources_.spaceLacking) {
    const WQKP4::SoftwareManager::SizeRecord lacking = sources_.spaceLacking(applications);
    isEnoughSpace = lacking.DestinationSize == 0 && lacking.RepoSize == 0;
  }
  isRead = false;
}

void CKP4UpdateNowScreenModel::CheckExternalPower() {
  isExternalPower = sources_.externalPower ? sources_.externalPower() : true;
  isRead = false;
}

std::function<void(const CKP4UpdateNowScreenModel::ApplicationList&)> CKP4UpdateNowScreenModel::ApplicationsCallback()
    const {
  std::weak_ptr<CallbackGate> gate = gate_;
  return [gate](const ApplicationList& list) {
    if (auto open = gate.lock()) open->Run([&](CKP4UpdateNowScreenModel& model) { model.OnApplicationsReceived(list); });
  };
}

int CKP4UpdateNowScreenModel::StartCheckForUpdate() {
  if (!sources_.updateManager) return 1;
  std::weak_ptr<CallbackGate> gate = gate_;
  auto through = [gate](auto action) {
    if (auto open = gate.lock()) open->Run(action);
  };
  Modules::UpdateSoftware::UpdateInfoHandlers callbacks;
  callbacks.OnRequestStarted = [through] {
    through([](CKP4UpdateNowScreenModel& model) { model.OnSoftwareRepositoryClient_StartRetrievingUpdateInfoEvent(); });
  };
  callbacks.OnErrors = [through](const std::vector<std::string>& errors) {
    through([&errors](CKP4UpdateNowScreenModel& model) {
      model.OnSoftwareRepositoryClient_EvErrorRetrievingUpdateInfoEvent(errors);
    });
  };
  callbacks.OnRequestFinished = [through] {
    through([](CKP4UpdateNowScreenModel& model) { model.OnSoftwareRepositoryClient_FinishRetrievingUpdateInfoEvent(); });
  };
  return sources_.updateManager->CheckForUpdate(callbacks, ApplicationsCallback());
}

int CKP4UpdateNowScreenModel::StartReset() {
  if (!sources_.updateManager) return 1;
  return sources_.updateManager->Reset(ApplicationsCallback());
}

int CKP4UpdateNowScreenModel::StartManualUpdate() {
  if (!sources_.updateManager) return 1;
  // No model lock: the GUI thread must not wait for an event handler. The manager copies the
  // collection only once it has taken the request, and only a running request's handlers write
  // it; the manager lets a request go after its last handler.
  return sources_.updateManager->StartManualUpdate(applications, ApplicationsCallback());
}

void CKP4UpdateNowScreenModel::doOnModuleEvent(const IModuleEvent& event) {
  const int moduleType = event.GetModuleType();
  if (moduleType == kUpdateManagerModuleType) {
    const auto* coded = dynamic_cast<const UpdateManagerEvent*>(&event);
    if (!coded) {
      YQ_UPDATE_NOW_TRACE("doOnModuleEvent");
      if (Util::IsLoggingEnabled())
        Util::Log("Error: Event has ModuleType of WQKP4SoftwareManager but it's wrong!", true, Util::LogDefault);
      return;
    }
    if (coded->GetEventCode() == ServiceClient_traits<Modules::UpdateSoftware::WQKP4UpdateManager>::NotEnoughSpace) {
      ProcessModule_DynamicCast(event);
    } else if (Util::IsLoggingEnabled()) {
      Util::Log("Warning: Unknown Modules::UpdateSoftware::WQKP4UpdateManager-Event was received", true,
                Util::LogDefault);
      YQ_UPDATE_NOW_TRACE("doOnModuleEvent", L"EventCode[" + std::to_wstring(coded->GetEventCode()) + L"]");
    }
  } else {
    YQ_UPDATE_NOW_TRACE("doOnModuleEvent");
    if (Util::IsLoggingEnabled()) {
      Util::Log("Warning: Event of unknown module was received", true, Util::LogDefault);
      YQ_UPDATE_NOW_TRACE("doOnModuleEvent", L"ModuleType = [" + std::to_wstring(moduleType) + L"]");
    }
  }
  isRead = false;
  LogState();
}

void CKP4UpdateNowScreenModel::ProcessModule_DynamicCast(const IModuleEvent& event) {
  const auto* space = dynamic_cast<const Modules::UpdateSoftware::WQKP4UpdateManager::EvNotEnoughSpace*>(&event);
  if (!space) {
    if (Util::IsLoggingEnabled())
      Util::Log(L"Warning" + UpdateNowLog::Location("CKP4UpdateNowScreenModel::ProcessModule_DynamicCast", __FILE__,
                                                    __LINE__) +
                    L"ptr is NULL",
                true, Util::LogDefault);
    return;
  }
  ProcessModuleEvent(*space);
}

void CKP4UpdateNowScreenModel::ProcessModuleEvent(const Modules::UpdateSoftware::WQKP4UpdateManager::EvNotEnoughSpace& event) {
  YQ_UPDATE_NOW_TRACE("ProcessModuleEvent");
  DriveLack lack;
  lack.drive = event.text;
  lack.lackSize = static_cast<std::int64_t>(event.bytes);
  updateSoftwareManagerState.AddError(lack);
}

std::vector<std::wstring> CKP4UpdateNowScreenModel::StateRecords() const {
  return {StateText(L"UpdateServiceClient", updateServiceClientState),
          StateText(L"SoftwareManager", softwareManagerState),
          StateText(L"UpdateSoftwareManager", updateSoftwareManagerState)};
}

void CKP4UpdateNowScreenModel::LogState() {
  if (!Util::IsLoggingEnabled()) return;
  for (const std::wstring& record : StateRecords()) Util::Log(record, true, Util::LogDefault);
}
