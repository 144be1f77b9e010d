#pragma once
// The stretch of a polyline the trim screen keeps, and the piece of the recorded path the path
// screen makes a curve of: two indices into a list of points chosen by distances along it, put
// back as whole metres, and moved by a tap near a point.
#include <vector>

#include "Coordinates/YVector.h"

namespace HydroTaskEditing {

using PointList = std::vector<Yt::YVector3f>;

// The vertices with points every `step` metres added along each segment longer than 1.5 steps
// (j * step for j = 1 .. floor(l / step) - 1).
PointList Densify(const PointList& vertices, float step);

// The 2D length from point 0 to point `index`.
double LengthTo(const PointList& points, int index);
// The point nearest to p in the plane; the lower index on equal distance.
int NearestPoint(const PointList& points, const Yt::YVector3f& p);

// The trim stretch: from `first` to `last` (first <= last), chosen by the distances along the
// curve from its first point: `fromEnd` the smaller ("EndPoint"), `fromStart` the larger.
struct TrimStretch {
  int first = 0;  // the end index
  int last = 0;   // the start index
};
TrimStretch ChooseTrimStretch(const PointList& points, int fromStart, int fromEnd);
// A tap nearest to point c: the marker nearer to the tap (the end marker on equal distance) goes
// to c unless c is a marker already; the two are exchanged when they cross.
void TapTrimStretch(const PointList& points, TrimStretch& stretch, const Yt::YVector3f& tap);

// The path piece over points newest first: `newer` (smaller index) to `older`, chosen by the
// distances back from the newest point.
struct PathPiece {
  int newer = 0;  // the end index
  int older = 0;  // the start index
};
PathPiece ChoosePathPiece(const PointList& newestFirst, int startBack, int endBack);
void TapPathPiece(const PointList& newestFirst, PathPiece& piece, const Yt::YVector3f& tap);

}  // namespace HydroTaskEditing
