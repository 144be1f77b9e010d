// End to end: the simulated board behind a pseudo-terminal, the program's receiver model and the
// hydro listeners on it, the engine over WGS 84 / UTM zone 33N made from the catalogue the build
// generates. Grid positions are checked with PROJ's cs2cs, distances to the track with GEOS.
#include <gtest/gtest.h>

#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "GeosContext.h"
#include "Guidance/Hydro/CatalogueSystem.h"
#include "Guidance/Hydro/GuidanceReadout.h"
#include "Guidance/Hydro/GuidanceState.h"
#include "Guidance/Hydro/MessageCounter.h"
#include "Guidance/Hydro/ReceiverListeners.h"
#include "Paths/TempRoots.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "Simulator.h"

namespace {

constexpr double kDegree = M_PI / 180.0;
const char kSystem[] = "WGS 84 / UTM zone 33N";
constexpr double kSpeed = 5;  // m/s, one epoch a second

using GridPoint = std::pair<double, double>;  // north, east

// What one frame saw: the fix the listeners held and the engine's figures.
struct Frame {
  double latitude = 0, longitude = 0;  // radians
  HydroGuidance::GuidanceReadout readout;
  int followMode = 0, followedTrack = -1;
};

// PROJ's grid positions (north, east) of geodetic ones, through cs2cs.
std::vector<GridPoint> Cs2cs(const std::vector<Frame>& frames, const std::string& folder) {
  const std::string input = folder + "/cs2cs-in.txt";
  {
    std::ofstream out(input);
    char line[96];
    for (const Frame& f : frames) {
      std::snprintf(line, sizeof line, "%.12f %.12f 0\n", f.latitude / kDegree, f.longitude / kDegree);
      out << line;
    }
  }
  std::vector<GridPoint> grid;
  std::FILE* pipe = ::popen(("cs2cs -f %.5f EPSG:4326 EPSG:32633 < '" + input + "'").c_str(), "r");
  if (pipe == nullptr) return grid;
  double east = 0, north = 0, height = 0;
  while (std::fscanf(pipe, "%lf %lf %lf", &east, &north, &height) == 3) grid.emplace_back(north, east);
  ::pclose(pipe);
  return grid;
}

// Distance of a grid point from a grid polyline (doubles throughout).
double GeosDistance(HydroTest::Geos& geos, const std::vector<GridPoint>& line, const GridPoint& p) {
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos.h(), static_cast<unsigned>(line.size()), 2);
  for (unsigned i = 0; i < line.size(); ++i) GEOSCoordSeq_setXY_r(geos.h(), seq, i, line[i].first, line[i].second);
  GEOSGeometry* g = GEOSGeom_createLineString_r(geos.h(), seq);
  GEOSGeometry* point = geos.Point(p.first, p.second);
  double d = -1;
  GEOSDistance_r(geos.h(), g, point, &d);
  geos.Free(point);
  geos.Free(g);
  return d;
}

class HydroBoardSimTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    if (std::system("command -v cs2cs > /dev/null") != 0) GTEST_SKIP() << "PROJ's cs2cs is not installed";
    std::string error;
    ASSERT_TRUE(HydroGuidance::MakeCatalogueSystem(HYDRO_GENERATED_CATALOGUE, kSystem, utm_, error)) << error;
    double n = 0, e = 0, h = 0;
    ASSERT_TRUE(utm_.Forward(52.1 * kDegree, 15.2 * kDegree, 0, n, e, h));
    base_ = {n, e};
    // The parser's wait for more bytes after an epoch's last frame, short: one frame per epoch.
    ParserSettings::SetReadWait(5);
  }
  void TearDown() override {
    if (model_) model_->Unsubscribe(&marker_);
    bundle_.reset();
    model_.reset();
    sim_.reset();
    ParserSettings::RestoreDefaults();
    TempRootsTest::TearDown();
  }

  GridPoint At(double north, double east) const { return {base_.first + north, base_.second + east}; }

  // The route (metres north and east of the base point) as scenario waypoints at kSpeed.
  std::string Route(const std::vector<GridPoint>& route) const {
    std::ostringstream text;
    text.precision(12);
    double t = 0;
    for (std::size_t i = 0; i < route.size(); ++i) {
      if (i > 0) t += std::hypot(route[i].first - route[i - 1].first, route[i].second - route[i - 1].second) / kSpeed;
      double lat = 0, lon = 0, h = 0;
      const GridPoint p = At(route[i].first, route[i].second);
      utm_.Inverse(p.first, p.second, 0, lat, lon, h);
      text << (i == 0 ? "position " : "waypoint " + std::to_string(t) + " ") << lat / kDegree << " " << lon / kDegree
           << " 0\n";
    }
    duration_ = static_cast<int>(t);
    return text.str();
  }

  void Start(const std::string& route) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("accuracy 0 fixed 0.01 0.02\nparam /par/pos/pd/hd/mode off\n" + route, scenario,
                                       error))
        << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    ASSERT_FALSE(sim_->AddSerialChannel("", L"COM57").empty());
    ASSERT_TRUE(sim_->Start());
    WQRM::PortHandle port = WQRM::OpenPortAddress(L"serial:COM57:115200", error);
    ASSERT_TRUE(port) << error;
    model_.reset(new WQRM::ReceiverModel);
    model_->AttachPort(port);
    bundle_ = std::make_unique<HydroGuidance::ReceiverListeners>([this] { return model_; }, records_);
    ASSERT_TRUE(bundle_->Subscribe());
    ASSERT_EQ(model_->Subscribe(&marker_, "BWX", "DO"), 1);
    std::string reply;
    ASSERT_EQ(model_->ExecuteCommand("em,,{/msg/bwx/PV:1,/msg/bwx/PG:1,/msg/bwx/VG:1,/msg/bwx/DO:1}", &reply, 3000), 1)
        << reply;
  }

  // The board's next epoch through the model, then the frame's steps as the field control runs
  // them.
  Frame Epoch() {
    simClock_->Advance(1000);
    EXPECT_TRUE(marker_.WaitFor(++epochs_)) << "epoch " << epochs_;
    if (state_.originLevel < 4) state_.MoveOriginToFix();
    state_.UpdateVesselPosition();
    state_.GuidanceStep();
    return Observe();
  }
  Frame Observe() {
    const HydroGuidance::FixSnapshot fix = records_.Copy();
    Frame f;
    f.latitude = fix.receiver.pg.x;
    f.longitude = fix.receiver.pg.y;
    f.readout = HydroGuidance::ReadOut(state_);
    f.followMode = state_.followMode;
    f.followedTrack = state_.followedTrack;
    return f;
  }

  Yt::YVector3f Local(const GridPoint& p) const {
    return {static_cast<float>(p.first - state_.origin.x), static_cast<float>(p.second - state_.origin.y), 0};
  }

  CoordinateSystem utm_;
  GridPoint base_;
  mutable int duration_ = 0;
  HydroGuidance::SystemConversion grid_{utm_};
  HydroGuidance::SystemConversion ecef_{HydroGuidance::GetEcefSystem()};
  HydroGuidance::FixRecords records_;
  HydroGuidance::GuidanceState state_{grid_, ecef_, records_};
  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  WQRM::ReceiverModelPtr model_;
  std::unique_ptr<HydroGuidance::ReceiverListeners> bundle_;
  // "DO" is the epoch's last message.
  HydroGuidance::MessageCounter marker_;
  int epochs_ = 0;
};

TEST_F(HydroBoardSimTest, ParallelCourseKeepsTheGeosDistanceAndTheSideFlipsOnCrossing) {
  // North 150 m with the track 20 m to the east, across it, then north again 20 m east of it.
  const std::vector<GridPoint> track = {At(-50, 20), At(600, 20)};
  Start(Route({{0, 0}, {150, 0}, {210, 40}, {360, 40}}));
  EXPECT_EQ(sim_->Parameter("/par/pos/pd/hd/mode"), "on");

  std::vector<Frame> frames{Epoch()};
  state_.task.AddTrack({true, L"T", {Local(track[0]), Local(track[1])}});
  state_.ReCapture(state_.vesselPosition);
  ASSERT_EQ(state_.followMode, 2);
  ASSERT_TRUE(state_.alongTrack);
  state_.GuidanceStep();
  frames[0] = Observe();
  for (int i = 1; i < duration_; ++i) frames.push_back(Epoch());

  const std::vector<GridPoint> proj = Cs2cs(frames, Host(""));
  ASSERT_EQ(proj.size(), frames.size());
  HydroTest::Geos geos;
  int right = 0, left = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& r = frames[i].readout;
    ASSERT_NEAR(r.gridX, proj[i].first, 0.001) << "epoch " << i;
    ASSERT_NEAR(r.gridY, proj[i].second, 0.001) << "epoch " << i;
    const double distance = GeosDistance(geos, track, proj[i]);
    ASSERT_NEAR(std::fabs(r.offset), distance, 0.01) << "epoch " << i;
    ASSERT_EQ(frames[i].followMode, 2) << "epoch " << i;
    // Clear of the turns (the heading filter lags there): the parallel legs.
    const double t = static_cast<double>(i);
    if ((t > 3 && t < 27) || (t > 49 && t < 72)) {
      EXPECT_NEAR(distance, 20, 0.1) << "epoch " << i;
      if (r.offset > 0) ++right; else ++left;
      EXPECT_EQ(r.offset > 0, t < 30) << "epoch " << i;
      EXPECT_NEAR(r.speed, kSpeed, 0.01) << "epoch " << i;
    }
  }
  EXPECT_GT(right, 20);
  EXPECT_GT(left, 20);

  // Once the bundle is gone the board's epochs reach nobody.
  bundle_.reset();
  const Yt::YVector3d last = records_.Copy().receiver.pg;
  Epoch();
  EXPECT_EQ(records_.Copy().receiver.pg, last);
}

TEST_F(HydroBoardSimTest, FollowingASnakeWalksEveryPassInOrder) {
  // Four passes 50 m long, 10 m apart, the first going north; the vessel overshoots each end by
  // 10 m and turns onto the next.
  Start(Route({{-10, 0}, {60, 0}, {60, 10}, {-10, 10}, {-10, 20}, {60, 20}, {60, 30}, {-10, 30}}));
  Epoch();
  ASSERT_EQ(state_.task.MakeSnake({Local(At(0, 0)), Local(At(50, 0)), Local(At(50, 30))}, 10, L"S", 0), 0);
  ASSERT_EQ(state_.task.snakes[0].tracks.size(), 4u);
  state_.ReCapture(state_.vesselPosition);
  ASSERT_EQ(state_.followedSnake, 0);

  std::vector<int> walked{state_.followedTrack};
  for (int i = 1; i <= duration_; ++i) {
    const Frame f = Epoch();
    if (f.followedTrack != walked.back()) walked.push_back(f.followedTrack);
  }
  EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3, -1}));
  EXPECT_EQ(state_.followMode, 0);
}

TEST(HydroCatalogueSystemTest, RefusesWhatTheCatalogueCannotMake) {
  CoordinateSystem system;
  std::string error;
  const struct {
    const char* catalogue;
    const char* system;
    const char* reason;
  } cases[] = {
      {"/nonexistent/CoordinateSystemDB.db3", kSystem, "no catalogue"},
      {HYDRO_GENERATED_CATALOGUE, "WGS 84 / UTM zone 99X", "has no system"},
      {HYDRO_GENERATED_CATALOGUE, "x' or '1'='1", "has no system"},
      {HYDRO_GENERATED_CATALOGUE, "CSG_WGS_84", "not a projected"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(HydroGuidance::MakeCatalogueSystem(c.catalogue, c.system, system, error)) << c.system;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(system.HasTransformation());
  }
  ASSERT_TRUE(HydroGuidance::MakeCatalogueSystem(HYDRO_GENERATED_CATALOGUE, "CSP_EPSG_32633", system, error)) << error;
  EXPECT_EQ(system.GetType(), 3);
}

}  // namespace
