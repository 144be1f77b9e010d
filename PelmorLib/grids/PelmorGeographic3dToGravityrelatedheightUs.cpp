/*
 * Converts between ellipsoidal and gravity-related heights with a regular grid whose rows start in
 * the south and columns in the west. Loading checks the header against the file's size and turns
 * the bounds into radians; the nodes stay in the mapped file and are read at each call. apply
 * serves both directions, adding or subtracting the interpolated undulation.
 */
#include "PelmorLib/PelmorGeographic3dToGravityrelatedheightUs.h"

#include <cmath>

#include "core/Nan.h"
#include "core/NumericFunctions.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "grids/ByteReader.h"
#include "grids/GridLoading.h"
#include "grids/MapFileList.h"
#include "grids/SouthWestGrid.h"

namespace SpacialReferencing {
namespace Grids {

// Holds the mapping together with the geometry, because node reads straight from the mapped bytes.
struct UsGeoidGrid {
  GridFileHandle file;
  SouthWestGrid grid;

  double node(int row, int column) const {
    // Computed in 64 bits so that large counts cannot overflow an int. The row and column are not
    // checked here. With 100 columns, row 2, column 5 is index 205 and starts at byte 44 + 820 =
    // 864.
    const std::uint64_t index =
        static_cast<std::uint64_t>(row) * static_cast<std::uint64_t>(grid.columns) + column;
    return loadLittle<float>(file.data() + 44 + 4 * index);
  }
};

}  // namespace Grids

namespace {

using Grids::UsGeoidGrid;

// Four doubles and three 32-bit integers take 32 + 12 = 44 bytes, which is eleven words of four.
constexpr std::uint64_t kHeaderWords = 11;

std::shared_ptr<const UsGeoidGrid> load(const GridFileHandle& file) {
  const Grids::ByteReader reader(file.data(), file.size());
  double south = 0, west = 0, latitudeStep = 0, longitudeStep = 0;
  std::int32_t rows = 0, columns = 0, kind = 0;
  // The fields lie without gaps at fixed offsets; one that cannot be read ends the loading.
  if (!reader.read(0, south) || !reader.read(8, west) || !reader.read(16, latitudeStep) ||
      !reader.read(24, longitudeStep) || !reader.read(32, rows) || !reader.read(36, columns) ||
      !reader.read(40, kind))
    return nullptr;
  // Interpolation needs four corners, hence at least two rows and two columns.
  if (kind != 1 || rows < 2 || columns < 2) return nullptr;
  const std::uint64_t nodeBytes = Grids::blockSize(rows, columns, 4);
  // UINT64_MAX must be ruled out before the header is added, as the sum would wrap round to 43.
  // The size must match exactly: 3 rows of 4 columns need 48 + 44 = 92 bytes.
  if (nodeBytes == UINT64_MAX || nodeBytes + kHeaderWords * 4 != reader.size()) return nullptr;
  // Finite values and positive steps are required, so that rows run northwards and columns
  // eastwards.
  if (!Grids::allFinite({south, west, latitudeStep, longitudeStep}) || !(latitudeStep > 0) ||
      !(longitudeStep > 0))
    return nullptr;
  constexpr double kDegree = kPi / 180.0;
  auto grid = std::make_shared<UsGeoidGrid>();
  Grids::SouthWestGrid& g = grid->grid;
  g.rows = rows;
  g.columns = columns;
  g.south = south * kDegree;
  g.west = west * kDegree;
  g.latitudeStep = latitudeStep * kDegree;
  g.longitudeStep = longitudeStep * kDegree;
  // Needs the counts, corner and steps set above, and must come before the loop below, which also
  // normalises north and east.
  g.completeBounds();
  for (double* value : {&g.north, &g.south, &g.latitudeStep, &g.west, &g.east, &g.longitudeStep})
    *value = NormalizeAngle(*value);
  // Keeps the mapping with the grid; node has nothing to read without it.
  grid->file = file;
  return grid;
}

}  // namespace

PelmorGeographic3dToGravityrelatedheightUs::PelmorGeographic3dToGravityrelatedheightUs(const char* fileName)
    : fileName_(fileName != nullptr ? fileName : ""), grid_(loadGridFile(fileName_, use_, load)) {}

PelmorGeographic3dToGravityrelatedheightUs::~PelmorGeographic3dToGravityrelatedheightUs() = default;

bool PelmorGeographic3dToGravityrelatedheightUs::apply(double latitude, double longitude, double height,
                                                       double sign, double& y1, double& y2,
                                                       double& y3) const {
  copyPoint(latitude, longitude, height, y1, y2, y3);
  if (!grid_ || std::isnan(latitude) || std::isnan(longitude) || std::isnan(height)) return false;
  const Grids::SouthWestGrid& g = grid_->grid;
  if (!g.contains(latitude, longitude)) return false;
  // These stay unset until locate succeeds, so its failure must return before they are used.
  int row, column;
  double fy, fx;
  if (!g.locate(latitude, longitude, row, column, fy, fx)) return false;
  // The four weights add up to 1: fy = 0.25 and fx = 0.5 give 0.375 for each node of the lower row
  // and 0.125 for each of the next. A NaN corner makes the sum NaN even where its weight is zero.
  const double N = grid_->node(row, column) * (1 - fy) * (1 - fx) +
                   grid_->node(row, column + 1) * (1 - fy) * fx +
                   grid_->node(row + 1, column) * fy * (1 - fx) + grid_->node(row + 1, column + 1) * fy * fx;
  // Returns before y3 is assigned, which leaves the copied input height in place.
  if (!std::isfinite(N)) return false;
  y3 = height + sign * N;
  return true;
}

// For h = 100 and N = -30 the result is 130; the inverse turns 130 back into 100.
bool PelmorGeographic3dToGravityrelatedheightUs::forward(double latitude, double longitude, double h,
                                                         double& y1, double& y2, double& y3) const {
  return apply(latitude, longitude, h, -1.0, y1, y2, y3);
}

bool PelmorGeographic3dToGravityrelatedheightUs::inverse(double latitude, double longitude, double H,
                                                         double& y1, double& y2, double& y3) const {
  return apply(latitude, longitude, H, 1.0, y1, y2, y3);
}

PelmorGeographic3dToGravityrelatedheightUs::PelmorGeographic3dToGravityrelatedheightUs(const PelmorGeographic3dToGravityrelatedheightUs& other) = default;

PelmorGeographic3dToGravityrelatedheightUs* PelmorGeographic3dToGravityrelatedheightUs::clone() const {
  auto* copy = new PelmorGeographic3dToGravityrelatedheightUs(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

// Independent of this object's file; the caller owns the result.
PelmorGeographic3dToGravityrelatedheightUs* PelmorGeographic3dToGravityrelatedheightUs::create() const {
  return new PelmorGeographic3dToGravityrelatedheightUs("");
}

namespace {

const Scripts::ModelRegistration kRow("MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_US",
                                      Scripts::geoidFileModel<PelmorGeographic3dToGravityrelatedheightUs>);

}  // namespace
}  // namespace SpacialReferencing
