/*
 * Recognises a geoid grid file by its leading tag, checks its header against the file's size and
 * describes its nodes as a GeoidGrid that reads them in place. Both loaders share the helpers: one
 * reads and sizes the "GEOID100" and "GEOID101" header, the others read the "WQGEO" header,
 * compare its sizes and recompute its node counts from the bounds. The loaders then apply their
 * own rules for methods, value types and bounds, and finish ties the grid to the mapped bytes
 * last. A refused file gives null.
 */
#include "grids/GeoidGridLoader.h"

#include "grids/ByteReader.h"
#include "grids/GridLoading.h"

namespace SpacialReferencing::Grids {
namespace {

// The last header field, an 8-byte offset at byte 60, ends at 68, where the nodes begin.
constexpr std::uint64_t kGeoid10xHeaderSize = 68;
// "GEOID101" files mark their holes with values above 900 m.
constexpr double kFillAbove = 900.0;

enum Kind { kNone = -1, kGeoid100 = 100, kGeoid101 = 101, kWqgeo = 102 };

Kind kindOf(const ByteReader& file) {
  if (file.matches(0, "GEOID100")) return kGeoid100;
  if (file.matches(0, "GEOID101")) return kGeoid101;
  if (file.matches(0, "WQGEO")) return kWqgeo;
  return kNone;
}

// "GEOID100" / "GEOID101": method, six bounds and spacings in radians, the "GEOID100" offset.
std::shared_ptr<GeoidGrid> readGeoid10x(const ByteReader& file, Kind kind, int& method) {
  auto grid = std::make_shared<GeoidGrid>();
  GridGeometry& g = grid->geometry;
  std::int32_t storedMethod = 0;
  double offset = 0;
  if (!file.read(8, storedMethod) || !file.read(12, g.north) || !file.read(20, g.south) ||
      !file.read(28, g.step1) || !file.read(36, g.west) || !file.read(44, g.east) ||
      !file.read(52, g.step2) || !file.read(60, offset))
    return nullptr;
  // The negated comparisons refuse a NaN spacing along with zero and negative ones.
  if (!(g.step1 > 0) || !(g.step2 > 0)) return nullptr;
  // The count rounds to the nearest node: a span of 1 at spacing 0.25 gives 1 / 0.25 + 1.5 = 5.5,
  // so 5 nodes. A north more than half a spacing below south gives a value under 1 and is refused.
  if (!countNodes(g.north - g.south, g.step1, 1, g.rows) ||
      !countNodes(g.east - g.west, g.step2, 1, g.columns))
    return nullptr;
  method = storedMethod;
  ValueDecoding& d = grid->decoding;
  if (kind == kGeoid100) {
    d.valueType = kUnsigned16;
    d.scale = 1000;
    d.offset = offset;
    d.countedFromOne = true;
  } else {
    d.valueType = kFloat32;
    d.fillAbove = kFillAbove;
  }
  grid->nodeSize = valueSize(d.valueType);
  if (!file.has(kGeoid10xHeaderSize, blockSize(g.rows, g.columns, grid->nodeSize))) return nullptr;
  grid->nodes = nullptr;  // set by the caller from the file's base
  return grid;
}

// The "WQGEO" fields both readers test alike: header size, node block size, node counts.
struct WqgeoHeader {
  std::int16_t headerSize = 0;
  // Two opposite corners as stored; which one is north or west depends on the reader and the signs
  // of the steps.
  double longitudeA = 0, latitudeA = 0, longitudeB = 0, latitudeB = 0, longitudeStep = 0, latitudeStep = 0;
  std::int32_t columns = 0, rows = 0, columns2 = 0, rows2 = 0, one1 = 0, one2 = 0;
  // word142 keeps the two readers' files apart: loadGridGeoid takes only 1, loadGeographic3dGeoid
  // only 2 or 3.
  std::int32_t valueType = 0, word142 = 0, method = 0, blockBytes = 0;
  double scale = 0, offset = 0;
};

// The offsets are fixed, whatever headerSize says. Reading stops at the first field that fails, so
// h may be partly filled on false.
bool readWqgeo(const ByteReader& file, WqgeoHeader& h) {
  return file.read(8, h.headerSize) && file.read(66, h.longitudeA) && file.read(74, h.latitudeA) &&
         file.read(82, h.longitudeB) && file.read(90, h.latitudeB) && file.read(98, h.longitudeStep) &&
         file.read(106, h.latitudeStep) && file.read(114, h.columns) && file.read(118, h.rows) &&
         file.read(122, h.one1) && file.read(126, h.one2) && file.read(130, h.columns2) &&
         file.read(134, h.rows2) && file.read(138, h.valueType) && file.read(142, h.word142) &&
         file.read(146, h.method) && file.read(158, h.scale) && file.read(166, h.offset) &&
         file.read(174, h.blockBytes);
}

// Checks shared by both readers once the value type is known to be valid. A negative header or
// block size would put the nodes outside the file.
bool wqgeoSizesAgree(const ByteReader& file, const WqgeoHeader& h) {
  // Cast to 64 bits, a negative size wraps and could still add up: header -100 and block 1100
  // would match a file of 1000 bytes, with the nodes starting before it.
  if (h.headerSize < 0 || h.blockBytes < 0) return false;
  if (static_cast<std::uint64_t>(h.headerSize) + static_cast<std::uint64_t>(h.blockBytes) != file.size())
    return false;
  if (h.columns != h.columns2 || h.rows != h.rows2 || h.one1 != 1 || h.one2 != 1) return false;
  if (h.rows2 < 1 || h.columns2 < 1) return false;
  const std::uint64_t block = blockSize(h.rows2, h.columns2, valueSize(h.valueType));
  // When the block overflows, blockSize gives the largest 64-bit value and this sum wraps to
  // headerSize - 1. The first size test already holds the file to at least headerSize bytes, so
  // that cannot match.
  return static_cast<std::uint64_t>(h.headerSize) + block == file.size();
}

// The grid geoid takes its node counts from the bounds by a truncation that has no value for a
// quotient that is not finite: such bounds and steps are refused first. (The geographic 3D geoid
// compares the counts with the header's, which no such quotient matches.)
bool finiteGeometry(const GridGeometry& g) {
  return allFinite({g.north, g.south, g.step1, g.west, g.east, g.step2});
}

// Recomputes the counts from bounds and steps and requires the header's own: a span of 10 at step
// 0.25 gives 41.5, so 41 rows. The rounding absorbs small errors in the bounds. g gets its counts
// only on success.
bool countsMatch(GridGeometry& g, const WqgeoHeader& h) {
  int rows = 0, columns = 0;
  if (!(g.step1 > 0) || !(g.step2 > 0)) return false;
  if (!countNodes(g.north - g.south, g.step1, 1, rows) || !countNodes(g.east - g.west, g.step2, 1, columns))
    return false;
  if (rows != h.rows2 || columns != h.columns2) return false;
  g.rows = rows;
  g.columns = columns;
  return true;
}

// The stored handle does not keep the file mapped, so nodes is valid only while the file's name
// has uses in the cache.
std::shared_ptr<GeoidGrid> finish(std::shared_ptr<GeoidGrid> grid, const GridFileHandle& file,
                                  std::uint64_t headerSize) {
  grid->file = file;
  grid->nodes = file.data() + headerSize;
  return grid;
}

}  // namespace

std::shared_ptr<const GeoidGrid> loadGridGeoid(const GridFileHandle& file) {
  if (!file) return nullptr;
  const ByteReader reader(file.data(), file.size());
  const Kind kind = kindOf(reader);
  if (kind == kGeoid100 || kind == kGeoid101) {
    int order = 0;
    auto grid = readGeoid10x(reader, kind, order);
    // A "GEOID100" offset that is no number would make every node's value none.
    if (!grid || !finiteGeometry(grid->geometry) || !std::isfinite(grid->decoding.offset)) return nullptr;
    // An order outside 1..3 loads, but yields no value.
    grid->method = order >= kBilinear && order <= kBicubic ? order : -1;
    grid->cubicParameter = CubicParameter::kStepsThenThird;
    return finish(grid, file, kGeoid10xHeaderSize);
  }
  if (kind != kWqgeo) return nullptr;
  WqgeoHeader h;
  if (!readWqgeo(reader, h)) return nullptr;
  // The value type must be tested before wqgeoSizesAgree, which takes the node size from it.
  if (h.valueType < kUnsigned8 || h.valueType > kFloat64 || h.word142 != 1 || h.method < 0 ||
      h.method > kBicubic)
    return nullptr;
  if (!wqgeoSizesAgree(reader, h)) return nullptr;
  auto grid = std::make_shared<GeoidGrid>();
  GridGeometry& g = grid->geometry;
  // A negative step means that corner A is the southern one: A = 50, B = 60 and step -0.5 become
  // north 60, south 50 and step1 0.5, so 21 rows. A zero step also lands in the else branch, and
  // countsMatch refuses it.
  if (h.latitudeStep > 0) {
    g.north = h.latitudeA, g.south = h.latitudeB, g.step1 = h.latitudeStep;
  } else {
    g.north = h.latitudeB, g.south = h.latitudeA, g.step1 = -h.latitudeStep;
  }
  if (h.longitudeStep > 0) {
    g.west = h.longitudeA, g.east = h.longitudeB, g.step2 = h.longitudeStep;
  } else {
    g.west = h.longitudeB, g.east = h.longitudeA, g.step2 = -h.longitudeStep;
  }
  if (!finiteGeometry(g) || !countsMatch(g, h)) return nullptr;
  // selectStencil would take 0 as the nearest node method; it refuses -1, so order 0 gives no
  // value.
  grid->method = h.method == kNearest ? -1 : h.method;
  grid->cubicParameter = CubicParameter::kStepsThenThird;
  ValueDecoding& d = grid->decoding;
  d.valueType = h.valueType;
  d.scale = h.scale;
  d.offset = h.offset;
  // kUnsigned8 is left out, so a stored 0 of that type is not marked as missing.
  d.countedFromOne = h.valueType == kUnsigned16 || h.valueType == kUnsigned32;
  grid->nodeSize = valueSize(h.valueType);
  return finish(grid, file, static_cast<std::uint64_t>(h.headerSize));
}

std::shared_ptr<const GeoidGrid> loadGeographic3dGeoid(const GridFileHandle& file, int& longitudeWrap) {
  longitudeWrap = 0;
  if (!file) return nullptr;
  const ByteReader reader(file.data(), file.size());
  const Kind kind = kindOf(reader);
  std::shared_ptr<GeoidGrid> grid;
  std::uint64_t headerSize = kGeoid10xHeaderSize;
  if (kind == kGeoid100 || kind == kGeoid101) {
    int method = 0;
    grid = readGeoid10x(reader, kind, method);
    // A method out of range refuses the file here, whereas loadGridGeoid loads it with method -1.
    if (!grid || method < kNearest || method > kBicubicPatch) return nullptr;
    grid->method = method;
    // Here only the patch treats a "GEOID101" node above 900 m as a hole.
    if (method != kBicubicPatch) grid->decoding.fillAbove = std::numeric_limits<double>::infinity();
  } else if (kind == kWqgeo) {
    WqgeoHeader h;
    if (!readWqgeo(reader, h)) return nullptr;
    if (h.valueType < kSigned16 || h.valueType > kFloat64 || (h.word142 != 2 && h.word142 != 3) ||
        h.method < kNearest || h.method > kBicubicPatch)
      return nullptr;
    if (h.scale == 0 || !wqgeoSizesAgree(reader, h)) return nullptr;
    grid = std::make_shared<GeoidGrid>();
    GridGeometry& g = grid->geometry;
    const double k = h.word142 == 2 ? kPi / 180.0 : 1.0;
    // Latitudes are not swapped by the sign of the step, unlike in loadGridGeoid. A file whose
    // corner A is the southern one gets a negative span, and countsMatch refuses it.
    g.north = h.latitudeA * k;
    g.south = h.latitudeB * k;
    g.step1 = std::fabs(h.latitudeStep) * k;
    if (h.longitudeStep < 0) {
      g.west = h.longitudeB * k, g.east = h.longitudeA * k, g.step2 = -h.longitudeStep * k;
    } else {
      g.west = h.longitudeA * k, g.east = h.longitudeB * k, g.step2 = h.longitudeStep * k;
    }
    if (!countsMatch(g, h)) return nullptr;
    grid->method = h.method;
    ValueDecoding& d = grid->decoding;
    d.valueType = h.valueType;
    d.scale = h.scale;
    d.offset = h.offset;
    d.countedFromOne = h.valueType == kUnsigned16 || h.valueType == kUnsigned32;
    // Applies to the signed and floating types, and takes effect only with a non-zero offset.
    d.negativeIsMissing = !d.countedFromOne;
    if (h.method == kBicubicPatch && !d.countedFromOne) d.largestMagnitude = 150.0;
    grid->nodeSize = valueSize(h.valueType);
    headerSize = static_cast<std::uint64_t>(h.headerSize);
  } else {
    return nullptr;
  }
  grid->patchRows = PatchRows::kFromSouth;
  const GridGeometry& g = grid->geometry;
  // The bounds are in radians by now. A grid from 0 to 350 degrees has east near 6.11, above pi,
  // and gets 1. If both tests hold, the second one wins and the result is -1.
  if (g.west > kPi || g.east > kPi) longitudeWrap = 1;
  if (g.west < -kPi || g.east < -kPi) longitudeWrap = -1;
  return finish(grid, file, headerSize);
}

}  // namespace SpacialReferencing::Grids
