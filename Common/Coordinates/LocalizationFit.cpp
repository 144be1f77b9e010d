/*
 * Fits the similarity and the height correction that carry source points onto target points.
 * ComputeParameters checks both lists, brings geographic sides into a plane and hands them to
 * FitModel. That solves the horizontal part first, because a vertical position known on the target
 * side only is carried back through the solved similarity. One Switches value travels by reference
 * down the vertical chain and is narrowed where the points cannot support an unknown, so the
 * residuals read it after the fit. Parameters is filled step by step, and an error code can leave
 * it partly written.
 */
#include "Coordinates/LocalizationFit.h"

#include "Coordinates/LeastSquaresSvd.h"

#include <newmat/newmat.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace LocalizationFit {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinimumSeparation = 1.0;
constexpr double kValidationRadius = 6371000.0;
constexpr double kAspectTolerance = 1e-12;
// An absolute limit on the determinant of the normal equations, not a relative one: two values 0
// and 1 give 2 * 1 - 1 * 1 = 1, two equal values give 0.
constexpr double kRegressionTolerance = 1e-14;

// Latitude on the conformal sphere. With e = 0 the power term is 1 and the result is phi itself.
// At phi = pi/2 the quotient divides by 0 and becomes infinite, and the arctangent brings it back
// to pi/2.
double ConformalLatitude(double phi, double e) {
  const double s = std::sin(phi);
  return 2 * std::atan(std::sqrt((1 + s) / (1 - s) * std::pow((1 - e * s) / (1 + e * s), e))) - kPi / 2;
}

// f = 0 describes a sphere: E2 and E are 0. For f = 0.1, E2 is 0.1 * 1.9 = 0.19. f must lie in
// 0..2, or the square root of E2 is NaN.
ProjectionConstants PrepareProjection(double f, double phi0) {
  ProjectionConstants c{};
  c.E2 = f * (2 - f);
  c.E = std::sqrt(c.E2);
  c.CosPhi0 = std::cos(phi0);
  c.SinPhi0 = std::sin(phi0);
  c.M0 = c.CosPhi0 / std::sqrt(1 - c.E2 * c.SinPhi0 * c.SinPhi0);
  c.CosChi0 = 1;
  c.SinChi0 = 0;
  if (std::fabs(c.CosPhi0) > kAspectTolerance) {
    const double chi0 = ConformalLatitude(phi0, c.E);
    c.CosChi0 = std::cos(chi0);
    c.SinChi0 = std::sin(chi0);
  }
  return c;
}

// Only the horizontal flag counts, so a point with just a height is neither checked by
// ValidatePoints nor included in the projection centre.
bool InUse(const IdenticalPoint& p) { return p.Horizontal > 0; }

bool IsHorizontalPair(const IdenticalPoint& s, const IdenticalPoint& t) {
  return s.Horizontal > 0 && t.Horizontal > 0;
}

// A height pair also needs a plane position, and one side is enough: FitModel takes the source
// position or derives it from the target's.
bool IsVerticalPair(const IdenticalPoint& s, const IdenticalPoint& t) {
  return s.Vertical > 0 && t.Vertical > 0 && (s.Horizontal > 0 || t.Horizontal > 0);
}

// Works on a copy, so the caller's points keep their latitudes and longitudes. A negative count
// gives an empty list.
std::vector<IdenticalPoint> Projected(const IdenticalPoint* points, int count, bool geographic, double a,
                                      const ProjectionConstants& c, double lambda0) {
  std::vector<IdenticalPoint> out(points, points + std::max(count, 0));
  if (!geographic) return out;
  // The latitude and longitude go in by value, so the results may overwrite the same two fields.
  for (auto& p : out) ProjectStereographic(p.First, p.Second, a, c, lambda0, p.First, p.Second);
  return out;
}

}  // namespace

// Compares each pair of points in use once, so the cost grows with the square of count. Two
// coinciding points would add no information to the rotation and scale.
bool ValidatePoints(const IdenticalPoint* points, int count, bool geographic) {
  for (int i = 0; i < count; ++i) {
    const IdenticalPoint& p = points[i];
    if (!InUse(p)) continue;
    if (geographic && (std::fabs(p.First) > kPi / 2 || std::fabs(p.Second) > 2 * kPi)) return false;
    for (int j = i + 1; j < count; ++j) {
      const IdenticalPoint& q = points[j];
      if (!InUse(q)) continue;
      double separation = 0;
      if (geographic) {
        const double cosine = std::sin(p.First) * std::sin(q.First) +
                              std::cos(p.First) * std::cos(q.First) * std::cos(p.Second - q.Second);
        // Rounding can push the cosine of nearly coinciding points just above 1, where acos would
        // give NaN; the clamp turns that into distance 0.
        separation = kValidationRadius * std::acos(std::clamp(cosine, -1.0, 1.0));
      } else {
        separation = std::hypot(p.First - q.First, p.Second - q.Second);
      }
      // Negated so that a NaN distance is rejected as well.
      if (!(separation >= kMinimumSeparation)) return false;
    }
  }
  return true;
}

// Takes phi and lambda in radians and gives north and east in the unit of a. The constants must
// come from PrepareProjection for the same origin latitude that pairs with lambda0. The two
// special aspects are tested first because the oblique formula divides by CosChi0, which holds no
// real value at a pole.
void ProjectStereographic(double phi, double lambda, double a, const ProjectionConstants& c, double lambda0,
                          double& north, double& east) {
  double dl = lambda - lambda0;
  if (std::fabs(c.SinPhi0) <= kAspectTolerance) {
    const double chi = ConformalLatitude(phi, c.E);
    // At the origin chi and dl are 0, so k = 2a / 2 = a, which is scale 1.
    const double k = 2 * a / (1 + std::cos(chi) * std::cos(dl));
    north = k * std::sin(chi);
    east = k * std::cos(chi) * std::sin(dl);
    return;
  }
  if (std::fabs(c.CosPhi0) <= kAspectTolerance) {
    double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const bool south = c.SinPhi0 < 0;
    if (south) {
      sinPhi = -sinPhi;
      dl = -dl;
    }
    const double t = std::pow((1 - c.E * sinPhi) / (1 + c.E * sinPhi), c.E / 2);
    const double cc = std::sqrt(std::pow(1 + c.E, 1 + c.E) * std::pow(1 - c.E, 1 - c.E));
    const double rho = 2 * a * ((sinPhi + cosPhi - 1) / (sinPhi + 1 - cosPhi)) / t / cc;
    north = -rho * std::cos(dl);
    east = rho * std::sin(dl);
    return;
  }
  const double chi = ConformalLatitude(phi, c.E);
  // The denominator reaches 0 at the point opposite the origin, which has no image in this
  // projection.
  const double k =
      2 * a * c.M0 / (c.CosChi0 * (1 + c.SinChi0 * std::sin(chi) + c.CosChi0 * std::cos(chi) * std::cos(dl)));
  north = k * (c.CosChi0 * std::sin(chi) - c.SinChi0 * std::cos(chi) * std::cos(dl));
  east = k * std::cos(chi) * std::sin(dl);
}

// Each pair gives two equations. Rotation and scale are solved together as u = (1 + s) cos theta
// and v = (1 + s) sin theta, which makes the model linear; the angle and the scale are taken out
// of u and v afterwards.
int FitHorizontalSimilarity(const HorizontalPair* pairs, int count, const Switches& sw, Parameters& p) {
  // A rotation needs the scale's column beside it: alone it is not a linear unknown.
  if (sw.Rotation && !sw.Scale) return kNoHorizontalSolution;
  const int unknowns = (sw.Shift ? 2 : 0) + (sw.Rotation ? 1 : 0) + (sw.Scale ? 1 : 0);
  if (unknowns <= 0) return kNoHorizontalSolution;
  const int rows = 2 * count;
  NEWMAT::Matrix a(rows, unknowns);
  a = 0.0;
  NEWMAT::ColumnVector b(rows);
  b = 0.0;
  for (int k = 0; k < count; ++k) {
    // newmat counts rows and columns from 1: pair 0 fills rows 1 and 2, pair 2 rows 5 and 6.
    const int north = 2 * k + 1;
    const int east = north + 1;
    const HorizontalPair& pr = pairs[k];
    b(north) = pr.N;
    b(east) = pr.E;
    // The first column after the shifts: 3 with them, 1 without. The reading of x below must
    // follow the same layout.
    int column = 1;
    if (sw.Shift) {
      a(north, 1) = 1;
      a(east, 2) = 1;
      column = 3;
    }
    if (sw.Rotation) {
      a(north, column) = pr.n;
      a(north, column + 1) = pr.e;
      a(east, column) = pr.e;
      a(east, column + 1) = -pr.n;
    } else if (sw.Scale) {
      // Scale alone: the single unknown is 1 + s, and the rotation is taken as 0.
      a(north, column) = pr.n;
      a(east, column) = pr.e;
    }
  }
  NEWMAT::ColumnVector x;
  const int rank = SolveLeastSquaresSvd(a, b, x);
  // A negligible third singular value gives -7. The offset of 4 keeps these codes apart from the
  // fixed ones, -1 to -4.
  if (rank > 0) return -(rank + 4);
  if (rank < 0) return kNoHorizontalSolution;
  int next = 1;
  if (sw.Shift) {
    p.ShiftNorth = x(1);
    p.ShiftEast = x(2);
    next = 3;
  } else {
    p.ShiftNorth = p.ShiftEast = 0;
  }
  // With u = 0.6 and v = 0.8 the angle is atan2(0.8, 0.6) = 0.927 and the scale hypot(0.6, 0.8) =
  // 1, so ScaleMinusOne is 0.
  p.Rotation = sw.Rotation ? std::atan2(x(next + 1), x(next)) : 0;
  if (sw.Scale) p.ScaleMinusOne = sw.Rotation ? std::hypot(x(next), x(next + 1)) - 1 : x(next) - 1;
  return kOk;
}

// Solves the two normal equations from running sums. Positions (0, 1) and (1, 3) about (0, 0) give
// d = 2 * 1 - 1 * 1 = 1, slope (2 * 3 - 4 * 1) / 1 = 2 and intercept (1 * 4 - 3 * 1) / 1 = 1; the
// angle is atan(2).
void FitLine(const PlanePosition* positions, int count, double n0, double e0, double& angle, double& intercept) {
  const double c = static_cast<double>(count);
  double sn = 0, se = 0, snn = 0, sne = 0;
  for (int i = 0; i < count; ++i) {
    const double dn = positions[i].North - n0, de = positions[i].East - e0;
    sn += dn;
    se += de;
    snn += dn * dn;
    sne += dn * de;
  }
  const double d = c * snn - sn * sn;
  // A line running due east has no finite slope in north, so it is caught here before the division
  // by d.
  if (std::fabs(d) >= kRegressionTolerance) {
    angle = std::atan((c * sne - se * sn) / d);
    intercept = (snn * se - sne * sn) / d;
  } else {
    angle = kPi / 2;
    intercept = count > 0 ? sn / c : 0;
  }
}

bool FitRegression(const double* x, const double* y, int count, double& b0, double& b1) {
  const double c = static_cast<double>(count);
  double sx = 0, sxx = 0, sy = 0, sxy = 0;
  for (int i = 0; i < count; ++i) {
    sx += x[i];
    sxx += x[i] * x[i];
    sy += y[i];
    sxy += x[i] * y[i];
  }
  const double d = c * sxx - sx * sx;
  // Values that do not spread leave only the mean.
  b0 = count > 0 ? sy / c : 0;
  b1 = 0;
  if (!(std::fabs(d) >= kRegressionTolerance)) return false;
  b1 = (c * sxy - sy * sx) / d;
  b0 = (sxx * sy - sxy * sx) / d;
  return true;
}

// Reduces the plane to one dimension, for positions that cannot determine two independent tilts.
// FitVertical turns the slopes left here into angles.
void FitVerticalAlongLine(const PlanePosition* positions, const double* sourceHeights,
                          const double* targetHeights, int count, Switches& sw, Parameters& p) {
  const double n0 = sw.OriginMode <= 1 ? p.Origin1 : 0;
  const double e0 = sw.OriginMode <= 1 ? p.Origin2 : 0;
  double psi = 0, intercept = 0;
  FitLine(positions, count, n0, e0, psi, intercept);
  std::vector<double> along(static_cast<std::size_t>(std::max(count, 0)));
  std::vector<double> dz(along.size());
  for (int i = 0; i < count; ++i) {
    // Signed distance from the origin along the direction psi; the part across the line is
    // dropped.
    along[i] = (positions[i].North - n0) * std::cos(psi) + (positions[i].East - e0) * std::sin(psi);
    dz[i] = targetHeights[i] - sourceHeights[i];
  }
  double b0 = 0, b1 = 0;
  FitRegression(along.data(), dz.data(), count, b0, b1);
  p.VerticalShift = b0;
  // Splits the slope along the line into its components: TiltNorth * dn + TiltEast * de is then b1
  // times the distance along the line, so the model reproduces the regression.
  p.TiltNorth = b1 * std::cos(psi);
  p.TiltEast = b1 * std::sin(psi);
  sw.TiltEast = false;
}

// Unknowns are the correction at the origin and the two slopes, one equation per position.
// FitVertical resolves origin mode 1 beforehand, so that this fit and its fallback use the same
// origin.
int FitVerticalPlane(const PlanePosition* positions, const double* sourceHeights, const double* targetHeights,
                     int count, Switches& sw, Parameters& p) {
  const double n0 = sw.OriginMode != 0 ? 0 : p.Origin1;
  const double e0 = sw.OriginMode != 0 ? 0 : p.Origin2;
  NEWMAT::Matrix a(count, 3);
  NEWMAT::ColumnVector b(count);
  for (int i = 0; i < count; ++i) {
    a(i + 1, 1) = 1;
    a(i + 1, 2) = positions[i].North - n0;
    a(i + 1, 3) = positions[i].East - e0;
    b(i + 1) = targetHeights[i] - sourceHeights[i];
  }
  NEWMAT::ColumnVector x;
  // Collinear positions make the three columns dependent, and the line fit then takes over. So the
  // result here is kOk either way.
  if (SolveLeastSquaresSvd(a, b, x) != 0) {
    FitVerticalAlongLine(positions, sourceHeights, targetHeights, count, sw, p);
    return kOk;
  }
  p.VerticalShift = x(1);
  p.TiltNorth = x(2);
  p.TiltEast = x(3);
  return kOk;
}

// Picks the plane, the line or the mean height difference by the number of positions and the tilt
// switch, and updates the switches to what was really solved.
int FitVertical(const PlanePosition* positions, const double* sourceHeights, const double* targetHeights,
                int count, Switches& sw, Parameters& p) {
  if (count <= 0) return kNoHorizontalSolution;
  // The tilts have no meaning without a constant term, so the shift is solved even when only tilts
  // were asked for.
  sw.VerticalShift = true;
  if (count == 1) sw.TiltNorth = sw.TiltEast = false;
  if (sw.TiltNorth) {
    if (sw.OriginMode == 1) {
      double sn = 0, se = 0;
      for (int i = 0; i < count; ++i) {
        sn += positions[i].North;
        se += positions[i].East;
      }
      p.Origin1 = sn / static_cast<double>(count);
      p.Origin2 = se / static_cast<double>(count);
      // The centroid is now an ordinary given origin. This must happen before the fits below,
      // which measure positions from Origin1 and Origin2.
      sw.OriginMode = 0;
    }
    // FitModel does not come here with two positions, since it switches the tilts off below three.
    if (count == 2)
      FitVerticalAlongLine(positions, sourceHeights, targetHeights, count, sw, p);
    else
      FitVerticalPlane(positions, sourceHeights, targetHeights, count, sw, p);
    // The fits leave slopes, while ApplyVerticalModel takes the tangent of the tilts; without this
    // step the tangent would be applied to a slope.
    p.TiltNorth = std::atan(p.TiltNorth);
    p.TiltEast = std::atan(p.TiltEast);
    return kOk;
  }
  double sum = 0;
  for (int i = 0; i < count; ++i) sum += targetHeights[i] - sourceHeights[i];
  p.VerticalShift = sum / static_cast<double>(count);
  sw.OriginMode = 0;
  sw.TiltNorth = sw.TiltEast = false;
  return kOk;
}

// Both lists must already be plane coordinates and match index by index. The residuals are written
// only after both parts succeed, so a returned error leaves them untouched.
int FitModel(const IdenticalPoint* src, const IdenticalPoint* tgt, int count, Switches& sw, Parameters& p,
             Residual* residuals) {
  std::vector<HorizontalPair> horizontal;
  int verticalPairs = 0;
  for (int i = 0; i < count; ++i) {
    if (IsHorizontalPair(src[i], tgt[i]))
      horizontal.push_back({src[i].First, src[i].Second, tgt[i].First, tgt[i].Second});
    if (IsVerticalPair(src[i], tgt[i])) ++verticalPairs;
  }

  if (!sw.Shift && !sw.Rotation && !sw.Scale) {
    // All zero is the identity, so the positions taken from target points below pass through
    // unchanged.
    p.ShiftNorth = p.ShiftEast = p.Rotation = p.ScaleMinusOne = 0;
  } else {
    if (horizontal.empty()) return kNoHorizontalSolution;
    // One pair gives two equations, enough for the shift alone.
    if (horizontal.size() == 1) {
      if (!sw.Shift) return kNoHorizontalSolution;
      sw.Rotation = sw.Scale = false;
    }
    const int result = FitHorizontalSimilarity(horizontal.data(), static_cast<int>(horizontal.size()), sw, p);
    if (result != kOk) return result;
  }

  if (!sw.VerticalShift && !sw.TiltNorth && !sw.TiltEast) {
    p.VerticalShift = p.TiltNorth = p.TiltEast = 0;
  } else {
    // The horizontal parameters are already written when this is returned.
    if (verticalPairs == 0) return kNoVerticalPair;
    std::vector<PlanePosition> positions;
    std::vector<double> sourceHeights, targetHeights;
    for (int i = 0; i < count; ++i) {
      if (!IsVerticalPair(src[i], tgt[i])) continue;
      PlanePosition at{src[i].First, src[i].Second};
      // The vertical model is defined on source positions, so a target-only position goes back
      // through the inverse similarity.
      if (!(src[i].Horizontal > 0)) ApplySimilarity(p, true, tgt[i].First, tgt[i].Second, at.North, at.East);
      positions.push_back(at);
      sourceHeights.push_back(src[i].Height);
      targetHeights.push_back(tgt[i].Height);
    }
    // A plane has three unknowns; with one or two positions only the mean height difference is
    // kept.
    if (positions.size() < 3) {
      sw.VerticalShift = true;
      sw.TiltNorth = sw.TiltEast = false;
    }
    const int result = FitVertical(positions.data(), sourceHeights.data(), targetHeights.data(),
                                   static_cast<int>(positions.size()), sw, p);
    if (result != kOk) return result;
  }

  // Read after the fit because FitVertical may have changed the mode. Mode 1 is left here only
  // when the vertical part was skipped.
  const bool withOrigin = sw.OriginMode < 2;
  for (int i = 0; i < count; ++i) {
    Residual r{0, 0, 0};
    const IdenticalPoint& s = src[i];
    const IdenticalPoint& t = tgt[i];
    if (s.Horizontal == 1 && t.Horizontal == 1) {
      double n = 0, e = 0;
      ApplySimilarity(p, false, s.First, s.Second, n, e);
      // Residuals are model minus target: a modelled north of 100.02 against a target of 100.00
      // gives +0.02. Components whose flags are not 1 stay 0.
      r.North = n - t.First;
      r.East = e - t.Second;
    }
    if (s.Vertical == 1 && t.Vertical == 1) {
      if (s.Horizontal == 1) {
        r.Height = ApplyVerticalModel(p, false, withOrigin, s.First, s.Second, s.Height) - t.Height;
      } else if (t.Horizontal == 1) {
        double n = 0, e = 0;
        ApplySimilarity(p, true, t.First, t.Second, n, e);
        r.Height = ApplyVerticalModel(p, false, withOrigin, n, e, s.Height) - t.Height;
      }
    }
    residuals[i] = r;
  }
  return kOk;
}

// With a rotation of pi/2 and no shift or scale, (1, 0) goes to (0, -1), and the inverse brings it
// back to (1, 0). The inverse divides by k, so ScaleMinusOne must not be -1.
void ApplySimilarity(const Parameters& p, bool inverse, double n, double e, double& outN, double& outE) {
  const double c = std::cos(p.Rotation), s = std::sin(p.Rotation), k = 1 + p.ScaleMinusOne;
  if (!inverse) {
    outN = p.ShiftNorth + k * (n * c + e * s);
    outE = p.ShiftEast + k * (e * c - n * s);
    return;
  }
  const double dn = n - p.ShiftNorth, de = e - p.ShiftEast;
  outN = (dn * c - de * s) / k;
  outE = (dn * s + de * c) / k;
}

// The position (n, e) is the source plane position in both directions, since the inverse subtracts
// the same correction. A shift of 0.5 and a north slope of 0.001 at 100 m north of the origin
// raise h by 0.6.
double ApplyVerticalModel(const Parameters& p, bool inverse, bool withOrigin, double n, double e, double h) {
  const double n0 = withOrigin ? p.Origin1 : 0;
  const double e0 = withOrigin ? p.Origin2 : 0;
  const double correction =
      p.VerticalShift + std::tan(p.TiltNorth) * (n - n0) + std::tan(p.TiltEast) * (e - e0);
  return inverse ? h - correction : h + correction;
}

int ComputeParameters(const IdenticalPoint* source, double sourceA, double sourceF,
                      const IdenticalPoint* target, double targetA, double targetF, int count,
                      int unknownMask, Parameters& parameters, Residual* residuals) {
  const bool sourceGeographic = sourceA >= 0 && sourceF >= 0;
  const bool targetGeographic = targetA >= 0 && targetF >= 0;
  // Both geographic sides share one projection origin, which is a latitude and longitude only when
  // the source is geographic.
  if (targetGeographic && !sourceGeographic) return kGeographicTargetPlanarSource;
  if (!ValidatePoints(source, count, sourceGeographic) || !ValidatePoints(target, count, targetGeographic))
    return kInvalidPoints;

  Switches sw{};
  sw.Shift = TestBit(unknownMask, 0);
  sw.Rotation = TestBit(unknownMask, 1);
  sw.Scale = TestBit(unknownMask, 2);
  sw.VerticalShift = TestBit(unknownMask, 3);
  sw.TiltNorth = sw.TiltEast = TestBit(unknownMask, 4);
  sw.OriginMode = TestBit(unknownMask, 5) ? 1 : 0;

  ProjectionConstants sourceConstants{}, targetConstants{};
  if (sourceGeographic) {
    if (sw.OriginMode == 1) {
      // The centre of the bounding box, not the mean, so a cluster of points does not pull it:
      // latitudes 0.80, 0.80 and 0.84 give 0.82. The flag makes the first point in use set all
      // four limits; without such a point the given origin stays.
      double lowLat = 0, highLat = 0, lowLon = 0, highLon = 0;
      bool any = false;
      for (int i = 0; i < count; ++i) {
        if (!InUse(source[i])) continue;
        const double lat = source[i].First, lon = source[i].Second;
        lowLat = any ? std::min(lowLat, lat) : lat;
        highLat = any ? std::max(highLat, lat) : lat;
        lowLon = any ? std::min(lowLon, lon) : lon;
        highLon = any ? std::max(highLon, lon) : lon;
        any = true;
      }
      if (any) {
        parameters.Origin1 = (lowLat + highLat) / 2;
        parameters.Origin2 = (lowLon + highLon) / 2;
      }
    }
    // Projected coordinates are already measured from the origin, and Origin1 and Origin2 now hold
    // angles, which must not be subtracted from metres.
    sw.OriginMode = 2;
    sourceConstants = PrepareProjection(sourceF, parameters.Origin1);
  }
  // Uses the source's origin latitude with the target's own flattening, so both planes are centred
  // on the same latitude and longitude.
  if (targetGeographic) targetConstants = PrepareProjection(targetF, parameters.Origin1);

  const auto src = Projected(source, count, sourceGeographic, sourceA, sourceConstants, parameters.Origin2);
  const auto tgt = Projected(target, count, targetGeographic, targetA, targetConstants, parameters.Origin2);
  return FitModel(src.data(), tgt.data(), count, sw, parameters, residuals);
}

}  // namespace LocalizationFit

bool TestBit(int mask, int bit) { return (mask & (1 << bit)) != 0; }
