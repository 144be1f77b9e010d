#pragma once
// One simulated modem on a pseudo-terminal mapped to a port name, the program's BasicPort on
// it and a sleeper that only counts the models' fixed waits.

#include "ModemScenario.h"
#include "UhfModemSimulator.h"

#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/Time/Sleeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace UhfSimTest {

class ModemBench {
 public:
  explicit ModemBench(UhfSim::ModemScenario scenario, std::shared_ptr<GnssSim::ISimClock> clock = nullptr,
                      const std::wstring& name = L"COM37")
      : modem(std::move(scenario), std::move(clock)) {
    path = modem.Open(name);
    Communication::PortAddress address;
    Communication::ParsePortAddress(L"Serial:" + name + L":115200", address);
    port.SetConfiguration(address);
    modem.Start();
  }

  // Waits until the modem heard `line`, then gives every command line heard so far.
  std::vector<std::string> LinesUpTo(const std::string& line) {
    EXPECT_TRUE(modem.WaitForLine(line, 3000)) << "never heard: " << line;
    return modem.Lines();
  }

  UhfSim::UhfModemSimulator modem;
  std::string path;
  BasicPort port;
  Util::ManualSleeper sleeper;
};

// For conditions the transcript does not carry (the air side, counts over the transcript):
// looks again every few milliseconds, up to the time-out.
inline bool Eventually(const std::function<bool()>& condition, int timeoutMs = 3000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

inline UhfSim::ModemScenario Scenario(const std::string& text) {
  UhfSim::ModemScenario scenario;
  std::string error;
  EXPECT_TRUE(UhfSim::ParseModemScenario(text, scenario, error)) << error;
  return scenario;
}

}  // namespace UhfSimTest
