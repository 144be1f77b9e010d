#pragma once
// The vertex arrays the field view draws: strips for the task's curves, fans for points, the
// recorded path's ring strip, the guide lines and the measurement. Nothing is drawn here.

#include <vector>

#include "Guidance/Hydro/RecordedPath.h"
#include "Guidance/Hydro/SettingsSnapshot.h"
#include "Guidance/Hydro/Task.h"

namespace HydroGuidance {

struct Vertex2 {
  float x = 0, y = 0;
  bool operator==(const Vertex2& o) const { return x == o.x && y == o.y; }
};
using Strip = std::vector<Vertex2>;
using Fan = std::vector<Vertex2>;

// Two vertices per point, half the width to each side along the mean of the neighbouring
// segments' left normals (not renormalised: the strip narrows at bends). Repeated points are
// skipped, so a zero-length segment never yields a NaN normal; fewer than two distinct points give
// an empty strip.
void BuildStrip(const Points& points, float width, Strip& strip);

struct DisplayCache {
  explicit DisplayCache(SettingsSnapshot& settings);

  std::vector<Strip> pipeStrips, trackStrips, borderStrips;
  std::vector<Fan> pointMarkers;
  std::vector<Vertex2> boatTriangle;
  std::vector<Strip> guideStrips;
  std::vector<std::vector<Strip>> snakeTrackStrips, snakeLinkStrips;
  Strip pathStrip;
  int pathHead = 0;
  int pathCount = 0;
  std::vector<Fan> measureMarkers;
  std::vector<Strip> measureLines;
  bool pathRebuild = false;
  Fan circleFan;

  void SetGuideStrip(int index, const Yt::YVector3f& a, const Yt::YVector3f& b, float width);
  void RebuildTaskStrips(const Task& task);
  void UpdatePathStrip(const RecordedPath& path);
  // count is the measure mode: 0, 1 or 2 markers.
  void RebuildMeasurement(const Yt::YVector3f& m1, const Yt::YVector3f& m2, int count);

 private:
  Fan MovedFan(const Yt::YVector3f& p) const;
  const SettingsSnapshot& settings_;
};

// The display operations as the guidance step, the commands and the recalculation call them.
inline void SetGuideStrip(DisplayCache& cache, const Yt::YVector3f& a, const Yt::YVector3f& b, int index,
                          float width) {
  cache.SetGuideStrip(index, a, b, width);
}
inline void RebuildTaskStrips(DisplayCache& cache, const Task& task) { cache.RebuildTaskStrips(task); }
inline void UpdatePathStrip(DisplayCache& cache, const RecordedPath& path) { cache.UpdatePathStrip(path); }
inline void RebuildMeasurement(DisplayCache& cache, const Yt::YVector3f& m1, const Yt::YVector3f& m2, int count) {
  cache.RebuildMeasurement(m1, m2, count);
}

}  // namespace HydroGuidance
