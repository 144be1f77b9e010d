/*
 * Turns the tractor's poses into right/left edge pairs of the implement and stores them in one
 * flat list, with the end index of each closed run beside it. Step grows the list; Save cuts
 * closed runs into quadrilaterals in degrees, and Load joins such quadrilaterals back into runs.
 * The indexing relies on points being added in pairs, the right one first.
 */
#include "Guidance/Coverage.h"

#include <cmath>

#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Paths/FolderRoots.h"

namespace Guidance {

namespace {

// Metres, per axis. Neighbouring quadrilaterals share an edge, but the trip through degrees and
// floats can shift it slightly.
constexpr float kSameVertex = 0.001f;
// The implement sits this far behind its hitch point.
constexpr double kHitchExtra = 0.6;

}  // namespace

void Coverage::SetImplement(double implementWidth, double hitch) {
  implementWidth_ = implementWidth;
  hitch_ = hitch;
}

void Coverage::EdgePoints(const traj::Vector2& p, const traj::Vector2& d, CoveragePoint& right,
                          CoveragePoint& left) const {
  // Heading (0, 1) at the origin with width 8 and hitch 1 gives w = 4 and b = 1.6, so right is (4,
  // -1.6) and left is (-4, -1.6).
  const traj::Vector2 n = d.LeftPerpendicular();
  const double w = implementWidth_ * 0.5;
  const double b = hitch_ + kHitchExtra;
  const traj::Vector2 r = p - n * w - d * b;
  const traj::Vector2 l = p + n * w - d * b;
  right = {static_cast<float>(r.x), static_cast<float>(r.y)};
  left = {static_cast<float>(l.x), static_cast<float>(l.y)};
}

void Coverage::Step(const traj::Vector2& position, const traj::Vector2& heading) {
  CoveragePoint right, left;
  EdgePoints(position, heading, right, left);
  if (toggleRequest_) {
    points_.push_back(right);
    points_.push_back(left);
    toggleRequest_ = false;
    // The closing pair is already in the list, so the stored end is one past the run's last point.
    if (runOpen_) runEnds_.push_back(points_.size());
    runOpen_ = !runOpen_;
    return;
  }
  if (!runOpen_ || points_.empty()) return;
  const CoveragePoint& q = points_.back();
  const float dx = static_cast<float>(static_cast<double>(q[0]) - left[0]);
  const float dy = static_cast<float>(static_cast<double>(q[1]) - left[1]);
  if (dx * dx + dy * dy > 9.0f) {
    points_.push_back(right);
    points_.push_back(left);
  }
}

void Coverage::Clear() {
  if (runOpen_) return;
  points_.clear();
  runEnds_.clear();
}

std::size_t Coverage::SavedQuadCount() const {
  if (points_.size() < 4) return 0;
  std::size_t quads = 0, begin = 0;
  for (const std::size_t end : runEnds_) {
    // A run of 3 pairs holds 6 points and gives 6 / 2 - 1 = 2 quadrilaterals; a run of fewer than
    // 2 pairs gives none.
    if (end >= begin + 4) quads += (end - begin) / 2 - 1;
    begin = end;
  }
  return quads;
}

bool Coverage::Save(const std::wstring& dir, const LocalFrame& frame) const {
  if (points_.size() < 4) return true;
  const std::string base = Util::ToHostPathUtf8(dir + L"cover");
  Shapefiles::ShapeFile file = Shapefiles::ShapeFile::Create(base, SHPT_POLYGON);
  if (!file) return false;
  bool written = true;
  std::size_t begin = 0;
  for (const std::size_t end : runEnds_) {
    for (std::size_t k = begin; end >= 4 && k + 3 < end; k += 2) {
      // R_k, L_k, L_k+1, R_k+1 and R_k again: rings are closed as the format asks.
      const std::size_t order[5] = {k, k + 1, k + 3, k + 2, k};
      std::vector<double> xs, ys;
      for (const std::size_t i : order) {
        double lat = 0, lon = 0;
        frame.LocalToGeodetic(points_[i][0], points_[i][1], lat, lon);
        xs.push_back(lon);
        ys.push_back(lat);
      }
      // The write comes first in the expression, so a failed shape doesn't keep the later ones
      // from being written.
      written = file.WriteSimple(SHPT_POLYGON, xs, ys) >= 0 && written;
    }
    begin = end;
  }
  file.Close();
  return Shapefiles::WriteWgs84Projection(base) && written;
}

bool Coverage::Load(const std::wstring& dir, LocalFrame& frame) {
  const Shapefiles::ShapeFile file = Shapefiles::ShapeFile::OpenForReading(Util::ToHostPathUtf8(dir + L"cover"));
  if (!file || file.Count() <= 0 || file.Type() != SHPT_POLYGON) return false;
  points_.clear();
  runEnds_.clear();
  for (int i = 0; i < file.Count(); ++i) {
    const Shapefiles::ShapeObject shape = file.Read(i);
    // Quads as older files wrote them (4 vertices) or closed (5, the last repeating the first).
    if (!shape) continue;
    const bool closedQuad = shape->nVertices == 5 && shape->padfX[4] == shape->padfX[0] &&
                            shape->padfY[4] == shape->padfY[0];
    if (shape->nVertices != 4 && !closedQuad) continue;
    if (!frame.IsSet()) frame.SetOriginDegrees(shape->padfX[0], shape->padfY[0], shape->padfZ[0]);
    CoveragePoint v[4];
    for (int j = 0; j < 4; ++j) frame.GeodeticToLocal(shape->padfX[j], shape->padfY[j], v[j][0], v[j][1]);
    // v holds R_k, L_k, L_k+1, R_k+1. When its L_k matches the last stored left point, the
    // quadrilateral continues the run and only its far pair is added, right (v[3]) before left
    // (v[2]).
    if (!points_.empty() && std::fabs(points_.back()[0] - v[1][0]) < kSameVertex &&
        std::fabs(points_.back()[1] - v[1][1]) < kSameVertex) {
      points_.push_back(v[3]);
      points_.push_back(v[2]);
      continue;
    }
    if (!points_.empty()) runEnds_.push_back(points_.size());
    points_.insert(points_.end(), {v[0], v[1], v[3], v[2]});
  }
  // Every loaded run is closed, an empty load included.
  runEnds_.push_back(points_.size());
  return true;
}

}  // namespace Guidance
