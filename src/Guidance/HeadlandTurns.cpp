/*
 * Joins neighbouring swath rows with drivable turns. AddTurns walks the entries in order, picks
 * the neighbours whose orders leave one number free, and builds each turn in a work trajectory. A
 * straight piece first brings the two row ends level, then AddHeadlandTurn chooses a half circle
 * or a bulb from width and radius. The turns take the free order numbers, and a final sort puts
 * them between their rows.
 */
#include "Guidance/HeadlandTurns.h"

#include <algorithm>
#include <cmath>

#include "Guidance/GuidanceField.h"
#include "Guidance/traj/Arc.h"
#include "Guidance/traj/Segment.h"

namespace Guidance {

using traj::Vector2;

namespace {

Vector2 Unit(const Vector2& v) { return v * (1.0 / v.Length()); }

}  // namespace

void AddSemicircleTurn(traj::CompoundTraj& chain, const Vector2& direction, const Vector2& from,
                       const Vector2& to) {
  const double d = traj::Distance(from, to);
  if (d < traj::kGeometricZero) return;
  const Vector2 centre = (from + to) * 0.5;
  // Positive when `to` lies left of the direction of travel; the sign sets the sense of the arc.
  const double side = traj::Dot(to - from, direction.LeftPerpendicular());
  const Vector2 r = (from - to) * (1.0 / d);
  chain.Append(std::make_unique<traj::Arc>(centre, d * 0.5, r, -r, side >= 0));
}

void AddBulbTurn(traj::CompoundTraj& chain, const Vector2& direction, const Vector2& from, const Vector2& to,
                 double width, double radius) {
  const double absWidth = std::fabs(width);
  if (absWidth < traj::kGeometricZero || radius <= 0) return;
  const double w = absWidth * 0.5;
  const Vector2 mid = (from + to) * 0.5;
  // Neighbouring circles touch, so their centres are 2 radii apart, and c1 lies radius + w from
  // mid: h² = 4r² - (r + w)² = (3r + w)(r - w). Radius 5 and width 6 give w = 3, h = 6 and a
  // centre distance of sqrt(8² + 6²) = 10. w must not exceed radius; AddHeadlandTurn sends wider
  // turns to the half circle.
  const double h = std::sqrt((3 * radius + w) * (radius - w));
  const Vector2 c2 = mid + direction * h;
  const Vector2 f = (from - to) * (radius / absWidth);
  const Vector2 c1 = from + f;
  const Vector2 c3 = to - f;
  const Vector2 t1 = (c1 + c2) * 0.5;
  const Vector2 t2 = (c2 + c3) * 0.5;
  const double side = traj::Dot(to - from, direction.LeftPerpendicular());
  chain.Append(std::make_unique<traj::Arc>(c1, radius, Unit(from - c1), Unit(t1 - c1), side < 0));
  chain.Append(std::make_unique<traj::Arc>(c2, radius, Unit(t1 - c2), Unit(t2 - c2), side >= 0));
  chain.Append(std::make_unique<traj::Arc>(c3, radius, Unit(t2 - c3), Unit(to - c3), side < 0));
}

void AddHeadlandTurn(traj::CompoundTraj& chain, const Vector2& direction, const Vector2& from, const Vector2& to,
                     double width, double radius) {
  if (std::fabs(width) >= 2 * radius)
    AddSemicircleTurn(chain, direction, from, to);
  else
    AddBulbTurn(chain, direction, from, to, width, radius);
}

}  // namespace Guidance

void GuidanceField::AddTurns(std::vector<PathEntry>& entries, double width, double radius) {
  using Guidance::AddHeadlandTurn;
  using traj::Vector2;
  if (entries.size() < 2) return;
  // Collected apart: adding to entries inside the loop could move the elements that current and
  // next refer to.
  std::vector<PathEntry> turns;
  traj::CompoundTraj work;
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    const PathEntry& current = entries[i];
    const PathEntry& next = entries[i + 1];
    if (next.order != current.order + 2) continue;
    work.Clear();
    Vector2 e, t1, s, t2;
    if (!current.trajectory.PointAt(current.trajectory.ParamEnd() - traj::kGeometricZero, e, t1) ||
        !next.trajectory.PointAt(0, s, t2))
      continue;
    const double a = traj::Dot(s - e, t1);
    // With a = 4 the current row is driven on by 4 before the turn; with a = -4 the turn comes
    // first and a straight piece of 4 leads back to s.
    if (a >= 0) {
      const Vector2 level = e + t1 * a;
      work.Append(std::make_unique<traj::Segment>(e, level));
      AddHeadlandTurn(work, t1, level, s, width, radius);
    } else {
      const Vector2 level = s + t2 * traj::Dot(e - s, t2);
      AddHeadlandTurn(work, t1, e, level, width, radius);
      work.Append(std::make_unique<traj::Segment>(level, s));
    }
    turns.push_back(PathEntry{work, current.order + 1});
  }
  for (auto& turn : turns) entries.push_back(std::move(turn));
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PathEntry& a, const PathEntry& b) { return a.order < b.order; });
}
