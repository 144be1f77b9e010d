/*
 * Shifts latitude and longitude by a pair of grid files, one holding latitude and one longitude
 * differences in seconds of arc. The constructor loads them through load and check and keeps both
 * grids or neither; grids_ is null in the second case and both directions then return false.
 * forward reads the shifts at the given source point, while inverse looks them up twice because it
 * starts from the target point. Copies share the loaded pair but hold their own uses of the two
 * files.
 */
#include "PelmorLib/PelmorNadcon.h"

#include <algorithm>
#include <cmath>

#include "core/Nan.h"
#include "core/NumericFunctions.h"
#include "core/TextCodec.h"
#include "factory/ModelTable.h"
#include "grids/ByteReader.h"
#include "grids/NadconGridFile.h"

namespace SpacialReferencing {
namespace Grids {

struct NadconPair {
  NadconGridFile latitude, longitude;
};

}  // namespace Grids

namespace {

using Grids::NadconPair;

// One second of arc in radians: pi / (180 * 3600).
constexpr double kSecond = kPi / 648000.0;
constexpr double kHeaderTolerance = 1e-10;
constexpr char kHeaderText[] = "NADCON EXTRACTED REGION                                 NADGRD  ";

// The extension runs from the last dot and case is ignored, so "area.v2.LAS" passes for ".las"; a
// name without a dot fails.
bool hasExtension(const std::string& name, const char* extension) {
  const auto dot = name.rfind('.');
  return dot != std::string::npos && Text::toUpperAscii(name.substr(dot)) == Text::toUpperAscii(extension);
}

bool hasHeaderText(const GridFileHandle& file) {
  return Grids::ByteReader(file.data(), file.size()).matches(0, std::string_view(kHeaderText, 64));
}

// shifts finds the cell in the latitude grid alone and uses its row and column in both grids, so
// the two must coincide. A NaN in a compared value fails the test.
bool sameGrid(const Grids::SouthWestGrid& a, const Grids::SouthWestGrid& b) {
  return a.rows == b.rows && a.columns == b.columns && std::fabs(a.west - b.west) <= kHeaderTolerance &&
         std::fabs(a.longitudeStep - b.longitudeStep) <= kHeaderTolerance &&
         std::fabs(a.south - b.south) <= kHeaderTolerance &&
         std::fabs(a.latitudeStep - b.latitudeStep) <= kHeaderTolerance;
}

std::shared_ptr<const NadconPair> check(const GridFileHandle& latitudeFile,
                                        const GridFileHandle& longitudeFile) {
  if (!hasHeaderText(latitudeFile) || !hasHeaderText(longitudeFile)) return nullptr;
  if (latitudeFile.size() != longitudeFile.size()) return nullptr;
  auto pair = std::make_shared<NadconPair>();
  if (!pair->latitude.load(latitudeFile) || !pair->longitude.load(longitudeFile)) return nullptr;
  if (!sameGrid(pair->latitude.grid, pair->longitude.grid)) return nullptr;
  return pair;
}

// Both files are acquired, the latitude shifts first; whatever was acquired is given back when
// the pair fails.
std::shared_ptr<const NadconPair> load(const std::string& latitudeName, const std::string& longitudeName,
                                       MapFileUse& latitudeUse, MapFileUse& longitudeUse) {
  if (!hasExtension(latitudeName, ".las") || !hasExtension(longitudeName, ".los")) return nullptr;
  const GridFileHandle latitudeFile = acquireGridFile(latitudeName, latitudeUse);
  if (!latitudeFile) return nullptr;
  const GridFileHandle longitudeFile = acquireGridFile(longitudeName, longitudeUse);
  std::shared_ptr<const NadconPair> pair = longitudeFile ? check(latitudeFile, longitudeFile) : nullptr;
  if (!pair) {
    latitudeUse.release();
    longitudeUse.release();
  }
  return pair;
}

// Shifts in seconds at a point, false when its cell lies outside the grid.
bool shifts(const NadconPair& pair, double latitude, double longitude, double& dLatitude,
            double& dLongitude) {
  int row, column;
  double fy, fx;
  // locate also accepts a point less than one cell outside the bounds and gives a fraction below 0
  // or above 1. With 5 rows, a point 4.5 steps north of the south bound gets row 3 and fy 1.5.
  if (!pair.latitude.grid.locate(latitude, longitude, row, column, fy, fx)) return false;
  dLatitude = pair.latitude.interpolate(row, column, fy, fx);
  dLongitude = pair.longitude.interpolate(row, column, fy, fx);
  return std::isfinite(dLatitude) && std::isfinite(dLongitude);
}

}  // namespace

// load fills latitudeUse_ and longitudeUse_, and members are initialised in declaration order, so
// the names and the uses must be declared before grids_.
PelmorNadcon::PelmorNadcon(const char* latitudeFileName, const char* longitudeFileName)
    : latitudeFileName_(latitudeFileName != nullptr ? latitudeFileName : ""),
      longitudeFileName_(longitudeFileName != nullptr ? longitudeFileName : ""),
      grids_(load(latitudeFileName_, longitudeFileName_, latitudeUse_, longitudeUse_)) {}

PelmorNadcon::~PelmorNadcon() = default;

bool PelmorNadcon::forward(double latitude, double longitude, double h, double& y1, double& y2,
                           double& y3) const {
  copyPoint(latitude, longitude, h, y1, y2, y3);
  if (!grids_ || !finite2(latitude, longitude)) return false;
  // Needed besides locate, which would let a point almost a cell outside through. The finite test
  // has to come first, as contains is true for a NaN.
  if (!grids_->latitude.grid.contains(latitude, longitude)) return false;
  double dLatitude, dLongitude;
  if (!shifts(*grids_, latitude, longitude, dLatitude, dLongitude)) return false;
  y1 = dLatitude * kSecond + latitude;
  // The file counts longitude shifts positive to the west, hence the minus: a shift of 2 seconds
  // lowers the east-positive longitude by 2 seconds.
  y2 = longitude - dLongitude * kSecond;
  return true;
}

bool PelmorNadcon::inverse(double latitude, double longitude, double h, double& y1, double& y2,
                           double& y3) const {
  copyPoint(latitude, longitude, h, y1, y2, y3);
  if (!grids_ || !finite2(latitude, longitude)) return false;
  const Grids::SouthWestGrid& g = grids_->latitude.grid;
  double dLatitude, dLongitude;
  // Bounds in the wrong order (a negative spacing) are no range for std::clamp: north and east
  // are the last word.
  const auto into = [](double value, double low, double high) {
    return std::min(std::max(value, low), high);
  };
  // The first pass takes the shift at the target point as an estimate. The point is moved into the
  // grid for this, because a source point near the edge can have its target just outside.
  if (!shifts(*grids_, into(latitude, g.south, g.north), into(longitude, g.west, g.east), dLatitude,
              dLongitude))
    return false;
  // The second pass reads the shift at the estimated source point, not limited to the bounds. The
  // coordinates are passed by value, so the call may overwrite the shifts they were computed from.
  if (!shifts(*grids_, latitude - dLatitude * kSecond, longitude + dLongitude * kSecond, dLatitude,
              dLongitude))
    return false;
  y1 = latitude - dLatitude * kSecond;
  y2 = longitude + dLongitude * kSecond;
  return true;
}

PelmorNadcon::PelmorNadcon(const PelmorNadcon& other) = default;

PelmorNadcon* PelmorNadcon::clone() const {
  auto* copy = new PelmorNadcon(*this);
  // The clone reads the files only while the cache still lists both under their names.
  if (!copy->latitudeUse_.held() || !copy->longitudeUse_.held()) {
    // The pair needs both files, so when one use is lacking the other is given back too.
    copy->latitudeUse_.release();
    copy->longitudeUse_.release();
    copy->grids_ = nullptr;
  }
  return copy;
}

PelmorNadcon* PelmorNadcon::create() const { return new PelmorNadcon("", ""); }

namespace {

std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  return std::make_unique<PelmorNadcon>(p.text("PAR_LATITUDE_DIFFERENCE_FILE").c_str(),
                                        p.text("PAR_LONGITUDE_DIFFERENCE_FILE").c_str());
}

// build is local to this file; this row is what hands it to the model table, under the name
// MDL_NADCON.
const Scripts::ModelRegistration kRow("MDL_NADCON", build);

}  // namespace
}  // namespace SpacialReferencing
