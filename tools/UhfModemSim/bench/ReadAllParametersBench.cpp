// The exchange sequence of reading every link parameter of a plain-language modem, at real
// timing against the simulated modem: command mode, ids 0-7, two identification items, data
// mode. The fixed waits of that sequence are 1150 ms; the counter "overhead_ms" is the rest (the
// read windows ending on their 50 ms gap, the pty and the simulator's thread).
#include "BenchIterations.h"
#include "UhfModemSimulator.h"

#include "DeviceModel/UHF_Model/UhfModemModel.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortAddress.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kFixedWaitsMs = 130 + 8 * 100 + 2 * 100 + 20;

void ReadAllParameters(benchmark::State& state) {
  UhfSim::UhfModemSimulator modem{UhfSim::ModemScenario()};
  modem.Open(L"COM38");
  modem.Start();
  Communication::PortAddress address;
  Communication::ParsePortAddress(L"Serial:COM38:115200", address);
  BasicPort port;
  port.SetConfiguration(address);
  UhfModemModel model(&port);
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    model.EnterCommandMode(false);
    std::string value;
    for (int id = 0; id <= 7; ++id) model.GetParameter(id, value);
    model.GetInfo(value, 0);
    model.GetInfo(value, 3);
    model.LeaveCommandMode(false);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["overhead_ms"] = totalMs / static_cast<double>(state.iterations()) - kFixedWaitsMs;
}
BENCHMARK(ReadAllParameters)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

}  // namespace
