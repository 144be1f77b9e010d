/*
 * Plans parallel rows inside a boundary and follows the vehicle along them. PlanSwaths turns the
 * boundary edges into a frame with A as origin, y along AB and x across it, lays rows at fixed x,
 * cuts each with the edges and writes the pieces, joined by turns if wanted, to path.
 * StartTracking then picks the nearest entry, reversing the whole path if the vehicle drives
 * against it, and Track moves on from the currentIndex and progress it left.
 */
#include "Guidance/GuidanceField.h"

#include <algorithm>
#include <cmath>

#include "Guidance/traj/Segment.h"

using traj::Vector2;

namespace Guidance {

void ScanLineCrossings(const std::vector<BoundaryEdge>& edges, double step, double c, std::vector<double>& out) {
  // The edges are sorted by x0, so two binary searches bound the candidates: with step 1 and c =
  // 10 only edges starting in (8.5, 10] are tested. Crossings are appended in edge order, not
  // sorted by y.
  const double low = c - 1.5 * std::fabs(step);
  // Edges are never wider than the cutting step, so one starting further left cannot reach c.
  const auto first = std::upper_bound(edges.begin(), edges.end(), low,
                                      [](double value, const BoundaryEdge& e) { return value < e.x0; });
  const auto last = std::upper_bound(first, edges.end(), c,
                                     [](double value, const BoundaryEdge& e) { return value < e.x0; });
  for (auto it = first; it != last; ++it) {
    // Half-open in x: a vertex on the line is counted once, by the edge that starts there, and an
    // edge lying on the line (no single crossing) by none; the outline's parity stays right.
    if (c < it->x0 || c >= it->x1) continue;
    // Linear interpolation along the edge: (0, 0) to (2, 4) with c = 1 gives 2. The half-open test
    // has ensured x1 > x0, so the divisor is not zero.
    out.push_back(((c - it->x0) * it->y1 - (c - it->x1) * it->y0) / (it->x1 - it->x0));
  }
}

bool IsInsideOnScanLine(const std::vector<BoundaryEdge>& edges, const Vector2& point, double step) {
  std::vector<double> crossings;
  ScanLineCrossings(edges, step, point.x, crossings);
  if (crossings.size() < 2) return false;
  const auto [lo, hi] = std::minmax_element(crossings.begin(), crossings.end());
  return *lo < point.y && point.y < *hi;
}

}  // namespace Guidance

GuidanceField& GuidanceField::Instance() {
  static GuidanceField field;
  return field;
}

void GuidanceField::SetAbLine(const Vector2& a, const Vector2& b, double widthValue, bool turns, double radius) {
  abPoints = {a, b};
  width = widthValue;
  turnsEnabled = turns;
  turningRadius = radius;
}

bool GuidanceField::PlanSwaths(Vector2 a, Vector2 b, double e, bool turns, double radius) {
  started = false;
  if (boundary.Edges().size() < 2) return false;
  // Coinciding points give the field frame no direction.
  if (!(traj::Distance(a, b) > traj::kGeometricZero)) return false;
  SetAbLine(a, b, e, turns, radius);
  const Vector2 u = (b - a) * (1.0 / traj::Distance(a, b));
  const Vector2 v = u.LeftPerpendicular();
  const double step = boundary.EdgeStep();

  std::vector<BoundaryEdge> edges = boundary.Edges();
  for (auto& edge : edges) {
    const Vector2 p0 = Vector2(edge.x0, edge.y0) - a;
    const Vector2 p1 = Vector2(edge.x1, edge.y1) - a;
    edge = BoundaryEdge{traj::Dot(p0, v), traj::Dot(p0, u), traj::Dot(p1, v), traj::Dot(p1, u), edge.flipped};
    // Turning into the field frame can swap an edge's ends and the order of the edges; both are
    // restored, since ScanLineCrossings relies on them.
    if (edge.x0 > edge.x1) edge.Flip();
  }
  std::sort(edges.begin(), edges.end(), [](const BoundaryEdge& l, const BoundaryEdge& r) {
    return l.x0 < r.x0 || (l.x0 == r.x0 && l.y0 < r.y0);
  });

  // For a positive width, edges from x = 0 to 20 with e = 4 and step 1 give f = 2 and g = 19,
  // hence rows at 2, 6, 10, 14 and 18 when A is outside. step is added because the edge with the
  // greatest x0 need not have the greatest x1.
  const double f = edges.front().x0 + e * 0.5;
  const double g = edges.back().x1 + step - e * 0.5;
  // A width near zero skips this test; generate then lays no rows and the plan succeeds with an
  // empty path.
  if (std::fabs(e) >= traj::kGeometricZero && !((g - f) / std::fabs(e) <= Guidance::kMaximumSwathRows)) return false;
  std::vector<SwathOffset> offsets;
  const auto generate = [&offsets](double start, double delta, auto keepGoing, bool flag) {
    // A zero width would never leave the loop.
    if (std::fabs(delta) < traj::kGeometricZero) return;
    for (double x = start; keepGoing(x); x += delta, flag = !flag) offsets.push_back({x, flag});
  };
  const double w = std::fabs(e);
  if (Guidance::IsInsideOnScanLine(edges, Vector2(0, 0), step)) {
    // With A inside, one row runs through A itself. The starting flags keep directions alternating
    // across it: for w = 4, rows -4 and 4 are flipped, 0 and 8 are not.
    generate(w, w, [g](double x) { return x < g; }, true);
    generate(0, -w, [f](double x) { return x >= f; }, false);
  } else if (e > 0) {
    generate(f, e, [g](double x) { return x <= g; }, false);
  } else {
    generate(g, e, [f](double x) { return x >= f; }, false);
  }
  if (e >= 0)
    std::stable_sort(offsets.begin(), offsets.end(), [](auto& l, auto& r) { return l.offset > r.offset; });
  else
    std::stable_sort(offsets.begin(), offsets.end(), [](auto& l, auto& r) { return l.offset < r.offset; });

  std::vector<PathEntry> entries;
  unsigned int n = 0;
  std::vector<double> crossings;
  for (const auto& row : offsets) {
    crossings.clear();
    Guidance::ScanLineCrossings(edges, step, row.offset, crossings);
    std::sort(crossings.begin(), crossings.end());
    // A dropped row uses no order number, so its neighbours stay 2 apart and can still be joined.
    if (crossings.size() < 2 || crossings.size() % 2 != 0) continue;
    std::vector<Vector2> points;
    for (double y : crossings) points.push_back(a + v * row.offset + u * y);
    if (row.flipped) std::reverse(points.begin(), points.end());
    // Inside stretches get even orders and the gaps between them odd ones: four crossings give 0,
    // 1 and 2, and the extra step after the loop starts the next row at 4, leaving 3 for a turn. A
    // stretch too short to store still uses its number, which keeps that parity.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      if (traj::Distance(points[i], points[i + 1]) >= traj::kGeometricZero) {
        PathEntry entry;
        entry.trajectory.Append(std::make_unique<traj::Segment>(points[i], points[i + 1]));
        entry.order = n;
        entries.push_back(std::move(entry));
      }
      ++n;
    }
    ++n;
  }
  if (turns) AddTurns(entries, e, radius);

  path.clear();
  path.reserve(entries.size());
  for (auto& entry : entries)
    if (turns || entry.order % 2 == 0) path.push_back(std::move(entry.trajectory));
  isRow.clear();
  for (std::size_t i = 0; i < path.size(); ++i) isRow.push_back(!turns || i % 2 == 0);
  return true;
}

bool GuidanceField::SampleSwath(std::size_t index, std::vector<Yt::YVector3f>& points, double step) const {
  if (index >= path.size()) return false;
  path[index].SampleToPoints3f(points, step);
  return true;
}

void GuidanceField::ResetTracking() {
  started = false;
  currentIndex = -1;
  reversed = false;
  progress = 0;
}

PathPosition GuidanceField::StartTracking(const traj::Pose& pose, traj::Deviation& dev) {
  started = false;
  const bool reversedAtEntry = reversed;
  if (path.empty()) return {-1, 0, reversed};
  currentIndex = 0;
  progress = 0;
  double best = 1e10;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const double p = path[i].initTracking(pose, dev);
    if (std::fabs(dev.offset) < best) {
      best = std::fabs(dev.offset);
      currentIndex = static_cast<int>(i);
      progress = p;
    }
  }
  // The step tracking refills dev for the chosen entry; its first match above left the chain's
  // current piece where the step starts from.
  progress = path[static_cast<std::size_t>(currentIndex)].Tracking(progress, pose, dev);
  // Chains and their order are both reversed, so the index is mirrored (entry 1 of 5 becomes 3)
  // and progress is found afresh, as it now counts from the other end.
  if (traj::Dot(pose.heading, dev.tangent) < 0) {
    for (auto& chain : path) chain.Reverse();
    std::reverse(path.begin(), path.end());
    currentIndex = static_cast<int>(path.size()) - currentIndex - 1;
    progress = path[static_cast<std::size_t>(currentIndex)].initTracking(pose, dev);
    reversed = !reversed;
  }
  started = true;
  return {currentIndex, static_cast<float>(progress), reversedAtEntry != reversed};
}

PathPosition GuidanceField::Track(const traj::Pose& pose, traj::Deviation& dev) {
  if (!started) return {-1, 0, reversed};
  auto& chain = path[static_cast<std::size_t>(currentIndex)];
  progress = chain.Tracking(progress, pose, dev);
  // At most one entry is passed per call, and the last one is never left. On the call that moves
  // on, dev still describes the entry just finished.
  if (progress >= chain.ParamEnd() && currentIndex < static_cast<int>(path.size()) - 1) {
    ++currentIndex;
    progress = 0;
  }
  return {currentIndex, static_cast<float>(progress), false};
}
