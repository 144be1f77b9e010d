// The remote-control server's connection screens in the running program, in the extended mode
// that offers them: on 211 "NetServer
// Connection" the "Connect using Internet" choice opens 350 "NetServer TCP Conn.", the program's
// own screen, which shows where the session's service is reached (the loopback address and the
// port the settings file gives).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kNetServerConnection = 211;
constexpr int kNetServerTcp = 350;

class NetServerScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server's connection screens are service pages: the extended mode opens them.
    E2e::SessionOptions options;
    options.settings = {"Stng/Temporary/System/ExtendedMode=on"};
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(NetServerScenario, ConnectUsingInternetOpensTheServersTcpSettings) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"NetServer Connection\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kNetServerConnection) << session_->CurrentScreenObject();
  EXPECT_FALSE(session_->Shot("211-e2e").empty());
  const E2e::CommandResult tapped = session_->Tap("Connect using Internet");
  ASSERT_TRUE(tapped.Ok()) << tapped.text;
  ASSERT_EQ(session_->CurrentScreenId(), kNetServerTcp) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Server IP", "Value"), "127.0.0.1");
  EXPECT_EQ(session_->Value("Server Port", "Value"), std::to_string(session_->ServicePort()));
  EXPECT_FALSE(session_->Shot("350-from-211-e2e").empty());
  EXPECT_EQ(session_->Ini("Stng/RemoteControl/Server/NetServerConnectionType").value_or(""), "Internet");
}

}  // namespace
