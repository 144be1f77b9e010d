// The application options and the Fn settings summary end to end: "Application Options" opened
// by its title unticks "Enable Images Rendering" (the screen drawn without pictures) and ticks it
// again, "AS Manager" hides a panel of the action screen (in the settings file once the program
// ends), and
// `yq-tool fn summary` prints the summary of the running device's "F1" group with the SIM PIN
// masked.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kAsManager = 3;
constexpr int kApplicationOptions = 247;

class OptionsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>();
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Checked(const std::string& control) {
    const E2e::CommandResult value = Run("GetControlPropertyValue(\"" + control + "\", \"Value\")");
    return value.Ok() ? value.text : std::string();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(OptionsScenario, OptionsAreStoredAtOnceAndTheFnSummaryIsPrintedMasked) {
  ASSERT_TRUE(Run("SwitchToScreen(\"Application Options\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kApplicationOptions);
  EXPECT_EQ(Checked("Enable Settings Binding"), "1") << "the binder is enabled in the program";
  ASSERT_EQ(Checked("Enable Images Rendering"), "1");
  ASSERT_TRUE(session_->Tap("Enable Images Rendering").Ok());
  EXPECT_EQ(Checked("Enable Images Rendering"), "0");
  session_->Shot("247-e2e-no-images");
  ASSERT_TRUE(session_->Tap("Enable Images Rendering").Ok());
  EXPECT_EQ(Checked("Enable Images Rendering"), "1");

  ASSERT_TRUE(Run("SwitchToScreen(\"AS Manager\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAsManager);
  ASSERT_TRUE(session_->Tap("Azimuth").Ok());
  EXPECT_EQ(Checked("Azimuth"), "0");

  const std::string summary = E2e::E2eSession::ToolOutput(session_->DeviceRoot(), "fn summary --group F1");
  EXPECT_EQ(summary.rfind("Name\t", 0), 0u) << summary;
  EXPECT_NE(summary.find("\nTransmit\t\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\nWiFi\t"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("3759"), std::string::npos) << "the catalogue's SIM PIN is never printed";
  const std::string receiver = E2e::E2eSession::ToolOutput(session_->DeviceRoot(), "fn summary --group F1 --mask 1");
  EXPECT_EQ(summary.rfind(receiver, 0), 0u) << "the receiver column comes first";
  EXPECT_EQ(receiver.find("Transmit"), std::string::npos);
  EXPECT_NE(E2e::E2eSession::RunTool(session_->DeviceRoot(), "fn summary --group F9"), 0);

  // The program stores its settings when it ends.
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/ActionScreen/Test/azimuth_visibility").value_or("<none>"), "off");
  EXPECT_NE(session_->Ini("Stng/Common/System/EnableImagesRendering").value_or("<none>"), "off");
  session_.reset();
}

}  // namespace
