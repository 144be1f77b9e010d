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
constexpr double kRegressionTolerance = 1e-14;

struct Switches {
  bool shift, rotation, scale, verticalShift, tiltNorth, tiltEast;
  // 0: use the given vertical origin; 1: compute it as the centroid of the vertical positions;
  // 2: the plane coordinates are relative to the projection origin already.
  int originMode;
};

bool TestBit(int mask, int bit) { return (mask & (1 << bit)) != 0; }

struct ProjectionConstants {
  double a, e2, e, cosPhi0, sinPhi0, m0, cosChi0, sinChi0;
};

double ConformalLatitude(double phi, double e) {
  const double s = std::sin(phi);
  return 2 * std::atan(std::sqrt((1 + s) / (1 - s) * std::pow((1 - e * s) / (1 + e * s), e))) - kPi / 2;
}

ProjectionConstants PrepareProjection(double a, double f, double phi0) {
  ProjectionConstants c{};
  c.a = a;
  c.e2 = f * (2 - f);
  c.e = std::sqrt(c.e2);
  c.cosPhi0 = std::cos(phi0);
  c.sinPhi0 = std::sin(phi0);
  c.m0 = c.cosPhi0 / std::sqrt(1 - c.e2 * c.sinPhi0 * c.sinPhi0);
  c.cosChi0 = 1;
  c.sinChi0 = 0;
  if (std::fabs(c.cosPhi0) > kAspectTolerance) {
    const double chi0 = ConformalLatitude(phi0, c.e);
    c.cosChi0 = std::cos(chi0);
    c.sinChi0 = std::sin(chi0);
  }
  return c;
}

// Scale 1 at the origin.
void ProjectStereographic(double phi, double lambda, const ProjectionConstants& c, double lambda0,
                          double& north, double& east) {
  double dl = lambda - lambda0;
  if (std::fabs(c.sinPhi0) <= kAspectTolerance) {
    const double chi = ConformalLatitude(phi, c.e);
    const double k = 2 * c.a / (1 + std::cos(chi) * std::cos(dl));
    north = k * std::sin(chi);
    east = k * std::cos(chi) * std::sin(dl);
    return;
  }
  if (std::fabs(c.cosPhi0) <= kAspectTolerance) {
    double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const bool south = c.sinPhi0 < 0;
    if (south) {
      sinPhi = -sinPhi;
      dl = -dl;
    }
    const double t = std::pow((1 - c.e * sinPhi) / (1 + c.e * sinPhi), c.e / 2);
    const double cc = std::sqrt(std::pow(1 + c.e, 1 + c.e) * std::pow(1 - c.e, 1 - c.e));
    const double rho = 2 * c.a * ((sinPhi + cosPhi - 1) / (sinPhi + 1 - cosPhi)) / t / cc;
    north = -rho * std::cos(dl);
    east = rho * std::sin(dl);
    return;
  }
  const double chi = ConformalLatitude(phi, c.e);
  const double k = 2 * c.a * c.m0 /
                   (c.cosChi0 * (1 + c.sinChi0 * std::sin(chi) + c.cosChi0 * std::cos(chi) * std::cos(dl)));
  north = k * (c.cosChi0 * std::sin(chi) - c.sinChi0 * std::cos(chi) * std::cos(dl));
  east = k * std::cos(chi) * std::sin(dl);
}

bool InUse(const IdenticalPoint& p) { return p.Horizontal > 0; }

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
        separation = kValidationRadius * std::acos(std::clamp(cosine, -1.0, 1.0));
      } else {
        separation = std::hypot(p.First - q.First, p.Second - q.Second);
      }
      if (!(separation >= kMinimumSeparation)) return false;
    }
  }
  return true;
}

struct HorizontalPair {
  double n, e, N, E;
};

int FitHorizontalSimilarity(const std::vector<HorizontalPair>& pairs, const Switches& sw, Parameters& p) {
  // A rotation needs the scale's column beside it: alone it is not a linear unknown.
  if (sw.rotation && !sw.scale) return kNoHorizontalSolution;
  const int unknowns = (sw.shift ? 2 : 0) + (sw.rotation ? 1 : 0) + (sw.scale ? 1 : 0);
  if (unknowns <= 0) return kNoHorizontalSolution;
  const int rows = 2 * static_cast<int>(pairs.size());
  NEWMAT::Matrix a(rows, unknowns);
  a = 0.0;
  NEWMAT::ColumnVector b(rows);
  b = 0.0;
  for (size_t k = 0; k < pairs.size(); ++k) {
    const int north = 2 * static_cast<int>(k) + 1;
    const int east = north + 1;
    const HorizontalPair& pr = pairs[k];
    b(north) = pr.N;
    b(east) = pr.E;
    int column = 1;
    if (sw.shift) {
      a(north, 1) = 1;
      a(east, 2) = 1;
      column = 3;
    }
    if (sw.rotation) {
      a(north, column) = pr.n;
      a(north, column + 1) = pr.e;
      a(east, column) = pr.e;
      a(east, column + 1) = -pr.n;
    } else if (sw.scale) {
      a(north, column) = pr.n;
      a(east, column) = pr.e;
    }
  }
  NEWMAT::ColumnVector x;
  const int rank = SolveLeastSquaresSvd(a, b, x);
  if (rank > 0) return -(rank + 4);
  if (rank < 0) return kNoHorizontalSolution;
  int next = 1;
  if (sw.shift) {
    p.ShiftNorth = x(1);
    p.ShiftEast = x(2);
    next = 3;
  } else {
    p.ShiftNorth = p.ShiftEast = 0;
  }
  p.Rotation = sw.rotation ? std::atan2(x(next + 1), x(next)) : 0;
  if (sw.scale) p.ScaleMinusOne = sw.rotation ? std::hypot(x(next), x(next + 1)) - 1 : x(next) - 1;
  return kOk;
}

struct VerticalSample {
  double n, e, dz;
};

// Sums of the data relative to (n0, e0).
void FitLine(const std::vector<VerticalSample>& s, double n0, double e0, double& psi) {
  const double c = static_cast<double>(s.size());
  double sn = 0, se = 0, snn = 0, sne = 0;
  for (const auto& v : s) {
    const double dn = v.n - n0, de = v.e - e0;
    sn += dn;
    se += de;
    snn += dn * dn;
    sne += dn * de;
  }
  const double d = c * snn - sn * sn;
  psi = std::fabs(d) >= kRegressionTolerance ? std::atan((c * sne - se * sn) / d) : kPi / 2;
}

void FitVerticalAlongLine(const std::vector<VerticalSample>& s, Switches& sw, Parameters& p) {
  const double n0 = sw.originMode <= 1 ? p.Origin1 : 0;
  const double e0 = sw.originMode <= 1 ? p.Origin2 : 0;
  double psi = 0;
  FitLine(s, n0, e0, psi);
  const double c = static_cast<double>(s.size());
  double su = 0, suu = 0, sz = 0, suz = 0;
  for (const auto& v : s) {
    const double u = (v.n - n0) * std::cos(psi) + (v.e - e0) * std::sin(psi);
    su += u;
    suu += u * u;
    sz += v.dz;
    suz += u * v.dz;
  }
  const double d = c * suu - su * su;
  double b0 = sz / c, b1 = 0;
  // Positions that do not spread along any line leave only the mean height difference.
  if (std::fabs(d) >= kRegressionTolerance) {
    b1 = (c * suz - sz * su) / d;
    b0 = (suu * sz - suz * su) / d;
  }
  p.VerticalShift = b0;
  p.TiltNorth = b1 * std::cos(psi);
  p.TiltEast = b1 * std::sin(psi);
  sw.tiltEast = false;
}

int FitVerticalPlane(const std::vector<VerticalSample>& s, Switches& sw, Parameters& p) {
  const double n0 = sw.originMode != 0 ? 0 : p.Origin1;
  const double e0 = sw.originMode != 0 ? 0 : p.Origin2;
  const int rows = static_cast<int>(s.size());
  NEWMAT::Matrix a(rows, 3);
  NEWMAT::ColumnVector b(rows);
  for (int i = 0; i < rows; ++i) {
    a(i + 1, 1) = 1;
    a(i + 1, 2) = s[i].n - n0;
    a(i + 1, 3) = s[i].e - e0;
    b(i + 1) = s[i].dz;
  }
  NEWMAT::ColumnVector x;
  if (SolveLeastSquaresSvd(a, b, x) != 0) {
    FitVerticalAlongLine(s, sw, p);
    return kOk;
  }
  p.VerticalShift = x(1);
  p.TiltNorth = x(2);
  p.TiltEast = x(3);
  return kOk;
}

int FitVertical(const std::vector<VerticalSample>& s, Switches& sw, Parameters& p) {
  if (s.empty()) return kNoHorizontalSolution;
  sw.verticalShift = true;
  if (s.size() == 1) sw.tiltNorth = sw.tiltEast = false;
  if (sw.tiltNorth) {
    if (sw.originMode == 1) {
      double sn = 0, se = 0;
      for (const auto& v : s) {
        sn += v.n;
        se += v.e;
      }
      p.Origin1 = sn / static_cast<double>(s.size());
      p.Origin2 = se / static_cast<double>(s.size());
      sw.originMode = 0;
    }
    if (s.size() == 2)
      FitVerticalAlongLine(s, sw, p);
    else
      FitVerticalPlane(s, sw, p);
    p.TiltNorth = std::atan(p.TiltNorth);
    p.TiltEast = std::atan(p.TiltEast);
    return kOk;
  }
  double sum = 0;
  for (const auto& v : s) sum += v.dz;
  p.VerticalShift = sum / static_cast<double>(s.size());
  sw.originMode = 0;
  sw.tiltNorth = sw.tiltEast = false;
  return kOk;
}

bool IsHorizontalPair(const IdenticalPoint& s, const IdenticalPoint& t) {
  return s.Horizontal > 0 && t.Horizontal > 0;
}

bool IsVerticalPair(const IdenticalPoint& s, const IdenticalPoint& t) {
  return s.Vertical > 0 && t.Vertical > 0 && (s.Horizontal > 0 || t.Horizontal > 0);
}

int FitModel(const std::vector<IdenticalPoint>& src, const std::vector<IdenticalPoint>& tgt, Switches& sw,
             Parameters& p, Residual* residuals) {
  const int count = static_cast<int>(src.size());
  std::vector<HorizontalPair> horizontal;
  int verticalPairs = 0;
  for (int i = 0; i < count; ++i) {
    if (IsHorizontalPair(src[i], tgt[i]))
      horizontal.push_back({src[i].First, src[i].Second, tgt[i].First, tgt[i].Second});
    if (IsVerticalPair(src[i], tgt[i])) ++verticalPairs;
  }

  if (!sw.shift && !sw.rotation && !sw.scale) {
    p.ShiftNorth = p.ShiftEast = p.Rotation = p.ScaleMinusOne = 0;
  } else {
    if (horizontal.empty()) return kNoHorizontalSolution;
    if (horizontal.size() == 1) {
      if (!sw.shift) return kNoHorizontalSolution;
      sw.rotation = sw.scale = false;
    }
    const int result = FitHorizontalSimilarity(horizontal, sw, p);
    if (result != kOk) return result;
  }

  if (!sw.verticalShift && !sw.tiltNorth && !sw.tiltEast) {
    p.VerticalShift = p.TiltNorth = p.TiltEast = 0;
  } else {
    if (verticalPairs == 0) return kNoVerticalPair;
    std::vector<VerticalSample> samples;
    for (int i = 0; i < count; ++i) {
      if (!IsVerticalPair(src[i], tgt[i])) continue;
      double n = src[i].First, e = src[i].Second;
      if (!(src[i].Horizontal > 0)) ApplySimilarity(p, true, tgt[i].First, tgt[i].Second, n, e);
      samples.push_back({n, e, tgt[i].Height - src[i].Height});
    }
    if (samples.size() < 3) {
      sw.verticalShift = true;
      sw.tiltNorth = sw.tiltEast = false;
    }
    const int result = FitVertical(samples, sw, p);
    if (result != kOk) return result;
  }

  const bool withOrigin = sw.originMode < 2;
  for (int i = 0; i < count; ++i) {
    Residual r{0, 0, 0};
    const IdenticalPoint& s = src[i];
    const IdenticalPoint& t = tgt[i];
    if (s.Horizontal == 1 && t.Horizontal == 1) {
      double n = 0, e = 0;
      ApplySimilarity(p, false, s.First, s.Second, n, e);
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

std::vector<IdenticalPoint> Projected(const IdenticalPoint* points, int count, bool geographic,
                                      const ProjectionConstants& c, double lambda0) {
  std::vector<IdenticalPoint> out(points, points + std::max(count, 0));
  if (!geographic) return out;
  for (auto& p : out) ProjectStereographic(p.First, p.Second, c, lambda0, p.First, p.Second);
  return out;
}

}  // namespace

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
  if (targetGeographic && !sourceGeographic) return kGeographicTargetPlanarSource;
  if (!ValidatePoints(source, count, sourceGeographic) || !ValidatePoints(target, count, targetGeographic))
    return kInvalidPoints;

  Switches sw{};
  sw.shift = TestBit(unknownMask, 0);
  sw.rotation = TestBit(unknownMask, 1);
  sw.scale = TestBit(unknownMask, 2);
  sw.verticalShift = TestBit(unknownMask, 3);
  sw.tiltNorth = sw.tiltEast = TestBit(unknownMask, 4);
  sw.originMode = TestBit(unknownMask, 5) ? 1 : 0;

  ProjectionConstants sourceConstants{}, targetConstants{};
  if (sourceGeographic) {
    if (sw.originMode == 1) {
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
    sw.originMode = 2;
    sourceConstants = PrepareProjection(sourceA, sourceF, parameters.Origin1);
  }
  if (targetGeographic) targetConstants = PrepareProjection(targetA, targetF, parameters.Origin1);

  const auto src = Projected(source, count, sourceGeographic, sourceConstants, parameters.Origin2);
  const auto tgt = Projected(target, count, targetGeographic, targetConstants, parameters.Origin2);
  return FitModel(src, tgt, sw, parameters, residuals);
}

}  // namespace LocalizationFit
