// The manager between the simulated board (three "sharedmem" ports, the third "/dev/tcpcl/a" as
// an external receiver's, or "/dev/ser/a" as the built-in board's) and real peers: rtklib's str2str as caster (its corrections reach the board's port unchanged),
// the board as base feeding the test caster through the NTRIP server (str2str as client gets the
// same bytes), and the board's own correction client reaching a loopback listener.

#include <gtest/gtest.h>

#include <poll.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Core/Ports/ReceiverPortHost.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "ManagerTestSupport.h"
#include "NetworkServices/Manager/ReceiverCorrectionsBoard.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"
#include "Paths/TempRoots.h"
#include "ProcessPeerSupport.h"
#include "Rtcm3Encoder.h"
#include "Scenario.h"
#include "Simulator.h"
#include "Sockets/LoopbackHelpers.h"
#include "TestCaster.h"

namespace {

using NtripTestSupport::Eventually;

std::string RtcmFixture() {
  std::string bytes;
  for (int i = 0; i < 30; ++i)
    bytes += GnssSim::FrameRtcm3(std::string(static_cast<std::size_t>(20 + i), static_cast<char>(i * 7)));
  return bytes;
}

class CorrectionsEndToEndTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(const std::string& scenarioText, bool startWork) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario(scenarioText, scenario, error)) << error;
    sim = std::make_unique<GnssSim::Simulator>(scenario, simClock);
    if (builtInBoard) {
      // The program's layout; the device manager's own host reports its controlling mode.
      ASSERT_TRUE(sim->AddLocalChannel(L"GTA1", "/dev/ser/b"));
      ASSERT_TRUE(sim->AddLocalChannel(L"GTA2", "/dev/ser/c"));
      ASSERT_TRUE(sim->AddLocalChannel(L"GTA3", "/dev/ser/a"));
      Core::SetReceiverPortHost(&portHost);
    } else {
      ASSERT_TRUE(sim->AddLocalChannel(L"GTA1"));
      ASSERT_TRUE(sim->AddLocalChannel(L"GTA2"));
      ASSERT_TRUE(sim->AddLocalChannel(L"GTA3", "/dev/tcpcl/a"));
    }
    ASSERT_TRUE(sim->Start());
    portKey = sim->PortKeys().at(2);

    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\npcm.yq_capture { type null }\n");
    devices.Init(host);
    WQRM::WQReceiver* receiver = devices.GetReceiver();
    for (int port = 0; port < 3; ++port) {
      for (int attempt = 0; attempt < 3 && receiver->GetConnectionWorkerState(port) != 2; ++attempt) {
        receiver->Connect(L"sharedmem:GTA" + std::to_wstring(port + 1), port);
        TestSupport::WaitFor([&] { return receiver->GetConnectionWorkerState(port) != 1; }, 10000);
      }
      ASSERT_EQ(receiver->GetConnectionWorkerState(port), 2) << port;
      receiver->CompletePortConnection(port);
    }
    if (startWork) {
      ASSERT_TRUE(receiver->StartWork());
    }
    board = std::make_unique<NetworkServices::ReceiverCorrectionsBoard>(receiver);
    manager = std::make_unique<WQNetworkServiceManager>(WQNetworkServiceManager::Dependencies{
        &devices.GetDataStreamRouter(), board.get(), store, [] { return true; }, clock});
  }
  // The board as base: the NTRIP server reads what the corrections port sends once the output
  // set is configured there, and str2str as the caster's client gets the same bytes.
  void ServeTheCasterFromTheBoard() {
    NtripTest::TestCaster caster;
    ASSERT_TRUE(caster.Start());
    Settings([&](auto& s) {
      s.clientType = "ntrip_server";
      s.ntripServer = {true, "127.0.0.1", caster.GetPort(), "", "srcpass", "MOUNT", "RTK - RTCM 3.0", false, 0};
    });
    manager->Update();
    ASSERT_TRUE(Eventually([&] { return manager->GetNtripServerStatusText() == "CONNECTED"; }))
        << manager->GetNtripServerStatusText();
    EXPECT_FALSE(manager->IsRtnActive());

    const std::string got = ::testing::TempDir() + "net-base-" + std::to_string(::getpid()) + ".rtcm3";
    std::filesystem::remove(got);
    {
      NtripTestSupport::Str2str rover({"-in", "ntrip://user:pass@127.0.0.1:" + std::to_string(caster.GetPort()) + "/MOUNT",
                                       "-out", "file://" + got});
      ASSERT_TRUE(rover.Started());
      ASSERT_TRUE(Eventually([&] { return caster.GetClientCount("MOUNT") == 1; }));
      auto fileSize = [&] {
        std::error_code ignored;
        const auto size = std::filesystem::file_size(got, ignored);
        return ignored ? 0u : size;
      };
      for (int second = 0; second < 60 && fileSize() < 200; ++second) {
        simClock->Advance(1000);
        Eventually([&] { return fileSize() >= 200; }, 200);
      }
      EXPECT_GE(fileSize(), 200u);
    }
    std::ifstream in(got, std::ios::binary);
    const std::string received((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string sent = sim->GetTranscript().SentBytes(portKey);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(static_cast<unsigned char>(received.front()), 0xD3);
    EXPECT_NE(sent.find(received.substr(0, std::min<std::size_t>(received.size(), 200))), std::string::npos);

    Settings([](auto& s) { s.ntripServer.enabled = false; });
    manager->Update();
    EXPECT_EQ(devices.GetDataStreamRouter().GetRouteCount(), 0u);
    std::filesystem::remove(got);
  }
  void TearDown() override {
    if (manager) manager->StopService();
    manager.reset();
    devices.Close();
    Core::SetReceiverPortHost(nullptr);
    if (sim) sim->Stop();
    TestSupport::TempRootsTest::TearDown();
  }
  void Settings(const std::function<void(NetworkServices::NetworkServiceSettings&)>& change) {
    std::lock_guard<std::mutex> guard(store->lock_);
    change(store->settings);
  }

  // The board runs in the three-port layout of the built-in board, with its controlling mode.
  bool builtInBoard = false;
  DeviceManagerReceiverPortHost portHost;
  std::shared_ptr<GnssSim::ManualSimClock> simClock = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim;
  std::string portKey;
  WQKP4DeviceManager devices;
  std::shared_ptr<Util::ManualWaitClock> clock = std::make_shared<Util::ManualWaitClock>();
  std::shared_ptr<ManagerTest::FakeStore> store = std::make_shared<ManagerTest::FakeStore>();
  std::unique_ptr<NetworkServices::ReceiverCorrectionsBoard> board;
  std::unique_ptr<WQNetworkServiceManager> manager;
};

TEST_F(CorrectionsEndToEndTest, Str2strCastersBytesReachTheBoardsCorrectionsPortUnchanged) {
  if (!NtripTestSupport::HaveStr2str()) GTEST_SKIP() << "str2str (rtklib) is not installed";
  StartBoard("position 47.0 8.0 500\n", false);
  const int input = NtripTestSupport::FreePort();
  const int casterPort = NtripTestSupport::FreePort();
  NtripTestSupport::Str2str caster({"-in", "tcpsvr://:" + std::to_string(input), "-out",
                                    "ntripc://user:pass@:" + std::to_string(casterPort) + "/MOUNT"});
  ASSERT_TRUE(caster.Started());
  ASSERT_TRUE(NtripTestSupport::WaitListening(input));
  ASSERT_TRUE(NtripTestSupport::WaitListening(casterPort));
  // The receive-data mapper sets this from the format the manager writes; here the test does.
  sim->SetParameter(portKey + "/imode", "rtcm3");
  Settings([&](auto& s) {
    s.clientType = "ntrip_client";
    s.ntripClient = {true, "127.0.0.1", casterPort, "user", "pass", "MOUNT", "RTK - RTCM 3.0", false, 0};
  });
  manager->Update();
  ASSERT_TRUE(Eventually([&] { return manager->GetNtripClientStatusText() == "CONNECTED"; }))
      << manager->GetNtripClientStatusText();
  EXPECT_EQ(manager->GetClientTypeText(), "RTN");
  EXPECT_EQ(store->Format(NetworkServices::kReceiveWifiFormatId), "RTK - RTCM 3.0");

  const int feed = NtripTestSupport::ConnectTo(input);
  ASSERT_GE(feed, 0);
  const std::string fixture = RtcmFixture();
  ASSERT_EQ(::send(feed, fixture.data(), fixture.size(), MSG_NOSIGNAL), static_cast<ssize_t>(fixture.size()));
  EXPECT_TRUE(Eventually([&] { return sim->GetTranscript().InputBytes(portKey).size() >= fixture.size(); }));
  EXPECT_EQ(sim->GetTranscript().InputBytes(portKey), fixture);
  ::close(feed);

  // A wrong password: the caster's refusal is shown, and the client waits on its back-off for the
  // next attempt (the attempts themselves are counted against the test caster).
  Settings([](auto& s) { s.ntripClient.password = "wrong"; });
  manager->Update();
  EXPECT_TRUE(Eventually([&] { return manager->GetNtripClientStatusText() == "INVALID LOGIN/PASSWORD"; }))
      << manager->GetNtripClientStatusText();
  EXPECT_TRUE(clock->AwaitWaiters(1, 10000));
  EXPECT_TRUE(manager->IsRtnActive());
}

TEST_F(CorrectionsEndToEndTest, BoardAsBaseFeedsTheCasterThroughTheNtripServer) {
  if (!NtripTestSupport::HaveStr2str()) GTEST_SKIP() << "str2str (rtklib) is not installed";
  StartBoard("position 47.0 8.0 500\nstation 7\n", true);
  ServeTheCasterFromTheBoard();
}

// The built-in board sends its corrections out of serial port A, the corrections port's line.
TEST_F(CorrectionsEndToEndTest, TheBuiltInBoardFeedsTheCasterFromSerialPortA) {
  if (!NtripTestSupport::HaveStr2str()) GTEST_SKIP() << "str2str (rtklib) is not installed";
  builtInBoard = true;
  StartBoard("position 47.0 8.0 500\nstation 7\n", true);
  ASSERT_EQ(portKey, "dev/ser/a");
  ServeTheCasterFromTheBoard();
}

TEST_F(CorrectionsEndToEndTest, TheBoardsGgaReachesTheCasterWithCrLfThroughTheDeviceManager) {
  StartBoard("position 47.0 8.0 500\noutput /dev/ser/a {/msg/nmea/GGA:1}\n", true);
  NtripTest::TestCaster caster;
  ASSERT_TRUE(caster.Start());
  Settings([&](auto& s) {
    s.clientType = "ntrip_client";
    s.ntripClient = {true, "127.0.0.1", caster.GetPort(), "user", "pass", "MOUNT", "RTK - RTCM 3.0", true, 0};
  });
  // The receiver registered the device manager's stand-in when work started; the manager comes
  // later and is registered with the model the stand-in kept.
  devices.GetNetworkServiceSlots().serviceRegisterable.SetTarget(manager.get());
  manager->Update();
  ASSERT_TRUE(Eventually([&] { return manager->GetNtripClientStatusText() == "CONNECTED"; }));
  for (int epoch = 0; epoch < 20 && caster.GetClientUpload().find("\r\n$") == std::string::npos; ++epoch) {
    simClock->Advance(1000);
    Eventually([&] { return caster.GetClientUpload().find("\r\n$") != std::string::npos; }, 300);
  }
  const std::string upload = caster.GetClientUpload();
  ASSERT_EQ(upload.rfind("$GPGGA,", 0), 0u) << upload;
  EXPECT_NE(upload.find("*"), std::string::npos);
  EXPECT_NE(upload.find("\r\n$GPGGA,"), std::string::npos) << upload;
  EXPECT_EQ(upload.find("\r\r"), std::string::npos);
  EXPECT_EQ(manager->GetGgaSentFlag(), 1);
  devices.GetNetworkServiceSlots().serviceRegisterable.SetTarget(nullptr);
}

TEST_F(CorrectionsEndToEndTest, BoardsOwnClientReachesALoopbackListenerAndItsStateFollows) {
  StartBoard("position 47.0 8.0 500\n", false);
  TCP::SocketHandle listener;
  const int port = TestSupport::ListenOnLoopback(listener);
  ASSERT_GT(port, 0);
  Settings([&](auto& s) {
    s.clientType = "rcv_client";
    s.receiverClient = {true, "127.0.0.1", port, "", "", "", "RTK - RTCM 3.0", false, 0};
  });
  manager->Update();
  EXPECT_EQ(manager->GetClientTypeText(), "RTN");
  EXPECT_EQ(manager->GetReceiverClientStatusText(), "--");
  ASSERT_TRUE(Eventually([&] { return sim->Parameter("/par/net/tcpcl/a/on") == "on"; }));
  EXPECT_EQ(sim->Parameter("/par/dev/tcpcl/a/imode"), "rtcm3");
  const int accepted = [&] {
    pollfd p{listener.GetHandle(), POLLIN, 0};
    return ::poll(&p, 1, 10000) == 1 ? ::accept(listener.GetHandle(), nullptr, nullptr) : -1;
  }();
  ASSERT_GE(accepted, 0);
  for (int i = 0; i < 50 && manager->GetReceiverClientStatusText() != "connected"; ++i) {
    clock->Advance(1000);
    Eventually([&] { return manager->GetReceiverClientStatusText() == "connected"; }, 200);
  }
  EXPECT_EQ(manager->GetReceiverClientStatusText(), "connected");

  const std::string fixture = RtcmFixture();
  ASSERT_EQ(::send(accepted, fixture.data(), fixture.size(), MSG_NOSIGNAL), static_cast<ssize_t>(fixture.size()));
  EXPECT_TRUE(Eventually([&] { return sim->GetTranscript().InputBytes(portKey).size() >= fixture.size(); }));
  EXPECT_EQ(sim->GetTranscript().InputBytes(portKey), fixture);

  ::close(accepted);
  for (int i = 0; i < 50 && manager->GetReceiverClientStatusText() != "discon"; ++i) {
    clock->Advance(1000);
    Eventually([&] { return manager->GetReceiverClientStatusText() == "discon"; }, 200);
  }
  EXPECT_EQ(manager->GetReceiverClientStatusText(), "discon");

  Settings([](auto& s) { s.receiverClient.enabled = false; });
  manager->Update();
  EXPECT_EQ(sim->Parameter("/par/net/tcpcl/a/on"), "off");
}

}  // namespace
