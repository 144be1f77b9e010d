// The action screen's map panel end to end: YQ on the walking board; from Home the action-screen
// key opens screen 2, where the map panel shows the receiver's position in the map's system with
// the accuracy circle of the acceptance filter, the heading tile shows degrees and the memory
// tile the board's memory as the board reports it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

class ActionMapPanelScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  std::string Value(const std::string& control, const std::string& property) {
    const E2e::CommandResult value =
        session_->Run("GetControlPropertyValue(\"" + control + "\", \"" + property + "\")");
    return value.Ok() ? value.text : std::string();
  }
  // Polls what the program shows (each poll is a round trip to it); bounded.
  bool WaitForValue(const std::string& control, const std::string& property,
                    const std::function<bool(const std::string&)>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(Value(control, property))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(ActionMapPanelScenario, TheMapPanelShowsThePositionTheFilterAndTheHeading) {
  E2e::SessionOptions options;
  options.settings = {"Stng/ActionScreen/Test/azimuth_visibility=on",
                      "Stng/ActionScreen/Test/inclinometer_values_visibility=on"};
  // The acceptance filter is the receiver's own setting: it is read from the board's file.
  options.prepareRoot = [](const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (entry.path().parent_path().filename() == "SubDB" && entry.path().extension() == ".ini") {
        std::ofstream(entry.path(), std::ios::app) << "Stng/Gnss/ReceiveData/AcceptPosition=DGPS_Float_Fixed\n";
        return true;
      }
    return false;
  };
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";

  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  EXPECT_TRUE(WaitForValue("Map", "AccuracyType", [](const std::string& v) { return v == "DGPSFloatFixed"; }, 30))
      << Value("Map", "AccuracyType");
  EXPECT_TRUE(WaitForValue("Map", "Coordinates Map X", [](const std::string& v) { return !v.empty(); }, 60))
      << "no position in the map's system";
  const std::string azimuth = Value("Azimuth Compass", "Azimuth");
  EXPECT_GE(azimuth.size(), 2u);
  EXPECT_EQ(azimuth.substr(azimuth.size() - 2), "\u00B0") << azimuth;
  EXPECT_FALSE(Value("Memory", "SDMemory").empty());
  session_->Shot("2-e2e-map-panel");
}

}  // namespace
