// The device's edition from its GNSS board: the program asks the board's model over the shared
// memory before it looks for marker files, so a board that calls itself "ZK_QX..." makes a QX
// device, whose keypad (the automation's key list) has the long layout with "START".

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

const char kBoard[] =
    "seed 5\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
    "position 47.500000 19.000000 130.000\naccuracy 0 fixed 0.010 0.018\n";

class DeviceKindScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-e2e-device-kind-XXXXXX";
    folder_ = ::mkdtemp(pattern);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0);
    }
    session_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string KeysOfABoardCalled(const std::string& model) {
    const std::filesystem::path scenario = folder_ / (model + ".txt");
    std::ofstream(scenario) << kBoard << "param /par/rcv/model " << model << "\n";
    E2e::SessionOptions options;
    options.boardScenario = scenario.string();
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    if (!session_->Start(error)) return "<not started: " + error + ">";
    const E2e::CommandResult keys = session_->Run("GetHardwareKeyList");
    return keys.Ok() ? keys.text : "<" + keys.text + ">";
  }

  std::filesystem::path folder_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(DeviceKindScenario, AQxBoardMakesAQxDevice) {
  const std::string keys = KeysOfABoardCalled("ZK_QX_5");
  EXPECT_NE(keys.find("START"), std::string::npos) << keys;
  EXPECT_EQ(keys.find("F1"), std::string::npos) << keys;
}

TEST_F(DeviceKindScenario, AYqBoardKeepsTheShortKeypad) {
  const std::string keys = KeysOfABoardCalled("ZK_YQ_5");
  EXPECT_NE(keys.find("F1"), std::string::npos) << keys;
  EXPECT_EQ(keys.find("START"), std::string::npos) << keys;
}

}  // namespace
