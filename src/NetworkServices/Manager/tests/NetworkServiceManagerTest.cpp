// The manager on a fake board and settings struct, against the test caster on loopback, with the
// update, the back-off and the GGA spacing on a manual clock.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "DeviceManager/DataStreamRouter.h"
#include "LogCapture.h"
#include "ManagerTestSupport.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"
#include "NetworkServices/Ntrip/NtripClient.h"
#include "NtripTestSupport.h"
#include "TestCaster.h"

namespace {

using NetworkServices::kReceiveWifiFormatId;
using NetworkServices::kTransmitWifiFormatId;
using NtripTestSupport::Eventually;

// Carries no line end of its own, so tests can pass it with or without one.
const std::string kGga = "$GPGGA,100000.00,4700.0000000,N,00800.0000000,E,4,12,0.8,500.000,M,48.0,M,1.0,0000*6A";

int GetRequests(const NtripTest::TestCaster& caster) {
  int count = 0;
  // Searching backwards from position 0 can match only at the start of the line, so this tests for
  // a prefix. Source uploads and other requests are not counted.
  for (const auto& line : caster.GetRequestLog()) count += line.rfind("GET ", 0) == 0 ? 1 : 0;
  return count;
}

// Starts from an enabled NTRIP client with the two other services off. A test changes the settings
// and calls Update, which is when the manager takes them up.
struct ManagerFixture : ::testing::Test {
  ManagerFixture() {
    auto& s = store->settings;
    s.clientType = "ntrip_client";
    s.ntripClient.enabled = true;
    // Padded with zeros on purpose: the address must still lead to the caster on loopback.
    s.ntripClient.address = "127.000.000.001";
    s.ntripClient.user = "user";
    s.ntripClient.password = "pass";
    s.ntripClient.mountPoint = "MOUNT";
    s.ntripClient.format = "RTK - RTCM 3.0";
    // The server shares address, user and mount point with the client. Only the switch and the
    // password differ, so a mix-up of the two passwords would show.
    s.ntripServer = s.ntripClient;
    s.ntripServer.enabled = false;
    s.ntripServer.password = "srcpass";
    s.ntripServer.format = "RTK - RTCM 3.0";
    s.receiverClient.enabled = false;
    s.receiverClient.address = "127.0.0.1";
    s.receiverClient.port = 8002;
    s.receiverClient.format = "RTK - RTCM 3.0";
  }
  void SetUp() override {
    ASSERT_TRUE(caster.Start());
    // The port is known only once the caster has started, so it cannot be filled in by the
    // constructor.
    store->settings.ntripClient.port = caster.GetPort();
    store->settings.ntripServer.port = caster.GetPort();
  }
  void TearDown() override {
    // The manager goes first, so its services end while the caster they talk to is still running.
    manager.StopService();
    caster.Stop();
  }
  void Settings(const std::function<void(NetworkServices::NetworkServiceSettings&)>& change) {
    // The manager may be reading the settings on another thread, and Read takes this same lock.
    std::lock_guard<std::mutex> guard(store->lock_);
    change(store->settings);
  }

  std::shared_ptr<Util::ManualWaitClock> clock = std::make_shared<Util::ManualWaitClock>();
  std::shared_ptr<ManagerTest::FakeStore> store = std::make_shared<ManagerTest::FakeStore>();
  ManagerTest::FakeBoard board;
  DataStreamRouter router;
  std::atomic<bool> hasIp{true};
  NtripTest::TestCaster caster;
  // Declared last and so destroyed first: it holds pointers to the router and the board, and its
  // address check reads hasIp through the fixture.
  WQNetworkServiceManager manager{{&router, &board, store, [this] { return hasIp.load(); }, clock}};
};

TEST_F(ManagerFixture, NtripClientCarriesTheCastersBytesUnchangedToTheBoardPortAsRtn) {
  manager.Update();
  EXPECT_TRUE(manager.IsRtnActive());
  EXPECT_EQ(manager.GetClientTypeText(), "RTN");
  EXPECT_EQ(store->Format(kReceiveWifiFormatId), "RTK - RTCM 3.0");
  ASSERT_TRUE(Eventually([&] { return manager.GetNtripClientStatusText() == "CONNECTED"; }));
  // The status is the client's view and the count is the caster's. Both ends must have the
  // connection before anything is published, or the first bytes could go to nobody.
  ASSERT_TRUE(Eventually([&] { return caster.GetClientCount("MOUNT") == 1; }));
  EXPECT_EQ(router.GetRouteCount(), 1u);

  std::string bytes;
  // 37 is odd, so each run of 256 steps takes every byte value once, and 4096 bytes make 16 such
  // runs. Zero bytes, line ends and high values are all among them, so any text handling on the
  // way would show.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37 + 0xD3) & 0xFF);
  caster.Publish("MOUNT", bytes);
  EXPECT_EQ(board.port.WaitForInput(bytes.size()), bytes);

  // Unchanged settings keep the connection; a changed one restarts the client.
  manager.Update();
  // Still one GET after the second update, so the client was not restarted.
  EXPECT_EQ(GetRequests(caster), 1);
  Settings([](auto& s) { s.ntripClient.format = "RTK - CMR/CMR+"; });
  manager.Update();
  EXPECT_EQ(store->Format(kReceiveWifiFormatId), "RTK - CMR/CMR+");
  EXPECT_TRUE(manager.IsRtnActive());

  // Switched off: the flag goes and both formats fall back to "None".
  Settings([](auto& s) { s.ntripClient.enabled = false; });
  manager.Update();
  EXPECT_FALSE(manager.IsRtnActive());
  EXPECT_EQ(manager.GetClientTypeText(), "NTRIP");
  EXPECT_EQ(manager.GetNtripClientStatusText(), "-");
  EXPECT_EQ(store->Format(kReceiveWifiFormatId), "None");
  EXPECT_EQ(store->Format(kTransmitWifiFormatId), "None");
  EXPECT_EQ(router.GetRouteCount(), 0u);
}

TEST_F(ManagerFixture, WrongPasswordShowsItsStateAndRetriesOnTheBackoff) {
  caster.SetFault(NtripTest::CasterFault::WrongPassword);
  manager.Update();
  ASSERT_TRUE(Eventually([&] { return manager.GetNtripClientStatusText() == "INVALID LOGIN/PASSWORD"; }));
  auto gets = [&] { return GetRequests(caster); };
  EXPECT_EQ(gets(), 1);
  EXPECT_TRUE(manager.IsRtnActive());  // the client runs, it waits for its next attempt
  // The retry has to be waiting on the clock before it is advanced, otherwise the 2000 ms would
  // pass before its wait had begun.
  ASSERT_TRUE(clock->AwaitWaiters(1, 10000));
  clock->Advance(2000);
  EXPECT_TRUE(Eventually([&] { return gets() == 2; }));
}

// Each row needs the right type, the switch, an IP and a usable address and port to become RTN.
// With one of them missing, the text falls back to the name of the chosen client, or to "-" for
// types that are not clients.
TEST_F(ManagerFixture, ClientTypeTextFollowsTheSettings) {
  struct Case {
    const char* type;
    bool enabled;
    bool ip;
    const char* address;
    int port;
    const char* text;
    bool rtn;
  };
  // A port of -1 stands for the caster's real one, which is not known when the table is written.
  // 65536 is the first value past the valid port range, and a host name counts as unusable because
  // a dotted address is wanted.
  const Case cases[] = {
      {"ntrip_client", true, true, "127.0.0.1", -1, "RTN", true},
      {"ntrip_client", false, true, "127.0.0.1", -1, "NTRIP", false},
      {"ntrip_client", true, false, "127.0.0.1", -1, "NTRIP", false},
      {"ntrip_client", true, true, "000.000.000.000", -1, "NTRIP", false},
      {"ntrip_client", true, true, "127.0.0.1", 0, "NTRIP", false},
      {"ntrip_client", true, true, "127.0.0.1", 65536, "NTRIP", false},
      {"ntrip_client", true, true, "caster.example", -1, "NTRIP", false},
      {"rcv_client", false, true, "127.0.0.1", -1, "RCV", false},
      {"rcv_client", true, true, "127.0.0.1", -1, "RTN", true},
      {"ntrip_server", true, true, "127.0.0.1", -1, "-", false},
      {"tcp_server", true, true, "127.0.0.1", -1, "-", false},
      {"", true, true, "127.0.0.1", -1, "-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.address + " " + std::to_string(c.port));
    Settings([&](auto& s) {
      s.clientType = c.type;
      // The row goes to all three services alike, so the type alone decides which one runs. The
      // "ntrip_server" row thus also shows that an enabled client stays off when it is not the
      // chosen type.
      for (auto* service : {&s.ntripClient, &s.receiverClient, &s.ntripServer}) {
        service->enabled = c.enabled;
        service->address = c.address;
        service->port = c.port < 0 ? caster.GetPort() : c.port;
      }
    });
    hasIp = c.ip;
    manager.Update();
    EXPECT_EQ(manager.GetClientTypeText(), c.text);
    EXPECT_EQ(manager.IsRtnActive(), c.rtn);
    // Each row must start from a stopped manager, or a service left from the row before could
    // colour its result.
    manager.StopService();
  }
}

TEST_F(ManagerFixture, UnusableAddressOrPortShowsSocketFailedAndConnectsNowhere) {
  for (const auto& [address, port] : std::vector<std::pair<std::string, int>>{
           {"000.000.000.000", caster.GetPort()}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}}) {
    // The pair is copied into named captures because a C++17 lambda cannot capture structured
    // bindings directly.
    Settings([&, a = address, p = port](auto& s) {
      s.ntripClient.address = a;
      s.ntripClient.port = p;
    });
    manager.Update();
    EXPECT_EQ(manager.GetNtripClientStatusText(), "SOCKET FAILED") << address << ":" << port;
    EXPECT_FALSE(manager.IsRtnActive());
    EXPECT_EQ(router.GetRouteCount(), 0u);
  }
  // Neither a request nor a format write may come from any of the three cases: the settings are
  // refused before anything starts.
  EXPECT_TRUE(caster.GetRequestLog().empty());
  EXPECT_TRUE(store->written.empty());
}

TEST_F(ManagerFixture, GgaGoesToTheCasterAtTheSpacingAndTheFlagFollows) {
  Settings([](auto& s) {
    s.ntripClient.ggaEnabled = true;
    s.ntripClient.ggaSeconds = 5;
  });
  manager.Update();
  ASSERT_TRUE(Eventually([&] { return manager.GetNtripClientStatusText() == "CONNECTED"; }));

  // One sentence a second from the receiver; the spacing lets every fifth through.
  std::vector<int> flags;
  // The clock moves after each sentence, so the loop runs at seconds 0 to 10. With a spacing of 5,
  // sentences go out at 0, 5 and 10, and the flag tells only about the latest sentence, falling
  // back to 0 in between.
  for (int second = 0; second < 11; ++second) {
    manager.HandleGga(kGga + "\r\n");
    flags.push_back(manager.GetGgaSentFlag());
    clock->Advance(1000);
  }
  EXPECT_EQ(flags, (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
  // Three sentences with one line end each: the line end that came with the sentence must not be
  // doubled.
  const std::string expected = kGga + "\r\n" + kGga + "\r\n" + kGga + "\r\n";
  EXPECT_TRUE(Eventually([&] { return caster.GetClientUpload() == expected; })) << caster.GetClientUpload();

  // With the switch off none goes out and the flag stays clear.
  Settings([](auto& s) { s.ntripClient.ggaEnabled = false; });
  manager.Update();
  ASSERT_TRUE(Eventually([&] { return manager.GetNtripClientStatusText() == "CONNECTED"; }));
  const std::string before = caster.GetClientUpload();
  for (int i = 0; i < 3; ++i) {
    manager.HandleGga(kGga);
    EXPECT_EQ(manager.GetGgaSentFlag(), 0);
    clock->Advance(1000);
  }
  // Compared with a snapshot and not with empty text, since sentences sent earlier may still be in
  // the upload.
  EXPECT_EQ(caster.GetClientUpload(), before);
}

TEST_F(ManagerFixture, SpacingZeroForwardsEverySentence) {
  Settings([](auto& s) { s.ntripClient.ggaEnabled = true; });
  manager.Update();
  ASSERT_TRUE(Eventually([&] { return manager.GetNtripClientStatusText() == "CONNECTED"; }));
  // The clock stands still here, so any spacing above zero would hold back the second and third
  // sentence.
  for (int i = 0; i < 3; ++i) {
    manager.HandleGga(kGga);
    EXPECT_EQ(manager.GetGgaSentFlag(), 1);
  }
  // The sentences were passed without a line end, and the two extra bytes for each are the one
  // added on the way out.
  EXPECT_TRUE(Eventually([&] { return caster.GetClientUpload().size() == 3 * (kGga.size() + 2); }));
}

TEST_F(ManagerFixture, NtripServerFeedsTheCasterWithTheBoardsOutput) {
  Settings([](auto& s) {
    s.clientType = "ntrip_server";
    s.ntripServer.enabled = true;
  });
  manager.Update();
  EXPECT_FALSE(manager.IsRtnActive());
  // The output set is requested once at the start. Switching the server off later adds a second
  // request, which returns the board to set 1.
  EXPECT_EQ(board.OutputSets(), std::vector<int>{8});
  ASSERT_TRUE(Eventually([&] { return caster.HasSource("MOUNT"); }));
  EXPECT_TRUE(Eventually([&] { return manager.GetNtripServerStatusText() == "CONNECTED"; }));

  // A separate client reads the mount point back, so the bytes are checked after the whole way
  // from the board through the caster. The destination is declared before the client because the
  // client keeps writing to it until stopped.
  NtripTestSupport::CollectingDestination got;
  Ntrip::NtripSettings rover;
  rover.port = caster.GetPort();
  rover.mountPoint = "MOUNT";
  rover.user = "user";
  rover.password = "pass";
  Ntrip::NtripClient client(rover, got);
  client.Start();
  ASSERT_TRUE(Eventually([&] { return caster.GetClientCount("MOUNT") == 1; }));
  // The explicit length of 3 keeps the zero byte, at which a plain literal would end. With the 22
  // filler bytes this makes 25.
  const std::string bytes = std::string("\xD3\x00\x13", 3) + std::string(22, '\x5A');
  board.port.Emit(bytes);
  EXPECT_TRUE(Eventually([&] { return got.Bytes() == bytes; }));
  client.Stop();

  Settings([](auto& s) { s.ntripServer.enabled = false; });
  manager.Update();
  EXPECT_EQ(board.OutputSets(), (std::vector<int>{8, 1}));
  EXPECT_EQ(router.GetRouteCount(), 0u);
  EXPECT_EQ(manager.GetNtripServerStatusText(), "-");
  // Feeding a caster leaves both format settings alone, unlike the two clients.
  EXPECT_TRUE(store->written.empty());
}

TEST_F(ManagerFixture, ReceiverClientSetsTheBoardAndShowsItsState) {
  Settings([](auto& s) {
    s.clientType = "rcv_client";
    s.receiverClient.enabled = true;
    s.receiverClient.address = "127.000.000.001";
    s.receiverClient.user = "rover";
    s.receiverClient.password = "secret";
    s.receiverClient.ggaEnabled = true;
    s.receiverClient.ggaSeconds = 10;
  });
  manager.Update();
  EXPECT_EQ(manager.GetClientTypeText(), "RTN");
  // The board has not reported a state yet, so the text is still the placeholder.
  EXPECT_EQ(manager.GetReceiverClientStatusText(), "--");
  EXPECT_EQ(store->Format(kReceiveWifiFormatId), "RTK - RTCM 3.0");
  ASSERT_TRUE(Eventually([&] { return board.Sets().size() == 7; }));
  // The order matters: the connection is switched off first, the new values follow, and only then
  // is it switched on, so the board never connects with half of the old settings. The padded
  // address arrives without its zeros.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"/par/net/tcpcl/a/on", "off"},       {"/par/net/tcpcl/a/addr", "127.0.0.1"},
      {"/par/net/tcpcl/a/port", "8002"},    {"/par/net/tcpcl/a/login", "rover"},
      {"/par/net/tcpcl/a/pass", "secret"},  {"/par/dev/tcpcl/a/imode", "rtcm3"},
      {"/par/net/tcpcl/a/on", "on"}};
  EXPECT_EQ(board.Sets(), expected);
  // The ten seconds of spacing go into the command, so the board itself sends the sentences at
  // that interval.
  EXPECT_TRUE(Eventually([&] { return board.Commands() == std::vector<std::string>{"em,/dev/tcpcl/a,{/msg/nmea/GGA:10}"}; }));

  board.SetState("connected");
  // The state is read again at intervals on the manual clock, so the new one shows only after the
  // waiting thread has been given its 1000 ms.
  ASSERT_TRUE(clock->AwaitWaiters(1, 10000));
  clock->Advance(1000);
  EXPECT_TRUE(Eventually([&] { return manager.GetReceiverClientStatusText() == "connected"; }));
  manager.HandleGga(kGga);
  EXPECT_EQ(manager.GetGgaSentFlag(), 1);

  Settings([](auto& s) { s.receiverClient.enabled = false; });
  manager.Update();
  // Checked without waiting, because Update returns only after the old service has switched the
  // board off and ended its output.
  EXPECT_EQ(board.Sets().back(), (std::pair<std::string, std::string>{"/par/net/tcpcl/a/on", "off"}));
  EXPECT_EQ(board.Commands().back(), "dm,/dev/tcpcl/a");
  EXPECT_EQ(manager.GetReceiverClientStatusText(), "--");
  EXPECT_EQ(store->Format(kTransmitWifiFormatId), "None");
  manager.HandleGga(kGga);
  EXPECT_EQ(manager.GetGgaSentFlag(), 0);
}

TEST_F(ManagerFixture, ReceiverClientRefusesValuesThatWouldBreakACommandLine) {
  // Separators, quotes and control characters, each of which could end or split a value inside a
  // board command. The hex escapes stand at the end of their strings, so no following letter can
  // be taken as a further digit.
  const char* bad[] = {"a,b", "a;b", "50%", "me@host", "say\"", "it's", "cr\r", "lf\n", "bell\x07", "del\x7F"};
  TestSupport::LogCapture log("net-rcv-refusal.log");
  for (const char* value : bad) {
    for (int field = 0; field < 2; ++field) {
      SCOPED_TRACE(std::string(value) + (field ? " password" : " user"));
      Settings([&](auto& s) {
        s.clientType = "rcv_client";
        s.receiverClient.enabled = true;
        s.receiverClient.user = field ? "rover" : value;
        // The "pw" prefix makes each bad password distinct from the same value used as a user
        // name, so the log can be searched for the password alone.
        s.receiverClient.password = field ? std::string("pw") + value : "pw";
      });
      manager.Update();
      EXPECT_FALSE(manager.IsRtnActive());
      EXPECT_EQ(manager.GetReceiverClientStatusText(), "--");
    }
  }
  manager.StopService();
  log.Stop();
  // All twenty refusals must leave the board untouched, without even the leading switch-off.
  EXPECT_TRUE(board.Sets().empty());
  const std::string text = log.Text();
  EXPECT_NE(text.find("the password holds a character"), std::string::npos) << text;
  // The log may say which field was refused, but must not contain the password itself.
  EXPECT_EQ(text.find("pwa,b"), std::string::npos);
  EXPECT_EQ(text.find("pw50%"), std::string::npos);
}

TEST_F(ManagerFixture, TextsAnswerWhileAStoppingServiceIsJoined) {
  Settings([](auto& s) {
    s.clientType = "rcv_client";
    s.receiverClient.enabled = true;
  });
  manager.Update();
  // All seven start-up sets must be through before the hold, so that the switch-off is the one
  // that gets stuck.
  ASSERT_TRUE(Eventually([&] { return board.Sets().size() == 7; }));
  board.Hold(true);  // the board's answer to the switch-off does not come yet
  Settings([](auto& s) { s.receiverClient.enabled = false; });
  auto stopping = std::async(std::launch::async, [&] { manager.Update(); });
  // The timeout shows that Update really is waiting for the board. This and the later check are
  // EXPECT and not ASSERT: leaving early would skip the release, and the future's destructor would
  // then wait forever.
  EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  // Every reader still answers at once.
  auto reader = std::async(std::launch::async, [&] {
    return manager.GetClientTypeText() + manager.GetReceiverClientStatusText() + manager.GetNtripClientStatusText();
  });
  EXPECT_EQ(reader.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  // Sentences keep coming from the receiver during a stop, so this call must return too while the
  // board is still held.
  manager.HandleGga(kGga);
  board.Hold(false);
  stopping.get();
  EXPECT_FALSE(manager.IsRtnActive());
}

}  // namespace
