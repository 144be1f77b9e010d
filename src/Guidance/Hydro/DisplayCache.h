#pragma once
// The vertex arrays the field view draws: strips for the task's curves, fans for points, the
// recorded path's ring strip, the guide lines and the measurement. Nothing is drawn here.

#include <vector>

#include "Guidance/Hydro/Geometry.h"
#include "Guidance/Hydro/RecordedPath.h"
#include "Guidance/Hydro/SettingsSnapshot.h"

namespace HydroGuidance {

class Task;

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

// The strips made from a task's lists and from the state's lines: they travel with the task.
struct DisplayStrips {
  std::vector<Strip> pipeStrips, trackStrips, borderStrips;
  std::vector<Fan> pointMarkers;
  std::vector<Strip> guideStrips;
  std::vector<std::vector<Strip>> snakeTrackStrips, snakeLinkStrips;
  Strip pathStrip;
  int pathHead = 0;
  int pathCount = 0;
  std::vector<Fan> measureMarkers;
  std::vector<Strip> measureLines;
  bool pathRebuild = false;
};

// The task's drawable part. The widths and the marker shape come from the settings of the state
// that holds the task: a task assigned to another takes over the other's strips and keeps its
// own settings and shapes, so a task loaded into a scratch copy and assigned back draws with the
// state's widths.
struct DisplayCache : DisplayStrips {
  // Over the built-in display defaults, until a state binds its own.
  DisplayCache();
  explicit DisplayCache(SettingsSnapshot& settings);
  DisplayCache(const DisplayCache&) = default;
  DisplayCache& operator=(const DisplayCache& other) {
    DisplayStrips::operator=(other);
    return *this;
  }
  // Takes the settings' display defaults on their first use and draws with these settings.
  void UseSettings(SettingsSnapshot& settings);

  std::vector<Vertex2> boatTriangle;
  Fan circleFan;

  void SetGuideStrip(int index, const Yt::YVector3f& a, const Yt::YVector3f& b, float width);
  void RebuildTaskStrips(const Task& task);
  void UpdatePathStrip(const RecordedPath& path);
  // count is the measure mode: 0, 1 or 2 markers.
  void RebuildMeasurement(const Yt::YVector3f& m1, const Yt::YVector3f& m2, int count);

 private:
  Fan MovedFan(const Yt::YVector3f& p) const;
  const SettingsSnapshot* settings_ = nullptr;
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
