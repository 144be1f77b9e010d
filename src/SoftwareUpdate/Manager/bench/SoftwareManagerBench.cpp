// CheckSpace and CountUpdatable over 200 applications: half GeoData records still to download
// (declared sizes), half program records whose available part holds a zip measured on disk.

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Manager/Strategy.h"
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"
#include "Utils/Text/TextConversion.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace App = WQDom::DomainModelNS::ApplicationNS;
namespace fs = std::filesystem;
using namespace UpgradableApplications;

// The data shared by both benchmarks: a temporary folder with one real zip, a software manager
// with fixed answers from its environment, and 200 records. Building it is slow, so it happens
// once and outside the timed loops.
struct World {
  World() {
    // The process id in the name keeps two benchmark runs at the same time out of each other's
    // folder.
    folder = fs::temp_directory_path() / ("yq-manager-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "src");
    std::system(("cd '" + folder.string() + "/src' && head -c 100000 /dev/zero > a.bin && zip -q ../p.zip a.bin").c_str());
    environment.settingOn = [](const char*) { return true; };
    environment.deviceKind = []() { return kRodellYQ; };
    applications = std::make_unique<WQKP4ApplicationManager>(environment, DeviceApplications());
    WQKP4::SoftwareManager::SoftwareManagerEnvironment env;
    env.hub = &hub;
    env.applications = applications.get();
    // Always reports 1 << 40 bytes free (1 TiB), so the result doesn't depend on the machine's
    // disk.
    env.readFreeBytes = [](const std::wstring&, std::uint64_t& bytes) {
      bytes = 1ull << 40;
      return true;
    };
    env.dataDirectory = [this]() { return Util::Utf8ToWide((folder / "data").string()); };
    software = std::make_unique<WQKP4SoftwareManager>(env);
    for (int i = 0; i < 200; ++i) {
      App::Application record;
      record.SetID(i + 1);
      // Odd indices become GeoData and even ones the program, 100 each. The availability below
      // follows the same parity, so only the program records have a zip to be measured.
      record.SetUUID(ParseUuid(i % 2 ? Ids::kGeoData : Ids::kProgramRodellYQ));
      record.SetName("app" + std::to_string(i));
      auto part = boost::make_shared<App::ApplicationPart>(Util::CVersion(2, 0, 0, i), 1000);
      part->SetUnpackedSize(5000);
      auto file = boost::make_shared<App::ApplicationPartFile>("p.zip", "", 100);
      file->SetFile(Util::FileSystem::File(nullptr, Util::Utf8ToWide((folder / "p.zip").string())));
      file->SetAvailability(i % 2 ? App::FileAvailability::NotAvailable : App::FileAvailability::Available);
      part->AddFile(file);
      record.AddPart(part);
      record.SetCurrentVersion(Util::CVersion(1, 0, 0, 0));
      map.emplace(L"key" + std::to_wstring(i), record);
    }
  }
  ~World() {
    std::error_code ignored;
    // The error_code overload reports failures without throwing, which matters inside a
    // destructor.
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
  // The manager gets raw pointers to hub and applications. Both are declared before software and
  // so are destroyed after it; keep that order.
  CoreEventHub hub;
  ApplicationEnvironment environment;
  std::unique_ptr<WQKP4ApplicationManager> applications;
  std::unique_ptr<WQKP4SoftwareManager> software;
  WQKP4::SoftwareManager::ApplicationMap map;
};

// Built on the first call and destroyed at program exit, which also removes the folder.
World& TheWorld() {
  static World world;
  return world;
}

void BM_CheckSpace200(benchmark::State& state) {
  World& world = TheWorld();
  Modules::UpdateSoftware::StrategyEnvironment env;
  env.software = world.software.get();
  // CheckSpace is called directly, so this strategy only has to fill in the two overrides with
  // empty bodies.
  struct Run : Modules::UpdateSoftware::Strategy {
    using Strategy::Strategy;
    void Execute() override {}
    void OnCancel() override {}
  } strategy(env);
  strategy.SetApplications(world.map);
  for (auto _ : state) {
    // A fresh result for each pass, so nothing is carried over from the pass before.
    Modules::UpdateSoftware::SpaceCheckResult result;
    benchmark::DoNotOptimize(strategy.CheckSpace(result).allOnNand);
  }
}
BENCHMARK(BM_CheckSpace200)->Unit(benchmark::kMillisecond);

void BM_CountUpdatable200(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(world.software->CountUpdatable(world.map));
}
BENCHMARK(BM_CountUpdatable200)->Unit(benchmark::kMicrosecond);

}  // namespace
