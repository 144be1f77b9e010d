#pragma once
// The program's device object working on the simulated board (manual clock, "sharedmem" GTA1):
// the fixture of the tests that run an analysis over the receiver's own epochs.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "SimulatedBoard.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace WQRM {
namespace Testing {

class ReceiverOnBoardTest : public SimulatedBoardTest {
 protected:
  void TearDown() override {
    receiver_.reset();
    SimulatedBoardTest::TearDown();
  }

  void Board(const std::string& scenario) {
    sim_ = std::make_unique<GnssSim::Simulator>(Scenario(scenario), simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    ReceiverHost host;
    host.nowMs = [] { return std::int64_t{1000}; };
    receiver_ = WQReceiver::Create(host);
    receiver_->Connect(L"sharedmem:GTA1", Command);
    TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(Command) != 1; }, 10000);
    ASSERT_EQ(receiver_->GetConnectionWorkerState(Command), 2);
    receiver_->CompletePortConnection(Command);
    ASSERT_TRUE(receiver_->StartWork());
  }

  std::unique_ptr<WQReceiver> receiver_;
};

}  // namespace Testing
}  // namespace WQRM
