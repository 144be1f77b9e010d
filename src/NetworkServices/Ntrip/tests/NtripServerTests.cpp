#include "NetworkServices/Ntrip/NtripClient.h"
#include "NetworkServices/Ntrip/NtripServer.h"
#include "NtripTestSupport.h"
#include "TestCaster.h"

#include <gtest/gtest.h>

using namespace Ntrip;
using namespace NtripTestSupport;
using NtripTest::CasterFault;

namespace {

class NtripServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(caster_.Start()); }

  NtripSettings Settings(const std::string& password = "srcpass") const {
    NtripSettings settings;
    settings.port = caster_.GetPort();
    settings.mountPoint = "BASE";
    settings.password = password;
    return settings;
  }

  std::shared_ptr<Util::ManualWaitClock> clock_ = std::make_shared<Util::ManualWaitClock>();
  NtripTest::TestCaster caster_{NtripTest::CasterOptions{}, clock_};
  QueueSource source_;
};

TEST_F(NtripServerTest, TheBaseBytesReachAClientThroughTheCaster) {
  NtripServer server(Settings(), source_, clock_);
  server.Start();
  ASSERT_TRUE(Eventually([&] { return caster_.HasSource("BASE"); }));
  EXPECT_TRUE(Eventually([&] { return server.GetState() == NtripState::Connected; }));

  NtripSettings clientSettings = Settings("pass");
  clientSettings.user = "user";
  CollectingDestination destination;
  NtripClient client(clientSettings, destination, clock_);
  client.Start();
  ASSERT_TRUE(Eventually([&] { return caster_.GetClientCount("BASE") == 1; }));
  std::string sent;
  for (int i = 0; i < 20; ++i) {
    const std::string block = "\xD3\x00\x04" + std::string(4, static_cast<char>(i));
    source_.Push(block);
    sent += block;
  }
  EXPECT_TRUE(Eventually([&] { return destination.Bytes().size() >= sent.size(); }));
  EXPECT_EQ(destination.Bytes(), sent);
  const auto log = caster_.GetRequestLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "SOURCE *** /BASE"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Source-Agent: NTRIP YQ/1.0"), log.end());
}

TEST_F(NtripServerTest, ReportsRefusalsAndRefusedSettings) {
  struct Case {
    CasterFault fault;
    std::string password;
    NtripState expected;
  };
  const Case cases[] = {
      {CasterFault::None, "wrong", NtripState::InvalidLogin},
      {CasterFault::MountInUse, "srcpass", NtripState::MountpointInUse},
      {CasterFault::None, "src pass", NtripState::InvalidLogin},
  };
  for (const auto& c : cases) {
    caster_.SetFault(c.fault);
    StateRecorder states;
    NtripServer server(Settings(c.password), source_, clock_);
    server.SetStateObserver(states.Observer());
    server.Start();
    EXPECT_TRUE(Eventually([&] { return states.Saw(c.expected); })) << c.password;
    server.Stop();
  }
}

TEST_F(NtripServerTest, ReconnectsWhenTheCasterDropsTheSource) {
  StateRecorder states;
  NtripServer server(Settings(), source_, clock_);
  server.SetStateObserver(states.Observer());
  server.Start();
  ASSERT_TRUE(Eventually([&] { return caster_.HasSource("BASE"); }));
  caster_.Stop();
  source_.Push("\xD3\x00\x01x");
  source_.Push("\xD3\x00\x01y");
  ASSERT_TRUE(Eventually([&] { return states.Saw(NtripState::SocketFailed); }));
  ASSERT_TRUE(caster_.Start(Settings().port));
  for (int i = 0; i < 10 && !caster_.HasSource("BASE"); ++i) {
    clock_->Advance(1000);
    Eventually([&] { return caster_.HasSource("BASE"); }, 100);
  }
  EXPECT_TRUE(caster_.HasSource("BASE"));
}

}  // namespace
