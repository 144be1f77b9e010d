#include "Generic/LogCapture.h"
#include "Utils/Text/Base64.h"
#include "NetworkServices/Ntrip/NtripClient.h"
#include "NtripTestSupport.h"
#include "TestCaster.h"

#include <gtest/gtest.h>

using namespace Ntrip;
using namespace NtripTestSupport;
using NtripTest::CasterFault;

namespace {

class NtripClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(caster_.Start()); }

  NtripSettings Settings(const std::string& mount = "MOUNT") const {
    NtripSettings settings;
    settings.port = caster_.GetPort();
    settings.mountPoint = mount;
    settings.user = "user";
    settings.password = "pass";
    return settings;
  }

  std::unique_ptr<NtripClient> StartClient(const NtripSettings& settings) {
    auto client = std::make_unique<NtripClient>(settings, destination_, clock_);
    client->SetStateObserver(states_.Observer());
    client->Start();
    return client;
  }

  std::shared_ptr<Util::ManualWaitClock> clock_ = std::make_shared<Util::ManualWaitClock>();
  NtripTest::TestCaster caster_{NtripTest::CasterOptions{}, clock_};
  CollectingDestination destination_;
  StateRecorder states_;
};

TEST_F(NtripClientTest, RelaysTheStreamInOrderInVersion1And2) {
  for (const auto fault : {CasterFault::None, CasterFault::RefuseVersion1}) {
    caster_.SetFault(fault);
    CollectingDestination destination;
    NtripClient client(Settings(), destination, clock_);
    client.Start();
    ASSERT_TRUE(Eventually([&] { return caster_.GetClientCount("MOUNT") == 1; }));
    EXPECT_TRUE(Eventually([&] { return client.GetState() == NtripState::Connected; }));
    std::string sent;
    for (int i = 0; i < 50; ++i) {
      const std::string block =
          "\xD3\x00\x05" + std::to_string(i) + std::string(static_cast<std::size_t>(i), '\0');
      caster_.Publish("MOUNT", block);
      sent += block;
    }
    EXPECT_TRUE(Eventually([&] { return destination.Bytes().size() >= sent.size(); }));
    EXPECT_EQ(destination.Bytes(), sent);
    EXPECT_EQ(client.GetVersionInUse(), fault == CasterFault::None ? 1 : 2);
    client.Stop();
    EXPECT_TRUE(Eventually([&] { return caster_.GetClientCount("MOUNT") == 0; }));
  }
}

TEST_F(NtripClientTest, SendsGgaAfterTheRequestAndOnTheOpenStream) {
  auto client = StartClient(Settings());
  EXPECT_FALSE(client->SendGga("$GPGGA,1\r\nGET /X HTTP/1.0"));
  EXPECT_TRUE(client->SendGga("$GPGGA,first*00"));
  ASSERT_TRUE(Eventually([&] { return client->GetState() == NtripState::Connected; }));
  EXPECT_TRUE(client->SendGga("$GPGGA,second*00"));
  EXPECT_TRUE(Eventually([&] { return caster_.GetClientUpload().find("second") != std::string::npos; }));
  const std::string upload = caster_.GetClientUpload();
  EXPECT_TRUE(upload == "$GPGGA,first*00\r\n$GPGGA,second*00\r\n" || upload == "$GPGGA,second*00\r\n")
      << upload;
}

TEST_F(NtripClientTest, CarriesTheFirstGgaInTheVersion2Head) {
  caster_.SetFault(CasterFault::RefuseVersion1);
  NtripClient client(Settings(), destination_, clock_);
  client.SendGga("$GPGGA,first*00");
  client.Start();
  ASSERT_TRUE(Eventually([&] { return caster_.GetClientCount("MOUNT") == 1; }));
  const auto log = caster_.GetRequestLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Ntrip-GGA: $GPGGA,first*00"), log.end());
}

TEST_F(NtripClientTest, ReadsTheSourceTableInBothVersions) {
  for (const auto fault : {CasterFault::None, CasterFault::RefuseVersion1}) {
    caster_.SetFault(fault);
    NtripClient client(Settings("/"), destination_, clock_);
    client.Start();
    ASSERT_TRUE(Eventually([&] { return client.GetSourceTable().complete; }));
    const SourceTable table = client.GetSourceTable();
    EXPECT_EQ(table.MountPoints(), std::vector<std::string>{"MOUNT"});
    EXPECT_EQ(table.records[1].Field(1), "Test; station");
    EXPECT_EQ(client.GetState(), NtripState::Connected);
  }
}

// Every scripted fault and the state the client reports for it.
TEST_F(NtripClientTest, ReportsTheStateOfEveryCasterFault) {
  struct Case {
    CasterFault fault;
    const char* mount;
    const char* password;
    NtripState expected;
  };
  const Case cases[] = {
      {CasterFault::WrongPassword, "MOUNT", "pass", NtripState::InvalidLogin},
      {CasterFault::None, "MOUNT", "wrong", NtripState::InvalidLogin},
      {CasterFault::None, "NOSUCH", "pass", NtripState::InvalidMountpoint},
      {CasterFault::RefuseVersion1, "NOSUCH", "pass", NtripState::InvalidMountpoint},  // 404 in 2.0
      {CasterFault::MountInUse, "MOUNT", "pass", NtripState::MountpointInUse},
      {CasterFault::Overload, "MOUNT", "pass", NtripState::CasterOverload},
      {CasterFault::EndlessHeaderLine, "MOUNT", "pass", NtripState::ErrorUnspecified},
      {CasterFault::HugeChunk, "MOUNT", "pass", NtripState::ErrorUnspecified},
      {CasterFault::CloseMidStream, "MOUNT", "pass", NtripState::SocketFailed},
      {CasterFault::HugeSourceTable, "/", "pass", NtripState::ErrorUnspecified},
  };
  for (const auto& c : cases) {
    caster_.SetFault(c.fault);
    NtripSettings settings = Settings(c.mount);
    settings.password = c.password;
    StateRecorder states;
    CollectingDestination destination;
    NtripClient client(settings, destination, clock_);
    client.SetStateObserver(states.Observer());
    client.Start();
    EXPECT_TRUE(Eventually([&] { return states.Saw(c.expected); })) << GetStateText(c.expected);
    client.Stop();
  }
}

TEST_F(NtripClientTest, SilencesAndDrippedHeadsEndInTimeout) {
  for (const auto fault :
       {CasterFault::SilenceBeforeReply, CasterFault::SilenceAfterReply, CasterFault::DripHeaders}) {
    caster_.SetFault(fault);
    StateRecorder states;
    NtripClient client(Settings(), destination_, clock_);
    client.SetStateObserver(states.Observer());
    client.Start();
    if (fault == CasterFault::SilenceAfterReply) {
      ASSERT_TRUE(Eventually([&] { return states.Saw(NtripState::Connected); }));
    }
    bool seen = false;
    for (int i = 0; i < 120 && !seen; ++i) {
      Eventually([&] { return states.Saw(NtripState::Connecting); }, 50);
      clock_->Advance(1000);
      seen = Eventually([&] { return states.Saw(NtripState::ErrorTimeout); }, 30);
    }
    EXPECT_TRUE(seen) << static_cast<int>(fault);
    EXPECT_EQ(states.Saw(NtripState::Connected), fault == CasterFault::SilenceAfterReply);
    client.Stop();
  }
}

TEST_F(NtripClientTest, RefusedSettingsNeverConnect) {
  struct Case {
    const char* mount;
    const char* user;
    NtripState expected;
  };
  for (const auto& c : {Case{"MOUNT\r\nX: y", "user", NtripState::InvalidMountpoint},
                        Case{"MOUNT", "us:er", NtripState::InvalidLogin}}) {
    NtripSettings settings = Settings(c.mount);
    settings.user = c.user;
    NtripClient client(settings, destination_, clock_);
    client.Start();
    EXPECT_TRUE(Eventually([&] { return client.GetState() == c.expected; }));
    client.Stop();
  }
  EXPECT_TRUE(caster_.GetRequestLog().empty());
}

TEST_F(NtripClientTest, ReconnectsWithBackoffAfterTheCasterGoesAway) {
  const int port = caster_.GetPort();
  caster_.Stop();
  auto client = std::make_unique<NtripClient>(Settings(), destination_, clock_);
  client->SetStateObserver(states_.Observer());
  client->Start();
  ASSERT_TRUE(Eventually([&] { return states_.Saw(NtripState::SocketFailed); }));
  // The first wait is 2 s: a second is not enough to try again.
  ASSERT_TRUE(Eventually([&] { return clock_->WaiterCount() > 0; }));
  NtripTest::TestCaster again(NtripTest::CasterOptions{}, clock_);
  ASSERT_TRUE(again.Start(port));
  clock_->Advance(1000);
  EXPECT_FALSE(Eventually([&] { return again.GetClientCount("MOUNT") == 1; }, 200));
  clock_->Advance(1000);
  EXPECT_TRUE(Eventually([&] { return again.GetClientCount("MOUNT") == 1; }));
  client->Stop();
}

TEST_F(NtripClientTest, StopsPromptlyWhileTheCasterIsSilent) {
  caster_.SetFault(CasterFault::SilenceBeforeReply);
  auto client = StartClient(Settings());
  ASSERT_TRUE(Eventually([&] { return caster_.GetRequestLog().size() >= 2; }));
  const auto start = std::chrono::steady_clock::now();
  client->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(NtripWorker::kStopBoundMs));
  EXPECT_EQ(client->GetState(), NtripState::Connecting);
}

TEST_F(NtripClientTest, TheCasterLogMasksTheCredentials) {
  auto client = StartClient(Settings());
  ASSERT_TRUE(Eventually([&] { return caster_.GetClientCount("MOUNT") == 1; }));
  const auto log = caster_.GetRequestLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Authorization: ***"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "GET /MOUNT HTTP/1.0"), log.end());
  for (const auto& line : log) EXPECT_EQ(line.find("dXNlcjpwYXNz"), std::string::npos) << line;
}

TEST_F(NtripClientTest, LogLinesCarryNeitherSecretsNorNetworkBytes) {
  TestSupport::LogCapture capture;
  for (const auto fault : {CasterFault::None, CasterFault::EndlessHeaderLine}) {
    caster_.SetFault(fault);
    NtripSettings settings = Settings();
    settings.password = "s3cretPw";
    StateRecorder states;
    NtripClient client(settings, destination_, clock_);
    client.SetStateObserver(states.Observer());
    client.Start();
    EXPECT_TRUE(Eventually([&] {
      return states.Saw(fault == CasterFault::None ? NtripState::InvalidLogin : NtripState::ErrorUnspecified);
    }));
    client.Stop();
  }
  const std::wstring text = capture.Text();
  EXPECT_NE(text.find(L"INVALID LOGIN/PASSWORD"), std::wstring::npos);
  EXPECT_NE(text.find(L"reply head over its length bound"), std::wstring::npos);
  EXPECT_EQ(text.find(L"s3cretPw"), std::wstring::npos);
  const std::string encoded = Util::EncodeBase64("user:s3cretPw");
  EXPECT_EQ(text.find(std::wstring(encoded.begin(), encoded.end())), std::wstring::npos);
  EXPECT_EQ(text.find(L"aaaaaaaa"), std::wstring::npos);
}

}  // namespace
