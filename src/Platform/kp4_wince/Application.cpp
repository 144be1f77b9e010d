#include "Platform/kp4_wince/Application.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <google/protobuf/stubs/common.h>

#include "Commands/CommandWithHandler.h"
#include "Controls/Behaviours/DoubleClickSettingFollower.h"
#include "CoordinateSystemDB/CSDataBase.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/SharedMemoryBoardParameters.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MyGUI/CMyGUI.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/kp4_wince/DeviceServices.h"
#include "Platform/kp4_wince/LanguageSettingFollower.h"
#include "Platform/kp4_wince/ProgramSeams.h"
#include "Platform/kp4_wince/ProgramStartSteps.h"
#include "Platform/kp4_wince/ProgramSurveyScreens.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Options/SettingsModelOptionsModel.h"
#include "ScreenModel/SurveyLinks/SurveyScreenLinks.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Styles/Styles.h"
#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Guard/SafeCall.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Text/TextConversion.h"

namespace {

Application* theApplication = nullptr;
constexpr int kLogCategoryCount = 24;
constexpr const char* kTraceFileFromStart = "YQ_TRACE_FILE";

void EnableAllLogCategories(bool enable) {
  for (int category = 0; category < kLogCategoryCount; ++category)
    Util::Logger::Instance().EnableCategory(category, enable);
}

void Step(const char* text) { Util::Log(text); }
void StepWithTime(const wchar_t* text) { Util::LogWithTime(Util::WideToUtf8(text), Util::LogDefault); }

void OnStyleLoaded(StylesGen::IStyle*) {
  const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
  if (devices.isTestMode && devices.isTestMode() && devices.beep) devices.beep();
}


std::unique_ptr<KP4AppRegistry::Factories>& ProgramFactoriesSlot() {
  static std::unique_ptr<KP4AppRegistry::Factories> factories;
  return factories;
}

KP4AppRegistry::Factories RegistryFactories() {
  const auto& factories = ProgramFactoriesSlot();
  return factories ? *factories : KP4AppRegistry::DefaultFactories();
}

std::function<void()>& StartedHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

namespace AppStartup {
void SetProgramFactories(const KP4AppRegistry::Factories& factories) {
  ProgramFactoriesSlot() = std::make_unique<KP4AppRegistry::Factories>(factories);
}
void ClearProgramFactories() { ProgramFactoriesSlot().reset(); }
void SetStartedHook(std::function<void()> hook) { StartedHook() = std::move(hook); }
}  // namespace AppStartup

Application* GetApplication() { return theApplication; }

Application::Application() : registry_(std::make_unique<KP4AppRegistry>(RegistryFactories())) {
  theApplication = this;
  SetAppRegistry(registry_.get());
}

Application::~Application() {
  if (registry_) {
    // No shutdown ran (a start-up that failed or threw): what exists is closed in its order, so
    // every thread is joined before the process ends.
    EnableAllLogCategories(true);
    try {
      doubleClick_.reset();
      language_.reset();
      SCREEN_MODEL::RemoveSurveyScreenLinks();
      registry_->CloseModules();
    } catch (const std::exception& error) {
      Util::ReportException(error.what());  // the report adds "Exception: "
    } catch (...) {
      Util::ReportException("Unknown exception");
    }
    registry_.reset();
  }
  SetAppRegistry(nullptr);
  if (theApplication == this) theApplication = nullptr;
}

void Application::SetWaitClock(Clock clock, Pause pause) {
  clock_ = std::move(clock);
  pause_ = std::move(pause);
}

bool Application::Init(IApplicationStrategy* strategy, const std::wstring&) {
  strategy_ = strategy;
  EnableAllLogCategories(true);
  std::wstring version, secondName, productName;
  strategy_->GetVersionText(version);
  strategy_->GetSecondProductName(secondName);
  strategy_->GetProductName(productName);
  Util::InitProgramPaths(productName, secondName, version);
  SetupTraceFile();
  if (!strategy_->Initialize()) {
    // The window and the kit are made only after this step, and the host has no box of its own:
    // the text the device shows in its box goes to standard error.
    std::fprintf(stderr, "Error: Critical error have been occurred and application is terminating\n");
    return false;
  }
  strategy_->GetScreenRect(rect_);
  const bool started = Start();
  Settings::SetValueTextById("Stng/Common/System/Version", Util::GetProgramVersion(), 2);
  if (!Settings::GetValueBoolById("Stng/Common/System/Debug")) EnableAllLogCategories(false);
  return started;
}

bool Application::Start() {
  // The GUI thread is the main thread of every dump ("Main(<id>)"); the dumps carry no title.
  ThreadStatistics::Instance().RegisterMainThread();
  ThreadStatistics::Instance().SetTitle("");
  Step("Init Sound Ids");
  InitSoundIds();
  // The core registry asks the device kind first: the GNSS board's answer over its shared memory
  // decides it before the marker files and the program's name.
  Core::InstallSharedMemoryDeviceKindProbes();
  Step("KP4AppRegistry::InitializeModules");
  registry_->InitializeModules(strategy_);
  // The survey asks the screen models (fixed base, action screen, stake target) through these.
  if (ModelStorage* models = registry_->GetModelStorage()) SCREEN_MODEL::InstallSurveyScreenLinks(*models);
  AppStartup::InstallProgramSeams();
  Step("UpdateTimeFromPowerBoard()");
  strategy_->OnUpdateSystemTime();
  SetupDebugPort();
  Step("setup settings model");
  SetupSettingsModel();
  AppStartup::ApplyAudioDeviceSetting(WQKP4DeviceManager::GetInstance());
  // The provider the language setting names, through the options model's targets installed above.
  SCREEN_MODEL::SettingsModelOptionsModel::ApplyStringResourceProvider();

  Step("ThemeLoader::LoadThemes");
  std::wstring stylesPath;
  strategy_->GetStylesPath(stylesPath);
  std::unique_ptr<Styles::IThemeLoader, void (*)(Styles::IThemeLoader*)> loader(
      CreateThemeLoader(registry_->GetStylePool(), stylesPath.c_str(), &OnStyleLoaded),
      [](Styles::IThemeLoader* made) {
        if (made) made->Release();
      });
  if (!loader || !loader->LoadThemes()) return false;
  loader.reset();
  // Loading leaves the light theme current; the user's stored choice of dark backgrounds must
  // hold from the first screen on, not only after the Display/Audio screen changes it.
  if (Styles::IStylePool* pool = registry_->GetStylePool())
    pool->SetTheme(Settings::GetValueBoolById("Stng/Common/DisplayAudio/DarkBackgrounds") ? 0 : 1);

  // The mode follows its setting for the whole session: a settings file recalled, a group
  // switched or a reset changes it as the Display/Audio pop-up does.
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) {
    doubleClick_ = std::make_unique<DoubleClickSettingFollower>(
        *observers, [](const std::string& id) { return Settings::GetValueBoolById(id); });
    // The start-up's own language is handed over by the GUI root (ApplyLanguage); every later
    // change, wherever it is made, reaches the texts on the GUI thread.
    language_ = std::make_unique<LanguageSettingFollower>(*observers, [](std::function<void()> call) {
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler(std::move(call))));
    });
  }
  Step("SetMaximumBrightness()");
  SetMaximumBrightness();
  Step("UpdateAudioVolume");
  UpdateAudioVolume();

  CoordinateSystemsManager* coordinateSystems = registry_->GetCoordinateSystemsManager();
  Step("LoadFavorites()");
  if (coordinateSystems) coordinateSystems->LoadFavorites();
  Step("LoadMapDatabase()");
  LoadMapDatabase();
  // The survey's layer (the stored choice) and the action of the survey type, stake targets included.
  AppStartup::StartProgramSurvey(registry_->GetModelStorage());
  Step("AddUnknownCS()");
  if (coordinateSystems) {
    coordinateSystems->AddUnknownCS(false);
    CoordinateSystemCommunication::CSDataBase::SetPath(coordinateSystems->GetDatabasePath().c_str());
  }
  if (auto* map = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::MapModel>()) AppStartup::MarkCurrentCoordinateWgs84(*map);
  // Pictures taken by themselves need the camera's stream from the first survey on.
  const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
  if (devices.isCameraInUse && devices.isCameraInUse() && devices.startCamera) devices.startCamera();
  if (const std::function<void()>& started = StartedHook()) started();
  Step("Starting application...");
  return true;
}

void Application::SetupTraceFile() {
  Util::Logger& logger = Util::Logger::Instance();
  // On a fresh device root the data folder's parents do not exist yet either.
  const std::wstring folder = Util::GetDataDirectory();
  if (!Util::DirectoryExists(folder)) Util::CreateDirectoryRecursive(folder.c_str());
  logger.SetFileName(Util::WideToUtf8(folder + L"/YQ_TRACE.txt"));
  // The file is written once its output is switched on at run time (the Log Manager's "Output To
  // File"); a developer's or a test's run asks for it from the start.
  const char* fromStart = std::getenv(kTraceFileFromStart);
  if (fromStart && std::string(fromStart) == "1") logger.SetOutput(true, Util::LogOutput::File);
}

void Application::SetupDebugPort() {
  if (IsRodellYQ()) return;
  Util::Logger& logger = Util::Logger::Instance();
  logger.SetPortSink(nullptr);
  // A port that does not open leaves the log without port output, unreported.
  auto port = std::make_shared<BasicPort>();
  port->Open(Settings::GetValueTextById("Stng/Common/DebugLogging/PortAddress"));
  if (port->IsOpen()) logger.SetPortSink(port);
}

void Application::SetupSettingsModel() {
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  if (!model) return;
  model->SetSaveTemporary(Settings::GetValueBoolById("Stng/Common/SettingsModel/SaveTemporarySetting"));
  model->SetSaveCustom(Settings::GetValueBoolById("Stng/Common/SettingsModel/SaveCustomSetting"));
}

void Application::AttachGui(CMyGUI* root) {
  gui_ = root;
  // The map's database events are applied only while a GUI runs to apply them on; the root is
  // detached before it is destroyed.
  if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) devices->GetSystemState().guiActive = root != nullptr;
  if (!root) return;
  if (Settings::IMapperModel* mappers = Settings::GetMapperModel()) mappers->ExecuteMappers(16);
  root->SetInvalidatedAreasFlag(showInvalidatedAreas_.load() ? 1 : 0);
}

void Application::SetShowInvalidatedAreas(bool show) {
  if (gui_) gui_->SetInvalidatedAreasFlag(show ? 1 : 0);
  showInvalidatedAreas_ = show;
}

bool Application::RunGuiLoop(CMyGUI* root) {
  // The report adds its own "Exception: " before the text.
  bool result = false;
  if (Util::SafeCall([&] { result = root->KP4Run(); })) return result;
  loopFailed_ = true;
  return false;
}

void Application::Beep() {
  const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
  if (devices.beep) devices.beep();
}

void Application::ApplyLanguage() {
  GetStringResourceProvider()->SetLanguage(Settings::GetValueTextById("Stng/Common/Language/Language").c_str());
}

bool Application::SetMaximumBrightness() {
  Settings::SetValue<int>("Stng/Common/DisplayAudio/Brightness", 100, 2);
  const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
  if (devices.setBrightness) devices.setBrightness(100);
  return true;
}

void Application::UpdateAudioVolume() {
  const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
  if (devices.setVolume) devices.setVolume(Settings::GetValueIntById("Stng/Common/DisplayAudio/AudioVolume"));
}

bool Application::LoadMapDatabase() {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  const bool result = MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->InitMapOnStart());
  bool connected = false;
  if (!MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->CheckConnection_CurMap(&connected)) || !connected)
    return result;
  boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
  if (MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map)) && map) {
    Settings::SetValueTextById("Stng/Maps/DbName", map->Name.GetValue(), 2);
    if (CoordinateSystemsManager* coordinateSystems = registry_->GetCoordinateSystemsManager())
      _MapAnticorruptionLayer_::SyncCurMapCoordSystems(*coordinateSystems);
  }
  return result;
}

bool Application::IsTurnOffRequested() const { return turnOffRequested_ || Core::IsTurnOffRequested(); }

bool Application::IsRestartRequested() const { return restartRequested_ || Core::IsRestartRequested(); }

void Application::OnExit() {
  EnableAllLogCategories(true);
  if (IsTurnOffRequested()) {
    Step("DoTurnOff");
    TurnOff();
  } else if (IsRestartRequested()) {
    Step("OnRestart");
    Restart();
  } else {
    const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
    if (devices.isCameraInUse && devices.isCameraInUse() && devices.stopCamera) devices.stopCamera();
    Shutdown();
  }
}

bool Application::WaitUntilOff(int device, int limitMs) {
  const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
  Clock clock = clock_ ? clock_ : [] {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count());
  };
  Pause pause = pause_ ? pause_ : [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  const long long start = clock();
  for (;;) {
    bool on = true;
    if (devices.getPowerState && devices.getPowerState(device, on) && !on) return true;
    if (clock() - start >= limitMs) return false;
    pause(100);
  }
}

void Application::TurnOff() {
  const AppStartup::DeviceServices& devices = AppStartup::GetDeviceServices();
  Step("m_AppRegistry->PrepareForClosing");
  if (registry_) registry_->PrepareForClosing();
  Step("turn off communication board");
  if (devices.setPowerState) devices.setPowerState(2, false, 0);
  WaitUntilOff(2, 1000);
  Step("turn off gnss board");
  if (devices.setReceiverPowerOff) devices.setReceiverPowerOff();
  WaitUntilOff(1, 5000);
  if (devices.setPowerState) devices.setPowerState(1, false, 1);
  Step("DisconnectGnssBoardWithoutNegotiation");
  if (registry_) registry_->DisconnectGnssBoardWithoutNegotiation();
  Step("DeinitializeModules");
  Shutdown();
  Step("StoreActiveSyncInformation");
  strategy_->StoreActiveSyncInformation();
  Step("PowerBoardHelper::TurnOffDevice");
  if (!devices.turnOffDevice || !devices.turnOffDevice()) Step("Can't turn off wince");
}

void Application::Restart() {
  Util::Log(L"Restart Procedure Initiated...\n");
  Util::Log(L"1. destruct application modules\n");
  Shutdown();
  strategy_->RestartDevice();
}

void Application::Shutdown() {
  Util::Log(L"KP4AppRegistry closing");
  if (registry_) {
    doubleClick_.reset();
    language_.reset();
    SCREEN_MODEL::RemoveSurveyScreenLinks();
    registry_->CloseModules();
    SetAppRegistry(nullptr);
    registry_.reset();
  }
  StepWithTime(L"KP4AppRegistry closing success");
  Util::Log(L"FlushFileSystem");
  strategy_->FlushFileSystem();
  StepWithTime(L"FlushFileSystem success");
  Util::Log(L"ShutdownProtobufLibrary");
  google::protobuf::ShutdownProtobufLibrary();
  StepWithTime(L"ShutdownProtobufLibrary success");
}
