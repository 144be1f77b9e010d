/*
 * Covers how a calibration is stored, loaded and replaced, and the grid calculations behind it.
 * The tests build calibration files byte by byte, load them through CameraCalibrator and compare
 * the nodes, or save and compare the bytes. Two rules recur: a refused or failed operation leaves
 * both the calibration in memory and the file on disk as they were, and the built-in calibration
 * steps in when the stored one does not serve both cameras. Tests that change environment
 * variables or process limits put them back before they end, since the other tests share the
 * process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Devices/Camera/processing/BuiltInCalibration.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

namespace fs = std::filesystem;

// Holds a folder per test and the helpers that write raw files, read them back and compare grid
// nodes.
class CameraCalibratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("camera-clb-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes the bytes below the test's folder and returns the full path. Subfolders in the name
  // must exist already, as the stream does not create them.
  std::string Write(const std::string& name, const std::vector<char>& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  static std::vector<char> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  template <typename T>
  static void Put(std::vector<char>& bytes, T value) {
    // Appends the value in the host's own byte order and without padding, so fields follow each
    // other directly, as the file format needs.
    const char* p = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
  }
  static CameraClbPoint2f Node(const CameraCalibrator& c, int camera, int i, int j) {
    return c.Calibration().grid2f[camera][i][j];
  }
  // Compares the screen position and the direction pair of one node. Passing a node's own values
  // for a part leaves that part untested.
  static void ExpectCorner(const CameraClbPoint2f& n, float sx, float sy, float rx, float ry) {
    EXPECT_FLOAT_EQ(n.screenPoint.x, sx);
    EXPECT_FLOAT_EQ(n.screenPoint.y, sy);
    EXPECT_FLOAT_EQ(n.realVector.x, rx);
    EXPECT_FLOAT_EQ(n.realVector.y, ry);
  }
  // Recognises the built-in calibration by its type, by the doubtful grade on both cameras and by
  // the four inner corners, which must equal the constants in BuiltInCalibration. Tests use it to
  // show that the calibration was installed or that it survived.
  static void ExpectBuiltIn(const CameraCalibrator& c) {
    using namespace BuiltInCalibration;
    const auto& s = c.Calibration();
    EXPECT_EQ(s.clbType, kClbTypeUniversal);
    // The inner corners of a 21 x 15 grid, one node in from the border: 21 - 2 = 19 and 15 - 2 =
    // 13, in the order of kCorners.
    const int at[4][2] = {{1, 1}, {19, 1}, {19, 13}, {1, 13}};
    for (int cam = 0; cam < 2; ++cam) {
      EXPECT_EQ(s.isCalibrated[cam], 1);
      EXPECT_EQ(s.quality[cam], kClbQualityDoubtful);
      ASSERT_EQ(s.grid2f[cam].size(), 21u);
      ASSERT_EQ(s.grid2f[cam][0].size(), 15u);
      for (int k = 0; k < 4; ++k) {
        const Corner& e = kCorners[cam][k];
        ExpectCorner(Node(c, cam, at[k][0], at[k][1]), e.screenX, e.screenY, e.realX, e.realY);
      }
    }
    EXPECT_EQ(s.gridW, 21);
    EXPECT_EQ(s.gridH, 15);
  }

  fs::path dir_;
};

// A version-4 file: header, then the corners of each flagged camera.
std::vector<char> Version4(std::uint8_t flag0, std::uint8_t flag1, std::int32_t q0, std::int32_t q1, std::int32_t type,
                           std::int32_t w = 21, std::int32_t h = 15) {
  std::vector<char> b;
  const auto put = [&](auto v) {
    const char* p = reinterpret_cast<const char*>(&v);
    b.insert(b.end(), p, p + sizeof(v));
  };
  // The header takes 4 + 1 + 1 + 4 + 4 + 4 + 4 + 4 = 26 bytes: version, two flags, two grades,
  // type and two node counts.
  put(std::uint32_t{4});
  put(flag0);
  put(flag1);
  put(q0);
  put(q1);
  put(type);
  put(w);
  put(h);
  const std::uint8_t flags[2] = {flag0, flag1};
  for (int c = 0; c < 2; ++c) {
    // A camera whose flag is 0 takes no space at all, so a reader has to use the flags to find
    // where the corners of camera 1 begin.
    if (flags[c] == 0) continue;
    // Each corner is four floats: screen x and y, then the direction pair. The slightly skewed
    // screen positions make swapped corners visible.
    const float corners[4][4] = {{100, 100, -0.5f, -0.3f}, {1900, 110, 0.5f, -0.3f}, {1910, 1400, 0.5f, 0.3f}, {90, 1390, -0.5f, 0.3f}};
    for (const auto& n : corners) {
      for (float f : n) put(f);
    }
  }
  return b;
}

TEST_F(CameraCalibratorTest, TheFileLivesInTheProgramsDataFolder) {
  // The program's data folder is named after the product.
  const auto saved = [](const char* name) {
    // Copies the value, because the pointer from getenv may become invalid once the variable is
    // changed.
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const std::optional<std::string> nand = saved("YQ_NAND_ROOT"), data = saved("YQ_DATA_DIR");
  ::setenv("YQ_NAND_ROOT", dir_.c_str(), 1);
  ::unsetenv("YQ_DATA_DIR");
  // The folder roots are read again only on request, so the new variable takes effect here. The
  // program paths are reset and set up after that.
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  Util::InitProgramPaths(L"Probe", L"YQ", L"1");
  CameraCalibrator c("");
  c.LoadUniversal();
  // The result is kept and checked only after the environment has been restored, so a failure here
  // cannot affect later tests.
  const bool saved_ok = c.SaveCalibration();
  const auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v) ::setenv(name, v->c_str(), 1);
    else ::unsetenv(name);
  };
  restore("YQ_NAND_ROOT", nand);
  restore("YQ_DATA_DIR", data);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  EXPECT_TRUE(saved_ok);
  EXPECT_TRUE(fs::exists(dir_ / "Probe Data" / "CamClbData" / "CamCalibration.dat"));
}

TEST_F(CameraCalibratorTest, WithoutAFileTheBuiltInCalibrationIsInstalled) {
  CameraCalibrator c(dir_.string());
  EXPECT_EQ(c.FilePath(), (dir_ / "CamClbData" / "CamCalibration.dat").string());
  EXPECT_FALSE(c.LoadFile(c.FilePath()));
  // LoadFile has just failed for lack of a file; EnsureLoaded then falls back to the built-in
  // calibration.
  EXPECT_EQ(c.EnsureLoaded(), 1);
  ExpectBuiltIn(c);
  // Non-corner nodes are (1, 1, 1, 1); the outer corners sit on the frame's corners.
  ExpectCorner(Node(c, 0, 5, 5), 1, 1, 1, 1);
  // Only the screen position is tested here: the direction passed in is the node's own. 2047 and
  // 1535 are the last column and row of a 2048 x 1536 frame.
  ExpectCorner(Node(c, 1, 20, 14), 2047, 1535, Node(c, 1, 20, 14).realVector.x, Node(c, 1, 20, 14).realVector.y);
}

// A file with both cameras graded good is kept and saved again byte for byte, while a file with
// one camera missing is replaced by the built-in calibration.
TEST_F(CameraCalibratorTest, Version4RoundTripAndPartialFiles) {
  CameraCalibrator c(dir_.string());
  const std::string good = Write("good.dat", Version4(1, 1, 3, 3, kClbTypeUser));
  ASSERT_TRUE(c.LoadFile(good));
  EXPECT_EQ(c.Calibration().clbType, kClbTypeUser);
  ExpectCorner(Node(c, 0, 19, 13), 1910, 1400, 0.5f, 0.3f);
  // The file stores only four corners per camera; the other inner nodes get the filler value 1.
  ExpectCorner(Node(c, 1, 7, 3), 1, 1, 1, 1);
  ExpectCorner(Node(c, 0, 0, 0), 0, 0, Node(c, 0, 0, 0).realVector.x, Node(c, 0, 0, 0).realVector.y);
  ExpectCorner(Node(c, 0, 20, 0), 2047, 0, Node(c, 0, 20, 0).realVector.x, Node(c, 0, 20, 0).realVector.y);
  c.EnsureLoaded();  // Good on both: the file stays
  EXPECT_EQ(c.Calibration().clbType, kClbTypeUser);

  ASSERT_TRUE(c.SaveCalibration());
  EXPECT_EQ(Read(c.FilePath()), Read(good));
  // 26 header bytes and 2 cameras x 4 corners x 16 bytes make 154.
  EXPECT_EQ(Read(c.FilePath()).size(), 154u);

  // Only camera 0 flagged: 90 bytes, and the missing camera brings in the built-in calibration.
  const std::vector<char> half = Version4(1, 0, 3, 0, kClbTypeUser);
  EXPECT_EQ(half.size(), 90u);
  // A fresh calibrator is needed: in the first one both cameras are already filled from the good
  // file.
  CameraCalibrator fresh(dir_.string());
  fs::create_directories(dir_ / "CamClbData");
  Write("CamClbData/CamCalibration.dat", half);
  fresh.EnsureLoaded();
  ExpectBuiltIn(fresh);
}

// Camera 1 flagged alone, read into a fresh calibrator: camera 0 has no grid, so its node counts
// would be 0 and no reader would take the file back. Nothing is written rather than that.
TEST_F(CameraCalibratorTest, ACalibrationNoReaderTakesIsNotWritten) {
  CameraCalibrator c(dir_.string());
  ASSERT_TRUE(c.LoadFile(Write("one.dat", Version4(0, 1, 0, 3, kClbTypeUser))));
  // Loading succeeds with one camera; it is the later write that must refuse.
  ASSERT_TRUE(c.Calibration().grid2f[0].empty());
  const fs::path again = dir_ / "again.dat";
  EXPECT_FALSE(c.WriteCalibrationFile(again.string()));
  EXPECT_FALSE(fs::exists(again));
}

// The inner corners written are those of the calibrator's grid size, which a full-grid sync of
// one camera sets; the node counts stay camera 0's.
TEST_F(CameraCalibratorTest, TheInnerCornersFollowTheCalibratorsGridSize) {
  CameraCalibrator c(dir_.string());
  ASSERT_TRUE(c.LoadFile(Write("good.dat", Version4(1, 1, 3, 3, kClbTypeUser))));
  // With 5 x 4 the far inner corner becomes [5 - 2][4 - 2] = [3][2]. Only the two numbers change;
  // the grids in memory keep their 21 x 15 nodes.
  c.MutableCalibration().gridW = 5;
  c.MutableCalibration().gridH = 4;
  const fs::path path = dir_ / "small.dat";
  ASSERT_TRUE(c.WriteCalibrationFile(path.string()));
  const std::vector<char> bytes = Read(path.string());
  ASSERT_EQ(bytes.size(), 154u);
  const auto at = [&bytes](std::size_t offset) {
    float value = 0;
    // Copied rather than read through a cast pointer, because offsets such as 26 are not aligned
    // for a float.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  };
  std::int32_t counts[2] = {};
  // The counts start at byte 18, after the version (4), flags (2), grades (8) and type (4).
  std::memcpy(counts, bytes.data() + 18, sizeof counts);
  EXPECT_EQ(counts[0], static_cast<std::int32_t>(c.Calibration().grid2f[0].size()));
  // A [1][1], B [3][1], C [3][2], D [1][2], 16 bytes each after the 26-byte header.
  const int corners[4][2] = {{1, 1}, {3, 1}, {3, 2}, {1, 2}};
  for (int camera = 0; camera < 2; ++camera) {
    for (int k = 0; k < 4; ++k) {
      // Camera 1, corner 2 for example: 26 + (1 x 4 + 2) x 16 = 122.
      const std::size_t offset = 26 + (static_cast<std::size_t>(camera) * 4 + k) * 16;
      const CameraClbPoint2f node = Node(c, camera, corners[k][0], corners[k][1]);
      EXPECT_EQ(at(offset), node.screenPoint.x) << camera << " " << k;
      EXPECT_EQ(at(offset + 4), node.screenPoint.y) << camera << " " << k;
      EXPECT_EQ(at(offset + 8), node.realVector.x) << camera << " " << k;
      EXPECT_EQ(at(offset + 12), node.realVector.y) << camera << " " << k;
    }
  }
}

TEST_F(CameraCalibratorTest, AFailedWriteKeepsTheCalibrationFileThatWasThere) {
  CameraCalibrator c(dir_.string());
  fs::create_directories(dir_ / "CamClbData");
  // The old file is 90 bytes and differs from the calibration now in memory, so an overwrite, even
  // a partial one, would be noticed.
  const std::vector<char> before = Version4(1, 0, 3, 0, kClbTypeUser);
  Write("CamClbData/CamCalibration.dat", before);
  c.LoadUniversal();

  // Writes beyond 32 bytes fail as on a full card.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write call fails with an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // without special rights.
  limited.rlim_cur = 32;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool written = c.SaveCalibration();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler are restored before the first check, so that neither a failed check nor the
  // test's own output runs under the limit.
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(Read(c.FilePath()), before);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_ / "CamClbData")) ++files;
  EXPECT_EQ(files, 1u);  // no half-written file beside it
  // The same save works once the limit is gone, which shows that the limit was the cause and that
  // the failure left nothing blocking behind. The new file holds both cameras and so is larger
  // than the 90 bytes before.
  ASSERT_TRUE(c.SaveCalibration());
  EXPECT_GT(Read(c.FilePath()).size(), before.size());
}

// Loads one broken file after another over the built-in calibration: cut short, unknown version,
// node counts too small, zero or negative, empty, and ending inside the header. After each of them
// the built-in calibration must be complete, which rules out a reader that fills the grids before
// it has checked the whole file.
TEST_F(CameraCalibratorTest, RefusedFilesKeepTheCalibrationThatWasThere) {
  CameraCalibrator c(dir_.string());
  c.LoadUniversal();
  std::vector<char> truncated = Version4(1, 1, 3, 3, kClbTypeUser);
  truncated.resize(truncated.size() - 5);
  std::vector<char> version5 = Version4(1, 1, 3, 3, kClbTypeUser);
  version5[0] = 5;
  const std::vector<std::vector<char>> refused = {
      truncated, version5, Version4(1, 1, 3, 3, kClbTypeUser, 2, 15), Version4(1, 1, 3, 3, kClbTypeUser, 21, 0),
      Version4(1, 1, 3, 3, kClbTypeUser, -21, 15), {}, {4, 0, 0}};
  for (std::size_t i = 0; i < refused.size(); ++i) {
    EXPECT_FALSE(c.LoadFile(Write("bad" + std::to_string(i), refused[i]))) << i;
    ExpectBuiltIn(c);
  }
}

// Version 3 has no type field, stores every node of a flagged camera instead of four corners, and
// ends with eight doubles. Only camera 1 is flagged here, with a 3 x 4 grid.
TEST_F(CameraCalibratorTest, Version3IsRead) {
  std::vector<char> b;
  Put(b, std::uint32_t{3});
  Put(b, std::uint8_t{0});
  Put(b, std::uint8_t{1});
  Put(b, std::int32_t{3});
  Put(b, std::int32_t{2});
  Put(b, std::int32_t{3});
  Put(b, std::int32_t{4});
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The values encode the indices, so swapped rows and columns show up: node [2][3] must read
      // 200, 300, 0.2, 0.3.
      for (float f : {100.0f * i, 100.0f * j, 0.1f * i, 0.1f * j}) Put(b, f);
    }
  }
  // Four steps per camera, present for both although camera 0 is not flagged. Value 7 is 3.5 and
  // lands in gridSteps[1][3].
  for (int k = 0; k < 8; ++k) Put(b, 0.5 * k);
  CameraCalibrator c(dir_.string());
  const std::string path = Write("v3.dat", b);
  ASSERT_TRUE(c.LoadFile(path));
  const auto& s = c.Calibration();
  EXPECT_EQ(s.clbType, kClbTypeUnknown);
  EXPECT_EQ(s.quality[1], 2);
  EXPECT_EQ(s.gridW, 3);
  EXPECT_EQ(s.gridH, 4);
  ExpectCorner(Node(c, 1, 2, 3), 200, 300, 0.2f, 0.3f);
  EXPECT_DOUBLE_EQ(s.gridSteps[1][3], 3.5);
  // Camera 1 looks along +y: the pair (rx, ry) is the direction (rx, 1, ry).
  const Yt::YVector3d r = s.grid3d[1][2][3].realVector;
  EXPECT_NEAR(r.Length(), 1, 1e-12);
  EXPECT_NEAR(r.x / r.y, 0.2, 1e-6);
  EXPECT_NEAR(r.z / r.y, 0.3, 1e-6);

  // The missing byte belongs to the last double, so everything before it reads well and the file
  // must still be refused. The steps loaded earlier stay.
  b.resize(b.size() - 1);  // one step byte short
  EXPECT_FALSE(c.LoadFile(Write("v3short.dat", b)));
  EXPECT_DOUBLE_EQ(c.Calibration().gridSteps[1][3], 3.5);
}

// The mapping takes a point relative to four screen corners and gives the matching place between
// four direction corners. It must hit the corners exactly and go on beyond the edges instead of
// stopping there.
TEST_F(CameraCalibratorTest, FourCornerMappingIsExactAtTheCornersAndLinearBeyond) {
  const Yt::YVector2f a(100, 100), b(1900, 110), c(1910, 1400), d(90, 1390);
  const Yt::YVector2f a2(-0.5f, -0.3f), b2(0.5f, -0.3f), c2(0.5f, 0.3f), d2(-0.5f, 0.3f);
  const auto map = [&](Yt::YVector2f p) { return CameraCalibrator::MapFourCorners(p, a, b, c, d, a2, b2, c2, d2); };
  const struct {
    Yt::YVector2f p, expected;
  } cases[] = {{a, a2}, {b, b2}, {c, c2}, {d, d2}};
  for (const auto& k : cases) {
    const Yt::YVector2f r = map(k.p);
    EXPECT_NEAR(r.x, k.expected.x, 1e-5);
    EXPECT_NEAR(r.y, k.expected.y, 1e-5);
  }
  // Above the top edge: the side sign flips s, so the direction goes beyond corner 0's.
  const Yt::YVector2f outside = map({100, 0});
  EXPECT_LT(outside.y, -0.3f);
  // A rectangle maps affinely: the centre is the mean.
  const Yt::YVector2f centre =
      CameraCalibrator::MapFourCorners({500, 500}, {0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, a2, b2, c2, d2);
  // (500, 500) is the middle of the square, and the four directions cancel out: the mean of -0.5
  // and 0.5 is 0, as is that of -0.3 and 0.3.
  EXPECT_NEAR(centre.x, 0, 1e-6);
  EXPECT_NEAR(centre.y, 0, 1e-6);
}

TEST_F(CameraCalibratorTest, GridsConvertBothWaysAndTheHeaderComesFromTheGrid) {
  CameraCalibrator c(dir_.string());
  c.LoadUniversal();
  const CameraClbPoint2f before = Node(c, 1, 19, 13);
  c.SyncGrids(1, false);  // from the full grid back to pairs
  // Pairs turned into unit directions and back lose only rounding, hence the tolerance instead of
  // an exact comparison.
  EXPECT_NEAR(Node(c, 1, 19, 13).realVector.x, before.realVector.x, 1e-6);
  EXPECT_NEAR(Node(c, 1, 19, 13).realVector.y, before.realVector.y, 1e-6);
  const auto& edges = c.Calibration().fovEdges[0];
  const auto& g3 = c.Calibration().grid3d[0];
  // The first edge runs along the top of the view, from the direction of outer corner [0][0] to
  // that of [20][0].
  const Yt::YVector3d e0 = g3[20][0].realVector - g3[0][0].realVector;
  EXPECT_EQ(edges[0], e0);

  // Through the card root: without a card nothing is written, and the answer is still 1.
  ::setenv("YQ_SDCARD_ROOT", (dir_ / "no-card").c_str(), 1);
  // The roots are read again after each change of the variable; without the second call, later
  // tests would go on using the missing card.
  Util::ReloadFolderRoots();
  EXPECT_EQ(c.GenerateUniversalHeader(), 1);
  ::unsetenv("YQ_SDCARD_ROOT");
  Util::ReloadFolderRoots();
  EXPECT_NE(UniversalHeader::Text(c.Calibration().grid2f[0], c.Calibration().grid2f[1]).find("\t\t\t\t1945,\n"),
            std::string::npos);
  // A calibrator that has loaded nothing has no grids and answers 0, which sets this case apart
  // from the missing card.
  EXPECT_EQ(CameraCalibrator(dir_.string()).GenerateUniversalHeader(), 0);
}

}  // namespace
