#include "Screens/HydroGuidanceScreens/TaskEditing/StretchSelection.h"

#include <cmath>

namespace HydroTaskEditing {

namespace {

double PlaneDistance(const Yt::YVector3f& a, const Yt::YVector3f& b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

}  // namespace

PointList Densify(const PointList& vertices, float step) {
  PointList points;
  if (vertices.empty()) return points;
  points.push_back(vertices[0]);
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    const Yt::YVector3f& a = vertices[i - 1];
    const Yt::YVector3f& b = vertices[i];
    const double length = PlaneDistance(a, b);
    if (step > 0 && length > 1.5 * step) {
      const int count = static_cast<int>(std::floor(length / step)) - 1;
      for (int j = 1; j <= count; ++j) {
        const auto t = static_cast<float>(j * step / length);
        points.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
      }
    }
    points.push_back(b);
  }
  return points;
}

double LengthTo(const PointList& points, int index) {
  double length = 0;
  for (int i = 1; i <= index && static_cast<std::size_t>(i) < points.size(); ++i)
    length += PlaneDistance(points[static_cast<std::size_t>(i - 1)], points[static_cast<std::size_t>(i)]);
  return length;
}

int NearestPoint(const PointList& points, const Yt::YVector3f& p) {
  int nearest = -1;
  double best = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double d = PlaneDistance(points[i], p);
    if (nearest < 0 || d < best) nearest = static_cast<int>(i), best = d;
  }
  return nearest;
}

TrimStretch ChooseTrimStretch(const PointList& points, int fromStart, int fromEnd) {
  TrimStretch stretch;
  if (points.empty()) return stretch;
  stretch.last = static_cast<int>(points.size()) - 1;
  double d = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double g = PlaneDistance(points[i - 1], points[i]);
    if (d <= fromEnd && fromEnd < d + g) stretch.first = static_cast<int>(i) - 1;
    if (d < fromStart && fromStart <= d + g) stretch.last = static_cast<int>(i);
    d += g;
  }
  return stretch;
}

void TapTrimStretch(const PointList& points, TrimStretch& stretch, const Yt::YVector3f& tap) {
  const int c = NearestPoint(points, tap);
  if (c < 0 || c == stretch.first || c == stretch.last) return;
  const double toEnd = PlaneDistance(tap, points[static_cast<std::size_t>(stretch.first)]);
  const double toStart = PlaneDistance(tap, points[static_cast<std::size_t>(stretch.last)]);
  if (toEnd <= toStart)
    stretch.first = c;
  else
    stretch.last = c;
  if (stretch.first > stretch.last) std::swap(stretch.first, stretch.last);
}

PathPiece ChoosePathPiece(const PointList& newestFirst, int startBack, int endBack) {
  PathPiece piece;
  if (newestFirst.empty()) return piece;
  piece.older = static_cast<int>(newestFirst.size()) - 1;
  double d = 0;
  for (std::size_t i = 0; i < newestFirst.size(); ++i) {
    const double s = i == 0 ? 0 : PlaneDistance(newestFirst[i - 1], newestFirst[i]);
    if (d <= endBack && d + s > endBack && i > 0) piece.newer = static_cast<int>(i) - 1;
    if (d < startBack && d + s >= startBack) piece.older = static_cast<int>(i);
    d += s;
  }
  return piece;
}

void TapPathPiece(const PointList& newestFirst, PathPiece& piece, const Yt::YVector3f& tap) {
  const int c = NearestPoint(newestFirst, tap);
  if (c < 0 || c == piece.newer || c == piece.older) return;
  const double toEnd = PlaneDistance(tap, newestFirst[static_cast<std::size_t>(piece.newer)]);
  const double toStart = PlaneDistance(tap, newestFirst[static_cast<std::size_t>(piece.older)]);
  if (toEnd <= toStart) {
    if (c >= piece.older) {
      piece.newer = piece.older;
      piece.older = c;
    } else {
      piece.newer = c;
    }
  } else if (c > piece.newer) {
    piece.older = c;
  } else {
    piece.older = piece.newer;
    piece.newer = c;
  }
}

}  // namespace HydroTaskEditing
