/*
 * Runs BTModel against a scripted Bluetooth stack, so that the test decides what the radio
 * answers, refuses or fails. A typical test edits the script, calls the model, then compares its
 * answer with the list, handle or texts it kept and with the calls the stack recorded. Waits go to
 * a manual sleeper, and the fixture's clock is a plain variable the test sets. Two stack
 * subclasses halt a discovery midway on a second thread, with one atomic flag to report the halt
 * and another to end it. The COM0 mapping, the wait-pointer hook and the program log belong to the
 * process, not to one model.
 */
#include <bluetooth/bluetooth.h>
#include <bluetooth/sdp.h>
#include <bluetooth/sdp_lib.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "Bluetooth/ScriptedBluetoothStack.h"
#include "Devices/Bluetooth/BTModel.h"
#include "Utils/Logging/ProgramLog.h"
#include "Utils/Ports/PortMap.h"

using Bluetooth::BtAddress;
using Bluetooth::ScriptedBluetoothStack;
using Bluetooth::ScriptedDevice;

namespace {

constexpr BtAddress kPhone = 0x001122AABBCCULL;
constexpr BtAddress kRadio = 0x0A0B0C0D0E0FULL;

// The model comes last because its initializer takes the stack and the sleeper by reference and
// its clock reads tick: members are built in this order and destroyed in reverse, so what the
// model refers to outlives it. It has no port (null).
struct ModelFixture : ::testing::Test {
  ScriptedBluetoothStack stack;
  Util::ManualSleeper sleeper;
  std::uint32_t tick = 1000;
  BTModel model{nullptr, stack, [this] { return tick; }, sleeper};

  void SetDevices(std::vector<ScriptedDevice> devices) {
    // Replaces the whole device list of the script; the model's own list changes only at its next
    // discovery.
    stack.Edit([&](Bluetooth::BluetoothScript& s) { s.devices = std::move(devices); });
  }
  // A pairing with the phone whose authentication fails, then one whose encryption fails: each
  // answers false.
  void PairFailingEachSecurityStep() {
    // Each pairing must fail for one reason alone, so the authentication failure is cleared before
    // the encryption failure is set. The encryption failure stays set in the script after this
    // helper returns.
    stack.Edit([](Bluetooth::BluetoothScript& s) { s.authenticationFails = true; });
    EXPECT_FALSE(model.Pair(L"0000", kPhone));
    stack.Edit([](Bluetooth::BluetoothScript& s) {
      s.authenticationFails = false;
      s.encryptionFails = true;
    });
    EXPECT_FALSE(model.Pair(L"0000", kPhone));
  }
  std::wstring Name(int index) {
    wchar_t buffer[64];
    return model.GetDeviceName(index, buffer, 64) ? buffer : L"<none>";
  }
};

TEST_F(ModelFixture, DiscoveryKeepsNamedDevicesTruncatedWithClassAndSignal) {
  // The fields are name, address, reachable, device class and signal. Four devices go in and three
  // come out, because the nameless one is dropped; the later entries therefore move down one
  // index, and the phone is 0.
  SetDevices({{"", 1, true, 7u, std::int8_t(-5)},
              {std::string(70, 'x'), kPhone, true, 0x5A020Cu, std::int8_t(-40)},
              {"radio", kRadio, false, 0x1F00u, std::int8_t(-3)},
              {"no class", 3, true, std::nullopt, std::nullopt}});
  ASSERT_TRUE(model.FindRemoteDevices());
  ASSERT_EQ(model.GetDeviceCount(), 3);
  // The 70-character name is cut to 63, which with its terminator fills the 64-character buffer
  // that Name passes.
  EXPECT_EQ(Name(0), std::wstring(63, L'x'));
  const auto phone = model.GetDevice(0);
  EXPECT_EQ(phone->address, kPhone);
  EXPECT_EQ(phone->deviceClass, 0x5A020Cu);
  // The list keeps the signed reading as it came; only ReadRssi recodes it, where -40 would be
  // 216.
  EXPECT_EQ(phone->rssi, -40);
  // Not reachable during discovery: listed, class 255, no signal read.
  EXPECT_EQ(Name(1), L"radio");
  EXPECT_EQ(model.GetDeviceClass(1), 255u);
  EXPECT_EQ(model.GetDevice(1)->rssi, 0);
  // This device is reachable but reports no class, and it gets the same 255 as one that could not
  // be reached.
  EXPECT_EQ(model.GetDeviceClass(2), 255u);
  EXPECT_FALSE(model.IsDiscovering());
}

TEST_F(ModelFixture, TheInquiryShowsTheWaitPointerAndGivesItBack) {
  std::vector<std::string> pointer;
  // The hook is static, shared by all models in the process, and this lambda refers to a local
  // vector. It has to be taken out before the test ends, or a discovery in a later test would
  // write to a vector that no longer exists.
  BTModel::SetWaitPointer([&](bool wait) { pointer.push_back(wait ? "wait" : "back"); });
  SetDevices({{"phone", kPhone, true, {}, {}}});
  ASSERT_TRUE(model.FindRemoteDevices());
  EXPECT_EQ(pointer, std::vector<std::string>({"wait", "back"}));
  // A lookup that does not start changes no pointer.
  pointer.clear();
  stack.Edit([](Bluetooth::BluetoothScript& s) { s.inquiryFails = true; });
  EXPECT_FALSE(model.FindRemoteDevices());
  EXPECT_TRUE(pointer.empty());
  BTModel::SetWaitPointer(nullptr);
}

TEST_F(ModelFixture, DiscoveryLimitsAndFailures) {
  std::vector<ScriptedDevice> many;
  // With 33 named devices, d0 to d32, discovery stops at 32 entries: d31 is the last one kept and
  // d32 is dropped. They are unreachable, which does not keep them off the list.
  for (int i = 0; i < 33; ++i) many.push_back({"d" + std::to_string(i), BtAddress(i + 1), false, {}, {}});
  SetDevices(many);
  ASSERT_TRUE(model.FindRemoteDevices());
  EXPECT_EQ(model.GetDeviceCount(), 32);
  EXPECT_EQ(Name(31), L"d31");

  // A lookup that does not start keeps the previous list.
  stack.Edit([](Bluetooth::BluetoothScript& s) { s.inquiryFails = true; });
  EXPECT_FALSE(model.FindRemoteDevices());
  EXPECT_EQ(model.GetDeviceCount(), 32);
  EXPECT_FALSE(model.IsDiscovering());

  // Nothing named: an empty list, and still success.
  stack.Edit([](Bluetooth::BluetoothScript& s) {
    s.inquiryFails = false;
    s.devices = {{"", 1, true, {}, {}}};
  });
  EXPECT_TRUE(model.FindRemoteDevices());
  EXPECT_EQ(model.GetDeviceCount(), 0);
}

TEST_F(ModelFixture, AddDeviceAndNameCopyRules) {
  // AddDevice stops one entry earlier than discovery: n0 to n30 make 31 entries and the next is
  // refused, while an inquiry may fill 32.
  for (int i = 0; i < 31; ++i) ASSERT_TRUE(model.AddDevice({L"n" + std::to_wstring(i), BtAddress(i), 0, 0}));
  EXPECT_FALSE(model.AddDevice({L"late", 99, 0, 0}));
  EXPECT_EQ(model.GetDeviceCount(), 31);

  BTModel other(nullptr, stack, {}, sleeper);
  EXPECT_TRUE(other.AddDevice({L"same", 1, 0, 0}));
  // Entries are told apart by name, not address. A second "same" with another address is answered
  // true but adds nothing, so true means the name is listed, not that the list grew.
  EXPECT_TRUE(other.AddDevice({L"same", 2, 0, 0}));
  EXPECT_EQ(other.GetDeviceCount(), 1);
  EXPECT_TRUE(other.HasDevice(L"same"));
  EXPECT_FALSE(other.HasDevice(L"sam"));

  wchar_t buffer[80];
  // A capacity above 64 is refused outright, even though this buffer has room for 80. Index 1 is
  // refused because the list holds one entry.
  EXPECT_FALSE(other.GetDeviceName(0, buffer, 65));
  EXPECT_FALSE(other.GetDeviceName(1, buffer, 64));
  // The capacity counts the terminator: 3 leaves room for two characters, so "same" is copied as
  // "sa".
  ASSERT_TRUE(other.GetDeviceName(0, buffer, 3));
  EXPECT_EQ(std::wstring(buffer), L"sa");
}

TEST_F(ModelFixture, PairTakesSixteenPinCharactersAndFailsOnEitherSecurityStep) {
  SetDevices({{"phone", kPhone, true, {}, {}}, {"far", kRadio, false, {}, {}}});
  // Of the 20 characters given, the first 16 reach the stack, one byte each; the pairing succeeds
  // with the shortened PIN instead of being refused.
  EXPECT_TRUE(model.Pair(L"12345678901234567890", kPhone));
  EXPECT_EQ(stack.GetLastPin(), std::vector<std::uint8_t>({'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1',
                                                           '2', '3', '4', '5', '6'}));
  EXPECT_FALSE(model.Pair(L"0000", kRadio));

  PairFailingEachSecurityStep();
  // The stack's record of calls must not carry the PIN. The search is for "1234", the start of the
  // long PIN used above.
  for (const std::string& call : stack.GetCalls()) EXPECT_EQ(call.find("1234"), std::string::npos) << call;
}

TEST_F(ModelFixture, AFailedPairingWritesNoProgramLogLine) {
  // The program log is the process's and opens once: this run reads only what it added.
  static const std::string log = "/tmp/yq-bt-log-" + std::to_string(::getpid()) + ".txt";
  // Declared after the name it uses: static objects are destroyed in reverse order, so the name
  // still exists when this destructor removes the file at process exit.
  static const struct RemoveAtExit {
    ~RemoveAtExit() { std::remove(log.c_str()); }
  } removeAtExit;
  Util::SetProgramLogFileName(log);
  const auto size = [] {
    // The error_code form does not throw, and a file that does not exist yet counts as 0 bytes.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(log, error);
    return error ? std::uintmax_t(0) : bytes;
  };
  // The test writes a line of its own before measuring, so that whatever the first use of the log
  // adds is already counted in the size the pairings are compared with.
  Util::ProgramLogPrintf(2, "mark");
  const auto before = size();
  SetDevices({{"phone", kPhone, true, {}, {}}});
  PairFailingEachSecurityStep();
  EXPECT_EQ(size(), before);
}

TEST_F(ModelFixture, RssiCodingAndConnectedSinceTick) {
  struct Case {
    std::optional<std::int8_t> rssi;
    int expected;
  };
  // A reading is returned as its unsigned byte: -10 becomes 256 - 10 = 246 and -128 becomes 128,
  // while 0 to 127 stay as they are. No byte can give 256, so that value is free to mean that
  // there is no reading.
  const Case cases[] = {{std::int8_t(-10), 246}, {std::int8_t(-1), 255}, {std::int8_t(0), 0},
                        {std::int8_t(127), 127}, {std::int8_t(-128), 128}, {std::nullopt, 256}};
  for (const Case& c : cases) {
    SetDevices({{"phone", kPhone, true, {}, c.rssi}});
    EXPECT_EQ(model.ReadRssi(kPhone), c.expected);
  }
  // The last case had no reading, so the link counts as lost here. The steps below depend on that,
  // because the tick is taken at the change from lost to regained.
  EXPECT_TRUE(model.IsLinkLost());
  // The link regained: the tick of that moment, kept while the link holds.
  SetDevices({{"phone", kPhone, true, {}, std::int8_t(-20)}});
  tick = 5000;
  model.ReadRssi(kPhone);
  tick = 6000;
  model.ReadRssi(kPhone);
  EXPECT_FALSE(model.IsLinkLost());
  // The second reading, at tick 6000, found the link already up and left the 5000 in place.
  EXPECT_EQ(model.GetConnectedSinceTick(), 5000u);
}

TEST_F(ModelFixture, VirtualPortIsMappedAndReplaced) {
  SetDevices({{"phone", kPhone, true, {}, {}}, {"radio", kRadio, true, {}, {}}});
  ASSERT_TRUE(model.RegisterVirtualPort(kPhone));
  EXPECT_TRUE(model.IsVirtualPortRegistered());
  // Registering waits 100 ms once, and the wait goes through the sleeper, so the test does not
  // really pause.
  EXPECT_EQ(sleeper.Waits(), std::vector<int>({100}));
  std::string path;
  ASSERT_TRUE(Communication::ResolvePortPath(L"COM0", path));
  // While the port is registered, COM0 resolves to the terminal the stack made for it;
  // deregistering removes the mapping again.
  EXPECT_EQ(path, stack.GetPortTerminal()->GetDevicePath());

  const int first = model.GetVirtualPortHandle();
  ASSERT_TRUE(model.RegisterVirtualPort(kRadio));
  EXPECT_NE(model.GetVirtualPortHandle(), first);
  // The close of the old handle is the entry before the last, so the first port is given up before
  // the stack's final call for the new one. Without that close, each replacement would leave a
  // port behind in the stack.
  EXPECT_EQ(stack.GetCalls().end()[-2], "close-port " + std::to_string(first));

  model.DeregisterVirtualPort();
  EXPECT_FALSE(model.IsVirtualPortRegistered());
  EXPECT_FALSE(Communication::ResolvePortPath(L"COM0", path));

  // A refused registration leaves no handle.
  stack.Edit([](Bluetooth::BluetoothScript& s) { s.portFails = true; });
  EXPECT_FALSE(model.RegisterVirtualPort(kPhone));
  // 0 stands for no port. It differs from the -1 that is answered while a discovery runs.
  EXPECT_EQ(model.GetVirtualPortHandle(), 0);
}

// Blocks inside the inquiry until released, so a test can act while discovery runs.
class HeldInquiryStack : public ScriptedBluetoothStack {
 public:
  using ScriptedBluetoothStack::Inquire;
  // The model's started callback runs before the flag is raised, so a test that sees inside set
  // knows the model has already reacted to the start of the inquiry. The base class gets its
  // results only after release.
  bool Inquire(std::vector<Bluetooth::InquiryResult>& results, const std::function<void()>& started) override {
    return ScriptedBluetoothStack::Inquire(results, [&] {
      if (started) started();
      inside.store(true);
      while (!release.load()) std::this_thread::yield();
    });
  }
  std::atomic<bool> inside{false};
  std::atomic<bool> release{false};
};

TEST(BTModelDiscovery, PortOperationsRefuseWhileDiscovering) {
  HeldInquiryStack stack;
  stack.Edit([](Bluetooth::BluetoothScript& s) { s.devices = {{"phone", kPhone, true, {}, std::int8_t(-7)}}; });
  Util::ManualSleeper sleeper;
  BTModel model(nullptr, stack, {}, sleeper);
  ASSERT_TRUE(model.AddDevice({L"earlier", kRadio, 0, 0}));
  ASSERT_TRUE(model.RegisterVirtualPort(kPhone));
  // From here to the join the checks are EXPECT, not ASSERT: an early return would destroy a
  // thread that is still joinable, which ends the process.
  std::thread discovery([&] { model.FindRemoteDevices(); });
  while (!stack.inside.load()) std::this_thread::yield();
  EXPECT_TRUE(model.IsDiscovering());
  // The port registered above still exists; the model only denies it during discovery, and the
  // same question is answered true after the join with no new registration.
  EXPECT_FALSE(model.IsVirtualPortRegistered());
  EXPECT_EQ(model.GetVirtualPortHandle(), -1);
  EXPECT_FALSE(model.RegisterVirtualPort(kPhone));
  EXPECT_FALSE(model.OpenPort());
  // The inquiry has begun: the list of the last one is gone.
  EXPECT_EQ(model.GetDeviceCount(), 0);
  stack.release.store(true);
  discovery.join();
  EXPECT_TRUE(model.IsVirtualPortRegistered());
  EXPECT_EQ(model.GetDeviceCount(), 1);
  // Not discovering: the port is opened when there is one, and the answer is yes.
  EXPECT_TRUE(model.OpenPort());
}

// Holds the discovery connection to one device until released.
class HeldConnectStack : public ScriptedBluetoothStack {
 public:
  // The hold comes before the base class connects, so the radio is caught listed but not yet asked
  // for its class. Other addresses pass straight through.
  bool Connect(BtAddress address) override {
    if (address == kRadio) {
      inside.store(true);
      while (!release.load()) std::this_thread::yield();
    }
    return ScriptedBluetoothStack::Connect(address);
  }
  std::atomic<bool> inside{false};
  std::atomic<bool> release{false};
};

TEST(BTModelDiscovery, TheListStartsEmptyAndGrowsEntryByEntry) {
  HeldConnectStack stack;
  stack.Edit([](Bluetooth::BluetoothScript& s) {
    s.devices = {{"phone", kPhone, true, 0x5A020Cu, {}}, {"radio", kRadio, true, 0x1F00u, {}}};
  });
  Util::ManualSleeper sleeper;
  BTModel model(nullptr, stack, {}, sleeper);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(model.AddDevice({L"old" + std::to_wstring(i), BtAddress(i + 1), 0, 0}));
  // Devices are handled in script order, so by the time the radio's connection is held, the
  // phone's entry has been completed.
  std::thread discovery([&] { model.FindRemoteDevices(); });
  while (!stack.inside.load()) std::this_thread::yield();
  // The old five are gone; the phone is complete and the radio listed before its connection.
  EXPECT_EQ(model.GetDeviceCount(), 2);
  EXPECT_FALSE(model.HasDevice(L"old0"));
  EXPECT_EQ(model.GetDeviceClass(0), 0x5A020Cu);
  EXPECT_EQ(model.GetDeviceClass(1), 255u);
  stack.release.store(true);
  discovery.join();
  EXPECT_EQ(model.GetDeviceClass(1), 0x1F00u);
}

TEST(BTModelConcurrency, TimerThreadAndScreensShareTheModel) {
  ScriptedBluetoothStack stack;
  std::vector<ScriptedDevice> devices;
  for (int i = 0; i < 20; ++i) devices.push_back({"dev" + std::to_string(i), BtAddress(i + 1), true, 1u, std::int8_t(-i)});
  stack.Edit([&](Bluetooth::BluetoothScript& s) { s.devices = devices; });
  Util::ManualSleeper sleeper;
  BTModel model(nullptr, stack, {}, sleeper);
  std::atomic<bool> done{false};
  std::thread timer([&] {
    wchar_t buffer[64];
    while (!done.load()) {
      model.ReadRssi(3);
      model.IsVirtualPortRegistered();
      // Another thread may empty the list between the count and the name, and a count of 0 gives
      // index -1. The model has to cope with both, which is why the answers here are not checked.
      model.GetDeviceName(model.GetDeviceCount() - 1, buffer, 64);
      model.HasDevice(L"dev4");
    }
  });
  for (int round = 0; round < 200; ++round) {
    ASSERT_TRUE(model.FindRemoteDevices());
    model.AddDevice({L"extra", 99, 0, 0});
    // The addresses run from 1 to 20 and start over, so every round after the first also replaces
    // a port while the other thread asks about it.
    model.RegisterVirtualPort(BtAddress(round % 20 + 1));
  }
  done.store(true);
  timer.join();
  // Each discovery starts a new list, so the "extra" entries do not pile up over the 200 rounds:
  // 20 found devices and one added make 21.
  EXPECT_EQ(model.GetDeviceCount(), 21);
}

TEST(BTModelService, RecordBytesAndASecondReader) {
  const std::vector<std::uint8_t> record = BTModel::BuildServiceRecord();
  const std::vector<std::uint8_t> expected = {
      0x35, 0x3D, 0x09, 0x00, 0x01, 0x35, 0x11, 0x1C, 0x00, 0x00, 0x11, 0x01, 0x00, 0x00, 0x10, 0x00,
      0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB, 0x09, 0x00, 0x04, 0x35, 0x0C, 0x35, 0x03, 0x19,
      0x01, 0x00, 0x35, 0x05, 0x19, 0x00, 0x03, 0x08, 0x01, 0x09, 0x00, 0x06, 0x35, 0x09, 0x09, 0x65,
      0x6E, 0x09, 0x00, 0x6A, 0x09, 0x01, 0x00, 0x09, 0x01, 0x00, 0x25, 0x03, 0x53, 0x53, 0x41};
  EXPECT_EQ(record, expected);

  int scanned = 0;
  // BlueZ's own parser serves as the second reader. It must consume all 63 bytes, which shows that
  // the lengths inside the record agree with its size.
  sdp_record_t* parsed = sdp_extract_pdu(record.data(), static_cast<int>(record.size()), &scanned);
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(scanned, 63);
  sdp_list_t* classes = nullptr;
  ASSERT_EQ(sdp_get_service_classes(parsed, &classes), 0);
  uuid_t* first = static_cast<uuid_t*>(classes->data);
  uuid_t spp;
  sdp_uuid16_create(&spp, SERIAL_PORT_SVCLASS_ID);
  // sdp_uuid_cmp widens both sides to 128 bits, so the short form made here matches whichever
  // width the record uses.
  EXPECT_EQ(sdp_uuid_cmp(first, &spp), 0);
  sdp_list_free(classes, free);
  sdp_list_t* protocols = nullptr;
  ASSERT_EQ(sdp_get_access_protos(parsed, &protocols), 0);
  EXPECT_EQ(sdp_get_proto_port(protocols, RFCOMM_UUID), 1);
  // The access protocols come as a list of lists: the inner lists are freed first, then the outer
  // one. Only list nodes are freed, since the elements they point to belong to the parsed record,
  // which is therefore freed last.
  sdp_list_foreach(protocols, reinterpret_cast<sdp_list_func_t>(sdp_list_free), nullptr);
  sdp_list_free(protocols, nullptr);
  char name[16] = {};
  ASSERT_EQ(sdp_get_service_name(parsed, name, sizeof name), 0);
  EXPECT_STREQ(name, "SSA");
  sdp_record_free(parsed);
}

TEST(BTModelService, RegisteredOnceForPairedPeersAndKeptAfterTheModel) {
  ScriptedBluetoothStack stack;
  {
    Util::ManualSleeper sleeper;
    BTModel model(nullptr, stack, {}, sleeper);
    ASSERT_TRUE(model.Init());
    // Init and this call both succeed, yet the stack records a single registration: asking for the
    // service again does not offer it twice.
    ASSERT_TRUE(model.RegisterSerialService());
    const auto service = stack.GetRegisteredService();
    ASSERT_TRUE(service);
    EXPECT_TRUE(service->requireAuthentication) << "an unpaired device in range must not open the service";
    EXPECT_TRUE(service->requireEncryption);
    EXPECT_EQ(service->channel, 1);
    EXPECT_EQ(service->record.size(), 63u);
  }
  // The calls are read after the inner block has destroyed the model, so that an unregistration in
  // its destructor would show up here.
  const auto calls = stack.GetCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "register-service"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "unregister-service"), 0);
  EXPECT_TRUE(stack.GetRegisteredService()) << "offered for the life of the process";

  // A registration the stack refuses still lets the model start.
  ScriptedBluetoothStack refusing;
  refusing.Edit([](Bluetooth::BluetoothScript& s) { s.serviceFails = true; });
  Util::ManualSleeper sleeper;
  BTModel model(nullptr, refusing, {}, sleeper);
  EXPECT_TRUE(model.Init());
  EXPECT_FALSE(refusing.GetRegisteredService());
}

TEST(BTModelTexts, ManufacturerStateAndLocalTexts) {
  EXPECT_EQ(BTModel::ManufacturerText(0), L"Ericsson");
  EXPECT_EQ(BTModel::ManufacturerText(10), L"CSR");
  EXPECT_EQ(BTModel::ManufacturerText(12), L"Digianswer");
  // The table of names ends at 12; a higher code gives "Unknown" instead of reading past it.
  EXPECT_EQ(BTModel::ManufacturerText(13), L"Unknown");
  EXPECT_EQ(BTModel::HardwareStatusText(3), L"HW RUNNING");
  EXPECT_EQ(BTModel::HardwareStatusText(5), L"HW ERROR");
  EXPECT_EQ(BTModel::HardwareStatusText(7), L"ERR: UNKNOWN");
  EXPECT_EQ(BTModel::HardwareStatusText(std::nullopt), L"SERVICE NOT ACTIVE");

  Bluetooth::BluetoothScript script;
  script.localAddress = 0x0012ABCD0001ULL;
  script.version.manufacturer = 1;
  script.localName = "adapter";
  ScriptedBluetoothStack stack(script);
  Util::ManualSleeper sleeper;
  // mkdtemp writes the folder's name over the X characters, so the pattern has to be a writable
  // array and not a pointer to a literal.
  char pattern[] = "/tmp/yq-bt-registry-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  auto registry = std::make_shared<Registry::Store>(folder + "/registry.json");
  BTModel model(nullptr, stack, {}, sleeper, registry);
  EXPECT_EQ(model.GetLocalAddressText(), L"00:12:AB:CD:00:01");
  EXPECT_EQ(model.GetManufacturerText(), L"Nokia");
  // The device's name is the registry's, never the adapter's own; none kept: empty.
  EXPECT_EQ(model.GetLocalDeviceName(), L"");
  ASSERT_EQ(registry->CreateKey(Registry::Root::LocalMachine, L"Ident"), Registry::Status::Ok);
  ASSERT_EQ(registry->SetValue(Registry::Root::LocalMachine, L"Ident", L"Name", Registry::Value::String(L"YQ-1234")),
            Registry::Status::Ok);
  // The same model answered an empty name before the value was set, so the name is looked up at
  // each call and not kept from construction.
  EXPECT_EQ(model.GetLocalDeviceName(), L"YQ-1234");
  EXPECT_EQ(BTModel(nullptr, stack, {}, sleeper).GetLocalDeviceName(), L"");
  std::filesystem::remove_all(folder);
  // Stop and start power the adapter off and on; other codes are refused.
  EXPECT_TRUE(model.ControlStack(BTModel::kServiceStop));
  EXPECT_EQ(model.GetHardwareStatusText(), L"HW SHUTDOWN");
  EXPECT_TRUE(model.ControlStack(BTModel::kServiceStart));
  EXPECT_EQ(model.GetHardwareStatusText(), L"HW RUNNING");
  EXPECT_FALSE(model.ControlStack(0x1234));
  stack.Edit([](Bluetooth::BluetoothScript& s) { s.localReadFails = true; });
  // When the adapter cannot be read, the address shows a "--" placeholder while the manufacturer
  // is left empty.
  EXPECT_EQ(model.GetLocalAddressText(), L"--");
  EXPECT_EQ(model.GetManufacturerText(), L"");
}

}  // namespace
