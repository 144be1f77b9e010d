// The LAN task's work each second: one Refresh and one IsConnected on the system backend, read
// on the loopback interface (present everywhere).

#include "Network/SystemNetwork.h"
#include "Devices/Network/WQEthernet.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

static void RefreshAndIsConnected(benchmark::State& state) {
  char pattern[] = "/tmp/ethernetbenchXXXXXX";
  if (!::mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string root = pattern;
  Devices::WQEthernet device(std::make_shared<Host::Network::SystemNetwork>(),
                             std::make_shared<Registry::Store>(root + "/registry.json"), {},
                             [](const std::wstring&) { return std::string("lo"); });
  for (auto _ : state) {
    benchmark::DoNotOptimize(device.Refresh());
    benchmark::DoNotOptimize(device.IsConnected());
  }
  // The device keeps its registry file in the folder.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}
BENCHMARK(RefreshAndIsConnected)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
