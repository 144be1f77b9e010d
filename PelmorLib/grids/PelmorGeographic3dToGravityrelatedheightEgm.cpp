/*
 * Converts between ellipsoidal and gravity-related heights with the EGM96 geoid, read from either
 * of two headerless files. The file's size alone decides whether it holds coefficients, from which
 * the undulation is computed at each point, or a ready grid, from which it is interpolated. The
 * choice is made once at loading, and undulation then follows the recorded kind.
 */
#include "PelmorLib/PelmorGeographic3dToGravityrelatedheightEgm.h"

#include <algorithm>
#include <cmath>

#include "core/Nan.h"
#include "core/NumericFunctions.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "grids/ByteReader.h"
#include "grids/Egm96Synthesis.h"
#include "grids/MapFileList.h"

namespace SpacialReferencing {
namespace Grids {

// The coefficient pointers lead into the mapped bytes, so the handle beside them must live as long
// as they do.
struct Egm96Model {
  GridFileHandle file;
  int kind = 0;
  Egm96Coefficients coefficients{};
};

}  // namespace Grids

namespace {

using Grids::Egm96Model;

// Four blocks of equal length follow each other, with eight bytes for each coefficient.
constexpr std::uint64_t kBlockBytes = 8ull * Grids::kEgm96Coefficients;
constexpr std::uint64_t kCoefficientFileSize = 4 * kBlockBytes;
constexpr int kGridRows = 721;
constexpr int kGridColumns = 1440;
// 2 x 721 x 1440 = 2076480 bytes.
constexpr std::uint64_t kGridFileSize = 2ull * kGridRows * kGridColumns;
enum Kind { kNoFile = 0, kCoefficients = 1, kGrid = 2 };

// A size that matches neither layout yields null, which leaves the model without data. A match is
// exact, so the fixed offsets used later stay inside the file.
std::shared_ptr<const Egm96Model> load(const GridFileHandle& file) {
  auto model = std::make_shared<Egm96Model>();
  model->file = file;
  const unsigned char* base = model->file.data();
  if (model->file.size() == kCoefficientFileSize) {
    model->kind = kCoefficients;
    model->coefficients = {base, base + kBlockBytes, base + 2 * kBlockBytes, base + 3 * kBlockBytes};
  } else if (model->file.size() == kGridFileSize) {
    model->kind = kGrid;
  } else {
    return nullptr;
  }
  return model;
}

// Nodes are big-endian 16-bit integers stored row by row: row 1, column 2 starts at byte 2 x (1440
// + 2) = 2884.
double gridNode(const unsigned char* base, int row, int column) {
  return Grids::loadBig<std::int16_t>(base + 2 * (static_cast<std::uint64_t>(row) * kGridColumns + column));
}

// Bilinear in the 15-minute grid: rows from the north pole southwards, columns eastwards from
// the prime meridian, wrapping there.
double gridUndulation(const unsigned char* base, double latitude, double longitude) {
  const double phi = NormalizeAngle(latitude);
  double lambda = NormalizeAngle(longitude);
  if (lambda < 0) lambda += kTwoPi;
  // 720 / pi is four steps to a degree. Latitude 89.9 degrees gives x = 0.4, so row 0 and t = 0.4;
  // longitude 10.1 degrees gives y = 40.4, so column 40 and u = 0.4.
  const double x = (kHalfPi - phi) * 720.0 / kPi;
  const double y = lambda * 720.0 / kPi;
  const double rowFloor = std::floor(x), columnFloor = std::floor(y);
  const double t = x - rowFloor, u = y - columnFloor;
  // Clamped while still a double, so that the conversion to int and the row index stay in range
  // even if rounding carries x just outside the grid.
  const int row = static_cast<int>(std::clamp(rowFloor, 0.0, 720.0));
  const int row2 = std::min(row + 1, 720);
  // A longitude that rounds up to a full turn gives column 1440, which becomes 0 here.
  const int column = static_cast<int>(std::fmod(columnFloor, 1440.0));
  // The eastern neighbour of column 1439 is column 0, which closes the grid at the prime meridian.
  const int column2 = (column + 1) % 1440;
  // The integers hold hundredths: a node of 1360 counts as 13.6.
  const double north = (gridNode(base, row, column) * (1 - u) + gridNode(base, row, column2) * u) * 0.01;
  // At the south pole row and row2 are both 720; there is no further row to blend with.
  if (row >= row2) return north;
  const double south = (gridNode(base, row2, column) * (1 - u) + gridNode(base, row2, column2) * u) * 0.01;
  return north * (1 - t) + south * t;
}

}  // namespace

PelmorGeographic3dToGravityrelatedheightEgm::PelmorGeographic3dToGravityrelatedheightEgm(const char* fileName)
    : fileName_(fileName != nullptr ? fileName : ""), model_(loadGridFile(fileName_, use_, load)) {}

PelmorGeographic3dToGravityrelatedheightEgm::~PelmorGeographic3dToGravityrelatedheightEgm() = default;

int PelmorGeographic3dToGravityrelatedheightEgm::fileKind() const { return model_ ? model_->kind : kNoFile; }

double PelmorGeographic3dToGravityrelatedheightEgm::undulation(double latitude, double longitude) const {
  // Infinite or NaN angles are refused before any of them can reach a conversion to a row or
  // column.
  if (!model_ || !finite2(latitude, longitude)) return kNaN;
  // load sets only two kinds, so whatever is not coefficients is the grid.
  if (model_->kind == kCoefficients) return Grids::egm96Undulation(model_->coefficients, latitude, longitude);
  return gridUndulation(model_->file.data(), latitude, longitude);
}

bool PelmorGeographic3dToGravityrelatedheightEgm::apply(double latitude, double longitude, double height,
                                                        double sign, double& y1, double& y2,
                                                        double& y3) const {
  // On failure the outputs hold the input point, since only y3 is changed later and only on
  // success.
  copyPoint(latitude, longitude, height, y1, y2, y3);
  // An infinite height has no undulation to add that could change it: it passes as itself.
  if (std::isnan(height)) return false;
  // No bounds are tested here, as the grid spans both poles and the full circle.
  const double N = undulation(latitude, longitude);
  if (!std::isfinite(N)) return false;
  y3 = height + sign * N;
  return true;
}

// Subtracts the undulation; the inverse adds it back at the same latitude and longitude.
bool PelmorGeographic3dToGravityrelatedheightEgm::forward(double latitude, double longitude, double h,
                                                          double& y1, double& y2, double& y3) const {
  return apply(latitude, longitude, h, -1.0, y1, y2, y3);
}

bool PelmorGeographic3dToGravityrelatedheightEgm::inverse(double latitude, double longitude, double H,
                                                          double& y1, double& y2, double& y3) const {
  return apply(latitude, longitude, H, 1.0, y1, y2, y3);
}

PelmorGeographic3dToGravityrelatedheightEgm::PelmorGeographic3dToGravityrelatedheightEgm(const PelmorGeographic3dToGravityrelatedheightEgm& other) = default;

// The caller owns the copy, which takes its model from this object instead of loading it.
PelmorGeographic3dToGravityrelatedheightEgm* PelmorGeographic3dToGravityrelatedheightEgm::clone() const {
  auto* copy = new PelmorGeographic3dToGravityrelatedheightEgm(*this);
  if (!copy->use_.held()) copy->model_ = nullptr;  // the cache no longer lists the file
  return copy;
}

// Starts from the default file name, whatever file this object uses.
PelmorGeographic3dToGravityrelatedheightEgm* PelmorGeographic3dToGravityrelatedheightEgm::create() const {
  return new PelmorGeographic3dToGravityrelatedheightEgm("EGM96.BIN");
}

namespace {

const Scripts::ModelRegistration kRow("MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM",
                                      Scripts::geoidFileModel<PelmorGeographic3dToGravityrelatedheightEgm>);

}  // namespace
}  // namespace SpacialReferencing
