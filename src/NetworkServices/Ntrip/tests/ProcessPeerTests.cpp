// The client and server against other processes: rtklib's str2str (a real NTRIP 1.0 caster,
// source and client) and the test caster program.
#include "NetworkServices/Ntrip/NtripClient.h"
#include "NetworkServices/Ntrip/NtripServer.h"
#include "NtripTestSupport.h"
#include "ProcessPeerSupport.h"
#include "Rtcm3Encoder.h"
#include "TestCaster.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

using namespace Ntrip;
using namespace NtripTestSupport;

namespace {

std::string Fixture() {
  std::string bytes;
  for (int i = 0; i < 40; ++i)
    bytes += GnssSim::FrameRtcm3(std::string(static_cast<std::size_t>(20 + i), static_cast<char>(i)));
  return bytes;
}


// Writes the fixture into str2str's input port and expects it unchanged at the destination.
void FeedAndExpect(int inputPort, const CollectingDestination& destination) {
  const int feed = ConnectTo(inputPort);
  ASSERT_GE(feed, 0);
  const std::string fixture = Fixture();
  EXPECT_EQ(::send(feed, fixture.data(), fixture.size(), MSG_NOSIGNAL), static_cast<ssize_t>(fixture.size()));
  EXPECT_TRUE(Eventually([&] { return destination.Bytes().size() >= fixture.size(); }));
  EXPECT_EQ(destination.Bytes(), fixture);
  ::close(feed);
}

class Str2strTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveStr2str()) GTEST_SKIP() << "str2str (rtklib) is not installed";
  }

  NtripSettings Settings(int port, const std::string& mount, const std::string& password) const {
    NtripSettings settings;
    settings.port = port;
    settings.mountPoint = mount;
    settings.user = "user";
    settings.password = password;
    return settings;
  }
};

TEST_F(Str2strTest, TheClientReceivesWhatStr2strServes) {
  const int in = FreePort();
  const int caster = FreePort();
  Str2str process({"-in", "tcpsvr://:" + std::to_string(in), "-out",
                   "ntripc://user:pass@127.0.0.1:" + std::to_string(caster) + "/MOUNT"});
  ASSERT_TRUE(process.Started());
  ASSERT_TRUE(WaitListening(caster));
  ASSERT_TRUE(WaitListening(in));

  CollectingDestination destination;
  NtripClient client(Settings(caster, "MOUNT", "pass"), destination);
  client.Start();
  ASSERT_TRUE(Eventually([&] { return client.GetState() == NtripState::Connected; }));
  FeedAndExpect(in, destination);
}

TEST_F(Str2strTest, ReportsStr2strRefusalsAndReadsItsTable) {
  const int in = FreePort();
  const int caster = FreePort();
  Str2str process({"-in", "tcpsvr://:" + std::to_string(in), "-out",
                   "ntripc://user:pass@127.0.0.1:" + std::to_string(caster) + "/MOUNT"});
  ASSERT_TRUE(process.Started());
  ASSERT_TRUE(WaitListening(caster));
  struct Case {
    const char* mount;
    const char* password;
    NtripState expected;
  };
  for (const auto& c : {Case{"MOUNT", "wrong", NtripState::InvalidLogin},
                        Case{"NOSUCH", "pass", NtripState::InvalidMountpoint}}) {
    CollectingDestination destination;
    StateRecorder states;
    NtripClient client(Settings(caster, c.mount, c.password), destination);
    client.SetStateObserver(states.Observer());
    client.Start();
    EXPECT_TRUE(Eventually([&] { return states.Saw(c.expected); })) << GetStateText(c.expected);
  }
  CollectingDestination destination;
  NtripClient table(Settings(caster, "/", ""), destination);
  table.Start();
  ASSERT_TRUE(Eventually([&] { return table.GetSourceTable().complete; }));
  EXPECT_EQ(table.GetSourceTable().MountPoints(), std::vector<std::string>{"MOUNT"});
}

TEST_F(Str2strTest, TheTestCasterTakesStr2strAsSource) {
  NtripTest::TestCaster caster;
  ASSERT_TRUE(caster.Start());
  const int in = FreePort();
  Str2str process({"-in", "tcpsvr://:" + std::to_string(in), "-out",
                   "ntrips://:srcpass@127.0.0.1:" + std::to_string(caster.GetPort()) + "/SRC"});
  ASSERT_TRUE(process.Started());
  ASSERT_TRUE(Eventually([&] { return caster.HasSource("SRC"); }));
  CollectingDestination destination;
  NtripClient client(Settings(caster.GetPort(), "SRC", "pass"), destination);
  client.Start();
  ASSERT_TRUE(Eventually([&] { return caster.GetClientCount("SRC") == 1; }));
  ASSERT_TRUE(WaitListening(in));
  FeedAndExpect(in, destination);
}

TEST_F(Str2strTest, OurServerBytesComeOutOfStr2strsClient) {
  NtripTest::TestCaster caster;
  ASSERT_TRUE(caster.Start());
  QueueSource source;
  NtripSettings serverSettings = Settings(caster.GetPort(), "BASE", "srcpass");
  NtripServer server(serverSettings, source);
  server.Start();
  ASSERT_TRUE(Eventually([&] { return caster.HasSource("BASE"); }));

  const auto folder =
      std::filesystem::temp_directory_path() / ("ntrip-str2str-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto got = folder / "got";
  {
    Str2str process({"-in", "ntrip://user:pass@127.0.0.1:" + std::to_string(caster.GetPort()) + "/BASE",
                     "-out", "file://" + got.string()});
    ASSERT_TRUE(process.Started());
    ASSERT_TRUE(Eventually([&] { return caster.GetClientCount("BASE") == 1; }));
    const std::string fixture = Fixture();
    source.Push(fixture);
    EXPECT_TRUE(Eventually([&] {
      std::error_code error;
      return std::filesystem::file_size(got, error) >= fixture.size() && !error;
    }));
  }
  std::ifstream in(got, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, Fixture());
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST(TestCasterProgram, ServesTheSourceTableOnTheGivenPort) {
  const int port = FreePort();
  ChildProcess caster(NTRIP_TEST_CASTER_PROGRAM,
                      {"--port", std::to_string(port), "--mount", "ALPHA", "--mount", "BETA"});
  ASSERT_TRUE(caster.Started());
  ASSERT_TRUE(WaitListening(port));
  NtripSettings settings;
  settings.port = port;
  CollectingDestination destination;
  NtripClient client(settings, destination);
  client.Start();
  ASSERT_TRUE(Eventually([&] { return client.GetSourceTable().complete; }));
  EXPECT_EQ(client.GetSourceTable().MountPoints(), (std::vector<std::string>{"ALPHA", "BETA"}));
}

}  // namespace
