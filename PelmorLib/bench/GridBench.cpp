// NTv2 and geoid interpolation per point, beside PROJ's proj_trans on the same grids. PROJ is
// loaded at run time (the benchmark target links only the library), so these cases are skipped
// where libproj or the system's grids are missing.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <proj.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PelmorLib/PelmorBase.h"
#include "PelmorLib/PelmorGeographic3dGeoid.h"
#include "PelmorLib/PelmorGeographic3dToGravityrelatedheightEgm.h"
#include "PelmorLib/PelmorNtv2.h"
#include "tests/GridInspection.h"

namespace {

using namespace SpacialReferencing;

constexpr double kDeg = 3.141592653589793 / 180.0;
const std::string kProjData = "/usr/share/proj/";

// The few PROJ functions the comparison needs.
struct Proj {
  using ContextCreate = PJ_CONTEXT* (*)();
  using Create = PJ* (*)(PJ_CONTEXT*, const char*);
  using Trans = PJ_COORD (*)(PJ*, PJ_DIRECTION, PJ_COORD);
  ContextCreate contextCreate = nullptr;
  Create create = nullptr;
  Trans trans = nullptr;

  // The constructor tries the unversioned library name first and the numbered one second. If
  // neither loads, all three pointers stay null, which operation() turns into a null result.
  Proj() {
    void* library = dlopen("libproj.so", RTLD_NOW);
    if (library == nullptr) library = dlopen("libproj.so.25", RTLD_NOW);
    if (library == nullptr) return;
    contextCreate = reinterpret_cast<ContextCreate>(dlsym(library, "proj_context_create"));
    create = reinterpret_cast<Create>(dlsym(library, "proj_create"));
    trans = reinterpret_cast<Trans>(dlsym(library, "proj_trans"));
  }
  // Kept for the whole run.
  PJ* operation(const char* definition) const {
    // One missing symbol is enough to refuse, so a non-null operation also guarantees that trans
    // can be called.
    if (contextCreate == nullptr || create == nullptr || trans == nullptr) return nullptr;
    return create(contextCreate(), definition);
  }
};

const Proj& proj() {
  // The library is loaded on the first call; later calls share the same pointers.
  static const Proj instance;
  return instance;
}

// A folder holding the grids the library reads: BETA2007.gsb linked from the system's folder,
// and the EGM96 grid re-expressed as the library's EGM96 layout and as a "GEOID101" window.
const std::string& dataFolder() {
  // The initializer runs once, on the first call, and also sets the library's data path. A
  // benchmark therefore calls dataFolder() before it constructs a model that looks up a grid by
  // name.
  static const std::string folder = [] {
    char pattern[] = "/tmp/pelmor-bench-XXXXXX";
    std::string made = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    const std::string gsb = kProjData + "BETA2007.gsb";
    // A link can be created even when its target does not exist, so a missing grid shows only when
    // a model tries to open it.
    if (symlink(gsb.c_str(), (made + "/BETA2007.gsb").c_str()) != 0) {
      // already there or not installed: the benchmark reports it
    }
    std::ifstream in(kProjData + "egm96_15.gtx", std::ios::binary);
    std::vector<unsigned char> gtx((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A header of 40 bytes and 721 rows of 1440 four-byte floats make 4153000 bytes. With any
    // other size, including 0 for a file that could not be opened, neither derived grid is
    // written.
    if (gtx.size() == 40 + 4ull * 721 * 1440) {
      const auto node = [&](int quarterLatitude, int quarterLongitude) {
        // Arguments are in quarter degrees; rows run from -90 degrees northward and columns from
        // -180 degrees eastward. Latitude 55, longitude 5 is node(220, 20): row 580, column 740,
        // byte 40 + 4 * (580 * 1440 + 740) = 3343800. The modulo wraps longitudes from 180 degrees
        // on, so 720 gives column 0.
        const std::size_t i = 40 + 4 * (static_cast<std::size_t>(quarterLatitude + 360) * 1440 +
                                        static_cast<std::size_t>((quarterLongitude + 720 + 1440) % 1440));
        // The floats are stored with the high byte first; reversing them gives the order of a
        // little-endian host.
        unsigned char raw[4] = {gtx[i + 3], gtx[i + 2], gtx[i + 1], gtx[i]};
        float value;
        std::memcpy(&value, raw, 4);
        return value;
      };
      std::ofstream egm(made + "/EGM96.GRD", std::ios::binary);
      // Rows go from the north pole to the south pole and columns from Greenwich eastward, so the
      // row order is the opposite of the source file's.
      for (int r = 0; r <= 720; ++r)
        for (int c = 0; c < 1440; ++c) {
          // Heights become whole centimetres in a big-endian 16-bit integer: 45.67 m is 4567,
          // written as the bytes 0x11 0xD7.
          const auto cm = static_cast<std::int16_t>(std::lround(node(360 - r, c) * 100.0));
          const char be[2] = {static_cast<char>((cm >> 8) & 0xff), static_cast<char>(cm & 0xff)};
          egm.write(be, 2);
        }
      std::ofstream geoid(made + "/window.101", std::ios::binary);
      // North, south and latitude step, then west, east and longitude step, in radians. Ten
      // degrees at a quarter degree are 40 intervals, hence the 41 nodes each way below; changing
      // a limit means changing the loops and the node offsets too.
      const double header[] = {55 * kDeg, 45 * kDeg, 0.25 * kDeg, 5 * kDeg, 15 * kDeg, 0.25 * kDeg, 0.0};
      geoid.write("GEOID101", 8);
      const std::int32_t method = 1;
      geoid.write(reinterpret_cast<const char*>(&method), 4);
      geoid.write(reinterpret_cast<const char*>(header), sizeof header);
      for (int r = 0; r < 41; ++r)
        for (int c = 0; c < 41; ++c) {
          // Starts at 55 N, 5 E and ends at 45 N, 15 E: node(220, 20) to node(180, 60).
          const float value = node(220 - r, 20 + c);
          geoid.write(reinterpret_cast<const char*>(&value), 4);
        }
    }
    // Both output streams were closed at the end of the block above, so the files are complete
    // before a model can read them. The slash is needed because file names are appended directly
    // to the data path.
    PelmorBase::SetDataPathUtf8((made + "/").c_str());
    return made;
  }();
  static const bool removedAtExit = std::atexit([] { std::filesystem::remove_all(dataFolder()); }) == 0;
  (void)removedAtExit;
  return folder;
}

// Points over Germany (inside BETA2007 and the geoid window), cycled through by every case.
const std::vector<std::pair<double, double>>& points() {
  static const std::vector<std::pair<double, double>> list = [] {
    std::vector<std::pair<double, double>> p;
    // Latitudes run from 47.5 to 54.43 degrees and longitudes from 6.2 to 12.57, starting again at
    // 6.2 after 50 points. All lie within the 45 to 55 by 5 to 15 degree window written above.
    for (int i = 0; i < 64; ++i) p.emplace_back((47.5 + 0.11 * i) * kDeg, (6.2 + 0.13 * (i % 50)) * kDeg);
    return p;
  }();
  return list;
}

// Times forward() on an already constructed model; ok tells whether its grid was loaded, and
// without it nothing is timed.
template <typename Model>
void runModel(benchmark::State& state, const Model& model, bool ok) {
  if (!ok) {
    state.SkipWithError("grid not available");
    return;
  }
  const auto& p = points();
  std::size_t i = 0;
  double y1, y2, y3;
  for (auto _ : state) {
    // The mask wraps the index at 64, the length of the list; it works as a modulo because 64 is a
    // power of two.
    const auto& point = p[i++ & 63];
    model.forward(point.first, point.second, 100.0, y1, y2, y3);
    benchmark::DoNotOptimize(y3);
    benchmark::DoNotOptimize(y1);
  }
}

void runProj(benchmark::State& state, const char* definition) {
  dataFolder();
  // Parsing the definition happens here, ahead of the timed loop. The result is also null when
  // PROJ loads but rejects the definition.
  PJ* operation = proj().operation(definition);
  if (operation == nullptr) {
    state.SkipWithError("PROJ not available");
    return;
  }
  const auto& p = points();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& point = p[i++ & 63];
    PJ_COORD in;
    // PROJ takes longitude before latitude, the reverse of the stored pairs; both are already in
    // radians.
    in.lpzt = {point.second, point.first, 100.0, 0.0};
    const PJ_COORD out = proj().trans(operation, PJ_FWD, in);
    benchmark::DoNotOptimize(out.xyz.z);
  }
}

void BM_Ntv2Forward(benchmark::State& state) {
  dataFolder();
  const PelmorNtv2 grid("BETA2007.gsb");
  runModel(state, grid, GridInspection::hasGrid(grid));
}
BENCHMARK(BM_Ntv2Forward);

void BM_ProjHgridshiftForward(benchmark::State& state) {
  runProj(state, "+proj=hgridshift +grids=BETA2007.gsb");
}
BENCHMARK(BM_ProjHgridshiftForward);

// Has its own loop because runModel calls only forward(). The same points serve here as
// coordinates of the target system.
void BM_Ntv2Inverse(benchmark::State& state) {
  dataFolder();
  const PelmorNtv2 grid("BETA2007.gsb");
  if (!GridInspection::hasGrid(grid)) return state.SkipWithError("grid not available");
  const auto& p = points();
  std::size_t i = 0;
  double y1, y2, y3;
  for (auto _ : state) {
    const auto& point = p[i++ & 63];
    grid.inverse(point.first, point.second, 100.0, y1, y2, y3);
    benchmark::DoNotOptimize(y1);
  }
}
BENCHMARK(BM_Ntv2Inverse);

void BM_EgmGridForward(benchmark::State& state) {
  dataFolder();
  const PelmorGeographic3dToGravityrelatedheightEgm egm("EGM96.GRD");
  runModel(state, egm, egm.fileKind() == 2);
}
BENCHMARK(BM_EgmGridForward);

void BM_GeoidGridBilinearForward(benchmark::State& state) {
  dataFolder();
  const PelmorGeographic3dGeoid geoid("window.101");
  runModel(state, geoid, GridInspection::hasGrid(geoid));
}
BENCHMARK(BM_GeoidGridBilinearForward);

// PROJ reads the original grid, while the EGM96 case reads heights rounded to centimetres. Node
// values can differ by up to 5 mm, so the pair compares speed, not results.
void BM_ProjVgridshiftForward(benchmark::State& state) {
  runProj(state, "+proj=vgridshift +grids=egm96_15.gtx");
}
BENCHMARK(BM_ProjVgridshiftForward);

}  // namespace
