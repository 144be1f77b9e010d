/*
 * Exercises the guidance engine without a vehicle or screen. The drive command feeds made-up
 * positions to record a boundary and an AB line, plans the field, steers a simulated tractor
 * through the first row, the turn and the second row, prints the largest offset on each and saves
 * the field. The open command loads such a folder into an empty bench and prints what it holds.
 * Positions are metres in the local frame and headings are radians from the y axis towards the x
 * axis, so atan2 takes x first throughout.
 */
#include "GuidanceGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Guidance/FieldFolder.h"
#include "Guidance/GuidanceEngine.h"
#include "Guidance/VehicleSimulator.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kGuidanceUsage = "guidance drive --out DIR | open DIR";

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFrameSeconds = 0.05;
constexpr double kSpeed = 3.0;         // m/s while recording and driving
constexpr double kLookAhead = 5.0;     // metres ahead on the path that the steering aims at
constexpr double kTurnSetting = 5.0;   // the radius setting r; the engine plans with 1.3 r
constexpr double kImplement = 10.0;
constexpr int kFrameLimit = 20000;     // 1000 s of driving, far more than two rows need

// A field folder path split into the guidance folder and the field's own name.
bool SplitFolder(const std::string& dir, std::string& parent, std::wstring& name) {
  std::filesystem::path path = std::filesystem::absolute(dir).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  if (path.filename().empty() || path.filename() == "." || path.filename() == "..") return false;
  parent = path.parent_path().string();
  name = Util::Utf8ToWide(path.filename().string());
  return true;
}

// Pure pursuit onto the point kLookAhead metres along the path from the foot of the vehicle.
double SteeringTowards(const Guidance::TractorPose& pose, const traj::Deviation& d, double wheelbase, double limit) {
  const traj::Vector2 target = d.foot + kLookAhead * d.tangent;
  const traj::Vector2 to{target.x - pose.x, target.y - pose.y};
  const traj::Vector2 h{std::sin(pose.heading), std::cos(pose.heading)};
  const double alpha = std::atan2(h.x * to.y - h.y * to.x, traj::Dot(h, to));
  // The floor avoids a division by zero when the vehicle stands on the target.
  const double distance = std::max(to.Length(), 1e-3);
  return std::clamp(std::atan(2 * wheelbase * std::sin(alpha) / distance), -limit, limit);
}

// The engine is built from the four members above it, and members are initialised in the order of
// declaration, so it has to stay last.
struct Bench {
  GuidanceField field;
  Guidance::Coverage coverage;
  LocalFrame frame;
  Guidance::EngineParameters parameters;
  Guidance::GuidanceEngine engine{field, coverage, frame, parameters};
};

// Boundary, AB, plan; false when the field could not be planned.
bool PlanField(Bench& b, std::ostream& err) {
  b.frame.SetOriginDegrees(11.6, 48.1, 520);
  b.parameters.implementWidth = static_cast<float>(kImplement);
  b.parameters.swathWidth = static_cast<float>(kImplement);
  b.parameters.turnRadius = static_cast<float>(kTurnSetting) * Guidance::kTurnRadiusMargin;
  b.coverage.SetImplement(kImplement, 1.0);
  b.engine.StartBoundaryRecording();
  const double corners[][2] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}};
  // 3 m/s for 0.05 s gives a position every 0.15 m, the spacing of a real recording at that speed.
  const double step = kSpeed * kFrameSeconds;
  for (int side = 0; side < 4; ++side) {
    const double dx = corners[side + 1][0] - corners[side][0], dy = corners[side + 1][1] - corners[side][1];
    const double length = std::hypot(dx, dy);
    const double heading = std::atan2(dx, dy);
    // Stops before the far corner, which the next side supplies as its first point, so no corner
    // is sent twice; the last side likewise does not repeat the starting point.
    for (double s = 0; s < length; s += step)
      b.engine.UpdateField(corners[side][0] + dx * s / length, corners[side][1] + dy * s / length, heading);
  }
  b.engine.StopBoundaryRecording();
  if (!b.engine.HasBoundary()) {
    err << "the recorded boundary was refused\n";
    return false;
  }
  // The line runs 90 m along the x axis, 5 m inside the lower edge. That is half the 10 m
  // implement, so a pass along it reaches just to the boundary.
  b.engine.State().RequestPointA();
  b.engine.UpdateField(5, 5, kPi / 2);
  b.engine.UpdateField(95, 5, kPi / 2);
  b.engine.State().FinishABCapture();
  // Fewer than three path entries would not do: the drive needs a row, a turn and a row, and
  // indexes entries 0 to 2.
  if (b.engine.State().planning != Guidance::FieldState::kPlanRequested || !b.engine.PlanFromAB() ||
      b.field.path.size() < 3) {
    err << "the field could not be planned\n";
    return false;
  }
  // The plan was made by the direct call above, so the request is cleared by hand here.
  b.engine.State().planning = Guidance::FieldState::kIdle;
  return true;
}

int Drive(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::string parent;
  std::wstring name;
  if (!SplitFolder(dir, parent, name)) {
    err << "drive: " << dir << " does not name a field folder\n";
    return 2;
  }
  Bench b;
  if (!PlanField(b, err)) return 1;

  traj::Vector2 start, tangent;
  b.field.path[0].PointAt(0, start, tangent);
  Guidance::VehicleSimulator simulator;
  simulator.SetSimulatorWheelbase(kTurnSetting);
  // Starts exactly on the first row and pointing along it, so the measured offsets come from the
  // driving and not from an approach.
  Guidance::TractorPose pose{start.x, start.y, static_cast<float>(std::atan2(tangent.x, tangent.y)), 0, kSpeed};
  // The engine needs to know the position before tracking starts, or it could not find the nearest
  // entry.
  b.engine.UpdateField(pose.x, pose.y, pose.heading);
  if (b.engine.StartTracking().index != 0) {
    err << "tracking did not start on the first row\n";
    return 1;
  }
  b.coverage.RequestToggle();
  std::vector<double> worst(3, 0.0);
  int frames = 0;
  // Two rows and the turn between them: stop when the path position leaves entry 2.
  for (; frames < kFrameLimit && b.engine.Nearest().index >= 0 && b.engine.Nearest().index < 3; ++frames) {
    // Steers by the deviation of the last update, then moves, then updates again; the update must
    // come last so that the offset and the loop condition see the new position.
    pose.steeringAngle =
        SteeringTowards(pose, b.engine.Deviation(), simulator.Wheelbase(), simulator.GetMaxSteeringAngle());
    simulator.SimulateTractorFrame(pose);
    b.engine.UpdateField(pose.x, pose.y, pose.heading);
    float offset = 0;
    const int index = b.engine.Nearest().index;
    // The update may just have carried the vehicle out of the three entries, so the index is
    // checked again before it is used on the array.
    if (index >= 0 && index < 3 && b.engine.GetCrossTrackError(offset))
      worst[index] = std::max(worst[index], static_cast<double>(std::fabs(offset)));
  }
  // The toggle is only a request, so one more update at the same place follows before tracking
  // stops and the field is saved.
  b.coverage.RequestToggle();
  b.engine.UpdateField(pose.x, pose.y, pose.heading);
  b.engine.StopTracking();
  // Reaching the limit means the vehicle got stuck or lost; nothing is printed or saved then.
  if (frames >= kFrameLimit) {
    err << "the vehicle did not get through two rows\n";
    return 1;
  }
  for (std::size_t i = 0; i < worst.size(); ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "entry\t%zu\t%s\t%.3f\n", i, b.field.isRow[i] ? "row" : "turn", worst[i]);
    out << line;
  }
  Guidance::FieldFolder folder(b.field, b.coverage, b.frame);
  if (!folder.SetFolder(parent) || !folder.SaveFieldByName(name)) {
    err << "drive: the field folder " << dir << " could not be written\n";
    return 1;
  }
  return 0;
}

int Open(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::string parent;
  std::wstring name;
  // A missing folder is a bad argument and gives 2, while a folder that exists but cannot be
  // loaded gives 1.
  if (!SplitFolder(dir, parent, name) || !std::filesystem::is_directory(dir)) {
    err << "open: " << dir << " is not a field folder\n";
    return 2;
  }
  Bench b;
  Guidance::FieldFolder folder(b.field, b.coverage, b.frame);
  const bool ok = folder.SetFolder(parent) && folder.OpenField(name);
  // The counts are printed after a refusal too and then show what the bench holds at that point.
  // Path entries that are not rows count as turns: row, turn, row gives 2 and 1.
  const auto rows = std::count(b.field.isRow.begin(), b.field.isRow.end(), true);
  out << "result " << (ok ? "ok" : "refused") << "\n";
  out << "boundary rings " << b.field.boundary.Outlines().size() << "\n";
  out << "rows " << rows << "\n";
  out << "turns " << (static_cast<long>(b.field.path.size()) - rows) << "\n";
  out << "cover runs " << b.coverage.RunEnds().size() << "\n";
  return ok ? 0 : 1;
}

}  // namespace

int RunGuidanceGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 3 && args[0] == "drive" && args[1] == "--out") return Drive(args[2], out, err);
  if (args.size() == 2 && args[0] == "open") return Open(args[1], out, err);
  err << "usage: yq-tool " << kGuidanceUsage << "\n";
  return 2;
}

}  // namespace YqTool
