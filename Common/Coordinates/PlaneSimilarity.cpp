/*
 * Fits a shift, scale and rotation between two paired point lists by least squares, and turns
 * plane coordinates back into latitude and longitude through the stereographic inverse. The fit
 * first narrows the options to what the point count can carry, then gathers sums, and solves
 * either for the mean shift alone or for the pair a, b that holds scale and rotation together. No
 * state is kept between calls.
 */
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
  // Reset only after the option and count checks: a refusal above leaves the caller's result
  // untouched, while a refusal for lack of spread below leaves the identity.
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
    // About the centroids, the normal equations separate and nothing cancels: coordinates of
    // millions of metres keep their digits.
    const double pcx = spx / n, pcy = spy / n, qcx = (dx + spx) / n, qcy = (dy + spy) / n;
    double cpp = 0, cdot = 0, ccross = 0;
    for (int i = 0; i < count; ++i) {
      const double px = source[i].x - pcx, py = source[i].y - pcy;
      const double qx = target[i].x - qcx, qy = target[i].y - qcy;
      cpp += px * px + py * py;
      cdot += qx * px + qy * py;
      ccross += qx * py - qy * px;
    }
    // Written as a negation so that a NaN sum is refused along with zero spread, before the
    // divisions.
    if (!(cpp > 0)) return kNothingToEstimate;
    // Source (0,0), (1,0) and target (0,0), (0,-2) give cpp 0.5, cdot 0 and ccross 1, so a = 0 and
    // b = 2: scale 2, rotation pi/2, shift 0.
    a = cdot / cpp;
    b = ccross / cpp;
    result.shiftX = qcx - (a * pcx + b * pcy);
    result.shiftY = qcy - (a * pcy - b * pcx);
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
