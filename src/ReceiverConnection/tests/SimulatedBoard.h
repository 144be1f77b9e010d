#pragma once
// A connection core on a port to the simulated board, for the tests that need a real board: the
// board on a pseudo-terminal (opened through the port map, as the program opens its serial port)
// or on a "sharedmem" channel, the board's clock and the connection's clock both manual.

#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverLink.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "Simulator.h"

#include "Paths/TempRoots.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace WQRM {
namespace Testing {

class SimulatedBoardTest : public TestSupport::TempRootsTest {
 protected:
  void TearDown() override {
    core_.reset();
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }

  GnssSim::Scenario Scenario(const std::string& text) {
    GnssSim::Scenario scenario;
    std::string error;
    EXPECT_TRUE(GnssSim::ParseScenario(text, scenario, error)) << error;
    return scenario;
  }

  // The board behind a pseudo-terminal named `mapName` in the port map.
  void StartSerial(const std::string& scenarioText = "", const std::wstring& mapName = L"COM41") {
    sim_ = std::make_unique<GnssSim::Simulator>(Scenario(scenarioText), simClock_);
    ASSERT_FALSE(sim_->AddSerialChannel("", mapName).empty());
    ASSERT_TRUE(sim_->Start());
    Attach(L"serial:" + mapName + L":115200");
  }

  // The board's port a behind the "sharedmem" channel GTA1.
  void StartLocal(const std::string& scenarioText = "") {
    sim_ = std::make_unique<GnssSim::Simulator>(Scenario(scenarioText), simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    Attach(L"sharedmem:GTA1");
  }

  // The board behind the "sharedmem" channels named, and a receiver model on the first of them.
  ReceiverModelPtr StartLocalModel(const std::string& scenarioText = "",
                                   const std::vector<std::wstring>& channels = {L"GTA1"}) {
    sim_ = std::make_unique<GnssSim::Simulator>(Scenario(scenarioText), simClock_);
    for (const std::wstring& channel : channels) EXPECT_TRUE(sim_->AddLocalChannel(channel));
    EXPECT_TRUE(sim_->Start());
    return ModelOn(L"sharedmem:" + channels.front());
  }
  ReceiverModelPtr ModelOn(const std::wstring& address) {
    std::string error;
    PortHandle port = OpenPortAddress(address, error);
    EXPECT_TRUE(port) << error;
    ReceiverModelPtr model(new ReceiverModel(clock_));
    model->AttachPort(port);
    return model;
  }

  void Attach(const std::wstring& addressText) {
    std::string error;
    PortHandle port = OpenPortAddress(addressText, error);
    ASSERT_TRUE(port) << error;
    core_ = std::make_unique<ReceiverLink>(state_, clock_);
    core_->SetPort(port);
    ASSERT_TRUE(core_->IsConnected());
  }

  // Runs `call` on its own thread and moves the connection's clock on by `stepMs` whenever the
  // call waits, until it returns: time-outs pass without sleeping through them.
  template <class Call>
  auto WhileAdvancing(Call call, std::int64_t stepMs) -> decltype(call()) {
    auto result = std::async(std::launch::async, call);
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
      if (clock_->WaiterCount() > 0) clock_->Advance(stepMs);
    }
    return result.get();
  }

  // Waits (real time, bounded) until the board has read `count` lines containing `part`: the
  // board reads on its own thread, so the last line may still be on its way.
  std::vector<GnssSim::TranscriptEntry> WaitForReceived(const std::string& part, std::size_t count) {
    TestSupport::WaitFor([&] { return ReceivedWith(part).size() >= count; });
    return ReceivedWith(part);
  }

  // Received lines on the board whose text contains `part`.
  std::vector<GnssSim::TranscriptEntry> ReceivedWith(const std::string& part) {
    std::vector<GnssSim::TranscriptEntry> found;
    for (const auto& entry : sim_->GetTranscript().Received())
      if (entry.bytes.find(part) != std::string::npos) found.push_back(entry);
    return found;
  }

  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::shared_ptr<Util::ManualWaitClock> clock_ = std::make_shared<Util::ManualWaitClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  ReceiverModelState state_;
  std::unique_ptr<ReceiverLink> core_;
};

}  // namespace Testing
}  // namespace WQRM
