// End to end: the simulated board behind a pseudo-terminal on the manual clock, the program's
// receiver model and the tractor listeners on it. A rectangle driven at RTK fixed is recorded,
// A and B are taken, the field is planned and saved; GDAL reads the folder back.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "Guidance/FieldFolder.h"
#include "Guidance/GuidanceEngine.h"
#include "Guidance/ReceiverInput.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "../ShellCommand.h"
#include "Simulator.h"

namespace {

constexpr double kSpeed = 4;  // m/s, one epoch a second

// Counts one message id; the board sends it last in every epoch.
class EpochCounter : public WQRM::IGnssMessageListener {
 public:
  // Runs while the test thread may be waiting, so the count changes under the lock. Notifying
  // after the lock is released lets the woken thread take it at once.
  void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>&) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      ++count_;
    }
    changed_.notify_all();
  }
  // Waits for a running total, not for a new message, so an epoch that arrived before the call
  // still counts. The 10 s limit is real time, independent of the manual clock, and turns a silent
  // board into a failure instead of a hang.
  bool WaitFor(int count) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(10), [&] { return count_ >= count; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int count_ = 0;
};

using GuidanceTest::RunCommand;

// Reads a real-valued attribute from ogrinfo's text, where 10 is the length of " (Real) = ". A
// missing name gives -1, which fails the comparisons with positive lengths and areas.
double Field(const std::string& text, const std::string& name) {
  const auto at = text.find(name + " (Real) = ");
  return at == std::string::npos ? -1 : std::stod(text.substr(at + name.size() + 10));
}

// Shoelace sum in which the index wraps round, so an open ring gets its closing edge and a ring
// that repeats its first point gains nothing. The floats are widened before multiplying to keep
// the small differences between large products.
double PlaneArea(const std::vector<std::array<float, 2>>& ring) {
  double twice = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto& a = ring[i];
    const auto& b = ring[(i + 1) % ring.size()];
    twice += double(a[0]) * b[1] - double(b[0]) * a[1];
  }
  return std::fabs(twice) / 2;
}

class BoardSimFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(::testing::TempDir()) / "guidance_boardsim";
    std::filesystem::remove_all(root_);
    // The parser settings are shared beyond this fixture, so TearDown restores the defaults.
    ParserSettings::SetReadWait(5);
    base_.SetOriginDegrees(11.6, 48.1, 0);
  }
  void TearDown() override {
    // The model is absent if Start did not get that far. The listeners are members declared after
    // model_ and would be destroyed before it, so they are unsubscribed and the model released
    // here, ahead of the simulator that serves its port.
    if (model_) {
      model_->Unsubscribe(&epochs_);
      model_->Unsubscribe(&input_.PvListener());
      model_->Unsubscribe(&input_.TimeListener());
      model_->Unsubscribe(&input_.MrListener());
      model_->Disconnect();
    }
    model_.reset();
    sim_.reset();
    ParserSettings::RestoreDefaults();
    std::filesystem::remove_all(root_);
  }

  // Local east/north metres around the base point as scenario waypoints at kSpeed; answers the
  // times at which each point is reached.
  std::vector<double> Start(const std::vector<traj::Vector2>& route) {
    std::ostringstream text;
    // The default six digits would round a latitude such as 48.1 degrees to steps of about 11 m.
    text.precision(12);
    text << "accuracy 0 fixed 0.001 0.002\nparam /par/pos/pd/hd/mode off\n";
    std::vector<double> times;
    double t = 0;
    for (std::size_t i = 0; i < route.size(); ++i) {
      // Arrival times add up distance over speed: the first 100 m side takes 25 s, so its end is
      // due at t = 25.
      if (i > 0) t += traj::Distance(route[i], route[i - 1]) / kSpeed;
      times.push_back(t);
      double lat = 0, lon = 0;
      base_.LocalToGeodetic(route[i].x, route[i].y, lat, lon);
      // The first point is the standing position and carries no time. The others are waypoints
      // with their arrival time.
      text << (i == 0 ? "position " : "waypoint " + std::to_string(t) + " ") << lat << " " << lon << " 0\n";
    }
    GnssSim::Scenario scenario;
    std::string error;
    EXPECT_TRUE(GnssSim::ParseScenario(text.str(), scenario, error)) << error;
    // The clock is shared with the fixture, so simulated time moves when Epoch advances it.
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, clock_);
    EXPECT_FALSE(sim_->AddSerialChannel("", L"COM58").empty());
    EXPECT_TRUE(sim_->Start());
    WQRM::PortHandle port = WQRM::OpenPortAddress(L"serial:COM58:115200", error);
    EXPECT_TRUE(port) << error;
    model_.reset(new WQRM::ReceiverModel);
    model_->AttachPort(port);
    EXPECT_TRUE(input_.SubscribeListeners(model_.get()));
    // The listeners are in place before the command below switches the messages on, so the count
    // starts with the first epoch and stays in step with epoch_.
    EXPECT_EQ(model_->Subscribe(&epochs_, "BWX", "DO"), 1);
    std::string reply;
    EXPECT_EQ(model_->ExecuteCommand("em,,{/msg/bwx/RT:1,/msg/bwx/PV:1,/msg/bwx/DO:1}", &reply, 3000), 1) << reply;
    return times;
  }

  // One epoch of the board, then the frame as the field view runs it.
  bool Epoch() {
    // Advancing by 1000 ms releases one epoch, whose messages come back through the port. Waiting
    // for the last of them ensures that the position has arrived before it is taken.
    clock_->Advance(1000);
    if (!epochs_.WaitFor(++epoch_)) return false;
    std::array<double, 3> p{}, v3{};
    std::array<float, 3> v{};
    int solution = 0;
    // An epoch without a new position is still a completed one; the engine is just not updated.
    if (!input_.TakePosition(p, v, solution, true)) return true;
    EXPECT_EQ(solution, 4);
    for (int i = 0; i < 3; ++i) v3[i] = v[i];
    traj::Vector2 local, velocity;
    frame_.EcefToLocal({p[0], p[1], p[2]}, {v3[0], v3[1], v3[2]}, local, velocity);
    // With east first, atan2 gives a heading clockwise from north: driving east yields pi / 2.
    // Below 0.1 m/s the direction of the velocity means little, so the last heading is kept while
    // the board stands.
    if (velocity.Length() > 0.1) heading_ = std::atan2(velocity.x, velocity.y);
    engine_.UpdateField(local.x, local.y, heading_);
    return true;
  }
  // One epoch is one second, so the epoch count doubles as elapsed time. The target is absolute
  // and rounds up: 78.1 runs on to epoch 79, and a time already passed does nothing.
  bool RunUntil(double seconds) {
    while (epoch_ < seconds)
      if (!Epoch()) return false;
    return true;
  }

  std::filesystem::path root_;
  // Turns the route into geodetic positions for the scenario. The engine works in frame_ instead,
  // so its local coordinates come from the received data.
  LocalFrame base_;
  std::shared_ptr<GnssSim::ManualSimClock> clock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  WQRM::ReceiverModelPtr model_;
  EpochCounter epochs_;
  Guidance::ReceiverInput input_;
  int epoch_ = 0;
  double heading_ = 0;
  GuidanceField field_;
  Guidance::Coverage coverage_;
  LocalFrame frame_;
  Guidance::EngineParameters parameters_;
  // Stays below the four members it is built from, since members are initialised in order of
  // declaration.
  Guidance::GuidanceEngine engine_{field_, coverage_, frame_, parameters_};
};

}  // namespace

// Runs the whole chain in order: record the boundary on the lap, take A and B on the following
// straight, plan, save, reopen through separate objects, and compare the files as GDAL reads them.
TEST_F(BoardSimFieldTest, DrivenRectangleBecomesASavedFieldThatReopensWithTheSameRows) {
  parameters_.swathWidth = 8;
  parameters_.turnRadius = 4 * 1.3f;
  const std::vector<double> at =
      Start({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}, {6, 6}, {94, 6}});
  engine_.StartBoundaryRecording();
  // The lap of 300 m ends at 75 s, and one more second lets the last point of the rectangle be
  // recorded.
  ASSERT_TRUE(RunUntil(at[4] + 1));
  // Copied before recording stops, because the area check at the end needs these points.
  const std::vector<std::array<float, 2>> recorded = engine_.RecordedBoundary();
  engine_.StopBoundaryRecording();
  ASSERT_TRUE(engine_.HasBoundary());
  // 300 m at 4 m an epoch is about 75 points, so 60 leaves some margin.
  ASSERT_GE(recorded.size(), 60u);  // one a 4 m epoch

  // (6, 6) is reached at about 77.1 s and the run stops at epoch 79, some 7.5 m further on. That
  // leaves about 80 m of the 88 m straight for the AB line.
  ASSERT_TRUE(RunUntil(at[5] + 1));
  engine_.State().RequestPointA();
  ASSERT_TRUE(RunUntil(at[6] + 3));  // the board stands at the last waypoint
  engine_.State().FinishABCapture();
  // Finishing the capture just requests a plan; PlanFromAB carries it out.
  ASSERT_EQ(engine_.State().planning, Guidance::FieldState::kPlanRequested);
  ASSERT_TRUE(engine_.PlanFromAB());
  ASSERT_GE(field_.path.size(), 9u);  // five or six rows of 8 m with their turns
  const auto& ab = engine_.State().abPoints;
  const double abLength = std::hypot(double(ab[1][0]) - ab[0][0], double(ab[1][1]) - ab[0][1]);
  EXPECT_NEAR(abLength, 80, 8);  // A is taken an epoch or two past (6, 6)

  Guidance::FieldFolder folder(field_, coverage_, frame_);
  ASSERT_TRUE(folder.SetFolder(root_.string()));
  ASSERT_TRUE(folder.SaveFieldByName(L"Rectangle"));
  const std::string dir = (root_ / "Rectangle").string() + "/";

  // A separate field, coverage and frame make sure that what is compared came from the folder and
  // not from memory.
  GuidanceField reopened;
  Guidance::Coverage reloaded;
  LocalFrame otherFrame;
  Guidance::FieldFolder second(reopened, reloaded, otherFrame);
  ASSERT_TRUE(second.SetFolder(root_.string()));
  ASSERT_TRUE(second.OpenField(L"Rectangle"));
  ASSERT_EQ(reopened.path.size(), field_.path.size());
  for (std::size_t i = 0; i < field_.path.size(); ++i) {
    traj::Vector2 a, b, t;
    ASSERT_TRUE(field_.path[i].PointAt(0, a, t));
    ASSERT_TRUE(reopened.path[i].PointAt(0, b, t));
    // The points are local to two different frames, so agreement within 2 cm also requires the
    // origin to have been restored.
    EXPECT_NEAR(traj::Distance(a, b), 0, 2e-2) << i;
  }

  // The checks above have already run by now; without the tool just the comparison with GDAL is
  // left out.
  if (!GuidanceTest::HaveOgrInfo()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
  EXPECT_NE(RunCommand("ogrinfo -ro -so " + dir + "boundary.shp boundary").find("WGS 84"), std::string::npos);
  const std::string polygon = RunCommand(
      "ogrinfo -ro -q -dialect SQLite -sql \"SELECT COUNT(*) AS n, ST_IsClosed(ST_ExteriorRing(geometry)) AS closed, "
      "ST_Area(geometry, 1) AS area FROM boundary\" " + dir + "boundary.shp");
  EXPECT_NE(polygon.find("n (Integer) = 1"), std::string::npos) << polygon;
  EXPECT_NE(polygon.find("closed (Integer) = 1"), std::string::npos) << polygon;
  const double plane = PlaneArea(recorded);
  // The second argument of ST_Area asks for the area on the ellipsoid in square metres, which can
  // be compared with the plane area of the recorded points.
  EXPECT_NEAR(Field(polygon, "area"), plane, 1e-3 * plane) << polygon;
  EXPECT_NEAR(plane, 5000, 100);

  const std::string line = RunCommand("ogrinfo -ro -q -dialect SQLite -sql \"SELECT ST_Length(geometry, 1) AS len "
                                      "FROM swaths\" " + dir + "swaths.shp");
  // The plane lies at the origin's height; on the ellipsoid the line is R / (R + h) shorter.
  const double h = Geo::EcefToGeodetic(frame_.GetOrigin()).height;
  // The correction matters at this tolerance: with h at 500 m, an 80 m line would be about 6 mm
  // shorter, twice the 3 mm allowed.
  EXPECT_NEAR(Field(line, "len"), abLength * 6.38e6 / (6.38e6 + h), 3e-3) << line;
}
