// The settings bridge and the test transmission over the real settings model with the catalogue
// (recording model), the command lines of the L-band and data-port steps over a pseudo-terminal
// against the simulated modem, and the whole path through the device manager, the mappers and
// the simulated external radio.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <iterator>
#include <thread>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/CurrentUhfModem.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"
#include "Devices/CommunicationDevices/UHFModem/WQLBandModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "ModelTestKit.h"
#include "ModemBench.h"
#include "Paths/TempRoots.h"
#include "Quillet/Quillet.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "SettingMappers/MapperSupport.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "DeviceModel/UHF_Model/LBandUhfModemModel.h"
#include "DeviceModel/UHF_Model/UhfModemModel.h"
#include "Generic/LogCapture.h"
#include "UhfFakes.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Support/WaitFor.h"

namespace UhfDeviceTest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// A receiver model that only records what was set.
class RecordingReceiver final : public WQRM::ReceiverModel {
 public:
  int SetParameter(const char* path, const char* value, int, std::string*) override {
    std::lock_guard<std::mutex> guard(lock);
    sets.push_back(std::string(path) + "=" + value);
    return WQRM::ReplyCode::Done;
  }
  std::vector<std::string> Sets() {
    std::lock_guard<std::mutex> guard(lock);
    return sets;
  }
  std::mutex lock;
  std::vector<std::string> sets;
};

void Put(const std::string& id, const std::wstring& text) { Settings::SetValueTextById(id, text, Settings::kStoreWithoutMapping); }
std::wstring Get(const std::string& id) { return Settings::GetValueTextById(id); }

class SettingsFixture : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    SettingMappers::ResetLogOnce();
    Settings::SetupSettingsModel(
        &queue_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, &SettingMappers::RegisterSettingMappers);
  }
  void TearDown() override {
    Settings::CloseSettingsModel();
    TempRootsTest::TearDown();
  }
  // A device manager's host whose internal radio is the module on COM38 (the simulator's port),
  // named by the UHF modem's port settings.
  DeviceManagerHost RadioOnCom38(Util::ManualSleeper& sleeper) {
    Settings::SetValueTextById("Stng/Connection/UHFModem/SerialPort/PortPrefix", L"COM", Settings::kStoreAndMap);
    Settings::SetValueTextById("Stng/Connection/UHFModem/SerialPort/PortIndex", L"38", Settings::kStoreAndMap);
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    host.uhfDevices = [&sleeper](WQKP4DeviceManager& devices) {
      UhfDevice::UhfDeviceOptions options;
      options.sleeper = &sleeper;
      return UhfDevice::MakeUhfDevices(devices, options);
    };
    return host;
  }
  // Stores a setting and runs its mappers now.
  void Map(const std::string& id, const wchar_t* text) {
    Settings::SetValueTextById(id, text, Settings::kStoreAndMap);
    queue_.RunAll();
  }
  SettingsTest::ManualQueue queue_;
};

class BridgeTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    auto owned = std::make_unique<FakeModel>();
    model = owned.get();
    model->SetReceiverModel(receiver);
    modem = std::make_unique<WQUhfModem>(host, sleeper);
    modem->SetModel(std::move(owned));
    host.type = 3;
  }
  void TearDown() override {
    modem.reset();
    SettingsFixture::TearDown();
  }
  const std::string root = "Stng/Communication/UHFModem/";
  const boost::intrusive_ptr<RecordingReceiver> receiver{new RecordingReceiver};
  FakeHost host;
  Util::ManualSleeper sleeper;
  FakeModel* model = nullptr;
  std::unique_ptr<WQUhfModem> modem;
};

// A device set whose one modem is the bridge's recording model.
class OneModemDevices final : public IUhfDevices {
 public:
  explicit OneModemDevices(std::shared_ptr<WQUhfModem> modem) : modem_(std::move(modem)) {}
  std::shared_ptr<WQUhfModem> GetUhfModemByType(int) override { return modem_; }
  void ReleaseUhfModem(int) override {}
  WQLBandModem* GetLBandModem() override { return nullptr; }
  WQUhfTestModel* GetUhfTestModel() override { return nullptr; }
  void ClearFrequency(int) override {}
  void InitAtStartup() override {}
  void ClosePorts() override {}

 private:
  std::shared_ptr<WQUhfModem> modem_;
};

// A new frequency setting reaches the modem as its text stands, as the receiver start hands it
// over, not re-written from the number read out of it (the board-driven modem passes the text on
// to the board as it gets it).
TEST_F(SettingsFixture, TheFrequencyMapperHandsTheModemTheSettingsText) {
  FakeHost host;
  host.type = 3;
  Util::ManualSleeper sleeper;
  auto owned = std::make_unique<FakeModel>();
  FakeModel* model = owned.get();
  auto modem = std::make_shared<WQUhfModem>(host, sleeper);
  modem->SetModel(std::move(owned));
  WQKP4DeviceManager manager;
  DeviceManagerHost devices;
  devices.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  devices.backlightFolder = Host("no-backlight");
  devices.uhfDevices = [modem](WQKP4DeviceManager&) { return std::make_unique<OneModemDevices>(modem); };
  manager.Init(devices);
  for (const wchar_t* text : {L"446600000", L"0446612500"}) {
    model->ClearCalls();
    Map("Stng/Communication/UHFModem/Frequency", text);
    const std::string expected = "set 0=" + Util::WideToUtf8(text);
    EXPECT_TRUE(TestSupport::WaitFor([&] {
      const std::vector<std::string> calls = model->Calls();
      return std::find(calls.begin(), calls.end(), expected) != calls.end();
    })) << expected;
  }
  manager.Close();
}

TEST_F(BridgeTest, PacificCrestProtocolSettings) {
  Put(root + "ProtocolType", L"PacificCrestProtocol");
  Put(root + "PacificCrestProtocol/Modulation", L"4FSK");
  Put(root + "PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK", L"25.0");
  Put(root + "PacificCrestProtocol/FEC", L"on");
  Put(root + "PacificCrestProtocol/Scrambling", L"off");
  UhfSettingsBridge::ApplyUhfProtocolSettings(*modem);
  EXPECT_THAT(model->Calls(), ElementsAre("enter", "set 2=12", "set 3=6", "set 4=25", "set 5=1", "set 6=0", "set 8=Q", "set 11="));
  EXPECT_EQ("19200 bps", UhfSettingsBridge::GetPacificCrestProtocolBitRateText());
  EXPECT_TRUE(modem->IsReady());
}

// The end-of-transmission character is written whole, and written also when the setting is empty.
TEST_F(BridgeTest, PacificCrestEndOfTransmissionCharacter) {
  Put(root + "ProtocolType", L"PacificCrestProtocol");
  for (const auto& [text, expected] : std::vector<std::pair<std::wstring, std::string>>{
           {L"", "set 8="}, {L"\u00e9x", "set 8=\xc3\xa9"}, {L"Qz", "set 8=Q"}}) {
    Put(root + "PacificCrestProtocol/EOTCharacter", text);
    model->ClearCalls();
    UhfSettingsBridge::ApplyUhfProtocolSettings(*modem);
    EXPECT_THAT(model->Calls(), Contains(expected)) << expected;
  }
}

TEST_F(BridgeTest, KelvoThroughTheRepeaterWritesTheProtocolTwice) {
  Put(root + "ProtocolType", L"KelvoProtocol");
  Put(root + "KelvoProtocol/TransmitViaRepeater", L"on");
  Put(root + "KelvoProtocol/Modulation", L"D8PSK");
  Put(root + "KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK", L"12.5");
  Put(root + "KelvoProtocol/CallSign", L"DL1ABC");
  UhfSettingsBridge::ApplyUhfProtocolSettings(*modem);
  EXPECT_THAT(model->Calls(), ElementsAre("enter", "set 2=1", "set 3=3", "set 4=12.5", "set 5=1", "set 6=1", "set 2=10",
                                          "callsign DL1ABC 6", "set 11="));
}

// Neither a refused exchange nor a missing communication board is written to the log.
TEST_F(BridgeTest, RefusedExchangeSendsNothing) {
  TestSupport::LogCapture log;
  model->installResult = 1;
  modem->InstallFirmware(L"/tmp/f.xmd");
  model->ClearCalls();
  const std::wstring before = log.TextNow();
  UhfSettingsBridge::ApplyUhfProtocolSettings(*modem);
  UhfSettingsBridge::ApplyUhfRepeaterSetting(*modem);
  EXPECT_TRUE(model->Calls().empty());
  host.hasBoard = false;
  Put(root + "AntennaType", L"ExternalAntenna");
  UhfSettingsBridge::ApplyUhfAntennaType(*modem);
  EXPECT_EQ(1, host.antenna.load());
  EXPECT_EQ(before, log.TextNow());
  modem->FinishFirmwareInstall();
  model->ClearCalls();
  UhfSettingsBridge::ApplyUhfRepeaterSetting(*modem);
  EXPECT_THAT(model->Calls(), ElementsAre("enter", "enter", "set 2=1", "set 11=", "set 11="));
}

TEST_F(BridgeTest, BitRateTexts) {
  struct Case {
    const char* setting;
    const wchar_t* value;
    std::string (*text)();
    const char* expected;
  } cases[] = {
      {"KelvoProtocol/Modulation", L"DQPSK", &UhfSettingsBridge::GetKelvoProtocolBitRateText, "19200 bps"},
      {"KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK", L"20.0", &UhfSettingsBridge::GetKelvoProtocolBitRateText, "15000 bps"},
      {"KelvoProtocol/Modulation", L"D16QAM", &UhfSettingsBridge::GetKelvoProtocolBitRateText, "30000 bps"},
      {"SatelProtocol/ChannelSpacing/ChannelSpacing4FSK", L"20.0", &UhfSettingsBridge::GetSatelProtocolBitRateText, "15000 bps"},
      {"SatelProtocol/ChannelSpacing/ChannelSpacing4FSK", L"12.5", &UhfSettingsBridge::GetSatelProtocolBitRateText, "9600 bps"},
      {"TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK", L"12.5", &UhfSettingsBridge::GetTrimbleProtocolBitRateText, "4800 bps"},
      {"PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK", L"12.5", &UhfSettingsBridge::GetPacificCrestProtocolBitRateText,
       "4800 bps"},
  };
  for (const Case& c : cases) {
    Put(root + c.setting, c.value);
    EXPECT_EQ(c.expected, c.text()) << c.setting;
  }
  EXPECT_EQ(16, UhfSettingsBridge::GetUhfOutputPowerSetting());
}

TEST_F(BridgeTest, ReadBackIntoTheSettings) {
  struct Case {
    const char* protocol;
    const char* spacing;
    const wchar_t* protocolType;
    const wchar_t* spacingText;
  } cases[] = {
      {"13", "12.5", L"PacificCrestProtocol", L"12.5"},
      {"10", "20", L"PacificCrestProtocol", L"20.0"},  // 10 names no protocol: unchanged
      {"8", "7", L"TrimbleProtocol", L"20.0"},         // 7 kHz is no spacing: unchanged
      {"2", "6.25", L"KelvoProtocol", L"6.25"},
  };
  for (const Case& c : cases) {
    model->values = {{0, "446512500"}, {1, "20"}, {2, c.protocol}, {3, "3"}, {4, c.spacing}, {5, "0"}, {6, "1"}};
    modem->ReadAllParameters();
    UhfSettingsBridge::CopyUhfModemToSettings(*modem);
    EXPECT_EQ(c.protocolType, Get(root + "ProtocolType")) << c.protocol;
    EXPECT_EQ(c.spacingText, Get(root + "KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK")) << c.spacing;
  }
  EXPECT_EQ(L"446512500", Get(root + "Frequency"));
  EXPECT_EQ(L"20", Get(root + "OutputPower"));
  EXPECT_EQ(L"D8PSK", Get(root + "KelvoProtocol/Modulation"));
  EXPECT_EQ(L"off", Get(root + "KelvoProtocol/FEC"));
  EXPECT_EQ(L"on", Get(root + "KelvoProtocol/Scrambling"));
}

TEST_F(BridgeTest, TestTogglesLeaveBothFormatsNoneAndTheModemOff) {
  Put("Stng/Gnss/TransmitData/UHFModemFormat", L"RTK - RTCM 3.0");
  modem->SetTransmitFormat(8);
  modem->ApplyTransmitFormat();
  WQUhfTestModel test([this] { return std::shared_ptr<WQUhfModem>(std::shared_ptr<void>(), modem.get()); }, sleeper);
  test.ToggleU2();
  EXPECT_EQ("U2", test.GetTestName());
  EXPECT_TRUE(test.IsTestActive());
  EXPECT_EQ(L"440000000", Get(root + "Frequency"));
  EXPECT_EQ(2, modem->GetLinkMode());
  EXPECT_THAT(receiver->Sets(), Contains("modem/a/uhf/tstsgl=3"));
  ASSERT_TRUE(TestSupport::WaitFor([&] {
    auto calls = model->Calls();
    return std::find(calls.begin(), calls.end(), "set 0=440000000") != calls.end();
  }));
  test.ToggleU2();
  EXPECT_EQ("None", test.GetTestName());
  EXPECT_FALSE(test.IsTestActive());
  EXPECT_EQ(L"None", Get("Stng/Gnss/ReceiveData/UHFModemFormat"));
  EXPECT_EQ(L"None", Get("Stng/Gnss/TransmitData/UHFModemFormat"));
  EXPECT_EQ(0, modem->GetPowered());
  EXPECT_EQ(0, modem->GetLinkMode());
  EXPECT_EQ(1, host.Lines().back()) << "line 0 cut";
  EXPECT_THAT(receiver->Sets(), Contains("modem/a/uhf/tstsgl=0"));
  // One test after another switches straight to the new one.
  test.ToggleU1();
  test.ToggleU3();
  EXPECT_EQ("U3", test.GetTestName());
  EXPECT_EQ(L"470000000", Get(root + "Frequency"));
  // The mappers the toggles queued find no modem in the device manager and change nothing.
  queue_.RunAll();
}

// --- the command lines over the pseudo-terminal

TEST(UhfModemLines, DataPortLinesByType) {
  struct Case {
    int type;
    bool transmit;
    std::vector<std::string> dport;
  } cases[] = {
      {4, true, {"DPORT DATATX 2", "DPORT DATARX 2"}},
      {4, false, {"DPORT DATARX 2"}},
      {3, true, {}},
  };
  for (const Case& c : cases) {
    UhfSimTest::ModemBench bench(UhfSimTest::Scenario("dialect plain\n"));
    FakeHost host;
    host.type = c.type;
    WQUhfModem modem(host, bench.sleeper);
    modem.SetModel(std::make_unique<UhfModemModel>(&bench.port, bench.sleeper));
    EXPECT_TRUE(modem.SetDataPortMode(c.transmit));
    modem.SetOutputPower("20");  // a later line, so every earlier one has arrived
    std::vector<std::string> dport;
    for (const std::string& line : bench.LinesUpTo("LINK PWRB 20"))
      if (line.rfind("DPORT", 0) == 0) dport.push_back(line);
    EXPECT_EQ(c.dport, dport) << c.type << " " << c.transmit;
  }
}

TEST(UhfModemLines, OnlyTheSeparatelyHeldRadioThatAnswersIsLinked) {
  for (const int type : {4, 1}) {
    UhfSimTest::ModemBench bench(UhfSimTest::Scenario("dialect plain\n"));
    FakeHost host;
    host.type = type;
    WQUhfModem modem(host, bench.sleeper);
    modem.SetModel(std::make_unique<UhfModemModel>(&bench.port, bench.sleeper));
    EXPECT_EQ(modem.HasFrequency(), type == 4) << type;
  }
  // A radio that is not there says nothing.
  FakeHost host;
  host.type = 4;
  Util::ManualSleeper sleeper;
  BasicPort absent;
  Communication::PortAddress address;
  Communication::ParsePortAddress(L"Serial:COM99:115200", address);
  absent.SetConfiguration(address);
  WQUhfModem modem(host, sleeper);
  modem.SetModel(std::make_unique<UhfModemModel>(&absent, sleeper));
  EXPECT_FALSE(modem.HasFrequency());
}

TEST(UhfModemLines, LBandLinkIdInHexadecimal) {
  UhfSimTest::ModemBench bench(UhfSimTest::Scenario("dialect lband\n"));
  FakeHost host;
  host.type = 3;
  WQUhfModem modem(host, bench.sleeper);
  modem.SetModel(std::make_unique<LBandUhfModemModel>(&bench.port, bench.sleeper));
  WQLBandModem lband([&modem] { return std::shared_ptr<WQUhfModem>(std::shared_ptr<void>(), &modem); });
  lband.SetLinkId(26);
  lband.SetSignalType("3");
  const auto lines = bench.LinesUpTo("LINK SIGTYPE 3");
  EXPECT_THAT(lines, Contains("LINK SCRAM 1a"));
  EXPECT_EQ(3, WQLBandModem::SignalTypeFromRate(L"1200 bps"));
  EXPECT_EQ(0, WQLBandModem::SignalTypeFromRate(L"9600 bps"));
}

// --- through the device manager, the mappers and the simulated external radio on "COM0"

class UhfEndToEndTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    sim_ = std::make_unique<UhfSim::UhfModemSimulator>(UhfSimTest::Scenario(
        "dialect plain\nvalue STATE RXFREQ = 446.512500 MHz\nvalue LINK PWRB = 3\nvalue LINK PROT = 1\n"
        "value LINK MOD = 2\nvalue LINK SPACE = 2\nvalue LINK FEC = 1\nvalue LINK SCRAM = 0\n"));
    sim_->Open(L"COM0");
    ASSERT_TRUE(sim_->Start());
    Put("Stng/Common/RadioConnectionMode", L"ExternalRadio");
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    host.uhfDevices = [this](WQKP4DeviceManager& manager) {
      UhfDevice::UhfDeviceOptions options;
      options.sleeper = &sleeper_;
      return UhfDevice::MakeUhfDevices(manager, options);
    };
    manager_->Init(host);
  }
  void TearDown() override {
    manager_.reset();
    sim_.reset();
    SettingsFixture::TearDown();
  }
  std::vector<std::string> Lines() { return sim_->Lines(); }
  static std::ptrdiff_t Position(const std::vector<std::string>& lines, const std::string& line) {
    auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : found - lines.begin();
  }

  Util::ManualSleeper sleeper_;
  std::unique_ptr<UhfSim::UhfModemSimulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(UhfEndToEndTest, TransmitFormatReadBackAndTestToggles) {
  ASSERT_EQ(4, manager_->GetUhfModemType()) << "the external radio is chosen at start-up";
  const std::shared_ptr<WQUhfModem> modem = manager_->GetUhfModem();
  ASSERT_NE(nullptr, modem);
  ASSERT_NE(nullptr, manager_->GetLBandModem());

  // The receiver start applies the link, then the user chooses a UHF transmit format.
  Put("Stng/Communication/UHFModem/ProtocolType", L"SatelProtocol");
  UhfSettingsBridge::ApplyUhfLinkSettings();
  ASSERT_TRUE(sim_->WaitForLine("LINK PROT 14", 3000));
  Settings::SetValueTextById("Stng/Gnss/TransmitData/UHFModemFormat", L"RTK - RTCM 3.0", Settings::kStoreAndMap);
  queue_.RunAll();
  ASSERT_TRUE(sim_->WaitForLine("DPORT DATARX 2", 3000));
  const auto lines = Lines();
  const auto protocol = Position(lines, "LINK PROT 14");
  const auto station = Position(lines, "STAT START");
  const auto dataTx = Position(lines, "DPORT DATATX 2");
  const auto dataRx = Position(lines, "DPORT DATARX 2");
  EXPECT_TRUE(protocol >= 0 && protocol < station && station < dataTx && dataTx < dataRx) << protocol << " " << station << " " << dataTx
                                                                                        << " " << dataRx;
  EXPECT_EQ(2, modem->GetLinkMode());
  EXPECT_EQ(8, modem->GetTransmitFormat());
  auto& dummy = manager_->GetPowerBoard()->GetDummyModel();
  EXPECT_EQ(0, dummy.GetUhfPowerLine(0));
  EXPECT_EQ(1.0, manager_->GetSystemState().GetConsumerState(WQUhfModem::kUhfConsumer));

  // Read-back: the radio's own values land in the settings and the settings file.
  modem->ClearFrequency();
  std::vector<std::string> status;
  ASSERT_TRUE(TestSupport::WaitFor([&] { return modem->PollStatus(status, 7); }));
  EXPECT_EQ(L"446512500", Get("Stng/Communication/UHFModem/Frequency"));
  EXPECT_EQ(L"SatelProtocol", Get("Stng/Communication/UHFModem/ProtocolType"));
  EXPECT_EQ(L"DQPSK", Get("Stng/Communication/UHFModem/KelvoProtocol/Modulation")) << "the radio's own modulation";
  EXPECT_EQ(L"on", Get("Stng/Communication/UHFModem/KelvoProtocol/FEC"));
  std::ifstream file(Host("data/KP4Settings.ini"));
  const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(std::string::npos, stored.find("446512500")) << stored;

  // A test switched on and off again leaves both formats none and the radio off.
  WQUhfTestModel* test = manager_->GetUhfTestModel();
  ASSERT_NE(nullptr, test);
  test->ToggleU2();
  EXPECT_EQ("U2", test->GetTestName());
  test->ToggleU2();
  queue_.RunAll();
  EXPECT_EQ("None", test->GetTestName());
  EXPECT_EQ(L"None", Get("Stng/Gnss/ReceiveData/UHFModemFormat"));
  EXPECT_EQ(L"None", Get("Stng/Gnss/TransmitData/UHFModemFormat"));
  EXPECT_EQ(0, modem->GetPowered());
  EXPECT_EQ(1, dummy.GetUhfPowerLine(0));
  EXPECT_EQ(0.0, manager_->GetSystemState().GetConsumerState(WQUhfModem::kUhfConsumer));
}

TEST_F(SettingsFixture, LBandMappersReachTheModuleAndHoppingMappersOnlyKeepTheTiming) {
  UhfSim::UhfModemSimulator sim(UhfSimTest::Scenario("dialect lband\n"));
  sim.Open(L"COM38");
  ASSERT_TRUE(sim.Start());
  Util::ManualSleeper sleeper;
  {
    WQKP4DeviceManager manager;
    manager.SetUhfModemType(3);
    manager.Init(RadioOnCom38(sleeper));
    Map("Stng/Communication/LBand/LinkID", L"26");
    Map("Stng/Communication/LBand/LBandMod", L"4800 bps");
    Map("Stng/Communication/LBand/FrameMessage", L"on");  // still "Raw Data": the mask stays 0
    Map("Stng/Communication/LBand/StatusMessage", L"on");
    Map("Stng/Communication/LBand/DataOutput", L"Unsolisicited");
    Map("Stng/Communication/FQ915/Region", L"Europe");  // no hopping module: nothing sent
    // The timing is only kept by the model, so any current modem takes it.
    Map("Stng/Communication/FQ915/CmdSwitching", L"40");
    Map("Stng/Communication/FQ915/RssiReading", L"none");
    ASSERT_NE(manager.GetUhfModem(), nullptr);
    EXPECT_EQ(manager.GetUhfModem()->GetModel()->GetCommandSwitchingMs(), 40);
    EXPECT_EQ(manager.GetUhfModem()->GetModel()->GetRssiReadingMs(), 2147483647) << "not a number";
    ASSERT_TRUE(sim.WaitForLine("LINK MSG 5", 3000));
    const auto lines = sim.Lines();
    EXPECT_THAT(lines, Contains("LINK SCRAM 1a"));
    EXPECT_THAT(lines, Contains("LINK SIGTYPE 1"));
    EXPECT_THAT(lines, Contains("LINK MSG 0"));
    for (const std::string& line : lines) EXPECT_EQ(std::string::npos, line.find("R2SV")) << line;
    manager.Close();
  }
}

// The Europe sub-bands allow less power than the band's own list: the radio transmits at the power
// of the sub-band that holds the transmit frequency, the one the Europe screen offers there.
TEST_F(SettingsFixture, TheEuropeRadioTransmitsAtThePowerOfItsSubBand) {
  UhfSim::UhfModemSimulator sim(UhfSimTest::Scenario("dialect fq915\n"));
  sim.Open(L"COM38");
  ASSERT_TRUE(sim.Start());
  Util::ManualSleeper sleeper;
  {
    WQKP4DeviceManager manager;
    manager.SetUhfModemType(2);
    manager.Init(RadioOnCom38(sleeper));
    const std::string europe = "Stng/Communication/FQ915/EuropeRegion/";
    Put(europe + "OutputPower", L"27");
    Map((europe + "OutputPowerB").c_str(), L"13");  // 869.0 MHz, the default, lies in a B sub-band
    Map((europe + "FrequencyTx").c_str(), L"869500000");  // the band's own list
    ASSERT_TRUE(sim.WaitForLine("MAP FTX 869500000", 3000));
    ASSERT_TRUE(TestSupport::WaitFor([&sim] { return sim.Lines().back() == "DATAMODE"; }));
    std::vector<std::string> powers;
    for (const std::string& line : sim.Lines())
      if (line.rfind("LINK PWRB", 0) == 0) powers.push_back(line);
    EXPECT_THAT(powers, ElementsAre("LINK PWRB 13", "LINK PWRB 27"));
    manager.Close();
  }
}

}  // namespace
}  // namespace UhfDeviceTest

namespace UhfDeviceTest {
namespace {

// A release lets the next user make the modem anew; a holder keeps its object, and a release
// during an exchange returns only after the exchange ended.
TEST_F(UhfEndToEndTest, AReleaseWaitsForTheRunningExchangeAndTheNextUserGetsANewModem) {
  const std::shared_ptr<WQUhfModem> held = manager_->GetUhfModem();
  ASSERT_NE(nullptr, held);
  std::atomic<bool> released{false};
  std::thread release;
  {
    WQUhfModem::ScopedExchange exchange(*held);
    release = std::thread([&] {
      manager_->ReleaseUhfModem();
      released = true;
    });
    // Once the set has let go of it, the next user gets a new object, while the release still
    // waits for this exchange.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return manager_->GetUhfModem() != held; }));
    EXPECT_FALSE(released);
  }
  release.join();
  EXPECT_TRUE(released);
  const std::shared_ptr<WQUhfModem> fresh = manager_->GetUhfModem();
  ASSERT_NE(nullptr, fresh);
  EXPECT_NE(fresh, held);
  EXPECT_EQ(fresh, manager_->GetUhfModem()) << "one object until the next release";
  // The old object is still whole for its holder.
  EXPECT_NE(nullptr, held->GetModel());
}

// "Reconnect" and "Apply" on the radio's port page: the new modem is there with its port open as
// soon as the release returns, without anyone asking for it, and it is the one the radio hears.
TEST_F(UhfEndToEndTest, AReleaseMakesTheNewModemAndOpensItsPortAtOnce) {
  const std::shared_ptr<WQUhfModem> old = manager_->GetUhfModem();
  ASSERT_NE(nullptr, old);
  BasicPort* port = manager_->GetPortManager().GetPort(L"Serial:COM0:115200");
  ASSERT_NE(nullptr, port);
  ASSERT_TRUE(port->IsOpen());

  manager_->ReleaseUhfModem();
  EXPECT_TRUE(port->IsOpen()) << "re-opened by the new modem, not left for its next user";
  const std::shared_ptr<WQUhfModem> fresh = manager_->GetUhfModem();
  ASSERT_NE(nullptr, fresh);
  EXPECT_NE(fresh, old);

  const std::size_t heard = Lines().size();
  fresh->ReadAllParameters();
  const std::vector<std::string> lines = Lines();
  ASSERT_GT(lines.size(), heard) << "the new modem's exchange reaches the radio";
  EXPECT_NE(lines.end(), std::find(lines.begin() + static_cast<std::ptrdiff_t>(heard), lines.end(), "LINK PWRB"));
}

// A receiver start: its mappers leave the radio alone, and the board controller's link apply then
// sets the frequency, the output power and the protocol, each once.
TEST_F(UhfEndToEndTest, AReceiverStartSetsFrequencyThenPowerThenProtocolOnce) {
  const std::shared_ptr<WQUhfModem> modem = manager_->GetUhfModem();
  ASSERT_NE(nullptr, modem);
  Put("Stng/Communication/UHFModem/Frequency", L"446600000");
  Put("Stng/Communication/UHFModem/OutputPower", L"2");
  Put("Stng/Communication/UHFModem/ProtocolType", L"SatelProtocol");
  Put("Stng/Communication/UHFModem/AntennaType", L"ExternalAntenna");
  const auto newLines = [this](std::size_t from) {
    const std::vector<std::string> all = Lines();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
  };
  const auto count = [](const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  const std::size_t before = Lines().size();
  Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel();
  ASSERT_NE(nullptr, model);
  ASSERT_NE(nullptr, model->GetMapperModel());
  model->GetMapperModel()->ExecuteMappers(4);
  queue_.RunAll();
  const std::vector<std::string> atStart = newLines(before);
  EXPECT_EQ(0, count(atStart, "MAP F")) << "the start's mappers send no frequency";
  EXPECT_EQ(0, count(atStart, "LINK PWR")) << "nor an output power";
  EXPECT_EQ(0, count(atStart, "LINK PROT")) << "nor a protocol";

  const std::size_t applied = Lines().size();
  UhfSettingsBridge::ApplyUhfLinkSettings(*modem);
  ASSERT_TRUE(sim_->WaitForLine("LINK PROT 14", 3000));
  ASSERT_TRUE(TestSupport::WaitFor([&] { return count(newLines(applied), "MAP F") > 0; }));
  const std::vector<std::string> lines = newLines(applied);
  EXPECT_EQ(1, count(lines, "MAP F446600000"));
  EXPECT_EQ(1, count(lines, "LINK PWR"));
  EXPECT_EQ(1, count(lines, "LINK PROT"));
  const auto at = [&](const std::string& start) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; }) -
           lines.begin();
  };
  // The frequency goes to the modem's own worker, so the radio may hear it after the rest.
  EXPECT_LT(at("LINK PWR"), at("LINK PROT"));
}

// A frequency chosen on the list reaches the radio as the first frequency it hears, also when the
// setting still holds the one before (the list writes it only after handing the chosen one over):
// neither making the modem nor opening its port sends a frequency of its own.
TEST_F(UhfEndToEndTest, TheFirstFrequencyTheRadioHearsIsTheChosenOne) {
  Put("Stng/Communication/UHFModem/Frequency", L"446512500");
  const std::shared_ptr<WQUhfModem> modem = manager_->GetUhfModem();
  ASSERT_NE(nullptr, modem);
  modem->ApplyFrequency("446600000");
  std::vector<std::string> frequencies;
  for (const std::string& line : Lines())
    if (line.rfind("MAP F", 0) == 0) frequencies.push_back(line);
  ASSERT_FALSE(frequencies.empty());
  EXPECT_EQ(frequencies.front(), "MAP F446600000");
  for (const std::string& line : frequencies) EXPECT_EQ(line.find("446512500"), std::string::npos) << line;
}

}  // namespace
}  // namespace UhfDeviceTest
