#pragma once
// The one model behind the software-update screens. It mirrors what the three update modules
// are doing (the update service client retrieving update information and downloading, the
// software manager reading versions and installing, the update manager checking, updating,
// resetting, cancelling and backing up), the download progress and rate, the applications the
// update offers, the results of the space and power checks, and which state changed last.
//
// Every member is guarded by the model's lock. The modules' worker threads change the model
// through typed events of the core hub and the update manager's module events, each handled
// under that lock and ending with `isRead` cleared; the screens poll on the GUI thread, taking the
// lock only by trying. Lock order: the emitter's listener-set lock, then the model's lock, then
// whatever the space check and the repository take; nothing called under the model's lock calls
// back into it.

#include "ScreenModel/Modules/CSynchModuleScreenModel.h"
#include "ScreenModel/Update/RateCalculator.h"
#include "ScreenModel/Update/UpdateModuleState.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"
#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"
#include "SoftwareUpdate/Service/SoftwareRepositoryClientEvents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CoreEventHub;
class ModuleEventEmitter;
class WQModuleManager;

// What the model works over. The default constructor takes them from the running program.
struct UpdateNowModelSources {
  CoreEventHub* hub = nullptr;
  Modules::UpdateSoftware::WQKP4UpdateManager* updateManager = nullptr;
  // The module events' emitter; the update manager's when unset.
  ModuleEventEmitter* moduleEvents = nullptr;
  // The software manager's space check: what is lacking to install the applications.
  std::function<WQKP4::SoftwareManager::SizeRecord(const WQKP4::SoftwareManager::ApplicationMap&)> spaceLacking;
  // The repository's stored record of an application id (null when it holds none).
  std::function<boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::Application>(const std::wstring& uuid)>
      storedApplication;
  // Whether the device runs on external power.
  std::function<bool()> externalPower;
  // The system time in milliseconds (file-time based: since 1601, UTC).
  std::function<std::uint64_t()> clockMs;

  // The update manager and the software manager of the module manager (either may be null),
  // and the program's power answer.
  static UpdateNowModelSources FromModules(CoreEventHub* hub, WQModuleManager* modules);
  // The program's answer whether the device runs on external power, installed at start-up (the
  // device manager is no dependency of the screen models). Unset: a machine without a battery,
  // which counts as powered.
  static void SetProgramExternalPower(std::function<bool()> source);
};

class CKP4UpdateNowScreenModel : public SCREEN_MODEL::CSynchModuleScreenModel {
 public:
  using Application = WQDom::DomainModelNS::ApplicationNS::Application;
  using ApplicationMap = WQKP4::SoftwareManager::ApplicationMap;
  using ApplicationList = WQKP4::SoftwareManager::ApplicationList;
  using RateCalculator = ::RateCalculator;

  class TUpdateServiceClientState : public TModuleState<UpdateServiceClient> {
   public:
    void Notify() override;
    std::wstring applicationUuid;
    CKP4UpdateNowScreenModel* model = nullptr;
  };
  class TSoftwareManagerState : public TModuleState<WQKP4SoftwareManager> {
   public:
    void Notify() override;
    std::wstring installingApplication;
    std::string readingApplication;
    CKP4UpdateNowScreenModel* model = nullptr;
  };
  class TUpdateSoftwareManagerState : public TModuleState<Modules::UpdateSoftware::WQKP4UpdateManager> {
   public:
    void Reset() override;
    void Notify() override;
    CKP4UpdateNowScreenModel* model = nullptr;
    bool isInstallerNeeded = false;
    int backUpState = 0;
    int manualUpdateState = 0;
    bool isStopRequested = false;
    int stopReason = 0;
  };

  static constexpr std::uint64_t kRateWindowMs = 100;
  static constexpr std::uint32_t kRateMinSamples = 10;
  static constexpr std::uint32_t kRateMaxSamples = 100;
  static constexpr int kMaxDownloadPercent = 99;

  // Over the running program's hub, module manager and device manager.
  CKP4UpdateNowScreenModel();
  explicit CKP4UpdateNowScreenModel(UpdateNowModelSources sources);
  // Leaves the module events and the hub; a strategy still running calls none of the model's
  // callbacks after it.
  ~CKP4UpdateNowScreenModel() override;
  CKP4UpdateNowScreenModel(const CKP4UpdateNowScreenModel&) = delete;
  CKP4UpdateNowScreenModel& operator=(const CKP4UpdateNowScreenModel&) = delete;

  // The caller holds the model's lock.
  void CheckSpace();
  void CheckExternalPower();
  // The three states' records ("UpdateServiceClient", "SoftwareManager", "UpdateSoftwareManager"),
  // each a few lines; LogState writes them to the log.
  std::vector<std::wstring> StateRecords() const;
  void LogState();

  // Called without the model's lock; 0 started, 1 refused (also without an update manager).
  int StartCheckForUpdate();
  int StartReset();
  int StartManualUpdate();
  // The names the update screens call (the same three requests): the check's answer is dropped,
  // the other two answer 0 started, 1 refused. CancelUpdate asks the update manager to cancel its
  // running request; it changes no field and takes no lock.
  void CheckForUpdates();
  int UpdateNow();
  int Reset();
  void CancelUpdate();
  // Whether the update manager still serves a request (its events may still change the model);
  // false without one. Takes no lock of the model.
  bool IsRequestRunning() const;

  void doOnModuleEvent(const IModuleEvent& event) override;

  // Software manager.
  void OnSoftwareManager_StartInstallAllEvent();
  void OnSoftwareManager_FinishInstallAllEvent(const WQKP4::SoftwareManager::Events::Structs::FinishInstallAll&);
  void OnSoftwareManager_ErrorInstallYQApplicationEvent(
      const WQKP4::SoftwareManager::Events::Structs::ErrorInstallYQApplication& payload);
  void OnSoftwareManager_StartApplicationInstallEvent(
      const WQKP4::SoftwareManager::Events::Structs::StartApplicationInstall& payload);
  void OnSoftwareManager_FinishApplicationInstallEvent();
  void OnSoftwareManager_StartReadingCurrentVersionEvent(
      const WQKP4::SoftwareManager::Events::Structs::StartReadingCurrentVersion& payload);
  void OnSoftwareManager_FinishReadingCurrentVersionEvent();
  void OnSoftwareManager_InstallerNeededEvent();

  // Update service client.
  void OnSoftwareRepositoryClient_ProgressDownloadUpdateEvent(
      const WQKP4::SoftwareRepositoryClient::Events::Structs::ProgressDownloadUpdate& payload);
  void OnSoftwareRepositoryClient_ErrorDownloadUpdateEvent(
      const WQKP4::SoftwareRepositoryClient::Events::Structs::ErrorDownloadUpdate& payload);
  void OnSoftwareRepositoryClient_StartDownloadUpdateEvent();
  void OnSoftwareRepositoryClient_FinishDownloadUpdateEvent();
  void OnSoftwareRepositoryClient_StartApplicationDownloadUpdateEvent(
      const WQKP4::SoftwareRepositoryClient::Events::Structs::ApplicationUuid& payload);
  void OnSoftwareRepositoryClient_FinishApplicationDownloadUpdateEvent();
  // The strategies' callbacks; each takes the model's lock itself.
  void OnSoftwareRepositoryClient_StartRetrievingUpdateInfoEvent();
  void OnSoftwareRepositoryClient_EvErrorRetrievingUpdateInfoEvent(const std::vector<std::string>& errors);
  void OnSoftwareRepositoryClient_FinishRetrievingUpdateInfoEvent();
  void OnApplicationsReceived(const ApplicationList& applications);

  // Update manager.
  void OnUpdateManager_StartCheckForUpdateEvent();
  void OnUpdateManager_FinishCheckForUpdateEvent();
  void OnUpdateManager_StartResetEvent();
  void OnUpdateManager_FinishResetEvent();
  void OnUpdateManager_StartManualUpdateEvent();
  void OnUpdateManager_FinishManualUpdateEvent();
  void OnUpdateManager_StopManualUpdateEvent(const WQKP4::UpdateManager::Events::Structs::StopManualUpdate& payload);
  void OnUpdateManager_StartCancelModeEvent();
  void OnUpdateManager_StartCancelProcedureEvent();
  void OnUpdateManager_FinishCancelModeEvent();
  void OnUpdateManager_StartBackUpYqDataEvent();
  void OnUpdateManager_FinishBackUpYqDataEvent();

  bool isRead = false;
  // 0 no list yet, 1 a list arrived, 2 a screen took it.
  int applicationsState = 0;
  TUpdateServiceClientState updateServiceClientState;
  int downloadPercent = 0;
  RateCalculator rateCalculator{kRateWindowMs, kRateMinSamples, kRateMaxSamples};
  TSoftwareManagerState softwareManagerState;
  TUpdateSoftwareManagerState updateSoftwareManagerState;
  bool isEnoughSpace = true;
  bool isExternalPower = true;
  ApplicationMap applications;
  int changedModule = 0;

 private:
  class CallbackGate;
  template <class Event, class Payload>
  void Bind(void (CKP4UpdateNowScreenModel::*handler)(const Payload&));
  template <class Event>
  void Bind(void (CKP4UpdateNowScreenModel::*handler)());
  void BindAll();
  std::function<void(const ApplicationList&)> ApplicationsCallback() const;
  void ProcessModule_DynamicCast(const IModuleEvent& event);
  void ProcessModuleEvent(const Modules::UpdateSoftware::WQKP4UpdateManager::EvNotEnoughSpace& event);

  UpdateNowModelSources sources_;
  std::shared_ptr<CallbackGate> gate_;
};
