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

// The steps of ComputeParameters, each usable on its own.

// The working switches one run reads from the unknown mask.
struct Switches {
  bool Shift;
  bool Rotation;
  bool Scale;
  bool VerticalShift;
  bool TiltNorth;
  bool TiltEast;
  // 0: use the given vertical origin; 1: compute it as the centroid of the vertical positions;
  // 2: the plane coordinates are relative to the projection origin already.
  int OriginMode;
};

// The ellipsoid's constants at the projection origin latitude phi0. With cos phi0 at 0 (a polar
// origin) the conformal latitude is not needed and CosChi0, SinChi0 stay 1 and 0.
struct ProjectionConstants {
  double E2;  // f (2 - f)
  double E;
  double CosPhi0;
  double SinPhi0;
  double M0;  // cos phi0 / sqrt(1 - e^2 sin^2 phi0)
  double CosChi0;
  double SinChi0;
};

// One horizontal pair: the source plane position and its target.
struct HorizontalPair {
  double n, e, N, E;
};

struct PlanePosition {
  double North;
  double East;
};

// false when two points in use (horizontal flag above 0) lie less than 1 m apart, or a point of a
// geographic list lies outside latitude -pi/2..pi/2, longitude -2pi..2pi.
bool ValidatePoints(const IdenticalPoint* points, int count, bool geographic);

// The ellipsoid's stereographic projection through the conformal sphere, scale 1 at the origin;
// the aspect (equatorial, polar, oblique) follows the origin latitude.
void ProjectStereographic(double phi, double lambda, double semiMajorAxis, const ProjectionConstants& constants,
                          double lambda0, double& north, double& east);

// The fit on two plane lists of count points: the horizontal similarity, then the vertical model,
// then every pair's residual. Returns the codes of ComputeParameters.
int FitModel(const IdenticalPoint* source, const IdenticalPoint* target, int count, Switches& switches,
             Parameters& parameters, Residual* residuals);

// Least squares over the pairs for the switched-on unknowns; 0, -1 or -(k + 4).
int FitHorizontalSimilarity(const HorizontalPair* pairs, int count, const Switches& switches,
                            Parameters& parameters);

// The vertical correction from count positions with their source and target heights. Leaves
// the tilts as angles. 0, or -1 for no position.
int FitVertical(const PlanePosition* positions, const double* sourceHeights, const double* targetHeights,
                int count, Switches& switches, Parameters& parameters);

// A correction plane through the height differences; a rank-deficient plane falls back to the
// line. Leaves slopes in the tilt fields.
int FitVerticalPlane(const PlanePosition* positions, const double* sourceHeights, const double* targetHeights,
                     int count, Switches& switches, Parameters& parameters);

// The height differences regressed along the line through the positions: the tilt follows the
// line only, and the east tilt switch goes off. Leaves slopes in the tilt fields.
void FitVerticalAlongLine(const PlanePosition* positions, const double* sourceHeights,
                          const double* targetHeights, int count, Switches& switches, Parameters& parameters);

// The regression line e = intercept + tan(angle) n of the positions relative to (n0, e0); positions
// that do not spread in north give angle pi/2 and the mean north as intercept.
void FitLine(const PlanePosition* positions, int count, double n0, double e0, double& angle, double& intercept);

// y = b0 + b1 x by least squares. false, with b0 the mean of y and b1 0, when the x values do not
// spread.
bool FitRegression(const double* x, const double* y, int count, double& b0, double& b1);

}  // namespace LocalizationFit

// Whether bit number bit (0 for the lowest) of mask is set.
bool TestBit(int mask, int bit);
