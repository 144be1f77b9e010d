#include "Platform/CoreRegistry/YQcoreRegistry.h"

#include <atomic>
#include <sstream>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/GnssControllers.h"
#include "Core/Controllers/MainController.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Maps/MapCommandQueries.h"
#include "Core/Maps/ReceiverLogFiles.h"
#include "Core/Media/Screenshots.h"
#include "Commands/Screenshots/SaveImageCommand.h"
#include "Core/Modules/DomainModel.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "MapAccess/MapDataAccess.h"
#include "Quillet/Quillet.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingObjectModel.h"
#include "Survey/SurveyManager.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Guard/SafeCall.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Time/Clock.h"
#include "Utils/Timers/ITimerListener.h"
#include "Utils/Timers/TimerService.h"
#include "Utils/Text/TextConversion.h"

namespace {

std::atomic<YQcoreRegistry*> coreRegistry{nullptr};

constexpr int kTimerStopWaitMs = 10000;
constexpr int kPortLog = 2;

void LogStep(const char* text) { Util::Log(text, true, Util::LogDefault); }

// "<text>" now, and after the step the time prefix followed by the same text.
void LogClosing(const wchar_t* text) { Util::Log(Util::WideToUtf8(text), true, Util::LogDefault); }
void LogClosed(const wchar_t* text) {
  if (!Util::IsLoggingEnabled()) return;
  std::ostringstream line;
  Util::WriteLogTimePrefix(line);
  line << Util::WideToUtf8(text);
  Util::LogEndLine(line, true);
  Util::LogFlush(line, Util::LogDefault);
}

// The card's data folder the SQL map stores keep their card resources under: only with a card
// driver present and the card's folder there; the data folder is made when missing.
std::wstring StorageCardDataFolderForMaps() {
  if (!Util::IsStorageDevicePresent()) return std::wstring();
  const std::wstring card = GetStorageCardPath();
  if (card.empty() || !Util::DirectoryExists(card)) return std::wstring();
  return GetYQDataFolder();
}

template <class T>
void Replace(std::unique_ptr<T>& member, std::unique_ptr<T> made) {
  std::unique_ptr<T> old = std::move(member);
  member = std::move(made);
  old.reset();
}

}  // namespace

YQcoreRegistry* GetCoreRegistry() { return coreRegistry.load(); }

namespace {
// The hub lives exactly as long as its registry is published, so reading through the published
// registry answers null once it goes.
CoreEventHub* PublishedEventHub() {
  YQcoreRegistry* core = GetCoreRegistry();
  return core ? &core->GetEventHub() : nullptr;
}
}  // namespace

YQcoreRegistry::YQcoreRegistry() : YQcoreRegistry(Factories{}) {}

YQcoreRegistry::YQcoreRegistry(Factories factories)
    : factories_(std::move(factories)), eventHub_(std::make_unique<CoreEventHub>()) {
  coreRegistry.store(this);
  // The screens and models reach the hub through its own slot.
  InstallCoreEventHub(&PublishedEventHub);
}

YQcoreRegistry::~YQcoreRegistry() {
  // The map data access first; late users of the shutdown had it until now.
  ReleaseMapQueries();
  mapAccess_.reset();
  MapAccess::CloseMapDataAccess();
  // Threads first, so nothing runs into a module that goes.
  lazyTimer_.reset();
  timer_.reset();
  quickTasks_.reset();
  if (longTasks_) Core::SetLongTasksHandler(nullptr);
  longTasks_.reset();
  gnssControllers_.reset();
  mainController_.reset();
  surveyManager_.reset();
  if (deviceManager_) {
    deviceManager_->Close();
    deviceManager_.reset();
  }
  domainModel_.reset();
  if (settingsModel_) {
    Settings::CloseSettingsModel();
    settingsModel_ = false;
  }
  // Last: device threads may publish until the device manager has closed. The slot answers null
  // from here on, so a late publisher skips rather than reaching a hub that is gone.
  InstallCoreEventHub(nullptr);
  eventHub_.reset();
}

void YQcoreRegistry::InitializeModules(const Settings::SettingsTranslator& translator) {
  LogStep("Creating DomainModel");
  deviceKind_ = ::GetDeviceKind();
  if (factories_.deviceManager) Replace(deviceManager_, factories_.deviceManager());
  if (deviceManager_) deviceManager_->SetEventHub(eventHub_.get());

  Replace(quickTasks_, std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
  quickTasks_->hangListeners.Connect([](std::string name) { YQcoreRegistry::OnHangedCommand(std::move(name)); },
                                     static_cast<const void*>(this));
  Replace(timer_, std::make_unique<Util::TimerService>(Util::kCoreTimerName, Util::kCoreTimerToleranceMs));
  Replace(lazyTimer_, std::make_unique<Util::TimerService>(Util::kCoreLazyTimerName, Util::kCoreTimerToleranceMs));

  SetupSettingsModel(translator);

  Replace(domainModel_, std::make_unique<WQDom::DomainModel>(factories_.domainModel));

  InitMapDataAccess();

  InitConnectionMode(deviceKind_);

  LogStep("Creating WQKP4DeviceManager");
  if (deviceManager_) deviceManager_->Init();

  LogStep("Creating SurveyManager");
  if (factories_.beforeSurveyManager) factories_.beforeSurveyManager();
  Replace(surveyManager_, std::make_unique<SURVEY::SurveyManager>());

  LogStep("Creating Main Controller");
  Replace(mainController_, std::make_unique<MainController>());
  Replace(gnssControllers_, std::make_unique<GnssControllers>());

  LogStep("Creating Long Tasks Controller");
  Replace(longTasks_, std::make_unique<Util::CommandHandler>(Util::kLongTasksHandlerName, Util::kLongTasksLimit));
  // The modules that hand blocking work off the GUI thread find the queue here.
  Core::SetLongTasksHandler(longTasks_.get());
  // The screenshots' pictures are written by the application's save command on that queue.
  Core::SetSaveImageCommandMaker(&Commands::SaveImageCommand::Make);

  mainController_->Run(*gnssControllers_, dynamic_cast<Util::ITimerListener*>(&surveyManager_->GetAutoStarter()),
                       *timer_, *lazyTimer_);
}

void YQcoreRegistry::SetupSettingsModel(const Settings::SettingsTranslator& translator) {
  Settings::MapperRegistration mappers = factories_.registerSettingMappers;
  if (!mappers) mappers = [](Settings::Factory::ISettingMapperFactory*) {};
  Settings::SetupSettingsModel(quickTasks_.get(), translator, &Quillet_FillSettingObjectFactory, mappers);
  settingsModel_ = true;
}

void YQcoreRegistry::InitMapDataAccess() {
  MapAccess::MapDataAccessSettings settings = MapAccess::ReadMapDataAccessSettings();
  // A resource kept on the receiver is deleted there, through the receiver the device side
  // installs once it is up.
  settings.receiverFiles = [](const std::wstring& name) { return Core::RemoveReceiverLogFile(name); };
  if (settings.isOldUormUsed) settings.storageCardDataFolder = StorageCardDataFolderForMaps();
  mapAccess_ = MapAccess::InitMapDataAccess(settings);
  // Layer lists, the point's own coordinate and the map's photo folder are asked through these
  // queries, which run the map data access's commands; without them every such question fails.
  if (!Core::GetMapQueries()) {
    mapQueries_ = std::make_unique<Core::MapCommandQueries>();
    Core::SetMapQueries(mapQueries_.get());
  }
}

void YQcoreRegistry::ReleaseMapQueries() {
  if (mapQueries_ && Core::GetMapQueries() == mapQueries_.get()) Core::SetMapQueries(nullptr);
  mapQueries_.reset();
}

void YQcoreRegistry::PrepareForClosing() {
  if (!Settings::IsValueTextById("Stng/Survey/Actions/ActionType", L"Guidance")) SURVEY::StopAndEndSurvey();
  if (deviceManager_) deviceManager_->BlockReceiverStartWork();
  if (timer_) timer_->Stop(kTimerStopWaitMs);
  if (lazyTimer_) lazyTimer_->Stop(kTimerStopWaitMs);
  if (mainController_ && timer_ && lazyTimer_) mainController_->Stop(*timer_, *lazyTimer_);
  if (gnssControllers_ && timer_) gnssControllers_->Stop(*timer_);
  if (timer_ && surveyManager_) timer_->RemoveTimer(dynamic_cast<Util::ITimerListener*>(&surveyManager_->GetAutoStarter()));
  if (settingsModel_) Settings::CloseSettingObjectModel(Settings::GetSettingObjectModel());
  if (deviceManager_) deviceManager_->StopReceiverDataStreams();
}

void YQcoreRegistry::DisconnectGnssBoardWithoutNegotiation() {
  Util::Log(Util::WideToUtf8(L"YQcoreRegistry::DisconnectGnssBoardWithoutNegotiation"), true, Util::LogGnssReceiver);
  if (deviceManager_) deviceManager_->DisconnectReceiver(false);
}

void YQcoreRegistry::ChangeConnectionMode(int newMode) {
  if (timer_ && lazyTimer_) ChangeConnectionModeWithTimers(deviceKind_, newMode, *timer_, *lazyTimer_);
}

void YQcoreRegistry::CloseModules() {
  LogClosing(L"Short Tasks Controller closing");
  quickTasks_.reset();
  LogClosed(L"Short Tasks Controller closing");

  LogClosing(L"Long Tasks Controller closing");
  if (longTasks_) Core::SetLongTasksHandler(nullptr);
  longTasks_.reset();
  LogClosed(L"Long Tasks Controller closing");

  LogClosing(L"Timer closing");
  timer_.reset();
  lazyTimer_.reset();
  LogClosed(L"Timer closing");

  LogClosing(L"Main Controller closing");
  Util::ResetLogStopwatch(Util::LogDefault);
  mainController_.reset();
  gnssControllers_.reset();
  LogClosed(L"Main Controller closing");
  Util::ResetLogStopwatch(Util::LogDefault);

  LogClosing(L"Survey closing");
  surveyManager_.reset();
  LogClosed(L"Survey closing");

  LogClosing(L"Receiver closing");
  if (deviceManager_) deviceManager_->DisconnectReceiver(true);
  LogClosed(L"Receiver closing");

  LogClosing(L"Device Manager closing");
  if (deviceManager_) {
    deviceManager_->Close();
    deviceManager_.reset();
  }
  LogClosed(L"Device Manager closing");

  LogClosing(L"Domain Model closing");
  domainModel_.reset();

  LogClosing(L"Domain Model closing [Setting Model Registry]");
  if (settingsModel_) {
    Settings::CloseSettingsModel();
    settingsModel_ = false;
  }
  LogClosed(L"Domain Model closing");
}

void YQcoreRegistry::OnHangedCommand(std::string name) {
  if (!Util::IsLoggingEnabled()) return;
  Util::Log("Hanged command:", false, kPortLog);
  Util::Log(name, true, kPortLog);
}

void YQcoreRegistry::DeinitializeModules() {
  const bool ok = Util::SafeCall([this] { CloseModules(); });
  Util::Log(Util::WideToUtf8(ok ? L"YQcoreRegistry::DeinitializeModules successful"
                                : L"YQcoreRegistry::DeinitializeModules FAILED !!!"),
            true, Util::LogDefault);
}
