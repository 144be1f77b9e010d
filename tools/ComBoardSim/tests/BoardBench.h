#pragma once
// One simulated board on a pseudo-terminal mapped to a port name, the program's board model on
// it and a sleeper that only counts the model's fixed waits.

#include "BoardScenario.h"
#include "ComBoardSimulator.h"

#include "DeviceModel/ComBoard_Model/ComBoardModel.h"
#include "Utils/Time/Sleeper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ComBoardSimTest {

inline ComBoardSim::BoardScenario Scenario(const std::string& text) {
  ComBoardSim::BoardScenario scenario;
  std::string error;
  EXPECT_TRUE(ComBoardSim::ParseBoardScenario(text, scenario, error)) << error;
  return scenario;
}

// Records every fixed wait and sleeps a hundredth of it, so that the order of events on the line
// stays as it is at real speed (a port closed right after a write could lose the line).
class BenchSleeper : public Util::ISleeper {
 public:
  void SleepMs(int ms) override {
    record_.SleepMs(ms);
    scaled_.SleepMs(ms);
  }
  long long TotalMs() const { return record_.TotalMs(); }
  void Clear() { record_.Clear(); }

 private:
  Util::ManualSleeper record_;
  Util::ScaledSleeper scaled_{0.01};
};

class BoardBench {
 public:
  explicit BoardBench(const std::string& scenario, const std::wstring& name = L"COM51",
                      ComBoardModel::TickSource ticks = {})
      : board(Scenario(scenario)) {
    board.Open(name);
    board.Start();
    model = std::make_unique<ComBoardModel>(sleeper, std::move(ticks));
    model->SetPortAddress(L"Serial:" + name + L":115200");
  }
  ~BoardBench() {
    model.reset();
    board.Stop();
  }

  ComBoardSim::ComBoardSimulator board;
  BenchSleeper sleeper;
  std::unique_ptr<ComBoardModel> model;
};

}  // namespace ComBoardSimTest
