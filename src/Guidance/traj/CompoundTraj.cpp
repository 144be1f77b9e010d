/*
 * Joins segments and arcs into one path with a running parameter, and projects on it, tracks along
 * it, samples it and stores it as text. Apart from whole-chain moves, pieces enter through Append,
 * which gives each the slice after the previous one. Point queries and sampling look up the piece
 * holding a parameter, while projection searches for the nearest piece. Tracking remembers its
 * piece between steps and walks to neighbours from there; initTracking sets that piece by a full
 * search.
 */
#include "Guidance/traj/CompoundTraj.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "Guidance/CappedLog.h"
#include "Guidance/traj/Arc.h"
#include "Guidance/traj/Segment.h"

namespace traj {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// Shared by all chains and not owned here: a log must be replaced, for example by nullptr, before
// it is destroyed.
Guidance::CappedLog* trajectoryLog = nullptr;

// Formats only while a log is open: tracking runs every step and must not allocate otherwise.
template <typename... Parts>
void LogLine(const Parts&... parts) {
  if (trajectoryLog == nullptr || !trajectoryLog->IsOpen()) return;
  std::ostringstream line;
  line.precision(6);
  (line << ... << parts);
  trajectoryLog->Line(line.str());
}

// Clamped projection on one piece.
double ProjectClamped(const BaseTraj& piece, const Pose& pose, Deviation& dev) {
  return ClampToRange(piece.GetParamRange(), piece.Project(pose, dev));
}

}  // namespace

// Ranges are half-open, so a value past the end lands just inside: with {0, 50}, 60 becomes 50 -
// 1e-10. Exactly 50 stays 50, which InRange rejects.
double ClampToRange(const ParamRange& range, double x) {
  if (x < range.first) return range.first;
  if (x > range.second) return range.second - kGeometricZero;
  return x;
}

CompoundTraj::CompoundTraj(const CompoundTraj& other) { *this = other; }

// Pieces are cloned because each chain owns its own. Without the self-assignment test, clearing
// would destroy the source. Tracking state is not taken over, since the other chain's position
// points into its own list.
CompoundTraj& CompoundTraj::operator=(const CompoundTraj& other) {
  if (this == &other) return *this;
  pieces_.clear();
  ResetMapping();
  for (const auto& piece : other.pieces_) Append(piece->Clone());
  lastPoint_ = other.lastPoint_;
  return *this;
}

// Goes with emptying the list: the next Append starts at 0 again, and current_ may point at a
// destroyed piece, so hasCurrent_ must be tested before it is used.
void CompoundTraj::ResetMapping() {
  mapping_ = ParamMapping{0, 0, 0, 0, 1, 0};
  tracking_ = false;
  hasCurrent_ = false;
}

// Takes ownership of a piece that must not be null. The piece keeps its length and moves to the
// end of the chain: pieces of 5 and 3 get {0, 5} and {5, 8}. Nothing checks that it starts where
// the last one stopped. A list insertion leaves current_ valid.
void CompoundTraj::Append(std::unique_ptr<BaseTraj> piece) {
  const ParamRange own = piece->GetParamRange();
  const double a = mapping_.localTo;
  const double b = a + (own.second - own.first);
  piece->SetParamRange(a, b);
  mapping_.localTo = mapping_.paramTo = b;
  mapping_.scale = 1;
  mapping_.offset = 0;
  box_ = Union(box_, piece->GetBoundingBox());
  pieces_.push_back(std::move(piece));
  tracking_ = false;
}

void CompoundTraj::AddPoint(const Vector2& p) {
  // The initial 1e10 marks that no point has been given yet, so the first point is only
  // remembered. Points (0, 0), (3, 4), (3, 4) make one segment of length 5.
  if (lastPoint_.x > 1e9) {
    lastPoint_ = p;
    return;
  }
  // The negated comparison also drops a point whose distance is NaN.
  if (!(Distance(lastPoint_, p) > kGeometricZero)) return;
  Append(std::make_unique<Segment>(lastPoint_, p));
  lastPoint_ = p;
}

bool CompoundTraj::Close() {
  Vector2 start, end, tangent;
  // The end parameter itself belongs to no piece, so the last point is read 1e-10 before it.
  if (!PointAt(0, start, tangent) || !PointAt(mapping_.paramTo - kGeometricZero, end, tangent)) return false;
  if (Distance(start, end) > 0.001) Append(std::make_unique<Segment>(end, start));
  return true;
}

void CompoundTraj::Reverse() {
  // The old pieces are moved aside first, so that Append fills an empty chain from 0. Slices {0,
  // 5} and {5, 8} come back as {0, 3} and {3, 8}.
  Pieces taken;
  taken.swap(pieces_);
  ResetMapping();
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) Append((*it)->Reversed());
}

void CompoundTraj::Clear() {
  pieces_.clear();
  ResetMapping();
  lastPoint_ = Vector2(1e10, 1e10);
}

// Neighbouring slices share the same boundary number, so no gap opens between them: of {0, 5} and
// {5, 8}, t = 5 finds the second. A zero-length piece has an empty range and is never found.
CompoundTraj::Position CompoundTraj::FindPiece(double t) const {
  if (!InRange(GetParamRange(), t)) return pieces_.end();
  for (auto it = pieces_.begin(); it != pieces_.end(); ++it)
    if (InRange((*it)->GetParamRange(), t)) return it;
  return pieces_.end();
}

// The pointer is borrowed and dies with the piece, for example on Clear, Reverse or Load.
const BaseTraj* CompoundTraj::PieceAt(double t) const {
  const auto it = FindPiece(t);
  return it == pieces_.end() ? nullptr : it->get();
}

bool CompoundTraj::PointAt(double t, Vector2& point, Vector2& tangent, Vector2& curvature) const {
  const BaseTraj* piece = PieceAt(t);
  return piece != nullptr && piece->PointAt(t, point, tangent, curvature);
}

bool CompoundTraj::PointAt(double t, Vector2& point, Vector2& tangent) const {
  Vector2 curvature;
  return PointAt(t, point, tangent, curvature);
}

CompoundTraj::Position CompoundTraj::NearestPiece(const Pose& pose) const {
  double best = 1e10;
  auto nearest = pieces_.end();
  for (auto it = pieces_.begin(); it != pieces_.end(); ++it) {
    Deviation scratch;
    (*it)->Project(pose, scratch);
    // Both kinds of piece measure to a foot held within their ends, so this compares distances to
    // the piece itself, not to its extended line or circle. An offset of 1e10 or more, or NaN, is
    // never chosen.
    if (std::fabs(scratch.offset) < best) {
      best = std::fabs(scratch.offset);
      nearest = it;
    }
  }
  return nearest;
}

double CompoundTraj::Project(const Pose& pose, Deviation& dev) const {
  const auto nearest = NearestPiece(pose);
  if (nearest == pieces_.end()) return mapping_.paramTo + 1;
  return ProjectClamped(**nearest, pose, dev);
}

void SetTrajectoryLog(Guidance::CappedLog* log) { trajectoryLog = log; }
Guidance::CappedLog* GetTrajectoryLog() { return trajectoryLog; }

double CompoundTraj::initTracking(const Pose& pose, Deviation& dev) {
  LogLine("initTracking: << ", pose.position, ' ', pose.heading);
  hasCurrent_ = false;
  const auto nearest = NearestPiece(pose);
  if (nearest == pieces_.end()) return mapping_.paramTo + 1;
  current_ = nearest;
  hasCurrent_ = true;
  const double t = ProjectClamped(**current_, pose, dev);
  tracking_ = true;
  return t;
}

// Expects the parameter that the previous step returned and projects on the piece it falls in,
// walking on only when the projection leaves that piece.
double CompoundTraj::Tracking(double previous, const Pose& pose, Deviation& dev) {
  LogLine("Tracking: << ", previous, ' ', pose.position, ' ', pose.heading);
  const double t = ClampToRange(GetParamRange(), previous);
  // The remembered piece saves the scan while it still holds the parameter.
  if (!hasCurrent_ || !InRange((*current_)->GetParamRange(), t)) {
    current_ = FindPiece(t);
    hasCurrent_ = current_ != pieces_.end();
  }
  // A chain without a piece at the clamped parameter (empty, or exactly at its end) falls back to
  // the nearest piece instead of following a missing one.
  if (!hasCurrent_) {
    current_ = NearestPiece(pose);
    hasCurrent_ = current_ != pieces_.end();
    if (!hasCurrent_) return mapping_.paramTo + 1;
  }
  double p = (*current_)->Project(pose, dev);
  // The heading chooses the walking direction. Travelling along the path only steps forwards, and
  // a projection before the piece is held at its start; otherwise the walk only steps backwards.
  if (Dot(pose.heading, dev.tangent) > 0) {
    for (;;) {
      p = (*current_)->Project(pose, dev);
      const ParamRange r = (*current_)->GetParamRange();
      if (InRange(r, p) || p < r.first) return ClampToRange(r, p);
      auto next = std::next(current_);
      if (next == pieces_.end()) {
        hasCurrent_ = false;
        // Past the last piece the raw parameter is returned, so a chain ending at 8 can answer
        // 8.6. The next call clamps it and looks the piece up again.
        return p;
      }
      current_ = next;
    }
  }
  for (;;) {
    const ParamRange r = (*current_)->GetParamRange();
    if (InRange(r, p) || p >= r.second) return ClampToRange(r, p);
    if (current_ == pieces_.begin()) {
      hasCurrent_ = false;
      return p;
    }
    --current_;
    // Project on the new piece before the next test, because p must be compared with that piece's
    // own range.
    p = (*current_)->Project(pose, dev);
  }
}

template <typename Visit>
void CompoundTraj::Sample(double step, double from, double to, Visit visit) const {
  // A zero, negative or NaN step would never reach the end.
  if (!(step > 0)) return;
  if (to < 0) to = mapping_.paramTo;
  const ParamRange range = GetParamRange();
  const double a = ClampToRange(range, from);
  const double e = ClampToRange(range, to);
  if (e - a <= kGeometricZero) return;
  Vector2 point, tangent;
  // Stopping short of the end avoids a double last sample. Length 10 with step 4 gives 0, 4, 8 and
  // the end; step 5 gives 0, 5 and the end.
  for (double t = a; t < e - kGeometricZero; t += step)
    if (PointAt(t, point, tangent)) visit(point, tangent);
  if (PointAt(e - kGeometricZero, point, tangent)) visit(point, tangent);
}

void CompoundTraj::SampleToVectors(std::vector<Vector2>& out, double step, double from, double to) const {
  Sample(step, from, to, [&out](const Vector2& p, const Vector2&) { out.push_back(p); });
}

void CompoundTraj::SampleToPoses(std::vector<Pose>& out, double step, double from, double to) const {
  Sample(step, from, to, [&out](const Vector2& p, const Vector2& t) { out.push_back(Pose{p, t}); });
}

void CompoundTraj::CutIntoEdges(std::vector<BoundaryEdge>& edges, double step, bool closed) const {
  std::vector<Vector2> points;
  SampleToVectors(points, step);
  // Adds to the edges already there. Four samples make three edges, plus one back to the first
  // when closed; i + 1 keeps the unsigned test right for no points.
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    edges.push_back(BoundaryEdge{points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, false});
  if (closed && !points.empty())
    edges.push_back(BoundaryEdge{points.back().x, points.back().y, points.front().x, points.front().y, false});
}

std::size_t CompoundTraj::GetVertices(std::vector<double>& xs, std::vector<double>& ys) const {
  xs.clear();
  ys.clear();
  for (const auto& piece : pieces_) {
    double x = 0, y = 0;
    if (piece->GetStartVertex(x, y)) {
      xs.push_back(x);
      ys.push_back(y);
    }
  }
  return xs.size();
}

bool CompoundTraj::PrintPieces(std::ostream& out) const {
  for (const auto& piece : pieces_)
    if (!piece->Print(out)) return false;
  return true;
}

bool CompoundTraj::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  if (!out) {
    LogLine("CompoundTraj can't open file ", path, "  for writing...");
    return false;
  }
  out.precision(6);
  // Print answers true for both kinds of piece, so a failed write shows only in the stream's
  // state.
  return PrintPieces(out) && static_cast<bool>(out);
}

bool CompoundTraj::Load(const std::string& path) {
  // Cleared before opening, so a file that cannot be opened leaves an empty chain.
  Clear();
  std::ifstream in(path);
  if (!in) {
    LogLine("CompoundTraj can't open file ", path, "  for reading...");
    return false;
  }
  std::string line;
  while (std::getline(in, line) && !line.empty()) {
    std::istringstream fields(line);
    int kind = -1;
    // A word instead of a number stores 0, the segment code, but the stream stays failed, so the
    // points do not parse and nothing is added.
    fields >> kind;
    if (kind == kSegmentKind) {
      Vector2 a, b;
      if (fields >> a >> b) Append(std::make_unique<Segment>(a, b));
    } else if (kind == kArcKind) {
      AppendArc(fields);
    }
  }
  return true;
}

// Reads what Arc::Print writes after the kind, with angles in degrees: "0 0 10 0 90 1" is a
// counter-clockwise quarter circle about 15.7 long.
bool CompoundTraj::AppendArc(std::istream& fields) {
  Vector2 c;
  double r = 0, a1 = 0, a2 = 0;
  int flag = 0;
  if (!(fields >> c >> r >> a1 >> a2 >> flag)) return false;
  // An arc without a positive radius has no length and divides by zero when evaluated; taking it
  // in would put NaN parameters into the chain, so the line is skipped like an unreadable one.
  if (!(r > 0) || !std::isfinite(r)) return false;
  a1 *= kRadiansPerDegree;
  a2 *= kRadiansPerDegree;
  Append(std::make_unique<Arc>(c, r, Vector2(std::cos(a1), std::sin(a1)), Vector2(std::cos(a2), std::sin(a2)),
                               flag > 0));
  return true;
}

// Adds to the chain instead of replacing it. A header "3 0" with three distinct points gives two
// segments. An empty line inside a block ends that block; one where a header is due ends the
// reading.
bool CompoundTraj::LoadBlocks(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    LogLine("CompoundTraj can't open file ", path, "  for reading...");
    return false;
  }
  tracking_ = false;
  std::string line;
  while (std::getline(in, line) && !line.empty()) {
    std::istringstream header(line);
    int count = 0, kind = -1;
    // A header that does not hold two numbers ends the file.
    if (!(header >> count >> kind)) break;
    if (kind != kSegmentKind && kind != kArcKind) continue;
    // Starts afresh for each block, so separate polylines are not joined by a segment.
    bool havePrevious = false;
    Vector2 previous;
    for (int i = 0; i < count && std::getline(in, line) && !line.empty(); ++i) {
      std::istringstream fields(line);
      if (kind == kArcKind) {
        AppendArc(fields);
        continue;
      }
      Vector2 point;
      if (!(fields >> point)) continue;
      if (havePrevious && Distance(previous, point) > kGeometricZero) Append(std::make_unique<Segment>(previous, point));
      previous = point;
      havePrevious = true;
    }
  }
  return true;
}

}  // namespace traj
