/*
 * Loads, replaces, converts and stores the calibration of both cameras. A stored file is parsed
 * into a copy of the state and swapped in only when it proves valid; the built-in corners step in
 * when either camera's data is missing or poor. Both routes end in SyncAllCameras, which derives
 * the direction grids, the shared grid size and the view edges from the point grids. Saving keeps
 * just the four inner corners of each calibrated camera, since loading rebuilds the outer ones
 * from them.
 */
#include "Devices/Camera/processing/CameraCalibrator.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Devices/Camera/processing/BuiltInCalibration.h"
#include "Utils/FileSystem/AtomicFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// Inner corners 0 - 1 / 3 - 2 and outer corners of a grid, as [i][j] indices.
struct Node {
  int i, j;
};
// For a 19 x 13 grid these are (1, 1), (17, 1), (17, 11) and (1, 11). The order runs round the
// rectangle, and FillCornerGrid, the file and MapFourCorners all depend on it.
std::array<Node, 4> InnerCorners(int w, int h) { return {{{1, 1}, {w - 2, 1}, {w - 2, h - 2}, {1, h - 2}}}; }
std::array<Node, 4> OuterCorners(int w, int h) { return {{{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}}}; }

// Hands out the file's bytes strictly in sequence. A value that no longer fits is refused without
// moving the position, so a short file ends in false and not in a read past the end.
class Reader {
 public:
  explicit Reader(std::vector<char> bytes) : bytes_(std::move(bytes)) {}
  template <typename T>
  bool Read(T& value) {
    // at_ never exceeds the size, so this unsigned subtraction cannot wrap.
    if (bytes_.size() - at_ < sizeof(T)) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  // Reads the four floats one by one, 16 bytes in all, so the file layout does not depend on
  // padding in the struct. If it fails midway the node is partly filled, and the callers then give
  // up the whole load.
  bool Read(CameraClbPoint2f& node) {
    return Read(node.screenPoint.x) && Read(node.screenPoint.y) && Read(node.realVector.x) && Read(node.realVector.y);
  }

 private:
  std::vector<char> bytes_;
  std::size_t at_ = 0;
};

static_assert(sizeof(float) == 4 && sizeof(double) == 8, "the file holds IEEE-754 single and double floats");

// Checked before any grid is allocated: the lower bound also rejects negative counts, which a cast
// to size_t would make huge, and the upper one limits what a damaged file can ask for.
bool SizesValid(std::int32_t w, std::int32_t h) {
  return w >= CameraCalibrator::kMinimumGrid && h >= CameraCalibrator::kMinimumGrid && w <= 4096 && h <= 4096;
}

// A grid of (1, 1) nodes with the given inner corners and the outer corners made from them.
void FillCornerGrid(CameraClbGrid2f& grid, int w, int h, const std::array<CameraClbPoint2f, 4>& inner) {
  // The (1, 1) nodes are mere placeholders; only the eight corner nodes written below carry
  // calibration data.
  grid.assign(static_cast<std::size_t>(w), std::vector<CameraClbPoint2f>(static_cast<std::size_t>(h), {{1, 1}, {1, 1}}));
  const auto in = InnerCorners(w, h);
  for (int k = 0; k < 4; ++k) grid[in[k].i][in[k].j] = inner[k];
  const auto out = OuterCorners(w, h);
  const Yt::YVector2f frame[4] = {{0, 0},
                                  {static_cast<float>(CameraCalibrator::kFrameRight), 0},
                                  {static_cast<float>(CameraCalibrator::kFrameRight), static_cast<float>(CameraCalibrator::kFrameBottom)},
                                  {0, static_cast<float>(CameraCalibrator::kFrameBottom)}};
  for (int k = 0; k < 4; ++k) {
    CameraClbPoint2f& node = grid[out[k].i][out[k].j];
    node.screenPoint = frame[k];
    // The outer corners lie outside the inner quadrilateral, so this extrapolates the inner
    // mapping out to the frame's corners.
    node.realVector = CameraCalibrator::MapFourCorners(
        frame[k], inner[0].screenPoint, inner[1].screenPoint, inner[2].screenPoint, inner[3].screenPoint,
        inner[0].realVector, inner[1].realVector, inner[2].realVector, inner[3].realVector);
  }
}

// This version stores every node of each flagged camera, then the grid steps, and has no type
// field. The chained reads follow the order of the fields in the file, so they must not be
// rearranged.
bool ReadVersion3(Reader& in, CameraCalibration& next) {
  std::int32_t w = 0, h = 0;
  if (!in.Read(next.isCalibrated[0]) || !in.Read(next.isCalibrated[1]) || !in.Read(next.quality[0]) ||
      !in.Read(next.quality[1]) || !in.Read(w) || !in.Read(h) || !SizesValid(w, h)) {
    return false;
  }
  for (int c = 0; c < 2; ++c) {
    // A camera without the flag has no nodes in the file; its grid in next stays as it was copied
    // from the current state.
    if (next.isCalibrated[c] == 0) continue;
    next.grid2f[c].assign(static_cast<std::size_t>(w), std::vector<CameraClbPoint2f>(static_cast<std::size_t>(h)));
    for (auto& row : next.grid2f[c]) {
      for (auto& node : row) {
        if (!in.Read(node)) return false;
      }
    }
  }
  for (auto& steps : next.gridSteps) {
    for (double& step : steps) {
      if (!in.Read(step)) return false;
    }
  }
  next.clbType = kClbTypeUnknown;
  return true;
}

// Unlike version 3, the type comes before the grid size and each flagged camera has only its four
// inner corners: 64 bytes, where a full 19 x 13 grid would take 3952.
bool ReadVersion4(Reader& in, CameraCalibration& next) {
  std::int32_t w = 0, h = 0;
  if (!in.Read(next.isCalibrated[0]) || !in.Read(next.isCalibrated[1]) || !in.Read(next.quality[0]) ||
      !in.Read(next.quality[1]) || !in.Read(next.clbType) || !in.Read(w) || !in.Read(h) || !SizesValid(w, h)) {
    return false;
  }
  for (int c = 0; c < 2; ++c) {
    if (next.isCalibrated[c] == 0) continue;
    std::array<CameraClbPoint2f, 4> inner;
    for (auto& node : inner) {
      if (!in.Read(node)) return false;
    }
    FillCornerGrid(next.grid2f[c], w, h, inner);
  }
  return true;
}

// The vector must not have zero length, as its length is the divisor.
Yt::YVector3d Unit(const Yt::YVector3d& v) { return v * (1.0 / v.Length()); }

}  // namespace

CameraCalibrator::CameraCalibrator(const std::string& dataFolder) {
  const std::string root =
      dataFolder.empty() ? Util::ToHostPathUtf8(Util::GetDataDirectory()) : dataFolder;
  clbFolderPath_ = root + "/" + kFolderName;
  clbFilePath_ = clbFolderPath_ + "/" + kFileName;
  state_.grid2f = {};
  state_.grid3d = {};
}

// The file is read only while neither camera has data, so later calls do not overwrite a
// calibration made since. A failed load needs no handling of its own: the flags stay clear and the
// next step sees them.
int CameraCalibrator::EnsureLoaded() {
  if (!state_.isCalibrated[0] && !state_.isCalibrated[1]) LoadFile(clbFilePath_);
  UseUniversalWhenPoor();
  return 1;
}

void CameraCalibrator::UseUniversalWhenPoor() {
  // One poor camera replaces both: with qualities 3 and 1, the good calibration of the first
  // camera gives way to the built-in one too.
  if (!state_.isCalibrated[0] || !state_.isCalibrated[1] || state_.quality[0] < kClbQualityDoubtful ||
      state_.quality[1] < kClbQualityDoubtful) {
    LoadUniversal();
  }
}

bool CameraCalibrator::LoadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  Reader in(std::move(bytes));
  std::uint32_t version = 0;
  if (!in.Read(version)) return false;
  // Starting from the current state lets a camera that the file does not flag keep its grid. Any
  // version other than 3 or 4 leaves ok false.
  CameraCalibration next = state_;
  bool ok = false;
  if (version == 3) {
    ok = ReadVersion3(in, next);
  } else if (version == 4) {
    ok = ReadVersion4(in, next);
  }
  // A flagged camera must have its grid; the grids of both cameras are one size.
  for (int c = 0; ok && c < 2; ++c) {
    if (next.isCalibrated[c] != 0 && next.grid2f[c].empty()) ok = false;
  }
  if (ok && next.isCalibrated[0] == 0 && next.isCalibrated[1] != 0 &&
      (next.grid2f[0].size() != next.grid2f[1].size() ||
       (!next.grid2f[0].empty() && next.grid2f[0][0].size() != next.grid2f[1][0].size()))) {
    // Camera 0's old grid would size camera 1's: take camera 1's own.
    next.grid2f[0].clear();
  }
  if (!ok) return false;
  std::swap(state_, next);
  // The grid3d copied along with the old state no longer matches the new points and has to be
  // rebuilt.
  SyncAllCameras(true);
  return true;
}

int CameraCalibrator::LoadUniversal() {
  using namespace BuiltInCalibration;
  for (int c = 0; c < 2; ++c) {
    state_.isCalibrated[c] = 1;
    // Doubtful is the lowest quality UseUniversalWhenPoor accepts, so the built-in data is not
    // loaded again at the next check.
    state_.quality[c] = kClbQualityDoubtful;
    std::array<CameraClbPoint2f, 4> inner;
    for (int k = 0; k < 4; ++k) {
      const Corner& n = kCorners[c][k];
      inner[k] = {{n.screenX, n.screenY}, {n.realX, n.realY}};
    }
    FillCornerGrid(state_.grid2f[c], kGridW, kGridH, inner);
  }
  state_.clbType = kClbTypeUniversal;
  SyncAllCameras(true);
  return 1;
}

// Converts one camera's grid in the chosen direction, overwriting the other form. The grid size is
// shared by both cameras and is set even when this camera turns out to be uncalibrated.
void CameraCalibrator::SyncGrids(int camera, bool fromPointGrid) {
  // Camera 0's corner grid gives the size; a camera 1 calibrated alone gives its own.
  const CameraClbGrid2f& sizing =
      state_.grid2f[0].empty() && camera == 1 ? state_.grid2f[1] : state_.grid2f[0];
  if (fromPointGrid) {
    state_.gridW = static_cast<int>(sizing.size());
    state_.gridH = state_.gridW == 0 ? 0 : static_cast<int>(sizing[0].size());
  } else {
    state_.gridW = static_cast<int>(state_.grid3d[camera].size());
    state_.gridH = state_.gridW == 0 ? 0 : static_cast<int>(state_.grid3d[camera][0].size());
  }
  if (state_.isCalibrated[camera] == 0) return;
  const int w = state_.gridW, h = state_.gridH;
  if (w < kMinimumGrid || h < kMinimumGrid) return;
  CameraClbGrid2f& g2 = state_.grid2f[camera];
  CameraClbGrid3d& g3 = state_.grid3d[camera];
  if (fromPointGrid) {
    if (g2.size() < static_cast<std::size_t>(w)) return;
    g3.assign(static_cast<std::size_t>(w), std::vector<CameraClbPoint3d>(static_cast<std::size_t>(h)));
    for (int i = 0; i < w; ++i) {
      if (g2[i].size() < static_cast<std::size_t>(h)) return;
      for (int j = 0; j < h; ++j) {
        const CameraClbPoint2f& n = g2[i][j];
        g3[i][j].screenPoint = {n.screenPoint.x, n.screenPoint.y, 0};
        // The tangent pair gets a 1 on the viewing axis and is then scaled to unit length: (0.75,
        // 0) becomes (0.6, 0, 0.8) for camera 0 and (0.6, 0.8, 0) for camera 1.
        const Yt::YVector3d r = camera == 0 ? Yt::YVector3d(n.realVector.x, n.realVector.y, 1)
                                            : Yt::YVector3d(n.realVector.x, 1, n.realVector.y);
        g3[i][j].realVector = Unit(r);
      }
    }
  } else {
    g2.assign(static_cast<std::size_t>(w), std::vector<CameraClbPoint2f>(static_cast<std::size_t>(h)));
    for (int i = 0; i < w; ++i) {
      for (int j = 0; j < h; ++j) {
        CameraClbPoint3d& n = g3[i][j];
        n.realVector = Unit(n.realVector);
        const Yt::YVector3d& r = n.realVector;
        g2[i][j].screenPoint = {static_cast<float>(n.screenPoint.x), static_cast<float>(n.screenPoint.y)};
        // Dividing by the component on the viewing axis undoes the step above: 0.6 / 0.8 gives
        // 0.75 again. That component must not be zero.
        g2[i][j].realVector = camera == 0 ? Yt::YVector2f(static_cast<float>(r.x / r.z), static_cast<float>(r.y / r.z))
                                          : Yt::YVector2f(static_cast<float>(r.x / r.y), static_cast<float>(r.z / r.y));
      }
    }
  }
  const auto out = OuterCorners(w, h);
  const auto rv = [&](int k) { return g3[out[k].i][out[k].j].realVector; };
  // The differences run round the outer corners, stored in the order 0 to 1, 2 to 3, 3 to 0 and 1
  // to 2. They are chords between unit directions, not unit vectors themselves.
  state_.fovEdges[camera] = {rv(1) - rv(0), rv(3) - rv(2), rv(0) - rv(3), rv(2) - rv(1)};
}

void CameraCalibrator::SyncAllCameras(bool fromPointGrid) {
  SyncGrids(0, fromPointGrid);
  // Camera 1 has to come last: when it alone has a point grid, the call for camera 0 sets the
  // shared size to 0 and this one puts it right.
  SyncGrids(1, fromPointGrid);
}

void CameraCalibrator::SetMargins(int left, int right, int top, int bottom) { margins_ = {left, right, top, bottom}; }

bool CameraCalibrator::WriteCalibrationFile(const std::string& path) const {
  std::vector<char> bytes;
  // Appends the raw bytes of the value, so its type fixes the file layout: a flag takes one byte,
  // a quality four. Changing a field's type would break ReadVersion4.
  const auto put = [&](const auto& value) {
    const char* p = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(value));
  };
  const std::int32_t w = static_cast<std::int32_t>(state_.grid2f[0].size());
  const std::int32_t h = w == 0 ? 0 : static_cast<std::int32_t>(state_.grid2f[0][0].size());
  // The order mirrors ReadVersion4. These fields take 26 bytes, so a file with both cameras
  // calibrated is 26 + 2 * 64 = 154 bytes long.
  put(kWrittenVersion);
  put(state_.isCalibrated[0]);
  put(state_.isCalibrated[1]);
  put(state_.quality[0]);
  put(state_.quality[1]);
  put(state_.clbType);
  put(w);
  put(h);
  for (int c = 0; c < 2; ++c) {
    if (state_.isCalibrated[c] == 0) continue;
    const CameraClbGrid2f& grid = state_.grid2f[c];
    // The corners are the grid's as the calibrator knows it; the counts above are camera 0's.
    const int gw = state_.gridW, gh = state_.gridH;
    for (const Node& n : InnerCorners(gw, gh)) {
      // Everything is still in memory at this point, so returning leaves the file on disk
      // untouched.
      if (w < kMinimumGrid || h < kMinimumGrid || gw < kMinimumGrid || gh < kMinimumGrid ||
          grid.size() <= static_cast<std::size_t>(n.i) ||
          grid[n.i].size() <= static_cast<std::size_t>(n.j)) {
        return false;  // nothing to write that could be read back
      }
      const CameraClbPoint2f& node = grid[n.i][n.j];
      put(node.screenPoint.x);
      put(node.screenPoint.y);
      put(node.realVector.x);
      put(node.realVector.y);
    }
  }
  // A full card or a removed medium must not cost the calibration already there: the new file
  // replaces it only once it is whole.
  return Util::FileSystem::WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()));
}

bool CameraCalibrator::SaveCalibration() const {
  std::error_code error;
  // The program's data folder exists (it is made when first asked for); a folder given by a
  // tool may not yet.
  std::filesystem::create_directories(clbFolderPath_, error);
  // The error from creating the folder is not looked at; a folder that could not be made shows up
  // as a failed write.
  return WriteCalibrationFile(clbFilePath_);
}

int CameraCalibrator::GenerateUniversalHeader() const {
  return UniversalHeader::Generate(state_.grid2f[0], state_.grid2f[1]) == UniversalHeader::kNoGridData ? 0 : 1;
}

// Carries p from the quadrilateral a, b, c, d to a2, b2, c2, d2. It takes p's fraction along a-b
// and along c-d, and its share of the way between those two feet, then rebuilds the point from the
// same fractions. Points outside are extrapolated. Neither a and b, nor c and d, nor the two feet
// may coincide, or a division by zero follows.
Yt::YVector2f CameraCalibrator::MapFourCorners(const Yt::YVector2f& p, const Yt::YVector2f& a, const Yt::YVector2f& b,
                                               const Yt::YVector2f& c, const Yt::YVector2f& d, const Yt::YVector2f& a2,
                                               const Yt::YVector2f& b2, const Yt::YVector2f& c2,
                                               const Yt::YVector2f& d2) {
  const Yt::YVector2f u = b - a, v = d - c;
  const float t1 = Yt::Dot(p - a, u) / Yt::Dot(u, u);
  const float t2 = Yt::Dot(p - c, v) / Yt::Dot(v, v);
  const Yt::YVector2f pa = a + u * t1, pc = c + v * t2;
  float s = (p - pa).Length() / (pc - pa).Length();
  const auto cross = [](const Yt::YVector2f& x, const Yt::YVector2f& y) { return x.x * y.y - x.y * y.x; };
  const float j = cross(u, p - a), hSide = cross(u, c - a);
  // A length has no sign, so a point beyond a-b, away from c, needs a negative share. From the
  // square (0, 0), (10, 0), (10, 10), (0, 10) to the unit square, p = (2, -5) has t1 = 0.2, t2 =
  // 0.8 and s = -0.5, which gives (0.2, -0.5).
  if ((j > 0 && hSide < 0) || (j < 0 && hSide > 0)) s = -s;
  const Yt::YVector2f qa = a2 + (b2 - a2) * t1, qc = c2 + (d2 - c2) * t2;
  return qa + (qc - qa) * s;
}
