// The device manager over the simulated board on its three "sharedmem" ports and the real
// settings model with the catalogue: Init, a board controller stand-in that connects and starts
// the receiver, the board state published once with the connection sound, the controlling
// modes, the usage counters in the settings file, and Close with every thread joined.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "CoreTestKit.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/MainController.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/ProgramTimeZone.h"
#include "DeviceManager/DeviceManagerAudioOutput.h"
#include "DeviceManager/DeviceManagerControllerServices.h"
#include "DeviceManager/DeviceManagerDeviceStatus.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/HardwareValueRefresh.h"
#include "DeviceManager/SettingViewCache.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "ReceiverServices/Recording/DataRecorder.h"
#include "Simulator.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Sound/WQAudio.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/WallClock.h"

#include "RecordingSink.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

class DeviceManagerTest : public CoreTest::CoreSettingsTest {
 protected:
  void TearDown() override {
    manager_.reset();
    sim_.reset();
    CoreTest::CoreSettingsTest::TearDown();
  }

  void StartBoard() {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("position 55.75 37.6 150\n", scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(sim_->AddLocalChannel(L"GTA" + std::to_wstring(i)));
    ASSERT_TRUE(sim_->Start());
  }

  DeviceManagerHost Host() {
    DeviceManagerHost host;
    host.receiver.nowMs = [this] { return nowMs_.load(); };
    host.nowSeconds = [this] { return nowMs_.load() / 1000; };
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\npcm.yq_capture { type null }\n");
    host.backlightFolder = Host("no-backlight");
    return host;
  }
  using CoreTest::CoreSettingsTest::Host;

  // What the board controller does on its timer: connect each port, then start the work.
  void ControllerConnectsAndStarts(WQKP4DeviceManager& manager) {
    WQRM::WQReceiver* receiver = manager.GetReceiver();
    for (int port = 0; port < 3; ++port) {
      // Like the controller on its timer, a failed attempt is tried again on the next pass.
      for (int attempt = 0; attempt < 3 && receiver->GetConnectionWorkerState(port) != 2; ++attempt) {
        receiver->Connect(L"sharedmem:GTA" + std::to_wstring(port + 1), port);
        TestSupport::WaitFor([&] { return receiver->GetConnectionWorkerState(port) != 1; }, 10000);
      }
      ASSERT_EQ(receiver->GetConnectionWorkerState(port), 2) << port;
      receiver->CompletePortConnection(port);
    }
    ASSERT_TRUE(receiver->StartWork());
    manager.GetSystemState().SetGnssBoardState(2);
  }

  std::atomic<std::int64_t> nowMs_{5000};
  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(DeviceManagerTest, LifetimeOverTheSimulatedBoard) {
  StartBoard();
  EXPECT_EQ(WQKP4DeviceManager::GetInstance(), nullptr);
  manager_ = std::make_unique<WQKP4DeviceManager>();
  WQKP4DeviceManager& manager = *manager_;
  EXPECT_EQ(WQKP4DeviceManager::GetInstance(), &manager);
  EXPECT_EQ(manager.GetReceiver(), nullptr);  // built empty
  RecordingSink sink;
  manager.SetEventSink(&sink);
  manager.Init(Host());
  ASSERT_NE(manager.GetReceiver(), nullptr);
  EXPECT_EQ(manager.GetReceiver()->GetDataRecorder().GetRecordingPeriod(WQRM::DataRecorder::ReceiverMemory),
            static_cast<double>(INT_MAX));
  ASSERT_NE(manager.GetPowerBoard(), nullptr);
  ASSERT_NE(manager.GetDevice(), nullptr);
  ASSERT_NE(manager.GetSoundIn(), nullptr);
  EXPECT_EQ(manager.GetComBoard(), nullptr);
  EXPECT_EQ(manager.GetUhfModem(), nullptr);

  ControllerConnectsAndStarts(manager);
  EXPECT_EQ(sink.Get(), std::vector<int>{2});
  auto* audio = dynamic_cast<WQAudio*>(manager.GetAudio());
  ASSERT_NE(audio, nullptr);
  ASSERT_TRUE(audio->WaitUntilSilent(10000));
  EXPECT_EQ(audio->GetPlayedSounds(), std::vector<std::wstring>{L"Sounds\\connection.wav"});

  // External receiver: the board's link is dropped and the port set leaves three-port mode.
  manager.SetControllingMode(WQKP4DeviceManager::ExternalReceiver);
  manager.ApplyControllingMode();
  EXPECT_FALSE(manager.GetReceiver()->IsModelConnected(0));
  EXPECT_FALSE(manager.GetReceiver()->GetReceiverModel(0) == manager.GetReceiver()->GetReceiverModel(2) &&
               manager.GetReceiver()->GetReceiverModel(0) == nullptr);
  // The corrections come in where the receive-data settings put them; the built-in board takes
  // every source on serial port A.
  DeviceManagerReceiverPortHost portHost;
  Core::SetReceiverPortHost(&portHost);
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - RTCM 3.0", Settings::kDeferChange);
  EXPECT_EQ(manager.GetCorrectionsInputPort(), L"/dev/ser/c");
  manager.SetControllingMode(WQKP4DeviceManager::InternalReceiver);
  manager.ApplyControllingMode();
  EXPECT_EQ(manager.GetCorrectionsInputPort(), L"/dev/ser/a");
  Core::SetReceiverPortHost(nullptr);
  ControllerConnectsAndStarts(manager);
  EXPECT_EQ(sink.Get(), (std::vector<int>{2, 2}));

  manager.Close();
  EXPECT_EQ(WQKP4DeviceManager::GetInstance(), nullptr);
  EXPECT_EQ(manager.GetReceiver(), nullptr);
  EXPECT_EQ(manager.GetAudio(), nullptr);
  manager.GetSystemState().SetGnssBoardState(2);  // after Close nothing reaches the sink
  EXPECT_EQ(sink.Get().size(), 2u);
  manager_.reset();
  EXPECT_EQ(WQKP4DeviceManager::GetInstance(), nullptr);
}

// The main controller's hardware refresh reads the board's power report through the receiver
// while the grid monitors; detached, the services touch nothing.
TEST_F(DeviceManagerTest, HardwareRefreshStoresTheBoardsPowerReport) {
  StartBoard();
  sim_->SetParameter("/par/pwr:on", "{lo1_contr=1.25,lo13=0,extant=5.01,cal_l1=0.5,2v5=2.52}");
  manager_ = std::make_unique<WQKP4DeviceManager>();
  WQKP4DeviceManager& manager = *manager_;
  manager.Init(Host());
  ControllerConnectsAndStarts(manager);
  HardwareValues::InstallRefreshSteps(manager);
  DeviceManagerControllerServices& services = DeviceManagerControllerServices::Instance();
  services.Attach(manager);
  ASSERT_EQ(Core::GetMainControllerServices(), &services);
  SystemState& state = manager.GetSystemState();

  services.RefreshHardwareParameters();
  EXPECT_TRUE(std::isnan(state.GetHardwareValue(3)));  // not monitored
  state.hardwareMonitoring.store(true);
  services.RefreshHardwareParameters();
  const std::map<int, double> expected = {{3, 1.25}, {8, 0.0}, {11, 5.01}, {24, 0.5}, {25, 0.5}, {27, 2.52}};
  for (const auto& value : expected) EXPECT_DOUBLE_EQ(state.GetHardwareValue(value.first), value.second) << value.first;

  services.Detach();
  EXPECT_EQ(Core::GetMainControllerServices(), nullptr);
  state.SetHardwareValue(3, 9.0);
  services.RefreshHardwareParameters();
  EXPECT_DOUBLE_EQ(state.GetHardwareValue(3), 9.0);
  manager.Close();
}

// The main controller's clock and usage-counter tasks reach the device manager: the clock text
// the status bar shows, the five counters in the system state and in their settings.
TEST_F(DeviceManagerTest, TheMainControllersClockAndCountersReachTheSystemStateAndTheSettings) {
  Util::SetWallClockSource([] { return std::int64_t{1772978709000}; });  // 14:05:09 UTC
  TIME_ZONE_INFORMATION utc{};
  Core::SetTimeZoneInformation(utc);
  manager_ = std::make_unique<WQKP4DeviceManager>();
  WQKP4DeviceManager& manager = *manager_;
  manager.Init(Host());
  DeviceManagerControllerServices& services = DeviceManagerControllerServices::Instance();
  services.Attach(manager);
  ASSERT_EQ(Core::GetMainControllerServices(), &services);
  SystemState& state = manager.GetSystemState();
  MainController controller;

  controller.UpdateClock();
  EXPECT_EQ(state.GetClockText(), L"14:05");

  nowMs_ += 30000;
  controller.UpdateUsageCounters();
  // No board is connected and no communication board exists: "GNSS" and "Comm" count as failed.
  const struct {
    const char* name;
    int alive;
    int failed;
  } expected[] = {{"Total", 30, 0}, {"Last", 30, 0}, {"GNSS", 0, 30}, {"Comm", 0, 30}, {"WinCE", 30, 0}};
  for (int i = 0; i < UsageCounters::kCount; ++i) {
    const int id = UsageCounters::kFirstStateId + 3 * i;
    EXPECT_EQ(state.GetValue(id + 1), expected[i].alive) << expected[i].name;
    EXPECT_EQ(state.GetValue(id + 2), expected[i].failed) << expected[i].name;
    EXPECT_EQ(Settings::GetValueTextById(std::string("Stng/Counters/") + expected[i].name + "/Alive"),
              std::to_wstring(expected[i].alive));
    EXPECT_EQ(Settings::GetValueTextById(std::string("Stng/Counters/") + expected[i].name + "/Failed"),
              std::to_wstring(expected[i].failed));
  }
  services.MarkUsage("Nothing", true);  // no such counter: ignored

  services.Detach();
  state.SetClockText(L"--");
  services.SetClockText(L"15:00");
  EXPECT_EQ(state.GetClockText(), L"--");
  manager.Close();
  Core::ClearTimeZoneInformation();
  Util::SetWallClockSource(nullptr);
}

TEST_F(DeviceManagerTest, AudioFollowsTheEnabledFlag) {
  manager_ = std::make_unique<WQKP4DeviceManager>();
  manager_->Init(Host());
  IAudioPlayback* real = manager_->GetAudio();
  EXPECT_TRUE(real->IsReal());
  EXPECT_EQ(manager_->GetAudio(), real);
  manager_->SetAudioEnabled(false);
  IAudioPlayback* dummy = manager_->GetAudio();
  EXPECT_FALSE(dummy->IsReal());
  real->PlaySnd(L"Sounds\\x.wav");  // an earlier device stays usable
  manager_->SetAudioEnabled(true);
  EXPECT_TRUE(manager_->GetAudio()->IsReal());
  DeviceManagerAudioOutput output;
  // A sound of the program folder reaches the device by its full path; a full path stays as it is.
  output.PlaySnd(L"Sounds/y.wav");
  output.PlaySnd(L"/elsewhere/z.wav");
  EXPECT_EQ(dynamic_cast<WQAudio*>(manager_->GetAudio())->GetPlayedSounds(),
            (std::vector<std::wstring>{Util::CombinePath(Util::GetProgramDirectory(), L"Sounds/y.wav"),
                                       L"/elsewhere/z.wav"}));
}

// The port logs follow their settings from the manager's start, before any work: a board that
// never gets that far still leaves its connection on file. A port whose settings are off has no log.
TEST_F(DeviceManagerTest, ThePortLogsSwitchedOnInTheSettingsRecordTheConnectionBeforeTheWork) {
  StartBoard();
  std::filesystem::create_directories(Util::WideToUtf8(Util::GetDataDirectory()));
  Settings::SetValueTextById("Stng/Gnss/Logging/CommandPort/InputData", L"on", 2);
  Settings::SetValueTextById("Stng/Gnss/Logging/CommandPort/OutputData", L"on", 2);
  manager_ = std::make_unique<WQKP4DeviceManager>();
  manager_->Init(Host());
  WQRM::WQReceiver* receiver = manager_->GetReceiver();
  ASSERT_NE(receiver, nullptr);
  EXPECT_NE(receiver->GetStreamLogger(0)->GetWriter(), nullptr);
  EXPECT_EQ(receiver->GetStreamLogger(1)->GetWriter(), nullptr);
  EXPECT_EQ(receiver->GetStreamLogger(2)->GetWriter(), nullptr);

  for (int attempt = 0; attempt < 3 && receiver->GetConnectionWorkerState(0) != 2; ++attempt) {
    receiver->Connect(L"sharedmem:GTA1", 0);
    TestSupport::WaitFor([&] { return receiver->GetConnectionWorkerState(0) != 1; }, 10000);
  }
  ASSERT_EQ(receiver->GetConnectionWorkerState(0), 2);
  receiver->CompletePortConnection(0);
  std::string reply;
  ASSERT_EQ(receiver->GetReceiverManager().ExecuteCommand("print,/par/rcv/model", reply), 1);
  receiver->Disconnect(false);

  const std::string folder = Util::WideToUtf8(Util::GetDataDirectory());
  std::ifstream file(folder + "/cmd_gnss_data.log", std::ios::binary);
  const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find("print,/par/rcv/model"), std::string::npos) << logged.size() << " bytes";
  EXPECT_FALSE(std::filesystem::exists(folder + "/raw_gnss_data.log"));
}

// The receiver's time listener writes the board's time into the power board's own clock on the
// device kind that keeps one; the manager tells the receiver which kind it runs on.
TEST_F(DeviceManagerTest, TheReceiverIsToldWhetherThePowerBoardKeepsAClock) {
  const std::pair<const wchar_t*, bool> kinds[] = {{L"/opt/yq/RodellYQ", true}, {L"/opt/yq/OrvanteYQ", false}};
  for (const auto& kind : kinds) {
    Core::DeviceKindProbes probes;
    probes.programPath = kind.first;
    probes.wait = [](int) {};
    Core::ResetDeviceKindForTests();
    Core::SetDeviceKindProbes(probes);
    manager_ = std::make_unique<WQKP4DeviceManager>();
    manager_->Init(Host());
    ASSERT_NE(manager_->GetReceiver(), nullptr);
    EXPECT_EQ(manager_->GetReceiver()->GetHost().isRodellYQ, kind.second) << Util::WideToUtf8(kind.first);
    EXPECT_TRUE(manager_->GetReceiver()->GetHost().setPowerBoardClock);
    manager_.reset();
  }
  Core::SetDeviceKindProbes(Core::DeviceKindProbes{});
  Core::ResetDeviceKindForTests();
}

TEST_F(DeviceManagerTest, InternetConnectionTypeAndModemFields) {
  WQKP4DeviceManager manager;
  manager.currentInputKind = 5;
  EXPECT_EQ(manager.GetInternetConnectionType(), 5);
  manager.SetWiFiAdapterFlag(true);
  EXPECT_EQ(manager.GetInternetConnectionType(), 4);
  manager.currentInputKind = 3;
  EXPECT_EQ(manager.GetInternetConnectionType(), 3);
  manager.uhfModemType = 1;  // kept as given
  EXPECT_EQ(manager.uhfModemType.load(), 1);
}

TEST_F(DeviceManagerTest, UsageCountersLandInTheSettingsFileAndReloadEqual) {
  {
    WQKP4DeviceManager manager;
    manager.Init(Host());
    UsageCounters& counters = *manager.GetUsageCounters();
    nowMs_ = 65000;
    counters.MarkAlive(UsageCounters::Total);
    nowMs_ = 95000;
    counters.MarkFailed(UsageCounters::Comm);
    counters.Store();
    Settings::GetSettingObjectModel()->CommitChanges(true);
  }
  std::ifstream file(Host("data") + "/KP4Settings.ini");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("Stng/Counters/Total/Alive=60"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("Stng/Counters/Comm/Failed=90"), std::string::npos);

  UsageCounters reloaded(nullptr, [this] { return nowMs_.load() / 1000; });
  reloaded.ReloadAll();
  EXPECT_EQ(reloaded.GetUsage(UsageCounters::Total).alive, 60);
  EXPECT_EQ(reloaded.GetUsage(UsageCounters::Total).start, 65);
  EXPECT_EQ(reloaded.GetUsage(UsageCounters::Comm).failed, 90);
  // A stored text is an integer or reads as -1, in the counter and in the state table alike.
  SystemState state;
  UsageCounters mirrored(&state, [this] { return nowMs_.load() / 1000; });
  const std::pair<const wchar_t*, std::int64_t> texts[] = {
      {L"lots", -1}, {L"", -1}, {L"12.5", -1}, {L" 7", -1}, {L"99999999999", -1}, {L"-5", -5}, {L"+42", 42}, {L"0", 0}};
  for (const auto& [text, value] : texts) {
    Settings::SetValueTextById("Stng/Counters/GNSS/Alive", text, 2);
    mirrored.Reload(UsageCounters::Gnss);
    EXPECT_EQ(mirrored.GetUsage(UsageCounters::Gnss).alive, value) << Util::WideToUtf8(text);
    EXPECT_EQ(state.GetValue(UsageCounters::kFirstStateId + 3 * UsageCounters::Gnss + 1), value)
        << Util::WideToUtf8(text);
  }
}

// The stored stamp of "Total" is a time of the last run's clock: a start keeps the stored alive
// time and counts on from now, never the gap since that stamp.
TEST_F(DeviceManagerTest, AStartCountsTheTotalOnFromTheStoredTimesWithoutTheGapBeforeIt) {
  Settings::SetValueTextById("Stng/Counters/Total/Start", L"1", 2);
  Settings::SetValueTextById("Stng/Counters/Total/Alive", L"100", 2);
  // The other counters are this run's: what an earlier run stored is not taken up.
  Settings::SetValueTextById("Stng/Counters/GNSS/Alive", L"700", 2);
  Settings::SetValueTextById("Stng/Counters/Comm/Failed", L"800", 2);
  Settings::SetValueTextById("Stng/Counters/WinCE/Alive", L"900", 2);
  nowMs_ = 500000;
  WQKP4DeviceManager manager;
  manager.Init(Host());
  UsageCounters& counters = *manager.GetUsageCounters();
  EXPECT_EQ(counters.GetUsage(UsageCounters::Total).alive, 100);
  EXPECT_EQ(counters.GetUsage(UsageCounters::Gnss).alive, 0);
  EXPECT_EQ(counters.GetUsage(UsageCounters::Comm).failed, 0);
  EXPECT_EQ(counters.GetUsage(UsageCounters::WinCE).alive, 0);
  nowMs_ += 30000;
  counters.MarkAlive(UsageCounters::Total);
  EXPECT_EQ(counters.GetUsage(UsageCounters::Total).alive, 130);
  manager.Close();
}

TEST_F(DeviceManagerTest, SettingViewCacheKeepsTheObjectsItFetched) {
  SettingViewCache cache(Settings::GetSettingObjectModel());
  Settings::SettingObjectPtr first = cache.Get("Stng/Gnss/elevation_mask");
  EXPECT_EQ(cache.Get("Stng/Gnss/elevation_mask").get(), first.get());
  EXPECT_EQ(cache.GetCachedCount(), 1u);
  EXPECT_EQ(cache.GetInt("Stng/Gnss/elevation_mask"), 10);
  EXPECT_TRUE(cache.GetBool("Stng/Gnss/use_gps"));
  EXPECT_FALSE(cache.GetBool("Stng/Gnss/RecordData/SDAutoCopy"));
  EXPECT_EQ(cache.GetString("Stng/Gnss/ReceiverName"), L"My Receiver");
  EXPECT_EQ(cache.GetDouble("Stng/Gnss/ASIC_Frequency"), 60.0);
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"ten", 2);
  EXPECT_EQ(cache.GetInt("Stng/Gnss/elevation_mask"), 2147483647);  // the cached object shows the change
  EXPECT_TRUE(std::isnan(cache.GetDouble("Stng/Gnss/ReceiverName")));
  // An id nobody registered answers the shared dummy, never null.
  EXPECT_NE(cache.Get("Stng/No/Such/Setting"), nullptr);
  EXPECT_EQ(cache.GetString("Stng/No/Such/Setting"), L"");
}

// A connected power board whose analogue channels read their own number times 100.
class CountingPowerBoard : public DummyPowerBoardModel {
 public:
  bool IsConnected() override { return true; }
  bool GetAnalogReadings(std::array<int, 16>& readings) override {
    for (std::size_t i = 0; i < readings.size(); ++i) readings[i] = static_cast<int>(i) * 100;
    return true;
  }
};

TEST_F(DeviceManagerTest, TheDeviceStatusReadsTheStateAndTheDevicesOfTheManager) {
  StartBoard();
  manager_ = std::make_unique<WQKP4DeviceManager>();
  WQKP4DeviceManager& manager = *manager_;
  DeviceManagerDeviceStatus status(manager);
  std::array<int, 16> readings{};
  double degrees = 0, pitch = 0, roll = 0, heading = 0;
  // Before Init there is no device to read: every reading fails, nothing throws.
  EXPECT_EQ(status.GetGnssBoardState(), 0);
  EXPECT_FALSE(status.GetAnalogReadings(readings));
  EXPECT_FALSE(status.GetBoardTemperature(degrees));
  EXPECT_FALSE(status.GetDigitalTemperature(degrees));
  EXPECT_FALSE(status.GetWinCeTemperature(degrees));
  EXPECT_FALSE(status.GetOrientation(pitch, roll, heading));
  EXPECT_EQ(status.GetCommBoardTemperatureText(), "");

  SystemState& state = manager.GetSystemState();
  EXPECT_FALSE(status.IsHomeShown());
  state.uiStarted = true;
  EXPECT_TRUE(status.IsHomeShown());
  EXPECT_FALSE(status.IsServiceMode());
  state.serviceMode = 1;
  EXPECT_TRUE(status.IsServiceMode());
  status.SetOverheatMessagePending();
  EXPECT_EQ(state.overheatMessagePending.load(), 1);

  manager.Init(Host());
  EXPECT_FALSE(status.GetAnalogReadings(readings)) << "the dummy board measures nothing";
  manager.GetPowerBoard()->SetRealModel(std::make_unique<CountingPowerBoard>());
  ASSERT_TRUE(status.GetAnalogReadings(readings));
  EXPECT_EQ(readings[6], 600);
  EXPECT_EQ(readings[7], 700);

  ControllerConnectsAndStarts(manager);
  EXPECT_EQ(status.GetGnssBoardState(), Core::kGnssBoardWorking);
  // The board's two thermometers as the receiver polls them.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return status.GetBoardTemperature(degrees); }));
  EXPECT_DOUBLE_EQ(degrees, 36.5);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return status.GetDigitalTemperature(degrees); }));
  EXPECT_DOUBLE_EQ(degrees, 41.25);
  manager.Close();
  EXPECT_FALSE(status.GetBoardTemperature(degrees));
}

TEST_F(DeviceManagerTest, TheModuleChecksGoToTheRequestsTheProgramSet) {
  DeviceManagerControllerServices& services = DeviceManagerControllerServices::Instance();
  services.RefreshHelpDeskCounters();  // none set: nothing happens
  std::vector<std::string> asked;
  DeviceManagerControllerServices::ModuleRequests requests;
  requests.refreshHelpDeskCounters = [&asked] { asked.push_back("help desk"); };
  requests.checkInternetConnection = [&asked] { asked.push_back("internet"); };
  services.SetModuleRequests(requests);
  services.CheckInternetConnection();
  services.CheckForNewSoftware();  // left empty
  services.RefreshHelpDeskCounters();
  services.SetModuleRequests({});
  services.CheckInternetConnection();
  EXPECT_EQ(asked, (std::vector<std::string>{"internet", "help desk"}));
}

}  // namespace
