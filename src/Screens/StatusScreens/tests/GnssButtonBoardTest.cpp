// The satellites button against the simulated board through the program's receiver object on a
// "sharedmem" port, the board on a manual clock: disconnected it blinks red and leads to the
// connection screen, while connecting it steps its four-frame animation, and connected it leads
// to "Satellites" and shows the tracked satellites of the last epoch.

#include <memory>
#include <string>
#include <vector>

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"
#include "Simulator.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

class GnssButtonBoardTest : public StatusBarTest {
 protected:
  void TearDown() override {
    devices_.receiver = nullptr;
    receiver_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
    StatusBarTest::TearDown();
  }

  void StartBoard(const std::string& scenarioText) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario(scenarioText, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    WQRM::ReceiverHost host;
    host.nowMs = [] { return std::int64_t{1000}; };
    receiver_ = WQRM::WQReceiver::Create(host);
    receiver_->SetThreePortMode(false);
    devices_.receiver = receiver_.get();
    receiver_->Connect(L"sharedmem:GTA1", 0);
  }
  void CompleteConnection() {
    ASSERT_TRUE(TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(0) != 1; }, 10000));
    ASSERT_EQ(receiver_->GetConnectionWorkerState(0), 2);
    receiver_->CompletePortConnection(0);
    ASSERT_TRUE(receiver_->StartWork());
  }
  // Moves the board on one second at a time until the receiver counted `count` more epochs.
  bool Epochs(int count) {
    const int target = receiver_->GetEpochCount() + count;
    for (int i = 0; i < 100 && receiver_->GetEpochCount() < target; ++i) {
      const int before = receiver_->GetEpochCount();
      simClock_->Advance(1000);
      TestSupport::WaitFor([&] { return receiver_->GetEpochCount() > before; }, 2000);
    }
    return receiver_->GetEpochCount() >= target;
  }
  std::string Status(CStatusBarButton& button) { return button.GetAutoTestProperties().at("ConnectionStatus"); }

  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::unique_ptr<WQRM::WQReceiver> receiver_;
};

TEST_F(GnssButtonBoardTest, DisconnectedConnectingAndConnectedWithTheTrackedSatellites) {
  CStatusBarButton& gnss = Button(372);
  devices_.state.SetGnssBoardState(0);
  bar_->Tick();
  EXPECT_EQ(Status(gnss), "Disconnected");
  EXPECT_EQ(Target(gnss), 230);
  EXPECT_EQ(gnss.GetLayerImage(0), 3) << "the red icon";
  EXPECT_TRUE(gnss.IsBlinking());
  const bool phase = gnss.GetBlinkPhase();
  bar_->Tick();
  EXPECT_NE(gnss.GetBlinkPhase(), phase) << "blinks every tick";
  EXPECT_EQ(LabelText(gnss), L"--");

  // Nine GPS and six GLONASS satellites tracked.
  ASSERT_NO_FATAL_FAILURE(StartBoard("satellites 9 6\nposition 47.5 19.0 130.0\n"));
  devices_.state.SetGnssBoardState(1);
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    bar_->Tick();
    frames.push_back(gnss.GetLayerImage(0));
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(Status(gnss), "Connecting");
  EXPECT_EQ(Target(gnss), 230);

  ASSERT_NO_FATAL_FAILURE(CompleteConnection());
  ASSERT_TRUE(Epochs(2));
  devices_.state.SetGnssBoardState(2);
  bar_->Tick();
  EXPECT_EQ(Status(gnss), "Connected");
  EXPECT_EQ(Target(gnss), 372);
  EXPECT_FALSE(gnss.IsBlinking());
  EXPECT_EQ(gnss.GetLayerImage(0), 2);
  EXPECT_EQ(LabelText(gnss), L"15");
  EXPECT_EQ(gnss.GetAutoTestProperties().at("SatelliteCount"), "15");

  // The board gone: back to the red blink and the connection screen.
  receiver_->Disconnect(false);
  devices_.state.SetGnssBoardState(0);
  bar_->Tick();
  EXPECT_EQ(Target(gnss), 230);
  EXPECT_EQ(LabelText(gnss), L"--");
  EXPECT_TRUE(gnss.IsBlinking());
}

}  // namespace
