// The Bluetooth device inside the device manager: made by the host's factory at the first
// GetBluetooth, the power and virtual-port steps carried out on the manager's boards and
// devices, and the external radio's supervision against a simulated type-4 modem reached over
// the virtual port "COM0".

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "Bluetooth/ScriptedBluetoothStack.h"
#include "BluetoothPowerFixture.h"
#include "ComBoardSimulator.h"
#include "BoardOnlyDevices.h"
#include "Core/Controllers/BluetoothPower.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/DummyPowerBoardModel.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "DeviceManager/Wiring/BluetoothDeviceFactory.h"
#include "DeviceManager/Wiring/DeviceManagerBluetoothControl.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ModemScenario.h"
#include "Scenario.h"
#include "Simulator.h"
#include "UhfModemSimulator.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Sleeper.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

using Bluetooth::ScriptedBluetoothStack;

// Settings id of the remembered address: connecting reads it, disconnecting empties it, so a test
// that wants a link must store a value here first.
const char* const kAddressId = "Stng/Connection/Bluetooth/DeviceBTAddress";
// The digits after the colon are the address 0xA1B2C3D4 that SetUp gives the scripted radio. The
// two must stay equal for the stored setting to name that device.
const std::wstring kRadioText = L"00000000:a1b2c3d4";

// The test, the manager's Bluetooth device and the scripted stack meet in one shared stack object:
// the test edits its script and reads back its call list, while the device drives it. Start must
// run before manager or control is used.
class DeviceManagerBluetoothTest : public CoreTest::BluetoothPowerFixture {
 protected:
  void SetUp() override {
    BluetoothPowerFixture::SetUp();
    stack->Edit([](Bluetooth::BluetoothScript& s) { s.devices = {{"radio", 0xA1B2C3D4ULL, true, 0x1F00u, std::int8_t(-40)}}; });
    // The waits of the power steps are recorded here instead of slept, so a test can check their
    // number and length without taking that time.
    Core::SetBluetoothWait([this](int ms) { waits.push_back(ms); });
  }
  void TearDown() override {
    // The two globals hold plain pointers to control and portHost, so they are cleared before
    // anything is destroyed. control was built on a reference to the manager and therefore goes
    // before it.
    Core::SetBluetoothControl(nullptr);
    Core::SetReceiverPortHost(nullptr);
    control.reset();
    manager.reset();
    BluetoothPowerFixture::TearDown();
  }
  DeviceManagerHost BaseHost() {
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\npcm.yq_capture { type null }\n");
    host.backlightFolder = Host("no-backlight");
    // This runs when the manager asks for a stack, not when the host is built. Because it captures
    // the fixture, a test can change stackAvailable after Start and the next request sees the new
    // value. A refused request is counted in stacksMade too.
    host.bluetooth = MakeBluetoothDevice([this]() -> std::shared_ptr<Bluetooth::IBluetoothStack> {
      ++stacksMade;
      return stackAvailable ? stack : nullptr;
    });
    return host;
  }
  void Start(DeviceManagerHost host) {
    manager = std::make_unique<WQKP4DeviceManager>();
    manager->Init(std::move(host));
    control = std::make_unique<DeviceManagerBluetoothControl>(*manager);
    Core::SetBluetoothControl(control.get());
    Core::SetReceiverPortHost(&portHost);
  }
  int CountCalls(const std::string& call) {
    const auto calls = stack->GetCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  std::shared_ptr<ScriptedBluetoothStack> stack = std::make_shared<ScriptedBluetoothStack>();
  bool stackAvailable = true;
  int stacksMade = 0;
  std::vector<int> waits;
  // Handed by address to the board and radio devices, so it has to outlive them. It is declared
  // before manager and is thus destroyed after it.
  Util::ManualSleeper sleeper;
  std::unique_ptr<WQKP4DeviceManager> manager;
  std::unique_ptr<DeviceManagerBluetoothControl> control;
  DeviceManagerReceiverPortHost portHost;
};

// A failed creation is not remembered, but a successful one is: the first call gets no stack
// (stacksMade 1), the second gets one (2), and the third returns the same device without asking
// again. Close ends this for good, so the last call yields null and the count stays at 2.
TEST_F(DeviceManagerBluetoothTest, TheDeviceIsMadeOnceAtTheFirstCallAndGoesAtClose) {
  stackAvailable = false;
  Start(BaseHost());
  EXPECT_EQ(manager->GetBluetooth(), nullptr) << "no stack: no device";
  stackAvailable = true;
  WQBluetooth* device = manager->GetBluetooth();
  ASSERT_NE(device, nullptr) << "a stack that came later is taken";
  EXPECT_EQ(manager->GetBluetooth(), device);
  EXPECT_EQ(stacksMade, 2);
  EXPECT_EQ(CountCalls("register-service"), 1);
  manager->Close();
  EXPECT_EQ(manager->GetBluetooth(), nullptr);
  EXPECT_EQ(stacksMade, 2) << "nothing is made after Close";
}

// Three connects are traced: without an address it fails, with one it binds and opens, and a
// repeat reports success without touching the stack, which is why a single open-port call is
// expected at the end.
TEST_F(DeviceManagerBluetoothTest, ConnectingBindsTheStoredAddressAndOpensTheBluetoothPort) {
  Start(BaseHost());
  EXPECT_FALSE(ConnectVirtualSerialPort(*manager)) << "no address stored";
  Settings::SetValueTextById(kAddressId, kRadioText, Settings::kDeferChange);
  ASSERT_TRUE(ConnectVirtualSerialPort(*manager));
  WQBluetooth* device = manager->GetBluetooth();
  EXPECT_TRUE(device->IsVirtualPortRegistered());
  EXPECT_TRUE(manager->GetPortManager().GetPort(kBluetoothPortAddress)->IsOpen());
  EXPECT_NE(device->GetModel().GetConnectedSinceTick(), 0u);
  EXPECT_TRUE(ConnectVirtualSerialPort(*manager)) << "bound already";
  const auto calls = stack->GetCalls();
  // Compared by prefix, because the recorded call may carry more text after the port name.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("open-port COM0", 0) == 0; }),
            1);

  // Disconnecting closes the port, unbinds it and forgets the address.
  CloseVirtualSerialPort();
  EXPECT_FALSE(device->IsVirtualPortRegistered());
  EXPECT_FALSE(manager->GetPortManager().GetPort(kBluetoothPortAddress)->IsOpen());
  EXPECT_EQ(Settings::GetValueTextById(kAddressId), L"");
}

// In external-receiver mode the receiver talks over the virtual port: before the port goes it is
// told to stop its output ("dm"), so it does not stream on into a link nobody reads.
TEST_F(DeviceManagerBluetoothTest, AnExternalReceiverIsToldToStopItsOutputBeforeThePortGoes) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("position 55.75 37.6 150\n", scenario, error)) << error;
  GnssSim::Simulator board(scenario);
  ASSERT_TRUE(board.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(board.Start());
  Start(BaseHost());
  WQRM::WQReceiver* receiver = manager->GetReceiver();
  ASSERT_NE(receiver, nullptr);
  // State 1 is treated as still connecting and 2 as connected. Each attempt waits until the worker
  // leaves 1, and any result other than 2 is tried again, three attempts at most.
  for (int attempt = 0; attempt < 3 && receiver->GetConnectionWorkerState(0) != 2; ++attempt) {
    receiver->Connect(L"sharedmem:GTA1", 0);
    TestSupport::WaitFor([&] { return receiver->GetConnectionWorkerState(0) != 1; }, 10000);
  }
  ASSERT_EQ(receiver->GetConnectionWorkerState(0), 2);
  receiver->CompletePortConnection(0);
  manager->SetControllingMode(WQKP4DeviceManager::ExternalReceiver);

  // The simulated board's channel drops what is still unread when the port closes, so the stop
  // is seen in the receiver's own log.
  Util::Logger& logger = Util::Logger::Instance();
  // The logger is one object for the whole process, so the category's earlier state is kept and
  // put back for the tests that follow.
  const bool receiverLogWasOn = logger.IsCategoryEnabled(Util::LogGnssReceiver);
  logger.EnableCategory(Util::LogGnssReceiver, true);
  logger.SetOutput(true, Util::LogOutput::Port);
  // The sink may be called from the receiver's worker threads as well as from this one, so
  // appending to the text is guarded.
  std::mutex logLock;
  std::wstring logText;
  Util::SetDebugOutputSink([&](const std::wstring& text) {
    std::lock_guard<std::mutex> guard(logLock);
    logText += text;
  });
  CloseVirtualSerialPort();
  Util::SetDebugOutputSink(nullptr);
  logger.EnableCategory(Util::LogGnssReceiver, receiverLogWasOn);

  const std::size_t notice = logText.find(L"disconnect opened virtual port first");
  ASSERT_NE(notice, std::wstring::npos) << Util::WideToUtf8(logText);
  // The search starts at the notice, so a stop logged earlier does not satisfy it: the order is
  // checked as well as the presence.
  EXPECT_NE(logText.find(L"RcvGnssStreamManager::StopMessageStream", notice), std::wstring::npos)
      << Util::WideToUtf8(logText);
  EXPECT_FALSE(receiver->IsModelConnected(0));
  // The manager closes while the simulated board is still running, so the receiver never has to
  // shut down against a peer that has gone.
  manager->Close();
  board.Stop();
}

TEST_F(DeviceManagerBluetoothTest, ModulePowerGoesThroughTheCommunicationBoard) {
  ComBoardSim::ComBoardSimulator board(ComBoardSim::BoardScenario{});
  board.Open(L"COM86");
  ASSERT_TRUE(board.Start());
  DeviceManagerHost host = BaseHost();
  host.gsmDevices = DeviceTest::BoardOnlyDevices(L"Serial:COM86:115200", &sleeper);
  Start(std::move(host));
  ASSERT_NE(manager->GetComBoard(), nullptr);
  ASSERT_TRUE(manager->GetComBoard()->GetModel().Connect());
  // Stored before the power-on, since the reconnect step binds whatever address the settings hold
  // at that moment.
  Settings::SetValueTextById(kAddressId, kRadioText, Settings::kDeferChange);

  BluetoothPowerOnAndReconnect();
  EXPECT_TRUE(board.IsModuleOn(ComBoardSim::ComBoardSimulator::Bluetooth));
  // The stack is stopped and started (the adapter's power), then the port bound again.
  const auto calls = stack->GetCalls();
  const auto off = std::find(calls.begin(), calls.end(), "power off");
  ASSERT_NE(off, calls.end());
  // Searched from the position of "power off", so only a "power on" that follows it counts.
  EXPECT_NE(std::find(off, calls.end(), "power on"), calls.end());
  EXPECT_TRUE(manager->GetBluetooth()->IsVirtualPortRegistered());
  EXPECT_EQ(waits, (std::vector<int>{100, 100}));

  BluetoothPowerOff();
  EXPECT_FALSE(board.IsModuleOn(ComBoardSim::ComBoardSimulator::Bluetooth));
}

// The host gets no communication board here, so the switching can only show on output 1 of the
// power board's dummy model. No address is stored either, and the output must still go on.
TEST_F(DeviceManagerBluetoothTest, ModulePowerGoesThroughThePowerBoardOnTheRodellKind) {
  UseKind(L"/x/Rodell");
  Start(BaseHost());
  DummyPowerBoardModel& board = manager->GetPowerBoard()->GetDummyModel();
  BluetoothPowerOnAndReconnect();
  EXPECT_EQ(board.GetOutputSwitch(1), 1);
  BluetoothPowerOff();
  EXPECT_EQ(board.GetOutputSwitch(1), 0);
  EXPECT_EQ(manager->GetComBoard(), nullptr);
}

// The external radio (modem type 4) on the port "Serial:COM0:115200", which the stack's virtual
// port points at the simulated modem's terminal.
class ExternalRadioSupervisionTest : public DeviceManagerBluetoothTest {
 protected:
  // The order matters: the simulator's terminal must exist before the stack's script can point the
  // virtual port at it, and both must be in place before the manager opens that port.
  void SetUp() override {
    DeviceManagerBluetoothTest::SetUp();
    UhfSim::ModemScenario scenario;
    std::string error;
    ASSERT_TRUE(UhfSim::ParseModemScenario("dialect plain\n", scenario, error)) << error;
    sim = std::make_unique<UhfSim::UhfModemSimulator>(scenario);
    const std::string pty = sim->Open();
    ASSERT_FALSE(pty.empty());
    ASSERT_TRUE(sim->Start());
    stack->Edit([&pty](Bluetooth::BluetoothScript& s) { s.portTarget = pty; });
    DeviceManagerHost host = BaseHost();
    host.uhfDevices = [this](WQKP4DeviceManager& devices) {
      UhfDevice::UhfDeviceOptions options;
      options.sleeper = &sleeper;
      return UhfDevice::MakeUhfDevices(devices, options);
    };
    Start(std::move(host));
    manager->SetUhfModemType(kExternalRadioModemType);
    Settings::SetValueTextById(kAddressId, kRadioText, Settings::kDeferChange);
  }
  // The manager goes first, inside the base call, so the radio's port is closed while the
  // simulated modem still holds the other end of the terminal.
  void TearDown() override {
    DeviceManagerBluetoothTest::TearDown();
    sim.reset();
  }
  BasicPort* RadioPort() { return manager->GetPortManager().GetPort(kBluetoothPortAddress); }

  std::unique_ptr<UhfSim::UhfModemSimulator> sim;
};

TEST_F(ExternalRadioSupervisionTest, FailuresCloseAndRebindTheLinkAndSuccessesRestoreTheRadioOnce) {
  WQBluetooth* device = manager->GetBluetooth();
  ASSERT_NE(device, nullptr);
  const std::shared_ptr<WQUhfModem> radio = manager->GetUhfModemByType(kExternalRadioModemType);
  ASSERT_NE(radio, nullptr);
  ASSERT_TRUE(device->RegisterVirtualPort(Util::WideToUtf8(kRadioText)));
  ASSERT_NE(radio->GetDataStream(), nullptr);
  ASSERT_TRUE(RadioPort()->IsOpen()) << "the radio's port opens on the simulated modem";

  // Three failures in a row change nothing; the fourth closes the radio's port and unbinds.
  for (int i = 0; i < 3; ++i) device->SuperviseRadioLink(256);
  EXPECT_TRUE(RadioPort()->IsOpen());
  EXPECT_EQ(device->GetLinkFailureCount(), 3);
  device->SuperviseRadioLink(256);
  EXPECT_FALSE(RadioPort()->IsOpen());
  EXPECT_FALSE(device->IsVirtualPortRegistered());
  EXPECT_FALSE(stack->IsPortOpen());
  // The count starts again after the link is closed, so rebinding takes four further failures, not
  // just the next one.
  EXPECT_EQ(device->GetLinkFailureCount(), 0);

  // Four more bind the port again for the stored address.
  for (int i = 0; i < 4; ++i) device->SuperviseRadioLink(256);
  ASSERT_TRUE(device->IsVirtualPortRegistered());
  ASSERT_NE(radio->GetDataStream(), nullptr);
  ASSERT_TRUE(RadioPort()->IsOpen());

  // The sixth success in a row brings the radio back to work, and only once.
  for (int i = 0; i < 5; ++i) device->SuperviseRadioLink(200);
  EXPECT_FALSE(device->IsRadioRestored());
  EXPECT_TRUE(sim->Lines().empty()) << "the radio heard nothing yet";
  device->SuperviseRadioLink(200);
  EXPECT_TRUE(device->IsRadioRestored());
  ASSERT_TRUE(sim->WaitForLine("DATAMODE", 10000)) << "the radio left command mode";
  const auto heard = sim->Lines().size();
  // Twelve more successes would fill the run of six twice over, so a restoration that merely
  // restarted its count would send the modem new lines and change the number heard.
  for (int i = 0; i < 12; ++i) device->SuperviseRadioLink(200);
  EXPECT_EQ(sim->Lines().size(), heard) << "no second restoration";
  EXPECT_FALSE(sim->InCommandMode());
}

}  // namespace
