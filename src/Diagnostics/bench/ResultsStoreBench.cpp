// Saving and loading the whole results store with its file, in a temporary data folder.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// Points the data folder at a fresh temporary one. The variable is set before the roots and paths
// are refreshed, so that they can pick it up.
struct DataFolder {
  DataFolder() {
    char pattern[] = "/tmp/yq-results-bench-XXXXXX";
    root = ::mkdtemp(pattern);
    ::setenv("YQ_DATA_DIR", root.c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  ~DataFolder() { std::filesystem::remove_all(root); }
  std::string root;
};

void SaveWithFile(benchmark::State& state) {
  // Declared before the store, so the store's destructor, which saves to the file once more, runs
  // while the folder still exists.
  DataFolder folder;
  Diagnostics::CKP4LocalTestsModel store(1);
  for (auto _ : state) store.Save(true);
}
BENCHMARK(SaveWithFile)->Unit(benchmark::kMillisecond);

void LoadWithFile(benchmark::State& state) {
  DataFolder folder;
  Diagnostics::CKP4LocalTestsModel store(1);
  // Gives the timed loads a file to read.
  store.Save(true);
  for (auto _ : state) store.Load(true);
}
BENCHMARK(LoadWithFile)->Unit(benchmark::kMillisecond);

}  // namespace
