#pragma once
// The least-squares fit of a localization from identical points: a horizontal similarity (shift,
// rotation, scale) and a vertical correction plane (shift and two tilts) from a source side to a
// target side. A geographic side (latitude and longitude in radians on an ellipsoid) is first
// projected stereographically around the centre of the points, so the fit always runs between
// two planes. The model, for a source plane position (n, e, h):
//   N = tN + (1 + s) (n cos theta + e sin theta)
//   E = tE + (1 + s) (e cos theta - n sin theta)
//   H = h + dz0 + tan(tauN) (n - n0) + tan(tauE) (e - e0)
// with (n0, e0) the vertical origin, or (0, 0) for a geographic source (whose plane coordinates
// are already relative to the projection origin).

namespace LocalizationFit {

struct IdenticalPoint {
  double First;       // latitude (radians) or north (metres)
  double Second;      // longitude (radians) or east (metres)
  double Height;      // metres
  double Horizontal;  // 1 when the point takes part in the horizontal fit
  double Vertical;    // 1 when the point takes part in the vertical fit
};

struct Parameters {
  double ShiftNorth;
  double ShiftEast;
  double Rotation;  // radians
  double ScaleMinusOne;
  double VerticalShift;
  double TiltNorth;  // radians
  double TiltEast;   // radians
  double Origin1;    // projection origin latitude (geographic source) or vertical origin north
  double Origin2;    // projection origin longitude or vertical origin east
};

struct Residual {
  double North;
  double East;
  double Height;
};

// Bits of the unknown mask.
enum UnknownBits {
  kShift = 1,
  kRotation = 2,
  kScale = 4,
  kVerticalShift = 8,
  kTilts = 16,
  kOriginFromPoints = 32,
  kAllUnknowns = 63,
};

// Results of ComputeParameters.
enum Result {
  kOk = 0,
  kNoHorizontalSolution = -1,  // no horizontal pair, one pair without shift, a null system,
                               // or a mask with rotation but no scale
  kNoVerticalPair = -2,
  kGeographicTargetPlanarSource = -3,
  kInvalidPoints = -4,  // points closer than 1 m or outside their range
  // -(k + 4): the k-th singular value of the horizontal system is negligible. A decomposition that
  // does not converge throws the matrix library's exception, which is not caught here.
};

// A side is geographic when its semi-major axis and flattening are both 0 or more (callers pass
// -1, -1 for a planar side). source, target and residuals hold count records. parameters is read
// for the origin when bit 32 is clear, and written. Only a decomposition that does not converge
// throws (the matrix library's exception).
int ComputeParameters(const IdenticalPoint* source, double sourceSemiMajorAxis, double sourceFlattening,
                      const IdenticalPoint* target, double targetSemiMajorAxis, double targetFlattening,
                      int count, int unknownMask, Parameters& parameters, Residual* residuals);

// The transformation model of a fit; without origin the vertical correction is taken at (n, e)
// itself, as for a geographic source.
void ApplySimilarity(const Parameters& p, bool inverse, double n, double e, double& outN, double& outE);
double ApplyVerticalModel(const Parameters& p, bool inverse, bool withOrigin, double n, double e, double h);

}  // namespace LocalizationFit
