/*
 * Converts a GTX geoid grid into the transformation library's 16-bit grid. writeEgm96Grid reads
 * the whole input, checks its size and then its header, and only after that indexes into the data;
 * the big-endian readers do the decoding. The output is built in memory and written at the end, so
 * a bad value found midway leaves an existing output as it was.
 */
#include "Egm96Grid.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utils/FileSystem/AtomicFile.h"

namespace {

constexpr int kRows = 721;
constexpr int kColumns = 1440;
// Four 8-byte doubles and two 4-byte integers: 4 * 8 + 2 * 4 = 40.
constexpr std::size_t kHeaderBytes = 40;

std::uint64_t bigEndian(const unsigned char* p, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
  return value;
}

double readDouble(const unsigned char* p) {
  const std::uint64_t bits = bigEndian(p, 8);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

float readFloat(const unsigned char* p) {
  const auto bits = static_cast<std::uint32_t>(bigEndian(p, 4));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

void writeEgm96Grid(const std::string& gtxPath, const std::string& outputPath) {
  std::ifstream in(gtxPath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + gtxPath);
  const std::vector<unsigned char> gtx((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + gtxPath);
  if (gtx.size() != kHeaderBytes + 4u * kRows * kColumns)
    throw std::runtime_error(gtxPath + " is not the 15-minute EGM96 grid (size)");
  const unsigned char* h = gtx.data();
  const bool layout = readDouble(h) == -90.0 && readDouble(h + 8) == -180.0 && readDouble(h + 16) == 0.25 &&
                      readDouble(h + 24) == 0.25 && bigEndian(h + 32, 4) == kRows &&
                      bigEndian(h + 36, 4) == kColumns;
  if (!layout) throw std::runtime_error(gtxPath + " is not the 15-minute EGM96 grid (header)");

  std::vector<unsigned char> grid(2u * kRows * kColumns);
  for (int row = 0; row < kRows; ++row) {
    const int gtxRow = kRows - 1 - row;
    for (int column = 0; column < kColumns; ++column) {
      // Half a turn is 720 columns of 0.25 degrees. Column 0 (Greenwich) reads input column 720,
      // column 719 reads 1439, and column 720 wraps to 0.
      const int gtxColumn = (column + kColumns / 2) % kColumns;
      const float metres =
          readFloat(h + kHeaderBytes + 4u * (static_cast<std::size_t>(gtxRow) * kColumns + gtxColumn));
      // At most 300 m gives 30000 cm, which fits 16 signed bits (up to 32767); NaN and infinities
      // must be refused before lround.
      if (!std::isfinite(metres) || std::fabs(metres) > 300.0)
        throw std::runtime_error(gtxPath + " holds an undulation out of range");
      const auto centimetres = static_cast<std::int16_t>(std::lround(metres * 100.0));
      const auto bits = static_cast<std::uint16_t>(centimetres);
      unsigned char* out = grid.data() + 2u * (static_cast<std::size_t>(row) * kColumns + column);
      out[0] = static_cast<unsigned char>(bits >> 8);
      out[1] = static_cast<unsigned char>(bits & 0xff);
    }
  }

  if (!Util::FileSystem::WriteFileAtomically(outputPath, std::string(grid.begin(), grid.end())))
    throw std::runtime_error("cannot write " + outputPath);
}
