// The TCP server in front of the simulated board's TCP server port: a client logs in with the
// console exchange, drives the board in command mode through the server, receives the epochs
// the board sends on that port, and its RTCM 3 bytes reach the board unchanged.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "NetworkServices/Services/TcpServer.h"
#include "Paths/TempRoots.h"
#include "Simulator.h"
#include "Sockets/LoopbackHelpers.h"

namespace {

std::string RtcmFrames(int count) {
  std::string file;
  for (int i = 0; i < count; ++i) {
    // Preamble, 10-bit length, payload; the simulator counts bytes, it does not check CRCs.
    const std::size_t length = 20 + static_cast<std::size_t>(i % 40);
    file += static_cast<char>(0xD3);
    file += static_cast<char>(0);
    file += static_cast<char>(length);
    for (std::size_t k = 0; k < length + 3; ++k) file += static_cast<char>((i * 31 + k * 7) & 0xFF);
  }
  return file;
}

std::string ReadUntil(TCP::SocketHandle& socket, const std::string& wanted, std::string& seen, int timeoutMs = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  char buffer[8192];
  while (seen.find(wanted) == std::string::npos && std::chrono::steady_clock::now() < end) {
    const int got = socket.Receive(buffer, sizeof buffer, nullptr, 100);
    if (got < 0) break;
    if (got > 0) seen.append(buffer, static_cast<std::size_t>(got));
  }
  return seen;
}

class TcpServerBoardTest : public TestSupport::TempRootsTest {};

TEST_F(TcpServerBoardTest, RemoteClientLogsInAndSharesTheBoardsTcpServerPort) {
  auto simClock = std::make_shared<GnssSim::ManualSimClock>();
  GnssSim::Scenario scenario;
  GnssSim::Simulator sim(scenario, simClock);
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA2"));
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA3", "/dev/tcpcl/a"));
  ASSERT_TRUE(sim.Start());
  const std::string portKey = sim.PortKeys().at(2);

  WQKP4DeviceManager manager;
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  manager.Init(host);
  WQRM::WQReceiver* receiver = manager.GetReceiver();
  receiver->Connect(L"sharedmem:GTA3", 2);
  for (int i = 0; i < 1000 && receiver->GetConnectionWorkerState(2) == 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(receiver->GetConnectionWorkerState(2), 2);
  receiver->CompletePortConnection(2);

  TCPServer::TcpServer server(&manager.GetDataStreamRouter(), receiver->GetPortDataStream(2));
  ASSERT_TRUE(server.Start({"127.0.0.1", 0, "board-pw"}));

  TCP::SocketHandle client;
  ASSERT_TRUE(TestSupport::ConnectLoopback(client, server.GetPort()));
  std::string seen;
  ASSERT_NE(ReadUntil(client, "login: ", seen).find("login: "), std::string::npos);
  ASSERT_TRUE(client.SendAll("surveyor\n", 9, 1000));
  ASSERT_NE(ReadUntil(client, "password: ", seen).find("password: "), std::string::npos);
  ASSERT_TRUE(client.SendAll("board-pw\n", 9, 1000));
  ASSERT_NE(ReadUntil(client, "logged in", seen).find("logged in"), std::string::npos);
  // The routes follow "logged in" at once.
  auto& router = manager.GetDataStreamRouter();
  for (int i = 0; i < 500 && router.GetDestinationCount(receiver->GetPortDataStream(2)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(router.GetDestinationCount(receiver->GetPortDataStream(2)), 1u);

  // Command mode: the board reads the command on its port and answers there.
  seen.clear();
  const std::string command = "%7%print,/cur/term\r\n";
  ASSERT_TRUE(client.SendAll(command.data(), static_cast<int>(command.size()), 1000));
  EXPECT_NE(ReadUntil(client, "%7%", seen).find("%7%"), std::string::npos) << seen;

  // Epochs on the port reach the client.
  const std::string enable = "%8%em,,{/msg/nmea/GGA:1}\r\n";
  ASSERT_TRUE(client.SendAll(enable.data(), static_cast<int>(enable.size()), 1000));
  EXPECT_NE(ReadUntil(client, "%8%", seen).find("RE"), std::string::npos) << seen;
  seen.clear();
  for (int i = 0; i < 3; ++i) simClock->Advance(1000);
  EXPECT_NE(ReadUntil(client, "GGA", seen).find("GGA"), std::string::npos) << seen;

  // RTCM 3 from the client lands on the port byte for byte.
  sim.SetParameter(portKey + "/imode", "rtcm3");
  const std::string file = RtcmFrames(100);
  ASSERT_TRUE(client.SendAll(file.data(), static_cast<int>(file.size()), 2000));
  auto noted = [&] {
    std::size_t total = 0;
    for (const auto& entry : sim.GetTranscript().Entries())
      if (entry.kind == GnssSim::TranscriptEntry::Kind::Note && entry.channel == portKey &&
          entry.bytes.find(" bytes of rtcm3 input") != std::string::npos)
        total += std::stoul(entry.bytes);
    return total;
  };
  for (int i = 0; i < 500 && noted() < file.size(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(noted(), file.size());

  server.Stop();
  // The stop shuts the session down; it takes its routes with it as it ends.
  bool unrouted = false;
  for (int i = 0; i < 500 && !unrouted; ++i) {
    unrouted = manager.GetDataStreamRouter().GetRouteCount() == 0u;
    if (!unrouted) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(unrouted);
  manager.Close();
}

}  // namespace
