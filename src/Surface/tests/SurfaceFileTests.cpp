/*
 * Saves and reloads surface models, through files and through byte buffers, and feeds the reader
 * hand-written hex records to see which ones it takes. HullModel gives several tests the same
 * three-object model, while FromHex turns a fixture into bytes and LoadHex turns those into a
 * result code. The tests that touch the disk work inside a TempDir; the others stay in memory with
 * SaveObjectsToBytes and LoadFromBytes. Refused input is an expected outcome here, reported as a
 * Surface code.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "Surface/SurfaceModel.h"
#include "SurfaceTestDoubles.h"

namespace {
// Earth-centred metres, about 6,365 km from the earth's centre, so a model that starts here gets a
// valid local frame.
const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

// Reads two digits at a time, so "53 01" gives the bytes 0x53 and 0x01. Spaces may stand between
// pairs but not inside one, and a single digit left at the end is ignored. Text that is not hex
// makes std::stoi throw, which fails the test.
std::vector<unsigned char> FromHex(const std::string& hex) {
  std::vector<unsigned char> out;
  for (size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') { ++i; continue; }
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

int LoadHex(const std::string& hex) {
  SurfaceModel m;
  const auto bytes = FromHex(hex);
  const int rc = m.LoadFromBytes(bytes.data(), bytes.size());
  // A refused load must leave no half-read objects behind. The check does not stop the test, so
  // the code still reaches the caller.
  if (rc != SurfaceOk) {
    EXPECT_EQ(m.Count(), 0);
  }
  return rc;
}

// Object 0 is the eight corners of a 3 x 2 x 1 box as one polyline, object 1 a single point on its
// first corner, and object 2 the hull. Tests rely on this order and on the default being the hull,
// so adding an object here changes their expected indices.
SurfaceModel HullModel() {
  SurfaceModel m;
  std::vector<double> pts;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the corner: i = 5 is binary 101 and gives {3, 0, 1}.
    const double d[3] = {3.0 * (i & 1), 2.0 * ((i >> 1) & 1), 1.0 * ((i >> 2) & 1)};
    for (int a = 0; a < 3; ++a) pts.push_back(kP0[a] + d[a]);
  }
  m.AddPoints(pts.data(), 8);
  m.AddPoints(pts.data(), 1);
  m.MakeConvexHull(nullptr, 0);
  m.defaultObject = 2;
  return m;
}

using SurfaceTest::TempDir;
}  // namespace

TEST(SurfaceFile, SaveLoadSaveIsByteIdenticalAndKeepsHull) {
  TempDir dir;
  const auto first = (dir.path / "a.yq3d").string();
  const auto second = (dir.path / "b.yq3d").string();
  const SurfaceModel m = HullModel();
  ASSERT_EQ(m.Save(first), SurfaceOk);
  SurfaceModel loaded;
  ASSERT_EQ(loaded.Load(first), SurfaceOk);
  // Stops the test on a wrong count, since objects[2] is read below.
  ASSERT_EQ(loaded.Count(), 3);
  EXPECT_TRUE(loaded.frame.valid);
  EXPECT_EQ(loaded.defaultObject, 2);
  EXPECT_EQ(loaded.objects[0].length, -1.0);  // a polyline's record carries no length
  EXPECT_DOUBLE_EQ(loaded.objects[2].volume, m.objects[2].volume);
  EXPECT_EQ(loaded.objects[2].groups[0].normals, m.objects[2].groups[0].normals);
  EXPECT_EQ(loaded.bounds.maximum, m.bounds.maximum);
  EXPECT_EQ(loaded.bounds.minimum, m.bounds.minimum);
  // The model saved here has lost its polyline length, and the bytes must still match because the
  // length is not part of the record.
  ASSERT_EQ(loaded.Save(second), SurfaceOk);
  std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
  // The empty braces are the end-of-stream iterator, so each string holds its whole file.
  const std::string ba((std::istreambuf_iterator<char>(a)), {}), bb((std::istreambuf_iterator<char>(b)), {});
  EXPECT_EQ(ba, bb);
}

// A save that cannot write every byte (here a file-size limit stands in for a full card) reports
// the failure and leaves the model saved before untouched. Run in a child: the limit is the
// child's alone.
TEST(SurfaceFileDeathTest, FailedWriteKeepsTheEarlierFileAndIsReported) {
  TempDir dir;
  const auto path = (dir.path / "m.yq3d").string();
  SurfaceModel small;
  // One point makes a file much smaller than the hull model's, so a limit just above its size lets
  // the small model fit and stops the big one.
  small.AddPoints(kP0, 1);
  ASSERT_EQ(small.Save(path), SurfaceOk);
  std::ifstream in(path, std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  const SurfaceModel big = HullModel();
  auto saveUnderLimit = [&] {
    // By default SIGXFSZ ends the process at the limit. Once it is ignored, the write fails with
    // an error instead, and Save has something to report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = before.size() + 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int rc = big.Save(path);
    std::ifstream again(path, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(again)), {});
    // Failed expectations in the child would not reach the parent, so three findings are folded
    // into the exit code: the right error, the old bytes intact, and no ".part" file left beside
    // the target. _Exit leaves at once, without running destructors or exit handlers.
    std::_Exit(rc == SurfaceCannotCreate && after == before && !std::filesystem::exists(path + ".part") ? 0 : 1);
  };
  EXPECT_EXIT(saveUnderLimit(), ::testing::ExitedWithCode(0), "");
}

TEST(SurfaceFile, DefaultObjectWrittenAtItsListedPositionOnly) {
  const SurfaceModel m = HullModel();
  // The list sets the order of the output: the single point (1) becomes object 0 and the polyline
  // (0) becomes object 1.
  const int listed[] = {1, 0};
  SurfaceModel part;
  const auto bytes = m.SaveObjectsToBytes(listed, 2);  // default 2 is not listed
  ASSERT_EQ(part.LoadFromBytes(bytes.data(), bytes.size()), SurfaceOk);
  EXPECT_EQ(part.defaultObject, -1);
  SurfaceModel d = HullModel();
  // Object 1 stands first in the list, so the default must come back as 0, its place in the output
  // and not its old index.
  d.defaultObject = 1;
  const auto withDefault = d.SaveObjectsToBytes(listed, 2);
  ASSERT_EQ(part.LoadFromBytes(withDefault.data(), withDefault.size()), SurfaceOk);
  EXPECT_EQ(part.defaultObject, 0);
  EXPECT_EQ(part.objects[0].type, SurfaceObjectType::Points);
}

TEST(SurfaceFile, EmptyFileIsEmptyModelButSavedEmptyModelIsFormatError) {
  TempDir dir;
  const auto path = (dir.path / "e.yq3d").string();
  // Creates a file of zero bytes, which is a different input from what Save writes for a model
  // without objects.
  std::ofstream(path).close();
  SurfaceModel m;
  EXPECT_EQ(m.Load(path), SurfaceOk);
  EXPECT_EQ(m.Count(), 0);
  // Saving an empty model succeeds; the refusal shows up only at the next load, so a caller that
  // may hold no objects cannot count on reading its file back.
  ASSERT_EQ(m.Save(path), SurfaceOk);
  EXPECT_EQ(m.Load(path), SurfaceFormatError);
  EXPECT_EQ(m.Load((dir.path / "missing.yq3d").string()), SurfaceCannotOpen);
  EXPECT_EQ(m.Save((dir.path / "no" / "such.yq3d").string()), SurfaceCannotCreate);
}

// S count=1 flag=0; p; v n=1 (0,0,0).
TEST(SurfaceFile, HandBuiltFixtures) {
  // Integers are little-endian, so 01000000 is a count of 1. 0a is the newline that closes a
  // record.
  const std::string header = "53 01000000 00000000 0a ";
  const std::string point = "70 0a 76 01000000 00000000 00000000 00000000 0a";
  // b: 0 polylines, 1 group; f with 3 vertices, 1 triangle.
  const std::string solidHead = "53 01000000 00000000 0a 62 00000000 01000000 0a ";
  const std::string verts = "00000000 00000000 00000000 0000803f 00000000 00000000 00000000 0000803f 00000000 ";
  struct Case { const char* name; std::string hex; int rc; };
  // Each bad case changes one thing in a fixture that otherwise loads. Counts are signed: ffffffff
  // is -1, and ffffff7f is 2,147,483,647, which must end in a format error and not in a huge
  // allocation. Triangle indices take two bytes and count from 0, so with three vertices 0200 is
  // the last good one and 0300 is refused. A volume may come before the announced group but not
  // after it, because the last group completes the object.
  const Case cases[] = {
      {"one point", header + point, SurfaceOk},
      {"truncated point list", header + "70 0a 76 01000000 00000000 0000", SurfaceFormatError},
      {"missing newline", header + "70 0a 76 01000000 00000000 00000000 00000000 0b", SurfaceFormatError},
      {"count inflated point list", header + "70 0a 76 ffffff7f 00000000 0a", SurfaceFormatError},
      {"negative point count", header + "70 0a 76 ffffffff 0a", SurfaceFormatError},
      {"object count inflated", "53 ffffff7f 00000000 0a " + point, SurfaceFormatError},
      {"fewer objects than announced", "53 02000000 00000000 0a " + point, SurfaceFormatError},
      {"more objects than announced", header + point + point, SurfaceFormatError},
      {"second header", header + point + "53 01000000 00000000 0a", SurfaceFormatError},
      {"flag not 0 or 1", "53 01000000 02000000 0a " + point, SurfaceFormatError},
      {"geo record without flag", header + point + " 67" + std::string(96 * 3, '0') + "0a", SurfaceFormatError},
      {"negative default", header + "74 ffffffff 0a " + point, SurfaceFormatError},
      {"unknown tag", header + point + " 7a", SurfaceFormatError},
      {"object before header", point, SurfaceFormatError},
      {"good triangle", solidHead + "66 03000000 01000000 " + verts + "0000 0100 0200 0a", SurfaceOk},
      {"index outside group", solidHead + "66 03000000 01000000 " + verts + "0000 0100 0300 0a", SurfaceFormatError},
      {"group counts inflated", solidHead + "66 ffffff0f ffffff0f " + verts + "0a", SurfaceFormatError},
      {"too few vertices", solidHead + "66 02000000 01000000 " + verts + "0a", SurfaceFormatError},
      {"group beyond count", solidHead + "66 03000000 01000000 " + verts + "0000 0100 0200 0a 66", SurfaceFormatError},
      {"polyline count inflated", "53 01000000 00000000 0a 62 ffffff7f 00000000 0a 65", SurfaceFormatError},
      {"second volume", solidHead + "6f 0000000000000040 0a 6f 0000000000000040 0a", SurfaceFormatError},
      {"volume before the group", solidHead + "6f 0000000000000040 0a 66 03000000 01000000 " + verts +
                                      "0000 0100 0200 0a", SurfaceOk},
      {"volume after the last group", solidHead + "66 03000000 01000000 " + verts + "0000 0100 0200 0a 6f 0000000000000040 0a",
       SurfaceFormatError},
  };
  // The name identifies the failing fixture, and the loop goes on to the remaining ones.
  for (const auto& c : cases) EXPECT_EQ(LoadHex(c.hex), c.rc) << c.name;
}

TEST(SurfaceFile, EveryPrefixOfAGoodFileIsRejectedCleanly) {
  // The temporary vector lives until the end of this statement, long enough for the call that uses
  // its pointer.
  const auto bytes = HullModel().SaveObjectsToBytes(std::vector<int>{0, 1, 2}.data(), 3);
  // Starts at 1 because an empty file counts as an empty model. The cuts fall at 1, 8, 15 and so
  // on; a step of 7 shifts against 4-byte and 8-byte fields, so they are cut at varying places
  // inside.
  for (size_t cut = 1; cut < bytes.size(); cut += 7) {
    SurfaceModel m;
    const int rc = m.LoadFromBytes(bytes.data(), cut);
    EXPECT_EQ(rc, SurfaceFormatError) << cut;
  }
}

// Files the reader takes must come back readable from the writer, byte for byte the same when
// written again. The objects below hold no polyline and no group (or only what the writer leaves
// out), so the writer puts the next record right after their header.
TEST(SurfaceFile, WhatTheReaderTakesTheWriterWritesBackReadable) {
  const std::string point = "70 0a 76 01000000 00000000 00000000 00000000 0a ";
  const std::string emptySurface = "73 00000000 00000000 0a ";
  const std::string material = "6d" + std::string(8 * 17, '0') + " 0a ";
  // 16 digits make 8 bytes, so 12 of them put 96 bytes between the tag and the newline. Fixtures
  // that use this record set the header's flag to 1, since the reader refuses it otherwise.
  const std::string frame = "67" + std::string(16 * 12, '0') + " 0a ";
  const std::string verts = "00000000 00000000 00000000 0000803f 00000000 00000000 00000000 0000803f 00000000 ";
  const std::string group = "66 03000000 01000000 " + verts + "0000 0100 0200 0a ";
  struct Case { const char* name; std::string hex; };
  const Case cases[] = {
      {"empty surface before a point", "53 02000000 00000000 0a " + emptySurface + point},
      {"empty surface before the frame", "53 01000000 01000000 0a " + frame + emptySurface},
      {"empty surface with material and volume", "53 01000000 00000000 0a 73 00000000 00000000 0a " + material +
                                                      "6f 0000000000000040 0a"},
      {"negative volume dropped before a point", "53 02000000 00000000 0a 73 00000000 00000000 0a "
                                                 "6f 00000000000000c0 0a " + point},
      {"wire whose group is dropped, then the frame", "53 01000000 01000000 0a " + frame +
                                                          "77 00000000 01000000 0a " + group},
      {"empty wire before an empty solid", "53 02000000 00000000 0a 77 00000000 00000000 0a "
                                           "62 00000000 00000000 0a"},
  };
  // Read, write, read again, write again. The second output is compared with the first and not
  // with the fixture, because the writer may leave out parts the reader accepted, such as a
  // negative volume.
  for (const auto& c : cases) {
    SurfaceModel read;
    const auto bytes = FromHex(c.hex);
    ASSERT_EQ(read.LoadFromBytes(bytes.data(), bytes.size()), SurfaceOk) << c.name;
    std::vector<int> all(static_cast<size_t>(read.Count()));
    // Lists every object in its own order, so the written file keeps the numbering.
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    const auto written = read.SaveObjectsToBytes(all.data(), read.Count());
    SurfaceModel again;
    ASSERT_EQ(again.LoadFromBytes(written.data(), written.size()), SurfaceOk) << c.name;
    EXPECT_EQ(again.Count(), read.Count()) << c.name;
    EXPECT_EQ(again.SaveObjectsToBytes(all.data(), again.Count()), written) << c.name;
  }
}

// The 16-bit indices reach the first 65 536 vertices; a group may still hold more.
TEST(SurfaceFile, AGroupWithMoreVerticesThanItsIndicesReachLoads) {
  // Vertices 0 to 65,535 can be named by an index; the one extra vertex cannot, and the reader
  // must still accept it.
  const std::string solidHead = "53 01000000 00000000 0a 62 00000000 01000000 0a ";
  std::string hex = solidHead + "66 01000100 01000000 ";  // 65 537 vertices, one triangle
  // Each value takes nine characters, eight digits and a space, with three values per vertex:
  // about 1.77 million characters, reserved once so the loop need not regrow the string.
  hex.reserve(hex.size() + 65537 * 3 * 9 + 32);
  for (int i = 0; i < 65537 * 3; ++i) hex += "00000000 ";
  hex += "0000 0100 0200 0a";
  EXPECT_EQ(SurfaceOk, LoadHex(hex));
}
