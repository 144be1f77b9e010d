#include "Coordinates/PlaneSimilarity.h"

#include <cmath>

#include "Coordinates/ObliqueStereographic.h"

namespace PlaneSimilarity {

int FitPlaneSimilarity(const PlanePoint* source, const PlanePoint* target, int count, const FitOptions& options,
                       FitResult& result) {
  bool shift = options.shift != 0;
  bool scale = options.scale != 0;
  bool rotation = options.rotation != 0;
  if (!shift && !scale && !rotation) return kNothingToEstimate;
  if (count < 1) return kNothingToEstimate;
  if (count == 1) {
    if (!shift) return kSinglePointWithoutShift;
    scale = rotation = false;
  }
  result = {0.0, 0.0, 1.0, 0.0};
  const double n = count;
  double spp = 0, sdot = 0, scross = 0, spx = 0, spy = 0, dx = 0, dy = 0;
  for (int i = 0; i < count; ++i) {
    const PlanePoint& p = source[i];
    const PlanePoint& q = target[i];
    spp += p.x * p.x + p.y * p.y;
    sdot += q.x * p.x + q.y * p.y;
    scross += q.x * p.y - q.y * p.x;
    spx += p.x;
    spy += p.y;
    dx += q.x - p.x;
    dy += q.y - p.y;
  }
  if (!scale && !rotation) {
    result.shiftX = dx / n;
    result.shiftY = dy / n;
    return kFitOk;
  }
  double a = 0, b = 0;
  if (shift) {
    const double denominator = n * spp - spx * spx - spy * spy;
    if (!(std::fabs(denominator) > 0)) return kNothingToEstimate;
    // The normal equations in the sums of the target itself: written with the differences
    // Q - P, a and the shift would be off by the source's spread unless its centroid is 0.
    const double g = 1.0 / denominator;
    const double sqx = dx + spx;
    const double sqy = dy + spy;
    a = (n * sdot - (sqx * spx + sqy * spy)) * g;
    b = (n * scross - sqx * spy + sqy * spx) * g;
    result.shiftX = (sqx - a * spx - b * spy) / n;
    result.shiftY = (sqy - a * spy + b * spx) / n;
  } else {
    if (!(spp > 0)) return kNothingToEstimate;
    a = sdot / spp;
    b = scross / spp;
  }
  result.scale = scale ? std::hypot(a, b) : 1.0;
  result.rotation = rotation ? std::atan2(b, a) : 0.0;
  return kFitOk;
}

int ConformalPlaneToGeodetic(double originLatitude, double originLongitude, double scale, double originNorth,
                             double originEast, double north, double east, double& latitude, double& longitude) {
  ObliqueStereographicInverse(originLatitude, originLongitude, scale, originNorth, originEast, north, east, latitude,
                              longitude);
  return 0;
}

}  // namespace PlaneSimilarity
