// The communication settings screens end to end, reached as a user does from Home, "Settings",
// "Communication": the Wi-Fi screen names WPA with a pre-shared key "WPA-Personal", the LAN screen
// labels its address "IP" and its mask "Net Mask", the second SIM card's access point is typed on
// its own screen, and the servers of the FTP pusher, the office-server client and the DDNS client
// on the screens that Network Services leads to; the settings file holds what was typed once the
// walk leaves to Home.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kHome = 168;
constexpr int kSettings = 249;
constexpr int kCommunication = 268;

class CommunicationScreensScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    E2e::SessionOptions options;
    options.settings = {"Stng/Connection/WiFi/Profile/SecurityType=WPA_PSK"};
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void TapTo(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  void ToCommunication() {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kHome);
    ASSERT_NO_FATAL_FAILURE(TapTo("Settings", kSettings));
    ASSERT_NO_FATAL_FAILURE(TapTo("Communication", kCommunication));
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CommunicationScreensScenario, AdapterLabelsWiFiSecuritySimCardsAndTheNetworkServicesAsTheUserSeesThem) {
  ASSERT_NO_FATAL_FAILURE(ToCommunication());
  ASSERT_NO_FATAL_FAILURE(TapTo("Wi-Fi", 337));
  EXPECT_EQ(session_->Value("Security", "Value"), "WPA-Personal");
  session_->Shot("337-e2e-wpa-personal");

  ASSERT_NO_FATAL_FAILURE(ToCommunication());
  ASSERT_NO_FATAL_FAILURE(TapTo("LAN", 273));
  ASSERT_TRUE(session_->EnterString("Net Mask", "255.255.0.0").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 273);
  EXPECT_FALSE(session_->Value("IP", "Value").empty()) << "the address row is labelled \"IP\"";
  session_->Shot("273-e2e");

  ASSERT_NO_FATAL_FAILURE(ToCommunication());
  ASSERT_NO_FATAL_FAILURE(TapTo("GSM/GPRS", 295));
  ASSERT_NO_FATAL_FAILURE(TapTo("SIM Card 2", 307));
  ASSERT_TRUE(session_->EnterString("APN", "internet.two").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 307);
  session_->Shot("307-e2e");

  ASSERT_NO_FATAL_FAILURE(ToCommunication());
  ASSERT_NO_FATAL_FAILURE(TapTo("Network Services", 296));
  ASSERT_NO_FATAL_FAILURE(TapTo("FTP Pusher", 345));
  ASSERT_TRUE(session_->EnterString("Server IP", "192.0.2.21").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 345);
  session_->Shot("345-e2e");

  ASSERT_NO_FATAL_FAILURE(ToCommunication());
  ASSERT_NO_FATAL_FAILURE(TapTo("Network Services", 296));
  ASSERT_NO_FATAL_FAILURE(TapTo("Office Server Client", 347));
  ASSERT_TRUE(session_->EnterString("IP Address", "192.0.2.30").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 347);
  session_->Shot("347-e2e");

  ASSERT_NO_FATAL_FAILURE(ToCommunication());
  ASSERT_NO_FATAL_FAILURE(TapTo("Network Services", 296));
  ASSERT_NO_FATAL_FAILURE(TapTo("DDNS Client", 358));
  ASSERT_TRUE(session_->EnterString("Hostname", "rover.example.net").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 358);
  session_->Shot("358-e2e");

  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  EXPECT_EQ(session_->Ini("Stng/Connection/LAN/netmask").value_or("<none>"), "255.255.0.0");
  EXPECT_EQ(session_->Ini("Stng/Communication/GSM_GPRS/SimCard2/Profile/GPRS/APName").value_or("<none>"),
            "internet.two");
  EXPECT_NE(session_->Ini("Stng/Communication/GSM_GPRS/SimCard1/Profile/GPRS/APName").value_or("<none>"),
            "internet.two")
      << "the first card keeps its own access point";
  EXPECT_EQ(session_->Ini("Stng/Communication/NetworkServices/ftp_pusher/settings/IPAddress").value_or("<none>"),
            "192.0.2.21");
  EXPECT_EQ(session_->Ini("Stng/Communication/NetworkServices/fenwic_client/settings/IPAddress").value_or("<none>"),
            "192.0.2.30");
  EXPECT_EQ(session_->Ini("Stng/Communication/NetworkServices/ddns_client/DynDNS/Hostname").value_or("<none>"),
            "rover.example.net");
}

}  // namespace
