/*
 * Turns the task's curves, points, recorded path and measurement into vertex arrays. BuildStrip is
 * the common step: it widens a point list into pairs of vertices. UseSettings, run by the
 * constructors, prepares the marker fan and stores the settings whose widths the rebuild methods
 * read. The recorded path is built whole once and then extended pair by pair as a ring.
 */
#include "Guidance/Hydro/DisplayCache.h"

#include <algorithm>
#include <cmath>

#include "Guidance/Hydro/Task.h"

namespace HydroGuidance {

namespace {

// The unit left normal of a -> b; zero for equal points.
Vertex2 LeftNormal(const Yt::YVector3f& a, const Yt::YVector3f& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Written as a negation so that a NaN length also gives the zero normal.
  if (!(length > 0)) return {};
  return {-dy / length, dx / length};
}

}  // namespace

void BuildStrip(const Points& points, float width, Strip& strip) {
  // One pass without temporaries: the strips of a large task are rebuilt after every edit.
  strip.clear();
  const std::size_t count = points.size();
  if (count < 2) return;
  strip.resize(2 * count);
  std::size_t written = 0;
  const float h = width * 0.5f;
  // Steps over a run of equal x/y and returns count when no different point follows.
  auto nextDistinct = [&](std::size_t from) {
    std::size_t k = from + 1;
    while (k < count && points[k].x == points[from].x && points[k].y == points[from].y) ++k;
    return k;
  };
  std::size_t current = 0;
  bool hasPrevious = false;
  Vertex2 previous;
  for (;;) {
    const std::size_t next = nextDistinct(current);
    Vertex2 offset;
    Vertex2 normal;
    if (next >= count) {
      if (!hasPrevious) break;  // fewer than two distinct points
      offset = previous;
    } else {
      normal = LeftNormal(points[current], points[next]);
      // At a right-angle bend the normals (0, 1) and (-1, 0) give (-0.5, 0.5), about 0.71 long, so
      // a strip 2 wide measures about 1.41 there. The first point has one normal, and the last
      // reuses the one before it.
      offset = hasPrevious ? Vertex2{(previous.x + normal.x) * 0.5f, (previous.y + normal.y) * 0.5f} : normal;
    }
    const Yt::YVector3f& p = points[current];
    strip[written++] = {p.x + h * offset.x, p.y + h * offset.y};
    strip[written++] = {p.x - h * offset.x, p.y - h * offset.y};
    if (next >= count) break;
    previous = normal;
    hasPrevious = true;
    current = next;
  }
  strip.resize(hasPrevious ? written : 0);
}

namespace {

SettingsSnapshot& BuiltInDisplaySettings() {
  static SettingsSnapshot settings;
  return settings;
}

}  // namespace

DisplayCache::DisplayCache() : DisplayCache(BuiltInDisplaySettings()) {}

DisplayCache::DisplayCache(SettingsSnapshot& settings) { UseSettings(settings); }

void DisplayCache::UseSettings(SettingsSnapshot& settings) {
  // Only the pointer is kept, so the settings must outlive this cache or be replaced by another
  // call.
  settings_ = &settings;
  InitDisplayDefaults(settings);
  // Keeps the division below away from zero and the fan at least a triangle; the caller's settings
  // are changed too.
  if (settings.circleSegments < 3) settings.circleSegments = 3;
  const float r = settings.markerDiameter * 0.5f;
  const float a = -6.2831855f / static_cast<float>(settings.circleSegments);
  const float c = std::cos(a), s = std::sin(a);
  circleFan.clear();
  circleFan.push_back({0, 0});
  Vertex2 p{r, 0};
  for (int i = 0; i < settings.circleSegments; ++i) {
    circleFan.push_back(p);
    p = {p.x * c - p.y * s, p.x * s + p.y * c};
  }
  // Repeats the first rim point exactly, without the rounding gathered by the rotations, so the
  // fan closes. With n segments it holds n + 2 vertices.
  circleFan.push_back({r, 0});
  boatTriangle = {{-3, -1}, {0, 0}, {-3, 1}};
}

Fan DisplayCache::MovedFan(const Yt::YVector3f& p) const {
  Fan fan = circleFan;
  for (auto& v : fan) {
    v.x += p.x;
    v.y += p.y;
  }
  return fan;
}

void DisplayCache::SetGuideStrip(int index, const Yt::YVector3f& a, const Yt::YVector3f& b, float width) {
  if (index < 0) return;
  const auto slot = static_cast<std::size_t>(index);
  if (guideStrips.size() <= slot) guideStrips.resize(slot + 1);
  BuildStrip({a, b}, width, guideStrips[slot]);
}

void DisplayCache::RebuildTaskStrips(const Task& task) {
  const std::pair<const std::vector<Curve>*, std::vector<Strip>*> lists[] = {
      {&task.pipes, &pipeStrips}, {&task.tracks, &trackStrips}, {&task.borders, &borderStrips}};
  const float widths[] = {settings_->pipeWidth, settings_->trackWidth, settings_->borderWidth};
  for (std::size_t l = 0; l < 3; ++l) {
    lists[l].second->resize(lists[l].first->size());
    for (std::size_t i = 0; i < lists[l].first->size(); ++i)
      BuildStrip((*lists[l].first)[i].points, widths[l], (*lists[l].second)[i]);
  }
  snakeTrackStrips.resize(task.snakes.size());
  snakeLinkStrips.resize(task.snakes.size());
  const float link = settings_->snakeLinkWidth;
  for (std::size_t s = 0; s < task.snakes.size(); ++s) {
    const Snake& snake = task.snakes[s];
    const std::size_t m = snake.tracks.size();
    snakeTrackStrips[s].resize(m);
    for (std::size_t i = 0; i < m; ++i) BuildStrip(snake.tracks[i].points, settings_->trackWidth, snakeTrackStrips[s][i]);
    snakeLinkStrips[s].assign(m < 2 ? 0 : m - 1, Strip{});
    for (std::size_t i = 0; i + 1 < m; ++i) {
      const Points& t0 = snake.tracks[i].points;
      const Points& t1 = snake.tracks[i + 1].points;
      if (t0.empty() || t1.empty()) continue;
      // A reversed snake is driven from its last track to its first, so the back of t1 joins the
      // front of t0.
      const Yt::YVector3f e = snake.reversed ? t0.front() : t0.back();
      const Yt::YVector3f start = snake.reversed ? t1.back() : t1.front();
      const Yt::YVector3f towards = snake.reversed ? t0.back() : t0.front();
      const Yt::YVector3f d(towards.x - e.x, towards.y - e.y, 0);
      const float length = d.Length2();
      // Half a link width back into track i, so the link covers the track's end: a link width of
      // 0.4 shifts both ends by 0.2. A track whose ends coincide gives no shift.
      const Yt::YVector3f u = length > 0 ? d * (link * 0.5f / length) : Yt::YVector3f();
      BuildStrip({e + u, start + u}, link, snakeLinkStrips[s][i]);
    }
  }
  pointMarkers.resize(task.specialPoints.size());
  for (std::size_t i = 0; i < task.specialPoints.size(); ++i) pointMarkers[i] = MovedFan(task.specialPoints[i].position);
}

void DisplayCache::UpdatePathStrip(const RecordedPath& path) {
  const float h = settings_->pathWidth * 0.5f;
  // Once the ring is built, each call with three or more points adds a pair, so call it once per
  // recorded point.
  if (pathCount == 0 || pathRebuild) {
    pathRebuild = false;
    const int n = path.Count();
    if (n < 2) return;
    pathHead = 0;
    Points points;
    for (int k = -(n - 1); k <= 0; ++k) points.push_back(path.At(k).position);
    BuildStrip(points, settings_->pathWidth, pathStrip);
    const int built = static_cast<int>(pathStrip.size());
    // From here the strip is a ring of two vertices per path slot. Ten distinct points in a path
    // of capacity 100 fill 20 of 200 vertices, and the next pair goes to index 20; a full ring
    // starts again at 0.
    pathStrip.resize(static_cast<std::size_t>(2 * path.Capacity()));
    pathCount = built;
    pathHead = built % static_cast<int>(pathStrip.size());
    return;
  }
  if (path.Count() < 3 || pathStrip.empty()) return;
  const Yt::YVector3f p0 = path.At(0).position, p1 = path.At(-1).position, p2 = path.At(-2).position;
  const int size = static_cast<int>(pathStrip.size());
  const Vertex2 n1 = LeftNormal(p1, p0), n2 = LeftNormal(p2, p1);
  auto put = [&](int at, const Yt::YVector3f& p, const Vertex2& n) {
    pathStrip[static_cast<std::size_t>(at)] = {p.x + h * n.x, p.y + h * n.y};
    pathStrip[static_cast<std::size_t>(at + 1)] = {p.x - h * n.x, p.y - h * n.y};
  };
  put(pathHead, p0, n1);
  // The point before the newest is written again with the normal of the segment that ends in it;
  // with pathHead at 0 its pair is the last in the ring.
  int j = pathHead - 2;
  if (j < 0) j += size;
  put(j, p1, n2);
  pathHead = (pathHead + 2) % size;
  pathCount = std::min(pathCount + 2, size);
}

void DisplayCache::RebuildMeasurement(const Yt::YVector3f& m1, const Yt::YVector3f& m2, int count) {
  // count must not be negative: the cast would ask for a huge size.
  measureMarkers.resize(static_cast<std::size_t>(count));
  measureLines.clear();
  if (count == 0) return;
  measureMarkers[0] = MovedFan(m1);
  if (count < 2) return;
  measureMarkers[1] = MovedFan(m2);
  measureLines.emplace_back();
  BuildStrip({m1, m2}, settings_->measureWidth, measureLines.back());
}

}  // namespace HydroGuidance
