/*
 * Builds the fixture that the action screen tests derive from, with small adapters that join the
 * survey and the tiles to real settings, a real map store and, on request, a simulated receiver.
 * SetUp installs raw pointers to fixture members in global environments, and TearDown takes them
 * out again before the objects behind them go, so the order of both matters. A test starts without
 * a board. StartBoard puts one in, after which the survey reads the receiver through one adapter
 * and the tiles through another that counts. Time stands still until a test moves it, with
 * separate clocks for kit, survey delay and board.
 */
#pragma once
// The action screen in a headless screen world over real parts: the settings model with the
// catalogue in a temporary device root ("KP4Settings.ini"), the survey manager with its start
// delay on a clock the test moves, the map store on a fresh "data.db", and the simulated board
// in this process behind the program's receiver object. The kit's clock is the test's too, so
// the 100 ms steps and the refresh rule run on time the test decides.

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Commands/SurveyCommands/SurveyManagerControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Events/CGUIEventDispatcher.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Receiver/ReceiverLink.h"
#include "Screens/ActionScreen/ActionScreenRegistration.h"
#include "Screens/ActionScreen/CKP4ActionScreen.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"
#include "Screens/ActionScreen/Controls/ReceiverSource.h"
#include "Settings/Model/SettingsAccess.h"
#include "Simulator.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyMapStore.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Support/WaitFor.h"

namespace ActionScreenTest {

class ProgramSettings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override { return Settings::GetValueTextById(path); }
  void SetText(const std::string& path, const std::wstring& text) override {
    // Uses the same store flag as the fixture's Set, so a value written by the survey and one
    // written by a test take the same route into the model.
    Settings::SetValueTextById(path, text, Settings::kStoreAndMap);
  }
  bool IsOn(const std::string& path) override { return Settings::GetValueBoolById(path); }
};

class ConnectedDevice : public SURVEY::IDeviceFacade {
 public:
  // Reports 2 while `connected` is true and 0 otherwise; a test clears the flag to take the device
  // away from the survey.
  int GetConnectionState() override { return connected ? 2 : 0; }
  bool IsStorageAvailable() override { return true; }
  void PlaySound(const std::wstring&) override {}
  bool connected = true;
};

// The survey's receiver: the program's receiver object over the simulated board.
class BoardReceiver : public SURVEY::IReceiverAccess {
 public:
  explicit BoardReceiver(WQRM::WQReceiver* receiver) : receiver_(receiver) {}
  void RegisterEpochListener(WQRM::IEpochListener* listener) override { receiver_->RegisterEpochListener(listener); }
  void UnregisterEpochListener(WQRM::IEpochListener* listener) override {
    receiver_->UnregisterEpochListener(listener);
  }
  int GetAntennaInput() override { return 1; }
  double GetEpochIntervalSeconds() override { return 1.0; }
  std::string GetInternalAntennaName() override { return ""; }
  // Answers from the receiver manager's cached parameters, and the integer argument is ignored.
  bool ReadParameter(const std::string& path, std::string& value, int) override {
    return receiver_->GetReceiverManager().ReadCachedParameter(path, value);
  }
  bool IsCommandPortConnected() override { return receiver_->IsPortConnected(0); }
  // Returns false and leaves `out` untouched until the receiver has a solution. The intrusive
  // pointer keeps that solution alive while it is copied, even if a newer epoch replaces it
  // meanwhile.
  bool GetLastSolution(SURVEY::LastSolution& out) override {
    const boost::intrusive_ptr<WQRM::IEpochSolution> solution = receiver_->GetLastSolution();
    if (!solution) return false;
    SURVEY::FillLastSolution(*solution, out);
    return true;
  }

 private:
  // Not owned: the fixture's receiver_ has to outlive any use of this adapter.
  WQRM::WQReceiver* receiver_;
};

// The tiles' receiver link, counting what they ask.
class CountingLink : public SCREEN_MODEL::IReceiverLink {
 public:
  explicit CountingLink(std::shared_ptr<SCREEN_MODEL::IReceiverLink> inner) : inner_(std::move(inner)) {}
  void AddEpochListener(WQRM::IEpochListener* listener) override { inner_->AddEpochListener(listener); }
  void RemoveEpochListener(WQRM::IEpochListener* listener) override { inner_->RemoveEpochListener(listener); }
  // Counted before it is forwarded, so a request that fails counts too. The same holds for
  // SetParameter and ReadParameter; listener changes, the port check and the last epoch are passed
  // on uncounted.
  int SwitchMessages(const MessageList& messages, bool on) override {
    ++boardCalls;
    return inner_->SwitchMessages(messages, on);
  }
  bool SetParameter(const std::string& path, const std::string& value) override {
    ++boardCalls;
    return inner_->SetParameter(path, value);
  }
  bool ReadParameter(const std::string& path, std::string& value) override {
    ++boardCalls;
    return inner_->ReadParameter(path, value);
  }
  bool IsCommandPortConnected() override { return inner_->IsCommandPortConnected(); }
  boost::intrusive_ptr<WQRM::IEpoch> GetLastEpoch() override { return inner_->GetLastEpoch(); }
  // Total of the three counted requests since StartBoard made the link; a test compares it before
  // and after a step. Survey reads go through BoardReceiver and do not show up here.
  int boardCalls = 0;

 private:
  std::shared_ptr<SCREEN_MODEL::IReceiverLink> inner_;
};

// Without a board: not connected, no epoch.
class NoBoard : public SCREEN_MODEL::IReceiverLink {
 public:
  void AddEpochListener(WQRM::IEpochListener*) override {}
  void RemoveEpochListener(WQRM::IEpochListener*) override {}
  int SwitchMessages(const MessageList&, bool) override { return 0; }
  bool SetParameter(const std::string&, const std::string&) override { return false; }
  bool ReadParameter(const std::string&, std::string&) override { return false; }
  bool IsCommandPortConnected() override { return false; }
  boost::intrusive_ptr<WQRM::IEpoch> GetLastEpoch() override { return nullptr; }
};

// Any test may replace the parts after SetUp, but a derived fixture that adds its own must clear
// the screens before it removes them, as the screens may still use them.
class ActionScreenWorld : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place; each test thus gets
    // its own directory.
    char pattern[] = "/tmp/yq-action-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    std::filesystem::create_directories(root_ + "/data");
    // Has to follow the environment variables set above, so that the folders are worked out from
    // this test's root. TearDown repeats both calls once the variables are gone.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // Made before the settings model, which receives it as a raw pointer, and released after that
    // model is closed.
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(ActionScreen::ActionScreenRegistered());
    ActionScreen::SetActionModelStorage(&models_);
    // link_ is the boardless link here; StartBoard later swaps in the counting one.
    ActionScreen::SetReceiverLink(link_);
    std::filesystem::create_directory(root_ + "/data");
    ASSERT_EQ(MapsDb::Result::Ok, maps_.OpenAtDataFolder(Util::Utf8ToWide(root_ + "/data/")));
    // The map's name becomes part of the path that MapFile returns, so the two must change
    // together.
    ASSERT_EQ(MapsDb::Result::Ok, maps_.CreateCurrentMap(L"Action"));
    store_ = std::make_unique<SURVEY::MapDbSurveyStore>(maps_);
    // The environment must be in place before the survey manager is made; a null receiver stands
    // for no board.
    InstallSurvey(nullptr);
    SURVEY::SurveyManager::Parts parts;
    // Reads the member at each call, so a test moves the start delay along just by changing
    // delaySeconds_.
    parts.delayClock = [this] { return delaySeconds_; };
    survey_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
    survey_->CreateSurveyAction(1);
    Commands::SurveyCommands::SurveyCommandEnvironment commands;
    commands.survey = &surveyControl_;
    Commands::SurveyCommands::SetSurveyCommandEnvironment(commands);
  }
  void TearDown() override {
    // The screens go before the survey manager whose events they hear.
    manager_->ClearScreenCache();
    // Cleared while the survey manager still exists, so that no command can reach it through the
    // control afterwards.
    Commands::SurveyCommands::SetSurveyCommandEnvironment({});
    survey_.reset();
    // Cleared before store_ is released, as the environment holds raw pointers to it.
    SURVEY::SetSurveyEnvironment({});
    ScreenWorldTest::TearDown();
    // The tiles' link wraps a raw receiver pointer, so it is taken out before the receiver is
    // destroyed.
    ActionScreen::SetReceiverLink(nullptr);
    ActionScreen::SetActionModelStorage(nullptr);
    receiver_.reset();
    // The receiver goes first, then the simulator it was connected to; sim_ is null in tests that
    // never started a board.
    if (sim_) sim_->Stop();
    sim_.reset();
    store_.reset();
    // The databases are closed before their directory is removed below.
    if (maps_.CurrentMap().IsOpen()) maps_.CurrentMap().Close();
    maps_.General().Close();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  // Replaces the whole environment instead of changing one field, so every pointer is set again on
  // each call. The store serves both as map and as source of coordinate systems.
  void InstallSurvey(SURVEY::IReceiverAccess* receiver) {
    SURVEY::SurveyEnvironment environment;
    environment.settings = &surveySettings_;
    environment.device = &device_;
    environment.receiver = receiver;
    environment.map = store_.get();
    environment.coordSystems = store_.get();
    SURVEY::SetSurveyEnvironment(environment);
  }

  // The board on GTA1 and the program's receiver object on it; the tiles and the survey read it.
  void StartBoard(const std::string& scenarioText) {
    // A failed ASSERT here leaves just this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario(scenarioText, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    WQRM::ReceiverHost host;
    host.nowMs = [] { return std::int64_t{1000}; };
    receiver_ = WQRM::WQReceiver::Create(host);
    receiver_->SetThreePortMode(false);
    receiver_->Connect(L"sharedmem:GTA1", 0);
    // The connection is made by a worker: state 1 is waited out for up to ten seconds of real
    // time, then 2 is required before the port is completed and work starts.
    TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(0) != 1; }, 10000);
    ASSERT_EQ(receiver_->GetConnectionWorkerState(0), 2);
    receiver_->CompletePortConnection(0);
    ASSERT_TRUE(receiver_->StartWork());
    boardReceiver_ = std::make_unique<BoardReceiver>(receiver_.get());
    InstallSurvey(boardReceiver_.get());
    counting_ = std::make_shared<CountingLink>(std::make_shared<SCREEN_MODEL::WQReceiverLink>(receiver_.get()));
    ActionScreen::SetReceiverLink(counting_);
  }
  // The board moves on one second at a time until the receiver counted `count` more epochs.
  bool Epochs(int count) {
    // With 5 epochs counted, Epochs(2) aims at 7 and takes two passes if each second brings one. A
    // second without an epoch uses up its pass after a two-second wait; after 100 passes the
    // result is false.
    const int target = receiver_->GetEpochCount() + count;
    for (int i = 0; i < 100 && receiver_->GetEpochCount() < target; ++i) {
      const int before = receiver_->GetEpochCount();
      simClock_->Advance(1000);
      TestSupport::WaitFor([&] { return receiver_->GetEpochCount() > before; }, 2000);
    }
    return receiver_->GetEpochCount() >= target;
  }

  static void Set(const std::string& id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
  }
  // Returns null if another screen is current once the queue has run dry, so callers check it.
  ActionScreen::CKP4ActionScreen* OpenActionScreen() {
    manager_->SwitchToScreen(ActionScreen::CKP4ActionScreen::kScreenId, nullptr, 0);
    RunUntilIdle();
    return dynamic_cast<ActionScreen::CKP4ActionScreen*>(Current());
  }
  // The kit's 100 ms steps for `ms` milliseconds.
  void Advance(int ms) {
    // Rounds up to whole steps: 250 takes three steps and moves the clock 300 ms.
    for (int passed = 0; passed < ms; passed += 100) {
      clock_.Advance(100);
      Step();
    }
  }
  // A tap: the tile's command through the kit's queue, then what it posted.
  void Tap(ActionScreen::CKP4BaseActionScreenControl* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->GetCommand());
    // Goes straight to the command, with no hit test, so it works even where Click would reach a
    // child or a greyed button.
    CGUICommandHandler::Instance().AddCommand(control->GetCommand());
    RunUntilIdle();
  }
  // A finger on the tile's centre, through the kit's dispatch as the program's input gets it:
  // what the tile and its children do with a tap (a greyed button posts nothing of itself).
  void Click(ActionScreen::CKP4BaseActionScreenControl* control) {
    ASSERT_NE(control, nullptr);
    // Absolute position plus half the size, cut to a whole pixel: x 4 with width 75 gives 41.
    const int x = static_cast<int>(control->GetAbsXPos() + control->GetWidth() / 2);
    const int y = static_cast<int>(control->GetAbsYPos() + control->GetHeight() / 2);
    CGUIEventDispatcher dispatcher(*window_);
    dispatcher.Dispatch(CGUIMouseEvent(ET_LBUTTONDOWN, 0, x, y, true, false));
    dispatcher.Dispatch(CGUIMouseEvent(ET_LBUTTONUP, 0, x, y, false, false));
    RunUntilIdle();
  }
  // Null when the action screen is not current; Tap and Click fail the test on it.
  ActionScreen::CKP4BaseActionScreenControl* Tile(const wchar_t* name) {
    auto* screen = dynamic_cast<ActionScreen::CKP4ActionScreen*>(Current());
    return screen ? screen->GetRegistry().FindControl(name) : nullptr;
  }
  std::string Property(const wchar_t* tile, const char* name) {
    ActionScreen::CKP4BaseActionScreenControl* control = Tile(tile);
    // The bracketed texts tell a missing tile or property from one whose value is empty.
    if (control == nullptr) return "<no tile>";
    const AutoTests::PropertyMap properties = control->GetAutoTestProperties();
    const auto found = properties.find(name);
    return found == properties.end() ? "<no property>" : found->second;
  }
  // Valid only while the model storage is set, between SetUp and TearDown.
  SCREEN_MODEL::CActionScreenModel& Model() { return *ActionScreen::GetActionModel(); }

  std::string MapFile() const { return root_ + "/data/Maps/Action/data.db"; }
  long long Count(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(MapFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Stays -1 if the query cannot be prepared or yields no row, which sets a failure apart from a
    // true count of 0.
    long long result = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      result = sqlite3_column_int64(statement, 0);
    // Finalize and close both accept null, so the failure paths need no branch of their own.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  ModelStorage models_{nullptr};
  std::shared_ptr<SCREEN_MODEL::IReceiverLink> link_ = std::make_shared<NoBoard>();
  ProgramSettings surveySettings_;
  ConnectedDevice device_;
  MapsDb::MapsStore maps_;
  std::unique_ptr<SURVEY::MapDbSurveyStore> store_;
  // In seconds, and moved only by the test; the kit's and the board's clocks do not affect it.
  double delaySeconds_ = 100.0;
  std::unique_ptr<SURVEY::SurveyManager> survey_;
  Commands::SurveyCommands::SurveyManagerControl surveyControl_;
  // Shared with the simulator, so advancing it here moves the board's time.
  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::unique_ptr<WQRM::WQReceiver> receiver_;
  std::unique_ptr<BoardReceiver> boardReceiver_;
  std::shared_ptr<CountingLink> counting_;
};

}  // namespace ActionScreenTest
