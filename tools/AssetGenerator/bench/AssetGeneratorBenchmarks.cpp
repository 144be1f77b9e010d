// Generating every picture of the program folder from cold, so the build's cost stays visible.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "BenchIterations.h"
#include "IconFontMap.h"
#include "PictureSet.h"

namespace {

// Reading the tables and icon names is timed together with drawing and writing, as is removing the
// previous iteration's folder.
void BM_AllPicturesFromCold(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "yq-asset-bench";
  const AssetGen::FontFiles fonts{ICON_FONT, DEJAVU_FOLDER "/DejaVuSans.ttf", DEJAVU_FOLDER "/DejaVuSans-Bold.ttf"};
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    const auto jobs = AssetGen::PlanPictures(AssetGen::AssetTables::InFolder(ASSET_TABLES));
    const auto names = AssetGen::IconFontMap::Read(ICON_NAMES);
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    AssetGen::WritePictures(jobs, folder.string(), fonts, names, std::max(1u, std::thread::hardware_concurrency()));
    state.counters["pictures"] = static_cast<double>(jobs.size());
  }
  // Runs after timing ends, so the last iteration's pictures do not stay in the temporary folder.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AllPicturesFromCold)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

}  // namespace
