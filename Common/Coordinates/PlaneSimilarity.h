#pragma once
// A two-dimensional similarity between plane point lists in closed form, and the way back from a
// stereographic local plane to WGS 84 latitude and longitude. Stateless; any thread.

namespace PlaneSimilarity {

struct PlanePoint {
  double x;
  double y;
};

struct FitOptions {
  int shift;
  int scale;
  int rotation;
};

// target = scale * R(rotation) * source + shift, with x' = a x + b y + tx, y' = a y - b x + ty,
// scale = hypot(a, b), rotation = atan2(b, a).
struct FitResult {
  double shiftX;
  double shiftY;
  double scale;
  double rotation;
};

enum FitStatus { kFitOk = 0, kSinglePointWithoutShift = -1, kNothingToEstimate = -2 };

// The least-squares fit of the chosen parts; with one point only the shift. Scale is 1 and
// rotation 0 when not estimated; a geometry without spread (all points equal) is refused as
// kNothingToEstimate rather than answered with non-numbers.
int FitPlaneSimilarity(const PlanePoint* source, const PlanePoint* target, int count, const FitOptions& options,
                          FitResult& result);

// North and east of the stereographic plane around the origin (radians) back to latitude and
// longitude (radians) on WGS 84; the projection of ObliqueStereographic. Always 0.
int ConformalPlaneToGeodetic(double originLatitude, double originLongitude, double scale, double originNorth,
                             double originEast, double north, double east, double& latitude, double& longitude);

}  // namespace PlaneSimilarity
