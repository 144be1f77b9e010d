/*
 * Converts between latitude/longitude and plane coordinates in two stages: a closed formula
 * through a sphere and an oblique cylinder, then a small shift read from a correction grid. The
 * forward direction computes the plain plane point and adds the shift found there. The grid is
 * indexed by plain coordinates, so the inverse has to search for the shift by iteration before it
 * can undo the formula. The grid is loaded once, in the constructor; without one, an object can
 * still be built and cloned, but both directions return false.
 */
#include <cmath>
#include <cstdint>

#include "PelmorLib/PelmorHungarianEovProjection.h"
#include "factory/ModelTable.h"
#include "grids/ByteReader.h"
#include "grids/GridLoading.h"
#include "grids/ShiftGrid.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// The Gauss sphere of the Hungarian grid: latitude polynomials about the normal parallel in
// both directions, the longitude factor and the radius.
constexpr double kC1 = 0.99844601, kC2 = 0.005016978882345781, kC3 = 0.00022548940256939597;
// kC1 * kD1 is 1.0000000014, so the linear terms cancel. The two cubics are separate
// approximations, and a round trip is close rather than exact. Change one set only together with
// the other.
constexpr double kD1 = 1.00155641, kD2 = 0.005040286805454047, kD3 = 0.0002765436069249893;
constexpr double kN = 1.0007197049;
constexpr double kR = 6379743.001;
// Lower bound for 1 - s * s, where s is a sine. For s just below 1 the smallest nonzero result in
// doubles is about 2.2e-16, so in effect this refuses zero, negative values and NaN.
constexpr double kGuard = 2.46e-18;
constexpr double kInverseTolerance = 0.001;  // metres

// The 4-byte code at offset 8 ends at 12, and eight 8-byte fields follow: 12 + 64 = 76.
constexpr std::uint64_t kHeaderSize = 76;
constexpr int kNodeSize = 8;
constexpr double kZeroStep = 1e-12;

// The correction grid read in place, or null when the file fails a check.
std::shared_ptr<const Grids::ShiftGrid> loadCorrectionGrid(const GridFileHandle& file) {
  const Grids::ByteReader reader(file.data(), file.size());
  auto grid = std::make_shared<Grids::ShiftGrid>();
  Grids::GridGeometry& g = grid->geometry;
  std::int32_t code = 0;
  if (!reader.read(8, code) || !reader.read(12, g.north) || !reader.read(20, g.south) ||
      !reader.read(28, g.step1) || !reader.read(36, g.west) || !reader.read(44, g.east) ||
      !reader.read(52, g.step2) || !reader.read(60, grid->limitA) || !reader.read(68, grid->limitB))
    return nullptr;
  if (!Grids::allFinite({g.north, g.south, g.step1, g.west, g.east, g.step2})) return nullptr;
  // Written as negated comparisons so that a negative step is refused along with a tiny one.
  if (!(g.step1 > kZeroStep) || !(g.step2 > kZeroStep)) return nullptr;
  // The code packs two digits: 12 gives model 1 and order 2, while 23 is refused because 23 / 10
  // is 2.
  grid->order = code % 10;
  if (code / 10 != 1 || grid->order < Grids::kBilinear || grid->order > Grids::kBicubicPatch) return nullptr;
  // A count of 0 (a maximum below its minimum) is a grid without nodes: every point lies outside.
  if (!Grids::countNodesInInt(g.north - g.south, g.step1, 0, g.rows) ||
      !Grids::countNodesInInt(g.east - g.west, g.step2, 0, g.columns))
    return nullptr;
  // The nodes must fill the rest of the file exactly. A grid of 3 by 4 nodes takes 96 bytes, so
  // its file has 172; a longer or shorter one is refused.
  std::uint64_t nodeBytes = 0;
  if (!Grids::exactBlockSize(g.rows, g.columns, kNodeSize, nodeBytes) || reader.size() - kHeaderSize != nodeBytes)
    return nullptr;  // the header's reads above leave the file at least kHeaderSize long
  grid->kind = Grids::kShiftLimited;  // a correction above its header limit is no data
  grid->modelType = 1;
  grid->nodeOffset = static_cast<int>(kHeaderSize);
  // The nodes are not copied: view points into the file's data, so the handle is stored beside it.
  grid->file = file;
  grid->view = file.data();
  return grid;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order listed here, so
// fileName_ and use_ must be declared before grid_. A null file name is stored as an empty one,
// which loads no grid.
PelmorHungarianEovProjection::PelmorHungarianEovProjection(
    double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor, double falseEasting,
    double falseNorthing, double normalParallelOnEllipsoid, double normalParallelOnSphere,
    const char* correctionFileName, double semiMajorAxis, double flattening, double primeMeridian)
    : phi0_(latitudeOfOrigin),
      lambda0_(longitudeOfOrigin),
      k0_(scaleFactor),
      fe_(falseEasting),
      fn_(falseNorthing),
      phiE_(normalParallelOnEllipsoid),
      phiS_(normalParallelOnSphere),
      fileName_(correctionFileName != nullptr ? correctionFileName : ""),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian),
      grid_(fileName_.empty() ? nullptr : loadGridFile(fileName_, use_, loadCorrectionGrid)) {}

PelmorHungarianEovProjection::~PelmorHungarianEovProjection() = default;

// With latitude = phiE_ and longitude = lambda0_, d and lambdaP are 0 and sinPhi2 is sin(phiS_ -
// phi0_); if those two are equal, the point maps to x = fn_, y = fe_. x runs north and y east. On
// refusal x and y are left untouched.
void PelmorHungarianEovProjection::project(double latitude, double longitude, double& x, double& y,
                                           bool& ok) const {
  ok = false;
  const double d = latitude - phiE_;
  const double phiP = phiS_ + kC1 * d + kC2 * d * d - kC3 * d * d * d;
  const double lambdaP = kN * (longitude - lambda0_);
  const double sinPhi2 =
      std::cos(phi0_) * std::sin(phiP) - std::sin(phi0_) * std::cos(phiP) * std::cos(lambdaP);
  // w1 is the squared cosine of phi2. Near 0 the point is at a pole of the oblique system, where
  // the division by cos(phi2) and the logarithm below break down.
  const double w1 = 1.0 - sinPhi2 * sinPhi2;
  if (!(w1 > kGuard)) return;
  const double phi2 = std::atan2(sinPhi2, std::sqrt(w1));
  const double sinLambda2 = std::sin(lambdaP) * std::cos(phiP) / std::cos(phi2);
  const double w2 = 1.0 - sinLambda2 * sinLambda2;
  if (!(w2 > kGuard)) return;
  const double lambda2 = std::atan(sinLambda2 / std::sqrt(w2));
  x = kR * k0_ * std::log(std::tan(phi2 / 2 + kQuarterPi)) + fn_;
  y = kR * k0_ * lambda2 + fe_;
  ok = std::isfinite(x) && std::isfinite(y);
}

// Both outputs are NaN until the last step, so every false return leaves them NaN; the height
// passes through unchanged.
bool PelmorHungarianEovProjection::forward(double latitude, double longitude, double h, double& northing,
                                           double& easting, double& height) const {
  northing = easting = kNaN;
  height = h;
  if (std::isnan(latitude) || std::isnan(longitude) || !grid_) return false;
  double x = 0, y = 0;
  bool ok = false;
  project(latitude, longitude, x, y, ok);
  if (!ok) return false;
  double dE, dN;
  grid_->interpolateShift(x, y, dE, dN);
  if (std::isnan(dE) || std::isnan(dN)) return false;
  northing = x + dN;
  easting = y + dE;
  return true;
}

bool PelmorHungarianEovProjection::inverse(double northing, double easting, double h, double& latitude,
                                           double& longitude, double& height) const {
  latitude = longitude = kNaN;
  height = h;
  if (std::isnan(northing) || std::isnan(easting) || !grid_) return false;
  const Grids::GridGeometry& g = grid_->geometry;
  // From the largest corrections the grid admits.
  double dE = grid_->limitA, dN = grid_->limitB;
  bool fallbackUsed = false, settled = false;
  // Fixed-point search: subtract the current shift, read the grid there, repeat. If a guess of 1.0
  // leads to 0.3000 and that to 0.3002, the change of 0.0002 is within tolerance and the search
  // ends.
  for (int step = 0; step < kMaxIterations && !settled; ++step) {
    const double previousE = dE, previousN = dN;
    const double x = northing - dN, y = easting - dE;
    if (!g.contains(x, y)) return false;
    grid_->interpolateShift(x, y, dE, dN);
    // An iterate may land where the grid has no data. The mean of the neighbours stands in once
    // per call; a second miss fails the conversion.
    if ((std::isnan(dE) || std::isnan(dN)) && !fallbackUsed) {
      grid_->neighbourMeanShift(x, y, dE, dN);
      fallbackUsed = true;
    }
    if (std::isnan(dE) || std::isnan(dN)) return false;
    settled =
        std::fabs(dE - previousE) <= kInverseTolerance && std::fabs(dN - previousN) <= kInverseTolerance;
  }
  if (!settled) return false;

  const double phi2 = 2.0 * (std::atan(std::exp((northing - dN - fn_) / (k0_ * kR))) - kQuarterPi);
  const double lambda2 = (easting - dE - fe_) / (k0_ * kR);
  const double sinPhiP =
      std::sin(phi0_) * std::cos(phi2) * std::cos(lambda2) + std::cos(phi0_) * std::sin(phi2);
  const double phiP = std::atan2(sinPhiP, std::sqrt(1.0 - sinPhiP * sinPhiP));
  const double sinLambdaP = std::cos(phi2) * std::sin(lambda2) / std::cos(phiP);
  const double w = 1.0 - sinLambdaP * sinLambdaP;
  // Rounding can push sinLambdaP to 1 or just past it, where w is 0 or negative and its root
  // useless. atan2 with w itself then still gives about 90 degrees.
  const double lambdaP = w > kGuard ? std::atan2(sinLambdaP, std::sqrt(w)) : std::atan2(sinLambdaP, w);
  const double d = phiP - phiS_;
  const double phi = phiE_ + kD1 * d - kD2 * d * d + kD3 * d * d * d;
  const double lambda = lambda0_ + lambdaP / kN;
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorHungarianEovProjection::PelmorHungarianEovProjection(const PelmorHungarianEovProjection& other) = default;

// A copy that loses its grid here returns false from both conversions. The caller owns the
// returned object.
PelmorHungarianEovProjection* PelmorHungarianEovProjection::clone() const {
  auto* copy = new PelmorHungarianEovProjection(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

PelmorHungarianEovProjection* PelmorHungarianEovProjection::create() const {
  return new PelmorHungarianEovProjection(0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0);
}

namespace {

// Most arguments are plain doubles, so a swapped pair would still compile; keep them in the
// constructor's order.
std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  const auto origin = p.naturalOrigin();
  const auto ellipsoid = p.ellipsoid();
  return std::make_unique<PelmorHungarianEovProjection>(
      origin.latitude, origin.longitude, origin.scaleFactor, origin.falseEasting, origin.falseNorthing,
      p.number("PAR_NORMAL_PARALELL_ON_ELLIPSOID"), p.number("PAR_NORMAL_PARALELL_ON_SPHERE"),
      p.text("PAR_EASTING_AND_NORTHING_DIFFERENCE_FILE").c_str(), ellipsoid.semiMajorAxis,
      ellipsoid.flattening, ellipsoid.primeMeridian);
}

const Scripts::ModelRegistration kRow("MPR_HUNGARIAN_EOV_PROJECTION", build);

}  // namespace
}  // namespace SpacialReferencing
