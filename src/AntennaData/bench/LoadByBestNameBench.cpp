// LoadByBestName over the antenna database the build writes from rtklib's calibrations: an exact
// Id (two key lookups before the calibrations), and a misspelt name that scores every alias.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "AntennaData/CalibratedAntenna.h"
#include "SqliteWrapper/Database.h"

namespace {

void Run(benchmark::State& state, const wchar_t* name) {
  if (!std::filesystem::exists(ANTENNA_BENCH_DB)) {
    state.SkipWithError("antennas.db3 was not built (rtklib's ngs_abs.pcv missing)");
    return;
  }
  Database database(std::filesystem::path(ANTENNA_BENCH_DB).wstring());
  for (auto _ : state) {
    AntennaDb::CalibratedAntenna antenna;
    antenna.LoadByBestName(&database, name);
    benchmark::DoNotOptimize(antenna.MatchScore);
  }
}

void ExactId(benchmark::State& state) { Run(state, L"AOAD/M_T"); }
void ScoredOverAllAliases(benchmark::State& state) { Run(state, L"aoad-m_t  chokering"); }

BENCHMARK(ExactId)->Unit(benchmark::kMillisecond);
BENCHMARK(ScoredOverAllAliases)->Unit(benchmark::kMillisecond);

}  // namespace
