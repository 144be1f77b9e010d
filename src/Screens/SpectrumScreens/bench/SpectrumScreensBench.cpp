// Through the program's headless EGL wrapper at 800 x 480: a full redraw of the spectrum analyzer
// 356 with three strips of a 2400-sample result and 50 harmonic markers, and the first show
// (built, switched to, first frame) of "Spectrum Files" 360 listing 1000 stored tests and of
// "Summary Average" 357 over one test of 500 measurements, in a real map store.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/SpectrumObjects.h"
#include "Quillet/Quillet.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Screens/SpectrumScreens/DemoSpectrum.h"
#include "Screens/SpectrumScreens/SpectrumAnalyzerScreen.h"
#include "Screens/SpectrumScreens/SpectrumAverageScreen.h"
#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreensRegistration.h"
#include "Settings/Model/SettingsAccess.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/GuidConversion.h"

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

// The real settings model and map access over folders of their own, with one current map;
// removed at the end.
class BenchRoot {
 public:
  // Sets up in order of need: the folders and the variables naming them, then the paths read from
  // them, then the task handler, the settings model and the map access.
  BenchRoot() {
    // In memory where it can be: a repetition stores its 1000 tests again, one commit each, and on
    // a busy disk every commit waits for its journal, minutes for the whole run.
    char inMemory[] = "/dev/shm/yq-spectrum-bench-XXXXXX";
    char onDisk[] = "/tmp/yq-spectrum-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the templates are writable arrays, and it
    // returns null on failure. A system without a usable /dev/shm falls back to /tmp.
    const char* made = ::mkdtemp(inMemory);
    if (made == nullptr) made = ::mkdtemp(onDisk);
    if (made == nullptr) {
      std::perror("no folder for the benchmark");
      std::exit(1);
    }
    root_ = made;
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    ::setenv("YQ_REGISTRY_FILE", (root_ + "/registry.ini").c_str(), 1);
    fs::create_directories(root_ + "/device/Mounted Volume");
    fs::create_directories(root_ + "/data");
    // The paths are worked out again only now, after the variables are set and the folders made;
    // otherwise the models below could open the folders known before.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    // The settings model is given the handler as a bare pointer, so the handler must live until
    // the model is closed.
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory = MapAccess::GetMapCommandFactory();
    // Stays false if there is no factory or the map could not be added. The benchmarks that store
    // tests check it before they begin.
    ready = factory && MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Site", L"S"));
  }
  // Takes things down in the reverse order: the factory before the map access it came from, the
  // settings model before its handler, and the folders only once both stores are closed.
  ~BenchRoot() {
    factory.reset();
    MapAccess::CloseMapDataAccess();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR", "YQ_REGISTRY_FILE"}) ::unsetenv(name);
    // Read again without the variables, so that whatever runs next does not keep paths into the
    // removed folder.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  BenchRoot(const BenchRoot&) = delete;
  BenchRoot& operator=(const BenchRoot&) = delete;

  // A test of the current map with `measurements` measurements, each with the five records a
  // measurement stores (GPS L1, L2, L5, GLONASS L1, L2).
  GUID StoreTest(const std::wstring& name, int measurements) {
    SpectrumTestObject test;
    // The id is made first because each measurement below refers back to it.
    test.ID.GenerateNew();
    test.Name.Set(name);
    test.RCVName.Set(L"Rover 7");
    for (int m = 0; m < measurements; ++m) {
      SpectrumMeas meas;
      meas.ID.GenerateNew();
      meas.TestID.Set(test.ID.Value);
      // The two remainders run through all four pairs of antenna and InbandInt: 0 is internal and
      // off, 1 external and off, 2 internal and on, 3 external and on. 500 measurements give 125
      // of each.
      meas.AntConnection.Set(m % 2 ? _DB_Specs_::e_ExternalAntenna : _DB_Specs_::e_InternalAntenna);
      meas.InbandInt.Set(m % 4 >= 2);
      meas.ComBoard.Set(true);
      meas.ElevMask.Set(10);
      meas.AGS.Set(4.5);
      meas.SampleCount.Set(2400);
      // Read in step with the bands: index 2 pairs system 1 with band 4, the GPS L5 record.
      const int systems[5] = {1, 1, 1, 2, 2};
      const int bands[5] = {1, 2, 4, 1, 2};
      for (int c = 0; c < 5; ++c) {
        SpectrumMeasChannel channel;
        channel.SatSys = systems[c];
        channel.FrqBand = bands[c];
        channel.DataFlags = 1 | 2 | 4;
        channel.AGC_Nom = 40.0;
        // Changes with both the measurement and the channel, so the averages are not taken over
        // equal numbers: 10.0 for the first record, 10 + 4.99 + 1.6 = 16.59 for the last of 500
        // measurements.
        channel.AGC_Meas = 10.0 + 0.01 * m + 0.4 * c;
        channel.AGC_RMS = 0.3 + 0.1 * c;
        channel.C_SNR = 1.5 + 0.2 * c;
        channel.C_RMS = 0.4;
        channel.C_SATS = 8 - c;
        channel.P_SNR = 2.0 + 0.1 * c;
        channel.P_RMS = 0.5;
        channel.P_SATS = 6 - c;
        meas.Channels.Value.push_back(channel);
      }
      test.Measurements.Value.push_back(meas);
    }
    // The test goes in as a whole, measurements and channels included, with one command. An empty
    // GUID tells the caller it was refused.
    if (!MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->AddSpectrumTest_CurMap(test))) return GUID{};
    return ToGuid(test.ID.Value);
  }

  boost::shared_ptr<CommandFactoryX> factory;
  bool ready = false;

 private:
  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

void Set(const std::string& id, const wchar_t* value) { Settings::SetValueTextById(id, value, Settings::kStoreAndMap); }

// `rows` (when given) counts what the shown screen lists, outside the timing.
void FirstShow(benchmark::State& state, int screenId, const std::function<double(CKP4BaseScreen&)>& rows = {}) {
  InScreenWorld(state, [&state, screenId, &rows](CGUI& root, ScreenWorld& world) {
    // The timed part is the switch to the screen and one whole frame; the check, the count and the
    // way back are left out.
    for (auto _ : state) {
      world.Manager().SwitchToScreen(screenId, nullptr, 0);
      DrawWholeFrame(root);
      state.PauseTiming();
      // A switch that did not arrive would time some other screen. SkipWithError only marks the
      // run as failed, so the loop has to be left by hand.
      if (world.CurrentId() != screenId) {
        state.SkipWithError("the screen was not shown");
        break;
      }
      // Written anew in each round, so the report shows the last round's count and not a sum.
      if (rows) state.counters["rows"] = rows(*world.Manager().GetCurrentScreen());
      // Going back home makes the next round's switch a real change of screen again.
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  });
}

// Harmonics of 0.48 MHz: 50 multiples fall inside GPS L1's 1563.42-1587.42 MHz.
void SpectrumAnalyzerRedrawThreeStrips(benchmark::State& state) {
  // Declared first so that it outlives the screen world below, which works on its settings and
  // folders.
  BenchRoot bench;
  if (!SpectrumScreensRegistered()) return state.SkipWithError("spectrum screens not registered");
  Set("Stng/Gnss/Spectrum/SpectrumGraphSlices", L"3");
  Set("Stng/Gnss/Spectrum/Harmonics/Harmonic1/use", L"on");
  // The multiples run from 3258 (1563.84 MHz) to 3307 (1587.36 MHz), which makes the 50.
  Set("Stng/Gnss/Spectrum/Harmonics/Harmonic1/frequency", L"0.48");
  // Made once outside the timing; the provider wraps this same snapshot each time it is asked for
  // a source.
  const auto snapshot = SpectrumScreens::MakeDemoSpectrum(2400);
  SpectrumAnalyzerScreen::SetSourceProvider([snapshot] {
    auto source = std::make_shared<WQRM::IFSpectrum>(nullptr);
    source->SetSnapshot(snapshot);
    return source;
  });
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    world.Manager().SwitchToScreen(SpectrumScreenIds::kSpectrumAnalyzer, nullptr, 0);
    auto* screen = dynamic_cast<SpectrumAnalyzerScreen*>(world.Manager().GetCurrentScreen());
    if (!screen) return state.SkipWithError("no spectrum analyzer");
    // The first frame is drawn before the loop, so one-time costs of showing the screen stay out
    // of the redraw time.
    DrawWholeFrame(root);
    for (auto _ : state) {
      // Invalidated before each frame, so that a redraw is timed and not a frame in which nothing
      // changed.
      screen->InvalidateArea();
      DrawWholeFrame(root);
    }
    // Reported so that a reader can see whether the run really had its three strips and 50
    // markers.
    state.counters["strips"] = static_cast<double>(screen->GetSlices().size());
    state.counters["markers"] = static_cast<double>(screen->GetGraphData().GetHarmonicLabels().size());
  });
  // The provider belongs to the class and would outlast this benchmark. The return inside the
  // function above leaves only that function, so this line is reached even when the screen was not
  // found.
  SpectrumAnalyzerScreen::SetSourceProvider({});
}
BENCHMARK(SpectrumAnalyzerRedrawThreeStrips)->Unit(benchmark::kMillisecond);

// The library may call this function several times to settle the number of rounds, and each call
// fills a new store before its timing starts.
void SpectrumFilesFirstShowWith1000Tests(benchmark::State& state) {
  BenchRoot bench;
  if (!bench.ready) return state.SkipWithError("no map store");
  for (int test = 0; test < 1000; ++test) {
    // One refused test ends the run, since a shorter list would give a time that looks better than
    // it is.
    if (bench.StoreTest(L"Test " + std::to_wstring(test), 1) == GUID{}) return state.SkipWithError("a test was refused");
  }
  FirstShow(state, SpectrumScreenIds::kSpectrumFiles, [](CKP4BaseScreen& screen) {
    auto* files = dynamic_cast<SpectrumFilesScreen*>(&screen);
    return files ? static_cast<double>(files->GetRows().GetNumberOfRows()) : 0.0;
  });
}
BENCHMARK(SpectrumFilesFirstShowWith1000Tests)->Unit(benchmark::kMillisecond);

// The store holds a single test with 500 x 5 = 2500 channel records, so the time follows the
// averaging and not a long list.
void SummaryAverageFirstShowOver500Measurements(benchmark::State& state) {
  BenchRoot bench;
  if (!bench.ready) return state.SkipWithError("no map store");
  const GUID test = bench.StoreTest(L"Roof", 500);
  if (test == GUID{}) return state.SkipWithError("the test was refused");
  // Chosen before the first switch, so that the summary already opens on this test.
  Settings::SetValueTextById("Stng/Gnss/Spectrum/Analysis/SpectraID", Util::GuidToBracedWString(test),
                             Settings::kStoreAndMap);
  FirstShow(state, SpectrumScreenIds::kSummaryAverage, [](CKP4BaseScreen& screen) {
    // A screen of another type reports 0 rows, which shows up in the counter instead of ending the
    // run.
    auto* average = dynamic_cast<SpectrumAverageScreen*>(&screen);
    return average ? static_cast<double>(average->GetRowCount()) : 0.0;
  });
}
BENCHMARK(SummaryAverageFirstShowOver500Measurements)->Unit(benchmark::kMillisecond);

}  // namespace
