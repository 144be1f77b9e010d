// Area/Perimeter (35), Polyline Length (48), Shift (52) and Rotate (50) over a survey layer of 10 000 points in UTM zone 33N, in the
// screens' own test world (real settings model, map database in a temporary folder, recorded
// drawing): the screen's first show (built, the layer read, the result computed) and "Create"
// (the ring handed to the map; every point moved and written back in one go).
//
// The points lie on a circle of 500 m and are named in ring order, so the alphabetical order is
// a simple polygon and the crossing test runs to the end instead of stopping at the first cross.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "BenchIterations.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Screens/CoGoScreens/CoGoAreaPerimeterScreen.h"
#include "Screens/CoGoScreens/CoGoMovePointsScreen.h"
#include "Screens/CoGoScreens/CoGoPolylineLengthScreen.h"
#include "Screens/CoGoScreens/tests/CoGoScreensFixture.h"

namespace {

// The layer is filled again for every benchmark: in the test command's single unoptimised run that
// filling, not the part measured, is the cost, and the layer holds 500 points there.
const int kPoints = YqBench::IsSmokeRun() ? 500 : 10000;
constexpr int kShiftId = 52;
constexpr int kRotateId = 50;

// The test fixture driven by hand: set up per benchmark run, the layer filled in one transaction.
class LayerWorld : public CoGoTest::CoGoScreensTest {
 public:
  LayerWorld() {
    SetUp();
    ready_ = !::testing::Test::HasFatalFailure() && FillLayer();
    Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
    Settings::SetValue("Stng/Cogo/Shift/dNorth", 0.01, 0);
    Settings::SetValue("Stng/Cogo/Shift/dEast", 0.02, 0);
    Settings::SetValue("Stng/Cogo/Shift/dHeight", 0.0, 0);
    Settings::SetValue("Stng/Cogo/Rotate/Bearing", 30.0, 0);
    Settings::SetValue("Stng/Cogo/Rotate/Distance", 0.05, 0);
    Settings::SetValue("Stng/Cogo/Rotate/dHeight", 0.0, 0);
  }
  ~LayerWorld() override { TearDown(); }
  void TestBody() override {}

  bool Ready() const { return ready_; }
  template <class Screen>
  Screen* Shown(int id) {
    return Open<Screen>(id);
  }
  void Leave() {
    manager_->SwitchToScreen(CoGoTest::kOpenerId, nullptr, 0);
    RunUntilIdle();
  }
  void Settle() { RunUntilIdle(); }
  int Current() const { return CurrentId(); }

 private:
  bool FillLayer() {
    MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
    const MapsDb::Guid layer = MapsDb::Guid::FromUuid(layers_.at(0).ID.Value);
    const MapsDb::Guid system = MapsDb::Guid::FromUuid(utm_);
    map.BeginTransaction();
    for (int i = 0; i < kPoints; ++i) {
      std::wstring name = std::to_wstring(i);
      name.insert(0, 5 - name.size(), L'0');
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(_DB_Specs_::e_Point);
      shape.SetName(L"P" + name);
      shape.layer = layer;
      MapsDb::MapsDbCoordRecord c;
      c.SetCoordsType(_DB_Specs_::e_Survey);
      const double turn = 2 * M_PI * i / kPoints;
      c.r = {CoGoTest::kNorth + 500 * std::cos(turn), CoGoTest::kEast + 500 * std::sin(turn), 100.0 + i % 7};
      c.coordSysId = system;
      shape.AddCoordinate(c);
      map.AddShape(shape, false);
    }
    map.CommitTransaction();
    return LayerPoints().size() == static_cast<std::size_t>(kPoints);
  }
  bool ready_ = false;
};

bool Prepared(benchmark::State& state, const LayerWorld& world) {
  if (!world.Ready()) state.SkipWithError("the 10 000-point layer could not be made");
  return world.Ready();
}

// The screen built and shown over the layer, then left outside the timing; `count` is the number of
// layer points the screen took in.
template <class Screen>
void FirstShow(benchmark::State& state, int id, int (*count)(const Screen&)) {
  LayerWorld world;
  if (!Prepared(state, world)) return;
  for (auto _ : state) {
    auto* screen = world.Shown<Screen>(id);
    if (!screen || count(*screen) != kPoints || !screen->HasResult())
      return state.SkipWithError("the screen did not take in the whole layer");
    state.PauseTiming();
    world.Leave();
    state.ResumeTiming();
  }
}

void AreaPerimeterFirstShow(benchmark::State& state) {
  FirstShow<CoGoAreaPerimeterScreen>(state, CoGoAreaPerimeterScreen::kScreenId,
                                     [](const CoGoAreaPerimeterScreen& screen) { return screen.GetMeasure().count; });
}
BENCHMARK(AreaPerimeterFirstShow)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

void AreaPerimeterCreate(benchmark::State& state) {
  LayerWorld world;
  if (!Prepared(state, world)) return;
  for (auto _ : state) {
    state.PauseTiming();
    auto* screen = world.Shown<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
    if (!screen || !screen->HasResult()) return state.SkipWithError("Area/Perimeter has no result");
    state.ResumeTiming();
    screen->OnCreate();
    world.Settle();
  }
  if (world.Current() != 203) state.SkipWithError("\"Create\" did not go to the map");
}
BENCHMARK(AreaPerimeterCreate)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(5));

void ShiftFirstShow(benchmark::State& state) {
  FirstShow<CoGoMovePointsScreen>(state, kShiftId,
                                  [](const CoGoMovePointsScreen& screen) { return screen.GetPointCount(); });
}
BENCHMARK(ShiftFirstShow)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

void PolylineLengthFirstShow(benchmark::State& state) {
  FirstShow<CoGoPolylineLengthScreen>(state, CoGoPolylineLengthScreen::kScreenId,
                                      [](const CoGoPolylineLengthScreen& screen) { return screen.GetMeasure().count; });
}
BENCHMARK(PolylineLengthFirstShow)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

// Each "Create" moves all 10 000 points once more; the question before a second move is
// forgotten outside the timing.
void MoveCreate(benchmark::State& state, int id) {
  LayerWorld world;
  if (!Prepared(state, world)) return;
  for (auto _ : state) {
    state.PauseTiming();
      auto* screen = world.Shown<CoGoMovePointsScreen>(id);
    if (!screen || !screen->HasResult()) return state.SkipWithError("the task has no result");
    state.ResumeTiming();
    screen->OnCreate();
    world.Settle();
    if (world.Current() != 203) return state.SkipWithError("the points were not moved");
  }
}

void ShiftCreate(benchmark::State& state) { MoveCreate(state, kShiftId); }
BENCHMARK(ShiftCreate)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(1));

void RotateCreate(benchmark::State& state) { MoveCreate(state, kRotateId); }
BENCHMARK(RotateCreate)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(1));

}  // namespace
