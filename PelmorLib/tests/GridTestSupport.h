#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PelmorLib/PelmorBase.h"
#include "PelmorLib/PelmorFactory.h"

namespace PelmorGridTest {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;
constexpr double kSecond = kPi / 648000.0;
constexpr const char* kProjData = "/usr/share/proj/";

// A byte image of a file, written field by field (little-endian unless said otherwise).
class Bytes {
 public:
  template <typename T>
  Bytes& add(T value) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    data.insert(data.end(), raw, raw + sizeof(T));
    return *this;
  }
  template <typename T>
  Bytes& addBig(T value) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    data.insert(data.end(), std::rbegin(raw), std::rend(raw));
    return *this;
  }
  // gcc's -O3 reports std::vector's own growth here as a write out of bounds: the copy of a first
  // text into an empty image, and the fill of a resize to a length it cannot bound. The vector
  // sizes its storage before it writes; nothing here writes past it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
  Bytes& text(const std::string& text) {
    data.insert(data.end(), text.begin(), text.end());
    return *this;
  }
  // Pads with zero bytes (or cuts) to size.
  Bytes& resize(std::size_t size) {
    data.resize(size, 0);
    return *this;
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  template <typename T>
  Bytes& put(std::size_t offset, T value) {
    if (data.size() < offset + sizeof(T)) data.resize(offset + sizeof(T), 0);
    std::memcpy(data.data() + offset, &value, sizeof(T));
    return *this;
  }
  Bytes& putText(std::size_t offset, const std::string& text) {
    if (data.size() < offset + text.size()) data.resize(offset + text.size(), 0);
    // Copied by element: gcc -O3 misreads a memcpy here once a caller's text is inlined.
    std::copy(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    return *this;
  }
  template <typename T>
  T get(std::size_t offset) const {
    T value;
    std::memcpy(&value, data.data() + offset, sizeof(T));
    return value;
  }
  std::size_t size() const { return data.size(); }

  std::vector<unsigned char> data;
};

inline bool exists(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

inline Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  Bytes bytes;
  if (!in) return bytes;
  bytes.data.resize(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data.data()), static_cast<std::streamsize>(bytes.data.size()));
  return bytes;
}

// A temporary data folder per test, set as the library's data path; the mapped-file cache is
// emptied afterwards so that no test sees another's files.
class GridFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pelmor-grids-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    SpacialReferencing::PelmorBase::SetDataPathUtf8((folder_ + "/").c_str());
  }
  void TearDown() override {
    SpacialReferencing::PelmorFactory::ClearMapFileList();
    SpacialReferencing::PelmorBase::SetDataPathUtf8("");
    std::filesystem::remove_all(folder_);
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  void write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Links a file of the system's grid folder into the data folder.
  bool linkProjGrid(const std::string& name) const {
    if (!exists(kProjData + name)) return false;
    std::filesystem::create_symlink(kProjData + name, path(name));
    return true;
  }

  std::string folder_;
};

// One NTv2 sub-grid as stored: bounds in seconds (longitudes positive west), nodes from the
// south-east corner, each row westwards.
struct Ntv2SubGrid {
  std::string name = "SUB", parent = "NONE";
  double south = 0, north = 0, east = 0, west = 0, latitudeStep = 0, longitudeStep = 0;
  int rows = 0, columns = 0;
  std::vector<float> latitudeShift, longitudeShift;  // seconds, index row * columns + column

  float latitudeAt(int row, int column) const { return latitudeShift[row * columns + column]; }
  float longitudeAt(int row, int column) const { return longitudeShift[row * columns + column]; }
};

// The first sub-grid of an NTv2 file (the Debian grids have one).
inline Ntv2SubGrid readFirstNtv2SubGrid(const Bytes& file) {
  Ntv2SubGrid s;
  const std::size_t h = 176;
  s.south = file.get<double>(h + 72);
  s.north = file.get<double>(h + 88);
  s.east = file.get<double>(h + 104);
  s.west = file.get<double>(h + 120);
  s.latitudeStep = file.get<double>(h + 136);
  s.longitudeStep = file.get<double>(h + 152);
  s.rows = static_cast<int>((s.north - s.south) / s.latitudeStep + 1.5);
  s.columns = static_cast<int>((s.west - s.east) / s.longitudeStep + 1.5);
  for (int i = 0; i < s.rows * s.columns; ++i) {
    s.latitudeShift.push_back(file.get<float>(h + 176 + 16 * i));
    s.longitudeShift.push_back(file.get<float>(h + 176 + 16 * i + 4));
  }
  return s;
}

inline std::string padded(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

inline void ntv2Record(Bytes& b, const std::string& keyword, double value) {
  b.text(padded(keyword, 8)).add(value);
}
inline void ntv2Record(Bytes& b, const std::string& keyword, std::int32_t value) {
  b.text(padded(keyword, 8)).add(value).add(std::int32_t{0});
}
inline void ntv2Record(Bytes& b, const std::string& keyword, const std::string& value) {
  b.text(padded(keyword, 8)).text(padded(value, 8));
}

inline Bytes ntv2File(const std::vector<Ntv2SubGrid>& subGrids) {
  Bytes b;
  ntv2Record(b, "NUM_OREC", std::int32_t{11});
  ntv2Record(b, "NUM_SREC", std::int32_t{11});
  ntv2Record(b, "NUM_FILE", static_cast<std::int32_t>(subGrids.size()));
  ntv2Record(b, "GS_TYPE", std::string("SECONDS"));
  ntv2Record(b, "VERSION", std::string("NTv2.0"));
  ntv2Record(b, "SYSTEM_F", std::string("A"));
  ntv2Record(b, "SYSTEM_T", std::string("B"));
  ntv2Record(b, "MAJOR_F", 6378137.0);
  ntv2Record(b, "MINOR_F", 6356752.314);
  ntv2Record(b, "MAJOR_T", 6378137.0);
  ntv2Record(b, "MINOR_T", 6356752.314);
  for (const Ntv2SubGrid& s : subGrids) {
    ntv2Record(b, "SUB_NAME", s.name);
    ntv2Record(b, "PARENT", s.parent);
    ntv2Record(b, "CREATED", std::string("today"));
    ntv2Record(b, "UPDATED", std::string("today"));
    ntv2Record(b, "S_LAT", s.south);
    ntv2Record(b, "N_LAT", s.north);
    ntv2Record(b, "E_LONG", s.east);
    ntv2Record(b, "W_LONG", s.west);
    ntv2Record(b, "LAT_INC", s.latitudeStep);
    ntv2Record(b, "LONG_INC", s.longitudeStep);
    ntv2Record(b, "GS_COUNT", static_cast<std::int32_t>(s.rows * s.columns));
    for (int i = 0; i < s.rows * s.columns; ++i)
      b.add(s.latitudeShift[i]).add(s.longitudeShift[i]).add(0.0f).add(0.0f);
  }
  ntv2Record(b, "END", 0.0);
  return b;
}

// A sub-grid whose shifts are linear in the node indices, seconds.
inline Ntv2SubGrid linearSubGrid(const std::string& name, const std::string& parent, double south,
                                 double north, double east, double west, double step, double latitudeBase,
                                 double longitudeBase) {
  Ntv2SubGrid s;
  s.name = name, s.parent = parent;
  s.south = south, s.north = north, s.east = east, s.west = west;
  s.latitudeStep = s.longitudeStep = step;
  s.rows = static_cast<int>((north - south) / step + 1.5);
  s.columns = static_cast<int>((west - east) / step + 1.5);
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < s.columns; ++c) {
      s.latitudeShift.push_back(static_cast<float>(latitudeBase + 0.01 * r + 0.002 * c));
      s.longitudeShift.push_back(static_cast<float>(longitudeBase - 0.003 * r + 0.004 * c));
    }
  return s;
}

// The EGM96 15-minute grid of the system's grid folder (GTX: big-endian header of south and
// west bounds, steps in degrees and counts, then big-endian float32 rows from the south).
struct GtxGrid {
  double south = 0, west = 0, latitudeStep = 0, longitudeStep = 0;
  int rows = 0, columns = 0;
  std::vector<float> values;

  float at(int row, int column) const { return values[static_cast<std::size_t>(row) * columns + column]; }
};

template <typename T>
T bigEndian(const Bytes& b, std::size_t offset) {
  unsigned char raw[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = b.data[offset + sizeof(T) - 1 - i];
  T value;
  std::memcpy(&value, raw, sizeof(T));
  return value;
}

inline GtxGrid readGtx(const std::string& path) {
  const Bytes b = readFile(path);
  GtxGrid g;
  g.south = bigEndian<double>(b, 0);
  g.west = bigEndian<double>(b, 8);
  g.latitudeStep = bigEndian<double>(b, 16);
  g.longitudeStep = bigEndian<double>(b, 24);
  g.rows = bigEndian<std::int32_t>(b, 32);
  g.columns = bigEndian<std::int32_t>(b, 36);
  g.values.resize(static_cast<std::size_t>(g.rows) * g.columns);
  for (std::size_t i = 0; i < g.values.size(); ++i) g.values[i] = bigEndian<float>(b, 40 + 4 * i);
  return g;
}

// The system's EGM96 grid, read once per run (empty when it is not installed).
inline const GtxGrid& egm96Gtx() {
  static const GtxGrid grid = exists(std::string(kProjData) + "egm96_15.gtx")
                                  ? readGtx(std::string(kProjData) + "egm96_15.gtx")
                                  : GtxGrid{};
  return grid;
}

// Undulation of the GTX grid at a node given by its latitude and longitude in quarter degrees.
inline float gtxNode(const GtxGrid& g, int quarterLatitude, int quarterLongitude) {
  const int row = quarterLatitude + 360;
  int column = (quarterLongitude + 720) % 1440;
  if (column < 0) column += 1440;
  return g.at(row, column);
}

// The grid in the library's EGM96 layout: 721 rows from the north pole, 1440 columns from the
// prime meridian, big-endian int16 centimetres.
inline Bytes egmGrid(const GtxGrid& gtx) {
  Bytes b;
  b.data.reserve(2 * 721 * 1440);
  for (int r = 0; r <= 720; ++r)
    for (int c = 0; c < 1440; ++c)
      b.addBig(static_cast<std::int16_t>(std::lround(gtxNode(gtx, 360 - r, c) * 100.0)));
  return b;
}

}  // namespace PelmorGridTest
