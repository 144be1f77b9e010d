// The mappers over the real settings model with the catalogue, the device manager and the
// simulated board on three "sharedmem" ports; the quick-task queue is drained by hand.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <fstream>
#include <iterator>
#include <set>
#include <filesystem>
#include <thread>

#include "Core/Ports/ReceiverPortHost.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "ModelTestKit.h"
#include "Paths/TempRoots.h"
#include "Quillet/Quillet.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochRecord.h"
#include "SettingMappers/MapperHooks.h"
#include "SettingMappers/MapperSupport.h"
#include "SettingMappers/OnReceiverWorkStarted.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Core/Settings/SettingAccessors.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Simulator.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Registry/RegistryAccess.h"
#include "Utils/tests/Support/WaitFor.h"

namespace SettingMappers {
namespace {

namespace fs = std::filesystem;

class MappersEndToEndTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    ResetLogOnce();
    Settings::SetupSettingsModel(
        &queue_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, &RegisterSettingMappers);
    Core::SetReceiverPortHost(&portHost_);
  }
  void TearDown() override {
    Core::SetReceiverPortHost(nullptr);
    SetMapperHooks({});
    manager_.reset();
    Settings::CloseSettingsModel();
    sim_.reset();
    TempRootsTest::TearDown();
  }

  void StartBoard(const std::string& serial) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("position 55.75 37.6 150\nparam /par/rcv/sn " + serial + "\n" + extraScenario_, scenario, error))
        << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    // The program's layout: commands, raw data, and the corrections on serial port A.
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1", "/dev/ser/b"));
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA2", "/dev/ser/c"));
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA3", "/dev/ser/a"));
    ASSERT_TRUE(sim_->Start());
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    manager_->Init(host);
    WQRM::WQReceiver* receiver = manager_->GetReceiver();
    for (int port = 0; port < 3; ++port) {
      receiver->Connect(L"sharedmem:GTA" + std::to_wstring(port + 1), port);
      TestSupport::WaitFor([&] { return receiver->GetConnectionWorkerState(port) != 1; }, 10000);
      ASSERT_EQ(receiver->GetConnectionWorkerState(port), 2);
      receiver->CompletePortConnection(port);
    }
    ASSERT_TRUE(receiver->StartWork());
  }

  // Commands on the command port that contain `part`, each counted once however often the
  // sender repeated it (repeats carry the same tag).
  std::size_t Sent(const std::string& part, std::size_t from = 0) {
    std::set<std::string> tags;
    const auto lines = sim_->GetTranscript().Received(kCommandPort);
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].bytes.find(part) != std::string::npos) tags.insert(lines[i].tag + "|" + lines[i].bytes);
    return tags.size();
  }
  std::size_t SentTotal() { return sim_->GetTranscript().Received(kCommandPort).size(); }
  // Anything at all on any of the three ports that contains `part`.
  std::size_t SentAnywhere(const std::string& part) {
    std::size_t count = 0;
    for (const auto& line : sim_->GetTranscript().Received()) count += line.bytes.find(part) != std::string::npos;
    return count;
  }
  // Moves the board on by whole epochs until the receiver counted `count` more.
  bool Epochs(int count) {
    WQRM::WQReceiver* receiver = manager_->GetReceiver();
    const int target = receiver->GetEpochCount() + count;
    for (int i = 0; i < 300 && receiver->GetEpochCount() < target; ++i) {
      const int before = receiver->GetEpochCount();
      simClock_->Advance(1000);
      // The board sends the new second's epoch on its own thread; the bound only ends a second
      // that brings none.
      TestSupport::WaitFor([&] { return receiver->GetEpochCount() > before; }, 200);
    }
    return receiver->GetEpochCount() >= target;
  }
  // The ellipsoidal height of the last epoch's position, as the survey gets it.
  double LastEpochHeight() {
    boost::intrusive_ptr<WQRM::IEpoch> epoch = manager_->GetReceiver()->GetLastEpoch();
    if (!epoch) return std::nan("");
    boost::intrusive_ptr<WQRM::IEpochRecord> record;
    epoch->GetRecord(record);
    return record ? record->GetPosition().GetGeodetic()[2] : std::nan("");
  }
  // The program's own parameters of a port's model.
  WQRM::ReceiverModelState& StateOf(int port) {
    auto* model = dynamic_cast<WQRM::ReceiverModel*>(manager_->GetReceiver()->GetReceiverModel(port).get());
    if (!model) throw std::logic_error("not a receiver model");
    return model->GetState();
  }

  static constexpr const char* kCommandPort = "dev/ser/b";
  // Scenario lines a test adds to the simulated board's.
  std::string extraScenario_;
  SettingsTest::ManualQueue queue_;
  DeviceManagerReceiverPortHost portHost_;
  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(MappersEndToEndTest, ReceiverStartAppliesEveryReceiverMapperOnce) {
  SetMapperHooks({{}, {}, [] { return 1.8125; }, [] { return 1.75; }});
  StartBoard("SIM00000042");
  queue_.RunAll();
  const std::size_t before = SentTotal();
  EXPECT_EQ(OnReceiverWorkStarted(*manager_->GetReceiver()), nullptr);
  EXPECT_GT(queue_.RunAll(), 30);
  for (const char* command : {"set,/par/lock/elm,10", "set,/par/pos/msint,200", "set,/par/pos/pd/check,300",
                              "set,/par/pos/pd/maxsat,20", "set,/par/pos/pd/wl,on", "set,/par/pos/pd/se,on",
                              "set,/par/agc/percents,3", "set,/par/out/minsvs/cur/file/a,0", "set,/par/pos/pd/textr,30", "set,/par/spectr/calib/5,0",
                              "set,/par/spectr/calibext/0,0", "set,/par/pos/pd/aflevel",
                              "ajm/mode,on", "set,/par/pos/pd/rtkplus,stop"})
    EXPECT_EQ(Sent(command, before), 1u) << command;
  // The board runs its ASIC at the set 60 MHz already: nothing written, no reset.
  EXPECT_EQ(Sent("asic/frq", before), 0u);
  EXPECT_EQ(Sent("set,reset,yes", before), 0u);
  EXPECT_EQ(Sent("set,/par/spectr/calib/0,", before), 1u);
  // The mounting method and the phase-centre height are the command port's model's own, never
  // the board's.
  EXPECT_EQ(SentAnywhere("/mpar/"), 0u);
  EXPECT_EQ(StateOf(0).GetAntennaHeight(), 1.8125);
  EXPECT_FALSE(StateOf(0).GetOrientation());
  // No source chosen: the built-in board's corrections line is switched off, and the command
  // port keeps taking commands.
  EXPECT_EQ(Sent("set,/par/dev/ser/a/imode,none", before), 1u);
  EXPECT_EQ(Sent("set,/par/dev/ser/b/imode", before), 0u);
  EXPECT_TRUE(manager_->GetReceiver()->IsModelConnected(0));

  std::wstring text;
  ASSERT_TRUE(Util::GetProgramRegistryText(L"GNSS Serial", text));
  EXPECT_EQ(text, L"SIM00000042");
  ASSERT_TRUE(Util::GetProgramRegistryText(L"GNSS Software", text));
  EXPECT_FALSE(text.empty());
  EXPECT_TRUE(Util::GetProgramRegistryText(L"GNSS Board", text));
  EXPECT_EQ(GetLastReceiverIdentity().serial, "SIM00000042");

  // Receiver settings now live in the receiver's own file.
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"11", 0);
  Settings::GetSettingObjectModel()->CommitChanges(true);
  const fs::path subDb = fs::path(Host("data")) / "Settings" / "SubDB";
  ASSERT_TRUE(fs::exists(subDb / "SIM00000042.ini")) << subDb;
  std::ifstream file(subDb / "SIM00000042.ini");
  const std::string fileText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(fileText.find("Stng/Gnss/elevation_mask=11"), std::string::npos) << fileText;
}

TEST_F(MappersEndToEndTest, ChangedSettingsReachTheBoardAndTheSystemState) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  std::size_t before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"15", 1);
  EXPECT_EQ(queue_.RunAll(), 1);
  EXPECT_EQ(Sent("set,/par/lock/elm,15", before), 1u);

  // Not a number: nothing is sent, the value stays as it is. The receiver's own traffic may reach
  // the board meanwhile, so only what this setting could send is counted.
  before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/RTK/MaxSats", L"many", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("/par/pos/pd/maxsat", before), 0u);
  EXPECT_EQ(Sent("many", before), 0u);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Gnss/RTK/MaxSats"), L"many");

  Settings::SetValueTextById("Stng/Time/SystemTime/Type", L"UTC", 1);
  Settings::SetValueTextById("Stng/Time/SystemTime/Hour24", L"off", 1);
  queue_.RunAll();
  EXPECT_EQ(manager_->GetSystemState().timeType.load(), 1);
  EXPECT_FALSE(manager_->GetSystemState().hour24.load());
  Settings::SetValueTextById("Stng/Time/SystemTime/Type", L"GPS", 1);
  queue_.RunAll();
  EXPECT_EQ(manager_->GetSystemState().timeType.load(), 2);

  // No receiver name carries the hidden marker: another name clears a test mode left on.
  manager_->GetSystemState().testMode.store(true);
  Settings::SetValueTextById("Stng/Gnss/ReceiverName", L"Rover 7", 1);
  queue_.RunAll();
  EXPECT_FALSE(manager_->GetSystemState().IsTestMode());

  EXPECT_FALSE(manager_->GetSystemState().IsExtendedModeOn()) << "off by default";
  for (const bool on : {true, false}) {
    Settings::SetValueTextById("Stng/Temporary/System/ExtendedMode", on ? L"on" : L"off", 1);
    queue_.RunAll();
    EXPECT_EQ(manager_->GetSystemState().IsExtendedModeOn(), on);
  }

  Settings::SetValueTextById("Stng/Temporary/LowerPower/CutOffVoltage", L"6.5", 1);
  Settings::SetValueTextById("Stng/Common/DisplayAudio/AudioDevice", L"Dummy Device", 1);
  queue_.RunAll();
  EXPECT_EQ(manager_->GetPowerBoard()->GetCutOffVoltage(), 6.5);
  EXPECT_FALSE(manager_->IsAudioEnabled());

  std::vector<int> modes;
  std::vector<bool> shown;
  SetMapperHooks({[&](int mode) { modes.push_back(mode); }, [&](bool show) { shown.push_back(show); }, {}, {}});
  Settings::SetValueTextById("Stng/Common/ConnectionMode", L"ExternalReceiver", 1);
  Settings::SetValueTextById("Stng/Common/DisplayAudio/ShowInvalidatedAreas", L"on", 1);
  queue_.RunAll();
  Settings::SetValueTextById("Stng/Common/ConnectionMode", L"InternalReceiver", 1);
  queue_.RunAll();
  EXPECT_EQ(modes, (std::vector<int>{2, 1}));
  EXPECT_EQ(shown, std::vector<bool>{true});
}

// The Timing Signals and Advanced screens only write settings: these reach the board's PPS
// output, its event input, its raw-data time and its frequency input and output.
TEST_F(MappersEndToEndTest, AnotherAsicFrequencyIsWrittenAndTheBoardRestartedWithIt) {
  extraScenario_ = "param asic/frq 16.368\nparam asic/curfrq 16.368\n";
  StartBoard("SIM00000042");
  queue_.RunAll();
  WQRM::WQReceiver* receiver = manager_->GetReceiver();
  const std::size_t before = SentTotal();
  OnReceiverWorkStarted(*receiver);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,asic/frq,60", before), 1u);
  EXPECT_TRUE(TestSupport::WaitFor([&] { return Sent("set,reset,yes", before) == 1; }, 10000));
  // The program lets go of the restarting board and connects again; the ASIC runs at 60 now.
  EXPECT_FALSE(receiver->IsModelConnected(0));
  EXPECT_EQ(sim_->Parameter("/par/asic/curfrq"), "60");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Gnss/ASIC_Frequency"), L"60");
}

TEST_F(MappersEndToEndTest, AnAsicFrequencyTheBoardRefusesGivesWayToTheBoardsOwn) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  const std::size_t before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/ASIC_Frequency", L"0", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,asic/frq", before), 0u);
  EXPECT_EQ(Sent("set,reset,yes", before), 0u);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Gnss/ASIC_Frequency"), L"60");
  EXPECT_TRUE(manager_->GetReceiver()->IsModelConnected(0));
}

TEST_F(MappersEndToEndTest, TimingSignalSettingsReachTheBoard) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  const std::size_t before = SentTotal();
  const struct {
    const char* id;
    const wchar_t* value;
    std::vector<const char*> commands;
  } cases[] = {
      {"Stng/Gnss_Advanced/TimingSignals/synch_to", L"UTC SU",
       {"set,/par/dev/pps/a/time,utcsu", "set,/par/dev/event/a/time,utcsu"}},
      {"Stng/Gnss_Advanced/TimingSignals/RisingEdge/PPS", L"off", {"set,/par/dev/pps/a/edge,fall"}},
      {"Stng/Gnss_Advanced/TimingSignals/RisingEdge/Event", L"off", {"set,/par/dev/event/a/edge,fall"}},
      {"Stng/Gnss_Advanced/TimingSignals/PPSFrequency", L"5.0", {"set,/par/dev/pps/a/out,on", "set,/par/dev/pps/a/per/ms,200"}},
      {"Stng/Gnss_Advanced/TimingSignals/PPSPulseDuration", L"100", {"set,/par/dev/pps/a/len,100"}},
      {"Stng/Gnss_Advanced/TimingSignals/PPSPulseOffset", L"7", {"set,/par/dev/pps/a/offs/ms,7"}},
      {"Stng/Gnss_Advanced/time_system", L"GLONASS", {"set,/par/raw/time/ref,glo"}},
      {"Stng/Gnss_Advanced/freq_output_state", L"on", {"set,/par/frq/mode,gen"}},
      {"Stng/Gnss_Advanced/freq_input_state", L"on", {"set,/par/frq/mode,use"}},
      {"Stng/Gnss_Advanced/freq_input_value", L"5", {"set,/par/frq/in/frq,5"}},
      {"Stng/Gnss_Advanced/freq_output_value", L"20", {"set,/par/frq/out/frq,20"}},
  };
  for (const auto& c : cases) {
    Settings::SetValueTextById(c.id, c.value, 1);
    queue_.RunAll();
    for (const char* command : c.commands) EXPECT_EQ(Sent(command, before), 1u) << c.id << ": " << command;
  }
  // No pulses: the output goes off and no period is sent.
  const std::size_t later = SentTotal();
  Settings::SetValueTextById("Stng/Gnss_Advanced/TimingSignals/PPSFrequency", L"0.0", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,/par/dev/pps/a/out,off", later), 1u);
  EXPECT_EQ(Sent("/par/dev/pps/a/per/ms", later), 0u);
}

// "Sync to" offers "Glonass"; the raw-data time system's "GLONASS" is no item of it and sends
// nothing, while the list's own item still reaches the board.
TEST_F(MappersEndToEndTest, SyncToTakesOnlyTheItemsOfItsOwnList) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  const std::size_t before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss_Advanced/TimingSignals/synch_to", L"GLONASS", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("/par/dev/pps/a/time", before), 0u);
  EXPECT_EQ(Sent("/par/dev/event/a/time", before), 0u);
  Settings::SetValueTextById("Stng/Gnss_Advanced/TimingSignals/synch_to", L"Glonass", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,/par/dev/pps/a/time,glo", before), 1u);
  EXPECT_EQ(Sent("set,/par/dev/event/a/time,glo", before), 1u);
}

// The preset of the Advanced screen's "Tracking Loops" sets the board's six loop bandwidths in
// the running session; a text that is no preset sends nothing.
TEST_F(MappersEndToEndTest, TheTrackingLoopsPresetSetsTheBoardsLoopBandwidths) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  const struct {
    const wchar_t* preset;
    const char* pll;
    const char* others;
  } cases[] = {{L"Very Slow", "5", "1"}, {L"Slow", "10", "2"}, {L"Medium", "25", "3"}, {L"Fast", "35", "4"},
               {L"Very Fast", "50", "5"}};
  for (const auto& c : cases) {
    Settings::SetValueTextById("Stng/Gnss_Advanced/tracking_loops", c.preset, 1);
    queue_.RunAll();
    EXPECT_EQ(sim_->Parameter("/par/raw/pll/band"), c.pll) << c.preset;
    for (const char* path : {"/par/raw/cll/band", "/par/raw/plls/band", "/par/raw/clls/band", "/par/raw/gdplls/band",
                             "/par/raw/gdclls/band"})
      EXPECT_EQ(sim_->Parameter(path), c.others) << c.preset << " " << path;
  }
  const std::size_t before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss_Advanced/tracking_loops", L"Warp", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("/band,", before), 0u);
  EXPECT_EQ(sim_->Parameter("/par/raw/pll/band"), "50");
}

TEST_F(MappersEndToEndTest, PowerSettingsSwitchThePowerBoardLines) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  struct Switch {
    int device;
    bool on;
    int mode;
  };
  std::vector<Switch> switched;
  manager_->GetPowerBoard()->GetDummyModel().SetPowerLineHook(
      [&](int device, bool on, int mode) { switched.push_back({device, on, mode}); });
  const struct {
    const char* id;
    const wchar_t* value;
    Switch expected;
  } cases[] = {
      {"Stng/Common/Power/GNSS", L"off", {1, false, 1}},
      {"Stng/Common/Power/GNSS", L"on", {1, true, 1}},
      {"Stng/Common/Power/Comm", L"off", {2, false, 0}},
      // The controller line carries the start-on-power flag as its mode, whichever of the two changed.
      {"Stng/Common/Power/ResumeOnPowerOn", L"on", {0, true, 1}},
      {"Stng/Common/Power/ResumeOnPowerOn", L"off", {0, true, 0}},
  };
  for (const auto& c : cases) {
    switched.clear();
    Settings::SetValueTextById(c.id, c.value, 1);
    queue_.RunAll();
    ASSERT_EQ(switched.size(), 1u) << c.id;
    EXPECT_EQ(switched[0].device, c.expected.device) << c.id;
    EXPECT_EQ(switched[0].on, c.expected.on) << c.id;
    EXPECT_EQ(switched[0].mode, c.expected.mode) << c.id;
  }
  // A radio line without a line of its own on the power board switches none of its lines.
  switched.clear();
  Settings::SetValueTextById("Stng/Common/Power/BT", L"off", 1);
  queue_.RunAll();
  EXPECT_TRUE(switched.empty());
  manager_->GetPowerBoard()->GetDummyModel().SetPowerLineHook({});
}

TEST_F(MappersEndToEndTest, ReceiveFormatConfiguresTheBoardsInputPort) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  // The built-in board takes the network's corrections on serial port A, the line behind the
  // corrections port the program writes them into.
  std::size_t before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/WIFIFormat", L"RTK - RTCM 3.0", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,/par/dev/ser/a/imode,rtcm3", before), 1u);
  EXPECT_EQ(Sent("/dev/tcpcl/a/imode", before), 0u);
  EXPECT_EQ(manager_->currentInputKind.load(), 5);
  before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/WIFIFormat", L"None", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,/par/dev/ser/a/imode,none", before), 1u);

  manager_->SetControllingMode(WQKP4DeviceManager::ExternalReceiver);
  before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - RTCM 3.0", 1);
  queue_.RunAll();
  // The radio modem's corrections arrive on the board's port D.
  EXPECT_EQ(Sent("set,/par/dev/ser/d/imode,rtcm3", before), 1u);
  EXPECT_EQ(manager_->currentInputKind.load(), 2);
}

TEST_F(MappersEndToEndTest, AnotherSerialNumberSwitchesToAnotherFile) {
  StartBoard("SIM00000042");
  OnReceiverWorkStarted(*manager_->GetReceiver());
  queue_.RunAll();
  manager_.reset();
  sim_.reset();
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"11", 0);
  Settings::GetSettingObjectModel()->CommitChanges(true);
  queue_.RunAll();
  StartBoard("../ZX 9/");
  OnReceiverWorkStarted(*manager_->GetReceiver());
  queue_.RunAll();
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"13", 0);
  Settings::GetSettingObjectModel()->CommitChanges(true);
  queue_.RunAll();
  const fs::path subDb = fs::path(Host("data")) / "Settings" / "SubDB";
  EXPECT_TRUE(fs::exists(subDb / "SIM00000042.ini"));
  EXPECT_TRUE(fs::exists(subDb / ".._ZX 9_.ini"));
  std::wstring text;
  ASSERT_TRUE(Util::GetProgramRegistryText(L"GNSS Serial", text));
  EXPECT_EQ(text, L"../ZX 9/");
}

TEST_F(MappersEndToEndTest, CalibrationStopsAtTheFirstRefusedWrite) {
  // The board knows the external calibration's first value only.
  extraScenario_ = "param /par/spectr/calibext {0}\n";
  StartBoard("SIM00000042");
  queue_.RunAll();
  const std::size_t before = SentTotal();
  Settings::SetValueTextById("Stng/Antenna/Calibration/External/GLN_L2", L"-1.26", 1);
  EXPECT_EQ(queue_.RunAll(), 1);
  EXPECT_EQ(Sent("set,/par/spectr/calibext/0,0", before), 1u);
  EXPECT_EQ(Sent("set,/par/spectr/calibext/1,", before), 1u);
  EXPECT_EQ(Sent("set,/par/spectr/calibext/2,", before), 0u);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Antenna/Calibration/External/GLN_L2"), L"-1.26");
  // A value that is not a number sends none of the six.
  const std::size_t later = SentTotal();
  Settings::SetValueTextById("Stng/Antenna/Calibration/External/GPS_L2", L"x", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("calibext", later), 0u);
  // Half a tenth goes up, below zero too: -0.25 dB is -2 tenths.
  Settings::SetValueTextById("Stng/Antenna/Calibration/External/GPS_L2", L"0", 1);
  queue_.RunAll();
  const std::size_t negative = SentTotal();
  Settings::SetValueTextById("Stng/Antenna/Calibration/External/GPS_L1", L"-0.25", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,/par/spectr/calibext/0,-2", negative), 1u);
}

TEST_F(MappersEndToEndTest, LoggingSwitchesReachThePortLogs) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  Settings::SetValueTextById("Stng/Gnss/Logging/CommandPort/InputData", L"on", 1);
  EXPECT_EQ(queue_.RunAll(), 1);
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"12", 1);
  queue_.RunAll();
  const fs::path log = fs::path(Host("data")) / "cmd_gnss_data.log";
  ASSERT_TRUE(fs::exists(log));
  std::ifstream file(log);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("set,/par/lock/elm,12"), std::string::npos);
  EXPECT_FALSE(fs::exists(fs::path(Host("data")) / "raw_gnss_data.log"));
}

TEST_F(MappersEndToEndTest, MountingAndHeightSettingsSetTheCommandModelNotTheBoard) {
  double height = 2.0;
  SetMapperHooks({{}, {}, [&] { return height; }, [] { return 1.5; }});
  StartBoard("SIM00000042");
  queue_.RunAll();
  // Raw-data and corrections epochs are not surveyed: their models keep what they began with.
  const double rawHeight = StateOf(1).GetAntennaHeight();

  Settings::SetValueTextById("Stng/Gnss/MountingMethod/CorrectByCompass", L"on", 1);
  queue_.RunAll();
  EXPECT_TRUE(StateOf(0).GetOrientation());
  EXPECT_EQ(StateOf(0).GetAntennaHeight(), 2.0);
  Settings::SetValueTextById("Stng/Gnss/MountingMethod/CorrectByCompass", L"off", 1);
  queue_.RunAll();
  EXPECT_FALSE(StateOf(0).GetOrientation());

  height = 1.25;
  Settings::SetValueTextById("Stng/Antenna/measured_height", L"1.2", 1);
  queue_.RunAll();
  EXPECT_EQ(StateOf(0).GetAntennaHeight(), 1.25);
  // No usable height: the last one stays rather than a NaN that would void every position.
  height = std::nan("");
  Settings::SetValueTextById("Stng/Antenna/measured_height_offset", L"0.1", 1);
  queue_.RunAll();
  EXPECT_EQ(StateOf(0).GetAntennaHeight(), 1.25);

  EXPECT_EQ(StateOf(1).GetAntennaHeight(), rawHeight);
  EXPECT_EQ(SentAnywhere("/mpar/"), 0u);

  // The model keeps them without a connection, for the next one.
  manager_->GetReceiver()->GetReceiverModel(0)->Disconnect();
  height = 1.5;
  Settings::SetValueTextById("Stng/Antenna/measured_height", L"1.45", 1);
  queue_.RunAll();
  EXPECT_EQ(StateOf(0).GetAntennaHeight(), 1.5);
}

// The receiver's start puts the pole's height in place before it goes on: the epochs that follow
// at once (a survey may start as soon as the start is over) are the pole tip's, not the antenna's,
// while the board's own mappers still wait in the queue.
TEST_F(MappersEndToEndTest, TheFirstEpochsAfterTheReceiverStartAreAtThePoleTip) {
  extraScenario_ += "hold-epoch 0\n";
  SetMapperHooks({{}, {}, [] { return 1.625; }, [] { return 1.5; }});
  StartBoard("SIM00000042");
  ASSERT_TRUE(Epochs(2));
  const double atAntenna = LastEpochHeight();
  ASSERT_TRUE(std::isfinite(atAntenna));
  OnReceiverWorkStarted(*manager_->GetReceiver());
  EXPECT_EQ(StateOf(0).GetAntennaHeight(), 1.625);
  ASSERT_TRUE(Epochs(1));
  EXPECT_NEAR(atAntenna - LastEpochHeight(), 1.625, 1e-6);
  EXPECT_GT(queue_.RunAll(), 30) << "the board's mappers are still queued";
}

TEST_F(MappersEndToEndTest, SurveyedPositionsComeDownThePoleByTheSetHeight) {
  extraScenario_ += "hold-epoch 0\n";  // every epoch at the same position
  double height = 0.0;
  SetMapperHooks({{}, {}, [&] { return height; }, [] { return 0.0; }});
  StartBoard("SIM00000042");
  queue_.RunAll();
  Settings::SetValueTextById("Stng/Antenna/measured_height", L"0", 1);
  queue_.RunAll();
  ASSERT_TRUE(Epochs(2));
  const double atAntenna = LastEpochHeight();
  ASSERT_TRUE(std::isfinite(atAntenna));

  // The board sends no attitude: with or without the orientation switch the pole goes straight down.
  for (const wchar_t* levels : {L"on", L"off"}) {
    const std::wstring measured = levels == std::wstring(L"on") ? L"0.6" : L"0.5";
    height = 1.8125;
    Settings::SetValueTextById("Stng/Gnss/MountingMethod/CorrectByLevels", levels, 1);
    queue_.RunAll();
    ASSERT_TRUE(Epochs(2));
    EXPECT_NEAR(atAntenna - LastEpochHeight(), 1.8125, 1e-6) << levels;
    height = 0.5;
    Settings::SetValueTextById("Stng/Antenna/measured_height", measured.c_str(), 1);
    queue_.RunAll();
    ASSERT_TRUE(Epochs(2));
    EXPECT_NEAR(atAntenna - LastEpochHeight(), 0.5, 1e-6) << levels;
  }
}

TEST_F(MappersEndToEndTest, ApplicationOptionsSwitchTheCommandModelsUsage) {
  StartBoard("SIM00000042");
  queue_.RunAll();
  ASSERT_TRUE(StateOf(0).CanCommand());

  Settings::SetValueTextById("Stng/Temporary/GnssReceiverModel/DataSendingToPort", L"off", 1);
  queue_.RunAll();
  EXPECT_FALSE(StateOf(0).CanSend());
  EXPECT_FALSE(StateOf(0).CanCommand());
  std::size_t before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"13", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("/par/lock/elm", before), 0u);

  Settings::SetValueTextById("Stng/Temporary/GnssReceiverModel/DataSendingToPort", L"on", 1);
  Settings::SetValueTextById("Stng/Temporary/GnssReceiverModel/GnssDataParsing", L"off", 1);
  queue_.RunAll();
  EXPECT_TRUE(StateOf(0).CanSend());
  EXPECT_FALSE(StateOf(0).GetInputUsage());
  EXPECT_FALSE(StateOf(0).CanCommand());

  Settings::SetValueTextById("Stng/Temporary/GnssReceiverModel/GnssDataParsing", L"on", 1);
  queue_.RunAll();
  EXPECT_TRUE(StateOf(0).CanCommand());
  before = SentTotal();
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"14", 1);
  queue_.RunAll();
  EXPECT_EQ(Sent("set,/par/lock/elm,14", before), 1u);
  EXPECT_TRUE(StateOf(1).CanSend()) << "the other ports' models are not switched";
}

// The back LEDs follow their settings wherever they were changed (the power screens bind them
// too), and the program's start puts the stored state on them.
TEST_F(MappersEndToEndTest, BackLedSettingsSwitchTheBackLeds) {
  manager_ = std::make_unique<WQKP4DeviceManager>();
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  host.backlightFolder = Host("no-backlight");
  manager_->Init(host);
  WQKP4Device* device = manager_->GetDevice();
  ASSERT_NE(device, nullptr);
  auto leds = [&] {
    std::array<bool, 4> state{};
    device->GetBackLeds(state[0], state[1], state[2], state[3]);
    return state;
  };
  Settings::SetValueTextById("Stng/Orvante/BackLEDs/green2", L"off", 2);
  Settings::GetMapperModel()->ExecuteMappers(2);
  queue_.RunAll();
  EXPECT_EQ(leds(), (std::array<bool, 4>{true, true, false, true}));
  Settings::SetValueTextById("Stng/Orvante/BackLEDs/red1", L"off", 1);
  Settings::SetValueTextById("Stng/Orvante/BackLEDs/green2", L"on", 1);
  queue_.RunAll();
  EXPECT_EQ(leds(), (std::array<bool, 4>{true, false, true, true}));
}

TEST_F(MappersEndToEndTest, WithoutAReceiverMappersLogAndLeaveTheValues) {
  Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"12", 1);
  EXPECT_EQ(queue_.RunAll(), 1);  // no device manager: logged once, nothing breaks
  EXPECT_EQ(Settings::GetValueTextById("Stng/Gnss/elevation_mask"), L"12");
  manager_ = std::make_unique<WQKP4DeviceManager>();
  Settings::GetMapperModel()->ExecuteMappers(4);
  EXPECT_GT(queue_.RunAll(), 30);
}

}  // namespace
}  // namespace SettingMappers
