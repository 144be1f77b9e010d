// The map screen (203) over a map of 100 000 points (the first show also over 1 000 000), in the
// screen's own test world: the real loader thread, libCartavel.so drawing through the program's
// EGL wrapper at 800 x 480 (Mesa's llvmpipe where no GPU is), glFinish after each frame. Measured: the first show until the points
// are drawn, a full reload (key 16: layers, shapes, the map control's fill), a frame while panning
// and while zooming by key, and the answer to a key and to "Cancel" while the points load.
//
// Counters: "gui_ms" is the GUI thread's own processor time for the step (the screen, the map
// control and the GL calls, without llvmpipe's rasterizer threads); "drawn" the markers the last
// frame drew; "peak_mb" the process's peak resident memory once the case ran, "peak_before_mb"
// the same before its first show (the map written to the store, the screen not shown yet) and
// "resident_before_mb" the resident memory then: the peak only grows, so a case's figure is its
// own where it is above the earlier ones (run a case alone for its own).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <GLES/gl.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <string>

#include "BenchIterations.h"
#include "MapControl/Loading/ShapeBuilders.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapScreenWorld.h"

namespace {

// The test command's single run of each benchmark (unoptimised) only shows that it runs: a map of
// a hundred points, mostly read and filled before a key or "Cancel" comes (the steps that press
// them then answer a shown map).
const long kMapPoints = YqBench::IsSmokeRun() ? 100 : 100000;
const long kShownPoints = kMapPoints;

using MapScreenStuff::MapScreenState;
using _MapAnticorruptionLayer_::LayerObject;
using Clock = std::chrono::steady_clock;

constexpr int kKeyRight = 5;
constexpr int kKeyReload = 16;

double ThreadMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The process's peak resident set so far, in MB (Linux reports kilobytes).
double PeakMb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The process's resident set now, in MB.
double ResidentMb() {
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0.0;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

bool Loading(MapScreenState s) {
  return s == MapScreenState::LayersLoading || s == MapScreenState::ShapesLoading ||
         s == MapScreenState::MapControlFilling || s == MapScreenState::Initialized;
}

// The screen's test world driven by hand, its current map filled with `points` points in one
// transaction: a square of about 11 x 11 km around 47 N 19 E.
class MapWorld : public MapScreenTesting::MapScreenWorld {
 public:
  explicit MapWorld(int points) {
    SetUp();
    ready_ = !::testing::Test::HasFatalFailure() && !::testing::Test::IsSkipped() && drawing_ && Fill(points);
  }
  ~MapWorld() override { TearDown(); }
  void TestBody() override {}

  bool Ready() const { return ready_; }
  // "Cancel" leaves the screen: then no state.
  MapScreenState Current() { return Map() != nullptr ? State() : MapScreenState::NotInitialized; }
  bool OnMap() { return Map() != nullptr; }
  std::size_t Points() { return Core().GetRenderCounters()->GetPointCount(); }
  // One turn of the program's loop with the whole screen to draw: input, queued commands,
  // timers, one redraw. (The tests' Turn redraws once more after the loop's own redraw, which
  // drew every frame of a pan twice here.)
  void Frame(unsigned ms = 40) {
    clock_.Advance(ms);
    CGfxWrap::GetInstance()->Refresh();
    root_->RunOnce();
    glFinish();
  }
  bool Filling() { return OnMap() && State() == MapScreenState::MapControlFilling; }
  // The fill has put the middle point of the list in (the previous map's points are taken down
  // before the fill begins, last first).
  bool HalfFilled() {
    const Cartavel::ShapeId id = MapControl::ToShapeId(middle_.ToUuid());
    return Filling() && Core().GetLayersDrawingManager()->FindShapeById(&id) != nullptr;
  }
  bool Shown() {
    world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
    if (Map() == nullptr) return false;
    return UntilReady();
  }
  // Switched to and turned as the program's loop turns (one redraw a turn) until the map is
  // ready; `firstPicture` is when a frame first drew points, `ready` when the map was ready and
  // drawn.
  bool ShownTimed(Clock::duration& firstPicture, Clock::duration& ready) {
    const auto start = Clock::now();
    firstPicture = Clock::duration::zero();
    world_->Manager().SwitchToScreen(MapScreen::kScreenId, nullptr, 1);
    if (Map() == nullptr) return false;
    const auto deadline = start + std::chrono::seconds(60);
    while (State() != MapScreenState::Ready && State() != MapScreenState::Error && Clock::now() < deadline) {
      Frame(10);
      if (firstPicture == Clock::duration::zero() && Points() > 0) firstPicture = Clock::now() - start;
    }
    if (State() != MapScreenState::Ready) return false;
    Frame();
    ready = Clock::now() - start;
    if (firstPicture == Clock::duration::zero()) firstPicture = ready;
    return true;
  }
  bool UntilReady() {
    // A "Cancel" whose leaving is still on its way leaves the screen while this turns: the map is
    // shown again then.
    const bool settled = TurnUntil([this] {
      return !OnMap() || State() == MapScreenState::Ready || State() == MapScreenState::Error;
    });
    if (settled && !OnMap()) return Shown();
    if (!settled || State() != MapScreenState::Ready) {
      std::fprintf(stderr, "map screen %s: %s\n", MapScreenStuff::StateName(State()), Map()->GetErrorText().c_str());
      return false;
    }
    Frame();
    return true;
  }
  void Leave() {
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 2);
    Frame();
  }
  // While shown: the renderer emptied and a reload asked for, so that the next show reads and
  // fills the whole map into an empty renderer, as the first one does.
  void Forget() {
    // The layers made anew take their shapes with them.
    Map()->GetAdapter().LoadAndFillLayers();
    model_->fullReload = 1;
  }
  // The map's layers without styles, as in a map no program showed before (a map made by another
  // tool): the next show makes each layer a default style and writes it. How many were dropped.
  int DropLayerStyles() {
    const auto commands = MapControl::MapCommands()->GetLayerCommands();
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (!MapAccess::ExecuteMapCommand(commands->ReadLayerSet_CurMap(&layers)) || !layers) return 0;
    int dropped = 0;
    for (LayerObject& layer : *layers) {
      if (layer.StyleID.Value.is_nil()) continue;
      layer.StyleID.Set(boost::uuids::uuid{});
      if (MapAccess::ExecuteMapCommand(commands->UpdateLayer_CurMap(layer))) ++dropped;
    }
    return dropped;
  }
  // How many of the map's layers have a style.
  int StyledLayers() {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (!MapAccess::ExecuteMapCommand(MapControl::MapCommands()->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) ||
        !layers)
      return 0;
    return static_cast<int>(std::count_if(layers->begin(), layers->end(),
                                          [](const LayerObject& layer) { return !layer.StyleID.Value.is_nil(); }));
  }
  MapScreen& Screen() { return *Map(); }
  void StopFitting() { Core().GetController()->SetFitEnabled(false); }
  double Width() { return VisibleWidth(); }
  void SetWidth(double width) {
    Dll::Result result = Dll::Result::Success();
    Core().GetMapViewer()->SetVisibleWidth(result, width);
  }
  bool PressCancel() {
    const auto& command = Map()->GetBottomLineButtons().left.command;
    if (!command) return false;
    command->Do();
    return true;
  }

 private:
  bool Fill(int points) {
    MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
    const MapsDb::Guid layer = MapsDb::Guid::FromUuid(layer0);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(points))));
    map.BeginTransaction();
    for (int i = 0; i < points; ++i) {
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(_DB_Specs_::e_Point);
      shape.SetName(L"P" + std::to_wstring(i));
      shape.layer = layer;
      MapsDb::MapsDbCoordRecord c;
      c.SetCoordsType(_DB_Specs_::e_Survey);
      // A grid with a small irregular offset, so labels contest as in a real survey.
      const double row = i / side + 0.3 * std::sin(i * 1.7);
      const double column = i % side + 0.3 * std::cos(i * 2.3);
      c.r = {47.0 + row * 0.1 / side, 19.0 + column * 0.15 / side, 100.0};
      shape.AddCoordinate(c);
      map.AddShape(shape, false);
      if (i == points / 2) middle_ = shape.ID();
    }
    map.CommitTransaction();
    return true;
  }
  bool ready_ = false;
  MapsDb::Guid middle_;
};

// Each benchmark's world, or in the test command's single run one world for all of them: there
// the world's start (the drawing, the fonts, the settings catalogue, the map) and the screen's
// first show were nearly all of each benchmark's time. The shared world starts from Home.
MapWorld& WorldFor(int points, std::unique_ptr<MapWorld>& own) {
  if (!YqBench::IsSmokeRun()) {
    own = std::make_unique<MapWorld>(points);
    return *own;
  }
  static std::unique_ptr<MapWorld> shared;
  if (!shared) {
    shared = std::make_unique<MapWorld>(points);
    // Ended before the statics that the world and a shown map screen start (the kit's timer,
    // the screen's state table) go: those started first go last.
    if (shared->Ready() && shared->Shown()) shared->Leave();
    std::atexit([] { shared.reset(); });
  } else if (shared->OnMap()) {
    shared->Leave();
  }
  return *shared;
}

// Switched to, the layers and points read on the loader thread, the map control filled, the
// frame with the whole map drawn; "first_picture_ms" until a frame first drew points. Each
// iteration shows the cached screen over an emptied renderer, so it reads and fills the whole
// map as a first show does; the process's very first show (the screen built, the renderer's
// first frames) is untimed, its figures in "cold_first_picture_ms" and "cold_ready_ms". Back to
// Home outside the timing.
void BM_MapScreenFirstShow(benchmark::State& state) {
  std::unique_ptr<MapWorld> own;
  MapWorld& world = WorldFor(static_cast<int>(state.range(0)), own);
  if (!world.Ready()) return state.SkipWithError("no headless EGL or no map");
  state.counters["peak_before_mb"] = PeakMb();
  state.counters["resident_before_mb"] = ResidentMb();
  Clock::duration first{}, ready{};
  if (!world.ShownTimed(first, ready)) return state.SkipWithError("the map screen did not get ready");
  state.counters["cold_first_picture_ms"] = 1e3 * Seconds(first);
  state.counters["cold_ready_ms"] = 1e3 * Seconds(ready);
  world.Forget();
  world.Leave();
  double firstMs = 0.0;
  int n = 0;
  for (auto _ : state) {
    if (!world.ShownTimed(first, ready)) return state.SkipWithError("the map screen did not get ready");
    state.SetIterationTime(Seconds(ready));
    firstMs += 1e3 * Seconds(first);
    ++n;
    state.counters["drawn"] = static_cast<double>(world.Points());
    world.Forget();
    world.Leave();
  }
  state.counters["first_picture_ms"] = n > 0 ? firstMs / n : 0.0;
  state.counters["peak_mb"] = PeakMb();
}
// A map of a million points as well, outside the test command's single run.
BENCHMARK(BM_MapScreenFirstShow)
    ->Apply([](benchmark::internal::Benchmark* b) {
      b->Arg(kShownPoints);
      if (!YqBench::IsSmokeRun()) b->Arg(1000000);
    })
    ->Iterations(YqBench::Iterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

// The same first show of a map whose layers have no styles yet, as the first show of a map made by
// another tool meets it: the styles are dropped before each show (untimed), the show makes and
// writes them. "styles_written" counts the layers that had a style after the last show.
void BM_MapScreenFirstShowUnstyled(benchmark::State& state) {
  std::unique_ptr<MapWorld> own;
  MapWorld& world = WorldFor(static_cast<int>(state.range(0)), own);
  if (!world.Ready() || !world.Shown()) return state.SkipWithError("the map screen did not get ready");
  world.Forget();
  world.Leave();
  Clock::duration first{}, ready{};
  double firstMs = 0.0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (world.DropLayerStyles() == 0) return state.SkipWithError("no layer had a style to drop");
    state.ResumeTiming();
    if (!world.ShownTimed(first, ready)) return state.SkipWithError("the map screen did not get ready");
    state.SetIterationTime(Seconds(ready));
    firstMs += 1e3 * Seconds(first);
    ++n;
    state.counters["styles_written"] = world.StyledLayers();
    world.Forget();
    world.Leave();
  }
  state.counters["first_picture_ms"] = n > 0 ? firstMs / n : 0.0;
}
BENCHMARK(BM_MapScreenFirstShowUnstyled)->Arg(kShownPoints)->Iterations(YqBench::Iterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole reload the screen's key 16 asks for, until the points are drawn again.
void BM_MapScreenFill(benchmark::State& state) {
  std::unique_ptr<MapWorld> own;
  MapWorld& world = WorldFor(static_cast<int>(state.range(0)), own);
  if (!world.Ready() || !world.Shown()) return state.SkipWithError("the map screen did not get ready");
  for (auto _ : state) {
    const auto start = Clock::now();
    world.Screen().OnKeyDown(kKeyReload);
    if (!world.UntilReady()) return state.SkipWithError("the reload did not end");
    state.SetIterationTime(Seconds(Clock::now() - start));
  }
  state.counters["drawn"] = static_cast<double>(world.Points());
}
BENCHMARK(BM_MapScreenFill)->Arg(kShownPoints)->Iterations(YqBench::Iterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

// One frame each at a tenth of the fitted width (about 1 % of the points' area). Panning: an
// arrow key pressed and released, then the frame. Zooming: the view's width changed by a fifth,
// in and out by turns, then the frame (the level of detail and the labels follow).
void Frames(benchmark::State& state, bool zoom) {
  std::unique_ptr<MapWorld> own;
  MapWorld& world = WorldFor(static_cast<int>(state.range(0)), own);
  if (!world.Ready() || !world.Shown()) return state.SkipWithError("the map screen did not get ready");
  world.StopFitting();
  const double fitted = world.Width();
  const double zoomed = fitted / 10.0;
  world.SetWidth(zoomed);
  world.Frame();
  double gui = 0.0;
  std::int64_t n = 0;
  for (auto _ : state) {
    const double before = ThreadMs();
    if (zoom) {
      world.SetWidth(n % 2 == 0 ? zoomed * 1.2 : zoomed);
    } else {
      world.Screen().OnKeyDown(kKeyRight);
      world.Screen().OnKeyUp(kKeyRight);
    }
    world.Frame();
    gui += ThreadMs() - before;
    ++n;
  }
  state.counters["gui_ms"] = gui / static_cast<double>(n);
  state.counters["of_width"] = world.Width() / fitted;
  state.counters["drawn"] = static_cast<double>(world.Points());
}

void BM_MapScreenPan(benchmark::State& state) { Frames(state, false); }
void BM_MapScreenZoom(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_MapScreenPan)->Arg(kShownPoints)->Iterations(YqBench::Iterations(60))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapScreenZoom)->Arg(kShownPoints)->Iterations(YqBench::Iterations(40))->UseRealTime()->Unit(benchmark::kMillisecond);

// While the points load: a key pressed and the next frame, from the start of a reload (key 16),
// or "Cancel" pressed while the points are read on the loader thread, until the screen has left
// the read. Each iteration starts a load of its own outside the timing.
void DuringLoad(benchmark::State& state, bool cancel) {
  std::unique_ptr<MapWorld> own;
  MapWorld& world = WorldFor(static_cast<int>(state.range(0)), own);
  if (!world.Ready() || !world.Shown()) return state.SkipWithError("the map screen did not get ready");
  int answered = 0;
  for (auto _ : state) {
    world.Screen().OnKeyDown(kKeyReload);
    if (cancel) {
      const auto deadline = Clock::now() + std::chrono::seconds(60);
      while (world.Current() != MapScreenState::ShapesLoading && Loading(world.Current()) && Clock::now() < deadline)
        world.Frame(10);
    } else {
      world.Frame();
    }
    const bool loading = cancel ? world.Current() == MapScreenState::ShapesLoading : Loading(world.Current());
    const auto start = Clock::now();
    if (cancel && loading) {
      if (!world.PressCancel()) return state.SkipWithError("no Cancel while the points are read");
      const auto deadline = start + std::chrono::seconds(60);
      while (world.Current() == MapScreenState::ShapesLoading && Clock::now() < deadline) world.Frame(10);
    } else if (!cancel) {
      world.Screen().OnKeyDown(kKeyRight);
      world.Screen().OnKeyUp(kKeyRight);
      world.Frame(10);
    }
    state.SetIterationTime(Seconds(Clock::now() - start));
    answered += loading ? 1 : 0;
    // The next iteration starts from a shown map again.
    const bool back = world.OnMap() ? world.UntilReady() : world.Shown();
    if (!back) return state.SkipWithError("the map screen did not come back");
  }
  // How many answers came while the load was still running.
  state.counters["during_load"] = answered;
}

// While the map control fills, half way through: an arrow key pressed and the next frame, or
// "Cancel" pressed until the screen has left the fill (the half-filled shapes removed) and the
// next frame is drawn. The fill runs in slices on the GUI thread, as many a turn as fit in the
// screen's share of a turn; a key or "Cancel" that comes meanwhile waits for the rest of the turn
// ("slice_ms", the mean turn with its frame while filling; "longest_turn_ms", the longest turn of
// the loop from key 16 to half way, the previous map's removal among them).
void DuringFill(benchmark::State& state, bool cancel) {
  std::unique_ptr<MapWorld> own;
  MapWorld& world = WorldFor(static_cast<int>(state.range(0)), own);
  if (!world.Ready() || !world.Shown()) return state.SkipWithError("the map screen did not get ready");
  int answered = 0;
  double sliceMs = 0, longestMs = 0;
  int slices = 0;
  for (auto _ : state) {
    world.Screen().OnKeyDown(kKeyReload);
    // The longest turn of the loop from key 16 on: what a key may have to wait for at worst.
    const auto timedFrame = [&] {
      const auto before = Clock::now();
      world.Frame(10);
      longestMs = std::max(longestMs, 1e3 * Seconds(Clock::now() - before));
    };
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!world.Filling() && Loading(world.Current()) && Clock::now() < deadline) timedFrame();
    // Half way: until the middle point is in.
    const auto fillStart = Clock::now();
    int turns = 0;
    for (; !world.HalfFilled() && world.Filling(); ++turns) timedFrame();
    sliceMs += 1e3 * Seconds(Clock::now() - fillStart);
    slices += turns;
    const bool filling = world.Filling();
    const auto start = Clock::now();
    if (cancel && filling) {
      if (!world.PressCancel()) return state.SkipWithError("no Cancel while the map control fills");
    } else if (!cancel) {
      world.Screen().OnKeyDown(kKeyRight);
      world.Screen().OnKeyUp(kKeyRight);
    }
    world.Frame(10);
    state.SetIterationTime(Seconds(Clock::now() - start));
    answered += filling ? 1 : 0;
    const bool back = world.OnMap() ? world.UntilReady() : world.Shown();
    if (!back) return state.SkipWithError("the map screen did not come back");
  }
  state.counters["during_fill"] = answered;
  state.counters["slice_ms"] = slices > 0 ? sliceMs / slices : 0.0;
  state.counters["longest_turn_ms"] = longestMs;
}

void BM_MapScreenKeyWhileFilling(benchmark::State& state) { DuringFill(state, false); }
void BM_MapScreenCancelWhileFilling(benchmark::State& state) { DuringFill(state, true); }
BENCHMARK(BM_MapScreenKeyWhileFilling)->Arg(kMapPoints)->Iterations(YqBench::Iterations(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapScreenCancelWhileFilling)->Arg(kMapPoints)->Iterations(YqBench::Iterations(5))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MapScreenKeyWhileLoading(benchmark::State& state) { DuringLoad(state, false); }
void BM_MapScreenCancelWhileLoading(benchmark::State& state) { DuringLoad(state, true); }
BENCHMARK(BM_MapScreenKeyWhileLoading)->Arg(kMapPoints)->Iterations(YqBench::Iterations(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapScreenCancelWhileLoading)->Arg(kMapPoints)->Iterations(YqBench::Iterations(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
