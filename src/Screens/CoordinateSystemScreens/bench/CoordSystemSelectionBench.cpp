// The selection panel's loading of the largest group of the generated catalogue (the country group "GRP_USA"):
// both statements, the display names and the sort, with the bytes the entry lists hold.

#include <benchmark/benchmark.h>

#include "CoordinateSystemDB/CSDataBase.h"
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionPanel.h"

namespace {

std::size_t Bytes(const CoordSystemScreens::GroupEntries& entries) {
  std::size_t bytes = entries.groups.capacity() * sizeof(entries.groups[0]) +
                      entries.systems.capacity() * sizeof(entries.systems[0]);
  const auto text = [](const std::wstring& s) { return s.capacity() > 3 ? (s.capacity() + 1) * sizeof(wchar_t) : 0; };
  for (const auto& entry : entries.systems) {
    bytes += text(entry.name) + entry.key.ids.capacity() * sizeof(std::wstring);
    for (const std::wstring& id : entry.key.ids) bytes += text(id);
  }
  return bytes;
}

void LargestGroupLoad(benchmark::State& state) {
  CoordinateSystemCommunication::CSDataBase::SetPath(L"" CATALOGUE_FILE);
  CoordinateSystemCommunication::CSDataBase::Release();
  const CoordSystems::CSObjectKey group = CoordSystems::CSObjectKey::Group(L"GRP_USA");
  std::size_t count = 0, bytes = 0;
  for (auto _ : state) {
    const CoordSystemScreens::GroupEntries entries = CoordSystemScreens::LoadGroupEntries(group, L"en-US");
    count = entries.systems.size();
    bytes = Bytes(entries);
    benchmark::DoNotOptimize(entries.systems.data());
  }
  state.counters["systems"] = static_cast<double>(count);
  state.counters["bytes"] = static_cast<double>(bytes);
  CoordinateSystemCommunication::CSDataBase::Release();
}
BENCHMARK(LargestGroupLoad)->Unit(benchmark::kMillisecond);

}  // namespace
