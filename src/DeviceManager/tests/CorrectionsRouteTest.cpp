// A route from a socket to the receiver's corrections port: rtklib's str2str serves an RTCM 3
// file, the route carries it to the simulated board's corrections port and, as a second
// destination of the same route, into a recording stream that must hold the file unchanged.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Paths/TempRoots.h"
#include "Simulator.h"
#include "Utils/Streams/DataStream.h"
#include "Utils/tests/Support/WaitFor.h"

extern char** environ;

namespace {

// RTCM 3 frames: preamble, length, payload, CRC-24Q.
std::uint32_t Crc24q(const std::string& bytes) {
  std::uint32_t crc = 0;
  for (unsigned char byte : bytes) {
    crc ^= static_cast<std::uint32_t>(byte) << 16;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      if (crc & 0x1000000) crc ^= 0x1864CFB;
    }
  }
  return crc & 0xFFFFFF;
}

std::string RtcmFrames(int count) {
  std::string file;
  for (int i = 0; i < count; ++i) {
    std::string payload(static_cast<std::size_t>(20 + i % 50), '\0');
    for (std::size_t k = 0; k < payload.size(); ++k) payload[k] = static_cast<char>((i * 31 + k * 7) & 0xFF);
    payload[0] = static_cast<char>(0x3E);  // message 1004 in the first 12 bits
    payload[1] = static_cast<char>(0xC0);
    std::string frame;
    frame += static_cast<char>(0xD3);
    frame += static_cast<char>((payload.size() >> 8) & 0x03);
    frame += static_cast<char>(payload.size() & 0xFF);
    frame += payload;
    const std::uint32_t crc = Crc24q(frame);
    frame += static_cast<char>((crc >> 16) & 0xFF);
    frame += static_cast<char>((crc >> 8) & 0xFF);
    frame += static_cast<char>(crc & 0xFF);
    file += frame;
  }
  return file;
}

class RecordingStream : public Util::IDataStream {
 public:
  int Read(std::vector<unsigned char>& out, int) override {
    out.clear();
    return 0;
  }
  int Write(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> guard(lock_);
    bytes_.append(data.begin(), data.end());
    return 1;
  }
  int GetType() override { return 0; }
  std::string GetName() override { return "copy"; }
  std::string Bytes() {
    std::lock_guard<std::mutex> guard(lock_);
    return bytes_;
  }

 private:
  std::mutex lock_;
  std::string bytes_;
};

class CorrectionsRouteTest : public TestSupport::TempRootsTest {};

TEST_F(CorrectionsRouteTest, Str2strFileReachesTheBoardsCorrectionsPortUnchanged) {
  if (::access("/usr/bin/str2str", X_OK) != 0) GTEST_SKIP() << "rtklib's str2str is not installed";
  auto simClock = std::make_shared<GnssSim::ManualSimClock>();
  GnssSim::Simulator sim(GnssSim::Scenario{}, simClock);
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(sim.AddLocalChannel(L"GTA" + std::to_wstring(i)));
  ASSERT_TRUE(sim.Start());
  const std::string correctionsKey = sim.PortKeys().at(2);

  WQKP4DeviceManager manager;
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  manager.Init(host);
  WQRM::WQReceiver* receiver = manager.GetReceiver();
  receiver->Connect(L"sharedmem:GTA3", 2);
  TestSupport::WaitFor([&] { return receiver->GetConnectionWorkerState(2) != 1; }, 10000);
  ASSERT_EQ(receiver->GetConnectionWorkerState(2), 2);
  receiver->CompletePortConnection(2);
  // The board takes what arrives on its corrections port as RTCM 3 from now on.
  sim.SetParameter(correctionsKey + "/imode", "rtcm3");

  // str2str connects to a socket of this test as soon as it starts and sends the file; the
  // bytes wait in the socket until the route reads them.
  const std::string file = RtcmFrames(200);
  const std::string path = Host("corrections.rtcm3");
  Write("corrections.rtcm3", file);
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string in = "file://" + path;
  const std::string out = "tcpcli://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  std::vector<std::string> argv = {"str2str", "-in", in, "-out", out};
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, "/usr/bin/str2str", &actions, nullptr, args.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // Ended however the test ends.
  struct Child {
    pid_t pid;
    ~Child() {
      ::kill(pid, SIGKILL);
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
  } child{pid};
  pollfd waiting{listener, POLLIN, 0};
  ASSERT_EQ(::poll(&waiting, 1, 15000), 1) << "str2str did not connect";
  const int client = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(client, 0);

  // The accepted socket becomes a port of its own, as the TCP server hands its clients over.
  BasicPort socketPort;
  Communication::PortAddress accepted;
  accepted.name = L"str2str";
  accepted.kind = Communication::PortKind::AcceptedTcp;
  socketPort.SetAddress(accepted.name);
  socketPort.SetConfiguration(accepted);
  ASSERT_EQ(socketPort.Open(), 1);
  socketPort.AttachHandle(client);
  Util::DataStream<BasicPort> source(&socketPort, "str2str");
  RecordingStream copy;
  ASSERT_TRUE(manager.GetDataStreamRouter().AddRoute(&source, receiver->GetPortDataStream(2)));
  ASSERT_TRUE(manager.GetDataStreamRouter().AddRoute(&source, &copy));

  auto noted = [&] {
    std::size_t total = 0;
    for (const auto& entry : sim.GetTranscript().Entries())
      if (entry.kind == GnssSim::TranscriptEntry::Kind::Note && entry.channel == correctionsKey &&
          entry.bytes.find(" bytes of rtcm3 input") != std::string::npos)
        total += std::stoul(entry.bytes);
    return total;
  };
  TestSupport::WaitFor([&] { return copy.Bytes().size() >= file.size() && noted() >= file.size(); }, 10000);
  EXPECT_EQ(copy.Bytes().size(), file.size());
  EXPECT_TRUE(copy.Bytes() == file);
  EXPECT_EQ(noted(), file.size());

  manager.GetDataStreamRouter().RemoveAll();
  ::close(listener);
  manager.Close();
}

}  // namespace
