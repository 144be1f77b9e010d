/*
 * Measures from a cursor position to one object and formats the volumes of selected objects.
 * SetMeasurementMode chooses the object and takes the first measurement; UpdateMeasurement repeats
 * it for a new position, checking its preconditions before it picks a method by mode and object
 * type. The offset and distance methods first set a failure status, which SetResult turns to Valid
 * when a result is found. Groups and polylines are skipped by their stored bounds, so these must
 * be current before measuring.
 */
#include "Surface/SurfaceMeasurement.h"

#include <cmath>
#include <cstdio>

namespace {
SurfaceVec3 At(const std::vector<float>& v, size_t i) { return {v[3 * i], v[3 * i + 1], v[3 * i + 2]}; }
double Dist(const SurfaceVec3& a, const SurfaceVec3& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
double BoxDistance(const SurfaceBounds& b, const SurfaceVec3& p) {
  double s = 0;
  for (size_t a = 0; a < 3; ++a) {
    // An axis adds nothing while p lies between the box's limits. For a box from 0 to 2 on each
    // axis, p = (5,6,1) gives 3, 4 and 0, so the distance is 5; inside the box it is 0.
    const double d = p[a] < b.minimum[a] ? b.minimum[a] - p[a] : p[a] > b.maximum[a] ? p[a] - b.maximum[a] : 0.0;
    s += d * d;
  }
  return std::sqrt(s);
}
double CentroidDistance(const SurfaceBounds& b, const SurfaceVec3& p) { return Dist(b.centroid, p); }
bool IsMesh(const SurfaceObject& o) {
  return o.type == SurfaceObjectType::Surface || o.type == SurfaceObjectType::Solid;
}

// Starts with the item whose box centroid is nearest to p, then searches only the items whose
// box is closer than the best distance so far. Items are groups or polylines (each with bounds
// and a visited flag); report is called with every strictly better result.
template <typename Item, typename Nearest, typename Report>
void PrunedSearch(std::vector<Item>& items, const SurfaceVec3& p, Nearest nearestIn, Report report) {
  size_t start = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    items[k].visited = false;
    if (CentroidDistance(items[k].bounds, p) < CentroidDistance(items[start].bounds, p)) start = k;
  }
  SurfaceVec3 point{};
  // This reads an item before any loop check, so items must not be empty; the callers return early
  // in that case. A good first result lets the loop below skip more boxes.
  double best = nearestIn(items[start], point);
  report(point, best);
  items[start].visited = true;
  for (auto& item : items) {
    if (item.visited) continue;
    // Nothing in a box can be nearer than the box itself, so an item whose box is no closer than
    // the best result cannot improve on it.
    if (BoxDistance(item.bounds, p) < best) {
      const double d = nearestIn(item, point);
      if (d < best) {
        best = d;
        report(point, d);
      }
    }
    item.visited = true;
  }
}
}  // namespace

void SurfaceMeasurement::SetMeasurementMode(int m, SurfaceModel& model, const std::vector<int>& selection,
                                            const std::optional<SurfaceVec3>& position) {
  mode = m;
  // Switching off returns here, so object and status keep their values until the next call that
  // sets them.
  if (m == 0) return;
  object = selection.size() == 1 ? selection[0] : model.defaultObject;
  if (object == -1) {
    mode = 0;
    return;
  }
  UpdateMeasurement(model, position);
}

void SurfaceMeasurement::UpdateMeasurement(SurfaceModel& model, const std::optional<SurfaceVec3>& position) {
  if (mode == 0) { status = NoMeasurement; return; }
  if (!position) { status = NoPosition; return; }
  // The index is kept between calls while the model may lose objects, so its range is checked each
  // time.
  if (object < 0 || object >= model.Count()) { status = NoObject; return; }
  nearest = {0, 0, 0};
  cursor = *position;
  SurfaceObject& o = model.objects[static_cast<size_t>(object)];
  if (mode == 1)
    MeasureVerticalOffset(o);
  else if (mode == 2)
    MeasureDistance(o);
  else
    mode = 0;
}

void SurfaceMeasurement::MeasureVerticalOffset(const SurfaceObject& o) {
  status = NoTriangle;
  if (!IsMesh(o)) { MeasureAlongLine(o); return; }
  double best = 1e15;
  for (const auto& g : o.groups) {
    // The offset is vertical, so only x and y can rule a group out; its height says nothing about
    // whether a triangle lies above or below the cursor.
    if (cursor[0] < g.bounds.minimum[0] || cursor[0] > g.bounds.maximum[0] || cursor[1] < g.bounds.minimum[1] ||
        cursor[1] > g.bounds.maximum[1])
      continue;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
      const auto r = TriangleOffset(At(g.vertices, g.indices[t]), At(g.vertices, g.indices[t + 1]),
                                    At(g.vertices, g.indices[t + 2]), cursor);
      // The choice goes by size but the sign is kept: of offsets 3 and -2, the result is -2.
      if (r && std::fabs(r->offset) < best) {
        best = std::fabs(r->offset);
        SetResult(r->point, r->offset);
      }
    }
  }
}

void SurfaceMeasurement::MeasureAlongLine(const SurfaceObject& o) {
  // Written as a negation so that a length that is not a number is refused too.
  if (!(o.length > 0) || o.polylines.empty() || o.polylines[0].coords.empty()) { status = CannotMeasure; return; }
  SurfaceVec3 prev = At(o.polylines[0].coords, 0), best_point = prev;
  double best = 1e16, chainage = 0;
  float travelled = 0.0f;
  for (const auto& pl : o.polylines) {
    if (pl.coords.empty()) continue;
    const SurfaceVec3 first = At(pl.coords, 0);
    // Non-empty polylines must join end to end, within 0.001 on each axis, for a position along
    // the whole line to have a meaning. The first one passes because prev starts at its first
    // point.
    for (size_t a = 0; a < 3; ++a)
      if (std::fabs(first[a] - prev[a]) > 0.001) { status = CannotMeasure; return; }
    for (size_t i = 1; i < static_cast<size_t>(pl.PointCount()); ++i) {
      const SurfaceVec3 next = At(pl.coords, i);
      const SurfaceVec3 q = ClosestPointOnSegment(prev, next, cursor);
      // On a tie the earlier place along the line is kept, as where a line crosses itself.
      if (Dist(q, cursor) < best) {
        best = Dist(q, cursor);
        best_point = q;
        // Length up to the segment's start plus the part within it: 10 travelled and a hit 3
        // further on give 13.
        chainage = travelled + Dist(q, prev);
      }
      travelled += static_cast<float>(Dist(next, prev));  // summed in single precision
      prev = next;
    }
  }
  SetResult(best_point, chainage);
  // This must follow SetResult, which puts remaining back to -1. With a length of 20 and a
  // position of 13, 7 remains.
  remaining = o.length - chainage;
}

// The object is not const because the search writes the visited flags of its groups or polylines.
void SurfaceMeasurement::MeasureDistance(SurfaceObject& o) {
  status = CannotMeasure;
  if (!IsMesh(o)) { MeasureDistanceToLines(o); return; }
  if (o.groups.empty()) return;
  auto nearestIn = [&](const SurfaceMeshGroup& g, SurfaceVec3& point) {
    double best = 1e15;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
      const SurfaceVec3 q = ClosestPointOnTriangle(At(g.vertices, g.indices[t]), At(g.vertices, g.indices[t + 1]),
                                                   At(g.vertices, g.indices[t + 2]), cursor);
      if (Dist(q, cursor) < best) { best = Dist(q, cursor); point = q; }
    }
    return best;
  };
  PrunedSearch(o.groups, cursor, nearestIn, [this](const SurfaceVec3& q, double d) { SetResult(q, d); });
}

void SurfaceMeasurement::MeasureDistanceToLines(SurfaceObject& o) {
  if (o.polylines.empty() || o.polylines[0].coords.empty()) return;
  // An object of this type is measured to the first point of its first polyline.
  if (o.type == SurfaceObjectType::Points) {
    const SurfaceVec3 p = At(o.polylines[0].coords, 0);
    SetResult(p, Dist(p, cursor));
    return;
  }
  const bool wire = o.type == SurfaceObjectType::Wire;
  auto nearestIn = [&](const SurfacePolyline& pl, SurfaceVec3& point) {
    double best = 1e15;
    const size_t n = static_cast<size_t>(pl.PointCount());
    for (size_t i = 0; i < n; ++i) {
      // A Wire is measured to the segments between its points, so n points give n - 1 segments.
      // Other types reaching this loop are measured to the points themselves, not to the lines
      // between them.
      if (wire && i + 1 >= n) break;
      const SurfaceVec3 q = wire ? ClosestPointOnSegment(At(pl.coords, i), At(pl.coords, i + 1), cursor) : At(pl.coords, i);
      if (Dist(q, cursor) < best) { best = Dist(q, cursor); point = q; }
    }
    return best;
  };
  PrunedSearch(o.polylines, cursor, nearestIn, [this](const SurfaceVec3& q, double d) { SetResult(q, d); });
}

bool GetVolumeText(const SurfaceModel& model, const std::vector<int>& selection, int kind, std::string& caption,
                   std::string& value) {
  std::vector<double> volumes;
  // Indices out of range and objects without a positive volume drop out before counting, so two
  // solids selected with a plain line still give a difference. An index listed twice counts twice.
  for (int i : selection)
    if (i >= 0 && i < model.Count() && model.objects[static_cast<size_t>(i)].volume > 0)
      volumes.push_back(model.objects[static_cast<size_t>(i)].volume);
  char buf[64];
  if (kind == 1) {
    if (volumes.size() != 2) return false;
    caption = "Volume difference:";
    // The absolute value makes the order of selection irrelevant.
    std::snprintf(buf, sizeof buf, "%.3f", std::fabs(volumes[0] - volumes[1]));
  } else {
    if (volumes.empty()) return false;
    double sum = 0;
    for (double v : volumes) sum += v;
    if (volumes.size() == 1) {
      caption = "Volume:";
    } else {
      std::snprintf(buf, sizeof buf, "Sum of %d volumes:", static_cast<int>(volumes.size()));
      // The caption is copied out before buf is reused for the value. When the function returns
      // false, caption and value are left untouched.
      caption = buf;
    }
    std::snprintf(buf, sizeof buf, "%.3f", sum);
  }
  value = buf;
  return true;
}
