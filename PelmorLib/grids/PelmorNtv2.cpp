/*
 * Shifts latitude and longitude by one file of nested sub-grids, each with its own bounds and
 * spacing. load walks the sub-grid headers once, checks each block against the file size and works
 * out the nesting depths; the node values stay in the file's bytes and are read at each lookup. A
 * lookup goes from shiftAt to interpolate, which picks the deepest sub-grid around the point and
 * blends the four nodes of its cell. forward needs one lookup, inverse two. Copies share the
 * loaded grid, but each may read it only while it holds its own use of the file.
 */
#include "PelmorLib/PelmorNtv2.h"

#include <cmath>
#include <vector>

#include "core/Nan.h"
#include "core/NumericFunctions.h"
#include "factory/ModelTable.h"
#include "grids/ByteReader.h"
#include "grids/GridLoading.h"
#include "grids/MapFileList.h"

namespace SpacialReferencing {
namespace Grids {

struct Ntv2Grid {
  struct SubGrid {
    // Radians, with longitude positive east; readSubGrid converts them from the file's seconds and
    // west-positive longitudes.
    double north, south, latitudeStep, west, east, longitudeStep;
    int rows, columns;
    std::uint64_t nodes;  // byte offset of the first node record
    std::string name, parent;
    int depth;
  };
  GridFileHandle file;
  std::vector<SubGrid> subGrids;
};

}  // namespace Grids

namespace {

using Grids::ByteReader;
using Grids::Ntv2Grid;

constexpr double kSecond = kPi / 648000.0;
// In the headers a record is an 8-byte keyword followed by its value, which is why readSubGrid
// finds each value 8 bytes after its keyword.
constexpr std::uint64_t kRecord = 16;
constexpr std::uint64_t kHeaderSize = 11 * kRecord;

// Padding is cut off so that a parent name matches a sub-grid name however each is filled up:
// "GRID1" followed by spaces or by zero bytes gives "GRID1".
std::string nameAt(const ByteReader& reader, const unsigned char* data, std::uint64_t offset) {
  if (!reader.has(offset, 8)) return {};
  std::string name(reinterpret_cast<const char*>(data + offset), 8);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
  return name;
}

bool readSubGrid(const ByteReader& reader, const unsigned char* data, std::uint64_t at, Ntv2Grid::SubGrid& s,
                 std::uint64_t& next) {
  struct Keyword {
    std::uint64_t offset;
    const char* text;
  };
  static const Keyword kKeywords[] = {{0, "SUB_NAME"},   {64, "S_LAT   "},  {80, "N_LAT   "},
                                      {96, "E_LONG  "},  {112, "W_LONG  "}, {128, "LAT_INC "},
                                      {144, "LONG_INC"}, {160, "GS_COUNT"}};
  if (!reader.has(at, kHeaderSize)) return false;
  for (const Keyword& keyword : kKeywords)
    if (!reader.matches(at + keyword.offset, keyword.text)) return false;
  double sLat = 0, nLat = 0, eLong = 0, wLong = 0, latInc = 0, longInc = 0;
  std::int32_t count = 0;
  if (!reader.read(at + 72, sLat) || !reader.read(at + 88, nLat) || !reader.read(at + 104, eLong) ||
      !reader.read(at + 120, wLong) || !reader.read(at + 136, latInc) || !reader.read(at + 152, longInc) ||
      !reader.read(at + 168, count))
    return false;
  if (!Grids::allFinite({sLat, nLat, eLong, wLong, latInc, longInc}) || !(latInc > 0) || !(longInc > 0))
    return false;
  s.south = sLat * kSecond;
  s.north = nLat * kSecond;
  // The file's longitudes are positive west. An E_LONG of 270000 seconds, 75 degrees west, becomes
  // -75 degrees in radians, and west ends up below east.
  s.east = eLong * -kSecond;
  s.west = wLong * -kSecond;
  s.latitudeStep = latInc * kSecond;
  s.longitudeStep = longInc * kSecond;
  if (!(s.north > s.south) || !(s.east > s.west)) return false;
  // interpolate reads a cell of 2 x 2 nodes and steps back to rows - 2 and columns - 2, so both
  // counts must be at least two.
  if (!Grids::countNodes(s.north - s.south, s.latitudeStep, 2, s.rows) ||
      !Grids::countNodes(s.east - s.west, s.longitudeStep, 2, s.columns))
    return false;
  // interpolate computes node offsets from rows and columns with no check of its own. The stated
  // count has to agree with them, so that the size test below covers each node it can reach.
  if (count < 0 || static_cast<std::uint64_t>(count) != Grids::blockSize(s.rows, s.columns, 1)) return false;
  s.nodes = at + kHeaderSize;
  const std::uint64_t bytes = static_cast<std::uint64_t>(count) * kRecord;
  if (!reader.has(s.nodes, bytes)) return false;
  // The caller passes the same variable for at and next. That works because at is a copy, and next
  // is written only after the checks have passed.
  next = s.nodes + bytes;
  s.name = nameAt(reader, data, at + 8);
  // The parent record is optional: without its keyword the sub-grid has no parent name and
  // setDepths leaves it at depth 0.
  s.parent = reader.matches(at + 16, "PARENT  ") ? nameAt(reader, data, at + 24) : std::string();
  return true;
}

// Depth of each sub-grid below the top level; a parent name that names no sub-grid, or a chain
// that loops, ends the walk.
void setDepths(std::vector<Ntv2Grid::SubGrid>& subGrids) {
  for (auto& s : subGrids) {
    s.depth = 0;
    const std::string* parent = &s.parent;
    // The limit on steps ends a loop that does not lead back to s. With C under A, and A and B
    // under each other, C stops at depth 3.
    for (std::size_t steps = 0; steps < subGrids.size(); ++steps) {
      const Ntv2Grid::SubGrid* found = nullptr;
      // Where several sub-grids carry the parent's name, the last one in the file is taken.
      for (const auto& candidate : subGrids)
        if (&candidate != &s && !parent->empty() && candidate.name == *parent) found = &candidate;
      if (found == nullptr) break;
      ++s.depth;
      parent = &found->parent;
    }
  }
}

std::shared_ptr<const Ntv2Grid> load(const GridFileHandle& file) {
  if (!file) return nullptr;
  const unsigned char* data = file.data();
  const ByteReader reader(data, file.size());
  if (reader.size() % kRecord != 0) return nullptr;
  std::int32_t count = 0;
  if (!reader.matches(32, "NUM_FILE") || !reader.read(40, count)) return nullptr;
  // Each sub-grid needs at least a header, so a count the file cannot hold is refused before
  // resize allocates memory for it. A file of 1760 bytes allows at most 10.
  if (count <= 0 || static_cast<std::uint64_t>(count) > reader.size() / kHeaderSize) return nullptr;
  if (!reader.matches(48, "GS_TYPE SECONDS ") || !reader.matches(64, "VERSION ")) return nullptr;
  auto grid = std::make_shared<Ntv2Grid>();
  grid->subGrids.resize(static_cast<std::size_t>(count));
  std::uint64_t at = kHeaderSize;
  // The blocks follow one another without gaps, each starting where the previous one ended. Bytes
  // after the last block are not looked at.
  for (auto& subGrid : grid->subGrids)
    if (!readSubGrid(reader, data, at, subGrid, at)) return nullptr;
  setDepths(grid->subGrids);
  grid->file = file;
  return grid;
}

// The bounds are exclusive: a point on the edge of an inner sub-grid is left to the parent around
// it, and a point on the outermost edge finds none. At equal depth the first in the file wins.
const Ntv2Grid::SubGrid* findSubGrid(const Ntv2Grid& grid, double latitude, double longitude) {
  const Ntv2Grid::SubGrid* best = nullptr;
  for (const auto& s : grid.subGrids) {
    if (!(latitude > s.south && latitude < s.north && longitude > s.west && longitude < s.east)) continue;
    if (best == nullptr || s.depth > best->depth) best = &s;
  }
  return best;
}

bool interpolate(const Ntv2Grid& grid, double latitude, double longitude, double& dLatitude,
                 double& dLongitude) {
  const Ntv2Grid::SubGrid* s = findSubGrid(grid, latitude, longitude);
  if (s == nullptr) return false;
  int row = static_cast<int>((latitude - s->south) / s->latitudeStep);
  // Columns count westward from the east edge, rows northward from the south. With the east edge
  // at -75 degrees and a step of 0.5, longitude -76.2 lies 2.4 steps in: column 2, fx 0.4.
  int column = static_cast<int>((s->east - longitude) / s->longitudeStep);
  // Rounding can place a point just inside the north or west edge on the last node, which has no
  // neighbour beyond it; the last full cell is used then.
  if (row + 1 >= s->rows) row = s->rows - 2;
  if (column + 1 >= s->columns) column = s->columns - 2;
  if (row < 0) row = 0;
  if (column < 0) column = 0;
  const double fy = ((latitude - s->south) - row * s->latitudeStep) / s->latitudeStep;
  const double fx = ((s->east - longitude) - column * s->longitudeStep) / s->longitudeStep;
  const unsigned char* nodes = grid.file.data() + s->nodes;
  // Component 0 is the latitude shift and 1 the longitude shift, both little-endian floats in
  // seconds. The remaining 8 bytes of a node record are not read.
  const auto node = [&](int r, int c, int component) {
    const std::uint64_t index = static_cast<std::uint64_t>(r) * static_cast<std::uint64_t>(s->columns) + c;
    return static_cast<double>(Grids::loadLittle<float>(nodes + index * kRecord + 4 * component));
  };
  double shift[2];
  for (int k = 0; k < 2; ++k) {
    const double a = node(row, column, k), b = node(row, column + 1, k);
    const double c = node(row + 1, column, k), d = node(row + 1, column + 1, k);
    // fy weighs the northern nodes c and d, fx the western nodes b and d.
    shift[k] = ((d * fy + b * (1 - fy)) * fx + (c * fy + a * (1 - fy)) * (1 - fx)) * kSecond;
  }
  dLatitude = shift[0];
  dLongitude = shift[1];
  return std::isfinite(dLatitude) && std::isfinite(dLongitude);
}

}  // namespace

PelmorNtv2::PelmorNtv2(const char* fileName)
    : fileName_(fileName != nullptr ? fileName : ""), grid_(loadGridFile(fileName_, use_, load)) {}

PelmorNtv2::~PelmorNtv2() = default;

int PelmorNtv2::subGridCount() const { return grid_ ? static_cast<int>(grid_->subGrids.size()) : 0; }

// The shifts are in radians, with longitude positive west, so forward subtracts the longitude
// shift and inverse adds it.
bool PelmorNtv2::shiftAt(double latitude, double longitude, double& latitudeShift,
                         double& longitudeShift) const {
  latitudeShift = longitudeShift = kNaN;
  if (!grid_ || !finite2(latitude, longitude)) return false;
  return interpolate(*grid_, latitude, longitude, latitudeShift, longitudeShift);
}

bool PelmorNtv2::forward(double latitude, double longitude, double h, double& y1, double& y2,
                         double& y3) const {
  copyPoint(latitude, longitude, h, y1, y2, y3);
  double dLatitude, dLongitude;
  if (!shiftAt(latitude, longitude, dLatitude, dLongitude)) return false;
  y1 = latitude + dLatitude;
  y2 = longitude - dLongitude;
  return true;
}

bool PelmorNtv2::inverse(double latitude, double longitude, double h, double& y1, double& y2,
                         double& y3) const {
  copyPoint(latitude, longitude, h, y1, y2, y3);
  double dLatitude1, dLongitude1, dLatitude2, dLongitude2;
  if (!shiftAt(latitude, longitude, dLatitude1, dLongitude1)) return false;
  // The second lookup is at the estimated source point and may fall in another sub-grid. Either
  // lookup outside the sub-grids fails the call. The final shift is applied to the original input,
  // so the first one serves only to find this point.
  if (!shiftAt(latitude - dLatitude1, longitude + dLongitude1, dLatitude2, dLongitude2)) return false;
  y1 = latitude - dLatitude2;
  y2 = longitude + dLongitude2;
  return true;
}

PelmorNtv2::PelmorNtv2(const PelmorNtv2& other) = default;

PelmorNtv2* PelmorNtv2::clone() const {
  // The copy shares the loaded grid and asks the cache for one more use of the file.
  auto* copy = new PelmorNtv2(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

PelmorNtv2* PelmorNtv2::create() const { return new PelmorNtv2(""); }

namespace {

std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  return std::make_unique<PelmorNtv2>(p.text("PAR_LATITUDE_AND_LONGITUDE_DIFFERENCE_FILE").c_str());
}

const Scripts::ModelRegistration kRow("MDL_NTV2", build);

}  // namespace
}  // namespace SpacialReferencing
