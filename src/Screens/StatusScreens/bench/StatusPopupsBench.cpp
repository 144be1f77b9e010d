// The pop-ups' work without the frame: one refresh of the GSM and Bluetooth rows, and the dots
// of the battery graph for 13 quantities over 5000 records (the GL draw is one call per curve).

#include <benchmark/benchmark.h>

#include "DeviceManager/CPowerStatistics.h"
#include "Screens/StatusScreens/PowerStatQuantities.h"
#include "Screens/StatusScreens/StatusTableRows.h"

namespace {

void GsmRowsRefresh(benchmark::State& state) {
  StatusTables::GsmSnapshot snapshot;
  snapshot.gprsConnected = true;
  snapshot.adapterIp = L"10.1.2.3";
  snapshot.password = "secret";
  snapshot.links = {"98%", "1.2", "100", "2", "0017", "3.5km"};
  StatusTables::GsmAddresses addresses;
  for (auto _ : state) benchmark::DoNotOptimize(StatusTables::GsmRows(snapshot, addresses));
}
BENCHMARK(GsmRowsRefresh);

void BluetoothRowsRefresh(benchmark::State& state) {
  StatusTables::BluetoothSnapshot snapshot;
  snapshot.portRegistered = true;
  snapshot.remoteAddress = "00001a2b:3c4d5e6f";
  snapshot.secondsSinceConnection = 75;
  StatusTables::LinkDuration duration;
  for (auto _ : state) benchmark::DoNotOptimize(StatusTables::BluetoothRows(snapshot, duration));
}
BENCHMARK(BluetoothRowsRefresh);

void GraphDotsOf5000Records(benchmark::State& state) {
  CPowerStatistics statistics;
  PowerStatRecord record;
  for (auto& quantity : record.values) quantity = {7.0, 6.9, 7.1, 7.0};
  for (std::size_t i = 0; i < CPowerStatistics::kCapacity; ++i) statistics.Add(record);
  for (auto _ : state) {
    const std::deque<PowerStatRecord> history = statistics.GetHistory();
    std::size_t dots = 0;
    for (int index : PowerStat::DrawOrder()) dots += PowerStat::CurvePoints(history, index, 0).size();
    benchmark::DoNotOptimize(dots);
  }
  state.counters["history_bytes"] = static_cast<double>(sizeof(PowerStatRecord) * CPowerStatistics::kCapacity);
}
BENCHMARK(GraphDotsOf5000Records)->Unit(benchmark::kMillisecond);

}  // namespace
