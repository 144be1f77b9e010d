#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GridTestSupport.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorNtv2.h"
#include "grids/MapFileList.h"
#include "grids/MmapFile.h"

using namespace PelmorGridTest;
using SpacialReferencing::MapFileList;
using SpacialReferencing::mmap_file;
using SpacialReferencing::os_file;

namespace {

// Whether address lies in one of this process's mappings.
bool isMapped(const void* address) {
  std::ifstream maps("/proc/self/maps");
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::string line;
  while (std::getline(maps, line)) {
    unsigned long long from = 0, to = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx", &from, &to) == 2 && at >= from && at < to) return true;
  }
  return false;
}

class GridFiles : public GridFolderTest {
 protected:
  MapFileList& cache() { return MapFileList::instance(); }
};

}  // namespace

TEST_F(GridFiles, OsFileTransfersAndReportsItsResults) {
  os_file file(path("f.bin").c_str());
  char buffer[16] = {};
  EXPECT_EQ(file.read(buffer, 4), SpacialReferencing::kFileNotOpened);
  EXPECT_EQ(file.close(), 0);
  EXPECT_NE(file.open(SpacialReferencing::kAccessRead, SpacialReferencing::kOpenExisting), 0);  // absent
  ASSERT_EQ(file.open(SpacialReferencing::kAccessReadWrite, SpacialReferencing::kCreateAlways), 0);
  ASSERT_EQ(file.write("abcdef", 6), 0);
  ASSERT_EQ(file.write(2, "XY", 2), 0);
  std::uint64_t at = 0;
  ASSERT_EQ(file.get_position(at), 0);
  EXPECT_EQ(at, 4u);  // a positional transfer leaves the position after its bytes
  ASSERT_EQ(file.write("Z", 1), 0);
  ASSERT_EQ(file.read(1, buffer, 2), 0);
  EXPECT_EQ(std::string(buffer, 2), "bX");
  ASSERT_EQ(file.get_position(at), 0);
  EXPECT_EQ(at, 3u);
  ASSERT_EQ(file.set_position(0), 0);
  EXPECT_EQ(file.read(buffer, 8), SpacialReferencing::kFileIncomplete);  // 6 of 8 bytes
  EXPECT_STREQ(buffer, "abXYZf");
  std::uint64_t size = 0;
  ASSERT_EQ(file.get_size(size), 0);
  EXPECT_EQ(size, 6u);
  ASSERT_EQ(file.set_name(path("g.bin").c_str()), 0);  // closes and renames
  EXPECT_TRUE(exists(path("g.bin")));
  EXPECT_FALSE(exists(path("f.bin")));
  ASSERT_EQ(file.remove(), 0);
  EXPECT_FALSE(exists(path("g.bin")));
}

TEST(GridFileText, ErrorTextsAreCutToTheBufferWithoutTerminator) {
  const os_file file;
  const struct {
    int code;
    std::size_t size;
    const char* text;  // what the call writes; a cut one is followed by the untouched fill
    bool cut;
  } cases[] = {{0, 32, "Ok", false},
               {-1, 32, "File not opened", false},
               {-2, 64, "Operation not completly finished", false},
               {5, 32, "Error code 5", false},
               {5, 12, "Error code 5", true},  // exactly filled: no room for the terminator
               {5, 6, "Error ", true}};
  for (const auto& c : cases) {
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    file.get_error_text(c.code, buffer, c.size);
    const std::string expected = c.cut ? c.text + std::string(63 - c.size, 'x') : c.text;
    EXPECT_EQ(std::string(buffer), expected) << c.code << " " << c.size;
  }
}

TEST_F(GridFiles, MmapFileZeroFillsAndGrowsButNeverShrinks) {
  write("m.bin", Bytes().text("grid"));
  mmap_file readOnly(path("m.bin").c_str(), 10000);
  ASSERT_EQ(readOnly.open(SpacialReferencing::kAccessRead, SpacialReferencing::kOpenExisting), 0);
  ASSERT_EQ(readOnly.mapped_size(), 10000u);
  EXPECT_EQ(std::memcmp(readOnly.view(), "grid", 4), 0);
  EXPECT_EQ(readOnly.view()[9999], 0);  // past the file: zero, no fault
  readOnly.close();
  EXPECT_EQ(readFile(path("m.bin")).size(), 4u);  // a read-only mapping leaves the file alone

  mmap_file writable(path("m.bin").c_str());
  ASSERT_EQ(writable.open(SpacialReferencing::kAccessReadWrite, SpacialReferencing::kOpenExisting), 0);
  EXPECT_EQ(writable.set_size(2), 0);
  EXPECT_EQ(writable.mapped_size(), 4u);
  ASSERT_EQ(writable.set_size(8192), 0);
  writable.view()[8191] = 7;
  EXPECT_EQ(writable.view()[5000], 0);
  ASSERT_EQ(writable.flush(), 0);
  writable.close();
  const Bytes grown = readFile(path("m.bin"));
  ASSERT_EQ(grown.size(), 8192u);
  EXPECT_EQ(grown.data[8191], 7);
}

// Access 1 maps for writing as access 2 does; what is written through the view reaches the file.
TEST_F(GridFiles, MmapFileOpenedForWritingMapsAndKeepsWhatIsWritten) {
  write("w.bin", Bytes().text("grid"));
  mmap_file writeOnly(path("w.bin").c_str(), 6);
  ASSERT_EQ(writeOnly.open(SpacialReferencing::kAccessWrite, SpacialReferencing::kOpenExisting), 0);
  ASSERT_EQ(writeOnly.mapped_size(), 6u);
  std::memcpy(writeOnly.view() + 2, "ID", 2);
  writeOnly.view()[5] = '!';
  ASSERT_EQ(writeOnly.flush(), 0);
  EXPECT_EQ(writeOnly.close(), 0);
  const Bytes written = readFile(path("w.bin"));
  EXPECT_EQ(std::string(written.data.begin(), written.data.end()), std::string("grID\0!", 6));
}

TEST_F(GridFiles, CacheCountsUsesPerNameUntilTheLastRelease) {
  using namespace SpacialReferencing;
  write("a.grd", Bytes().text("first"));
  ASSERT_TRUE(AcquireMapFile("a.grd", path("a.grd")));
  ASSERT_TRUE(AcquireMapFile("a.grd", path("a.grd")));
  EXPECT_EQ(cache().useCount("a.grd"), 2);
  EXPECT_EQ(cache().useCount(path("a.grd")), 0);  // the key is the name, not the path
  EXPECT_EQ(GetMapFileSize("a.grd"), 5u);
  EXPECT_TRUE(ReleaseMapFile("a.grd"));
  ASSERT_NE(GetMapFileData("a.grd"), nullptr);
  EXPECT_EQ(std::memcmp(GetMapFileData("a.grd"), "first", 5), 0);
  EXPECT_TRUE(ReleaseMapFile("a.grd"));  // the last use: unmapped and unlisted
  EXPECT_EQ(GetMapFileData("a.grd"), nullptr);
  EXPECT_EQ(GetMapFileSize("a.grd"), 0u);
  EXPECT_FALSE(ReleaseMapFile("a.grd"));
  EXPECT_FALSE(ReleaseMapFile("never.grd"));
  EXPECT_EQ(GetMapFileData("never.grd"), nullptr);
  EXPECT_EQ(GetMapFileSize("never.grd"), 0u);
}

TEST_F(GridFiles, MissingEmptyAndRefusedFilesAreNotCached) {
  using namespace SpacialReferencing;
  EXPECT_FALSE(AcquireMapFile("late.grd", path("late.grd")));
  EXPECT_EQ(cache().useCount("late.grd"), 0);
  write("late.grd", Bytes().text("now"));
  EXPECT_TRUE(AcquireMapFile("late.grd", path("late.grd")));
  write("empty.grd", Bytes());
  EXPECT_FALSE(AcquireMapFile("empty.grd", path("empty.grd")));
  EXPECT_FALSE(AcquireMapFile("folder", folder_));  // a folder is no grid
  EXPECT_EQ(GetMapFileData("empty.grd"), nullptr);
  // An absolute name is looked for below the data folder, an empty one names the folder itself.
  for (const std::string& name :
       {std::string("../late.grd"), std::string("a/../../late.grd"), path("late.grd"), std::string("")}) {
    MapFileUse use;
    EXPECT_FALSE(acquireGridFile(name, use)) << name;
    EXPECT_FALSE(use.held()) << name;
  }
  EXPECT_EQ(cache().useCount(""), 0);
  MapFileUse use;
  EXPECT_TRUE(acquireGridFile("late.grd", use));
  EXPECT_EQ(cache().useCount("late.grd"), 2);
  use.release();
  EXPECT_EQ(cache().useCount("late.grd"), 1);
}

// A name cached is shared without looking at its path again: while some use is held, a changed
// data folder or a file replaced on disk leaves later acquisitions on that mapping. Once the
// last use is given back, the name is mapped afresh from the folder of that moment.
TEST_F(GridFiles, CachedNameIsSharedWithoutLookingAtThePath) {
  using namespace SpacialReferencing;
  std::filesystem::create_directory(path("old"));
  std::filesystem::create_directory(path("new"));
  write("old/g.grd", Bytes().text("old grid"));
  write("new/g.grd", Bytes().text("new grid"));
  PelmorBase::SetDataPathUtf8((folder_ + "/old/").c_str());
  MapFileUse first, second;
  const GridFileHandle before = acquireGridFile("g.grd", first);
  PelmorBase::SetDataPathUtf8((folder_ + "/new/").c_str());
  const GridFileHandle after = acquireGridFile("g.grd", second);
  ASSERT_TRUE(before && after);
  EXPECT_EQ(after.data(), before.data());
  EXPECT_EQ(std::memcmp(GetMapFileData("g.grd"), "old grid", 8), 0);
  EXPECT_TRUE(AcquireMapFile("g.grd", ""));  // no path needed for a cached name
  EXPECT_TRUE(ReleaseMapFile("g.grd"));

  write("old/g.grd.part", Bytes().text("newer grid"));
  std::filesystem::rename(path("old/g.grd.part"), path("old/g.grd"));
  {
    MapFileUse third;
    EXPECT_EQ(acquireGridFile("g.grd", third).data(), before.data());
  }
  first.release();
  second.release();
  EXPECT_EQ(GetMapFileData("g.grd"), nullptr);
  MapFileUse fresh;
  ASSERT_TRUE(acquireGridFile("g.grd", fresh));
  EXPECT_EQ(std::memcmp(GetMapFileData("g.grd"), "new grid", 8), 0);
  EXPECT_EQ(cache().useCount("g.grd"), 1);
}

TEST_F(GridFiles, ClearForgetsEntriesWhileHeldViewsStayValid) {
  using namespace SpacialReferencing;
  write("c.grd", Bytes().text("kept"));
  MapFileUse use;
  const GridFileHandle held = acquireGridFile("c.grd", use);
  ASSERT_TRUE(held);
  PelmorFactory::ClearMapFileList();
  EXPECT_EQ(GetMapFileData("c.grd"), nullptr);
  EXPECT_EQ(cache().useCount("c.grd"), 0);
  EXPECT_EQ(std::memcmp(held.data(), "kept", 4), 0);
  EXPECT_FALSE(AcquireMapFile("c.grd", ""));  // a copy made now finds no entry
  const MapFileUse copy(use);
  EXPECT_FALSE(copy.held());
  ASSERT_TRUE(AcquireMapFile("c.grd", path("c.grd")));
  EXPECT_NE(GetMapFileData("c.grd"), held.data());
  {
    const MapFileUse other(use);  // the name is listed again: the copy takes a use of it
    EXPECT_TRUE(other.held());
    EXPECT_EQ(cache().useCount("c.grd"), 2);
  }
  EXPECT_EQ(cache().useCount("c.grd"), 1);
  EXPECT_TRUE(ReleaseMapFile("c.grd"));
  EXPECT_TRUE(isMapped(held.data()));  // forgotten, never unmapped
}

// A grid object reads its file only through the use of its name: its release is a release by
// name, and the file is unmapped when the name's count reaches 0, whoever still reads it. A
// file forgotten by a clear stays mapped when the objects that read it go.
TEST_F(GridFiles, GridObjectsHoldTheirFileOnlyThroughTheName) {
  using namespace SpacialReferencing;
  write("v.gsb", ntv2File({linearSubGrid("A", "NONE", 180000, 183600, -36000, -32400, 360, 1.0, 2.0)}));
  auto before = std::make_unique<PelmorNtv2>("v.gsb");
  const unsigned char* forgotten = GetMapFileData("v.gsb");
  ASSERT_NE(forgotten, nullptr);
  PelmorFactory::ClearMapFileList();
  auto after = std::make_unique<PelmorNtv2>("v.gsb");
  const unsigned char* listed = GetMapFileData("v.gsb");
  ASSERT_NE(listed, nullptr);
  ASSERT_NE(listed, forgotten);
  before.reset();  // gives back the use of the name: the one use of the fresh entry
  EXPECT_EQ(cache().useCount("v.gsb"), 0);
  EXPECT_EQ(GetMapFileData("v.gsb"), nullptr);
  EXPECT_FALSE(isMapped(listed));
  EXPECT_TRUE(isMapped(forgotten));
  EXPECT_FALSE(ReleaseMapFile("v.gsb"));

  // Without a clear, the last of an object and its clone unmaps the file.
  auto one = std::make_unique<PelmorNtv2>("v.gsb");
  std::unique_ptr<PelmorNtv2> copy(one->clone());
  const unsigned char* shared = GetMapFileData("v.gsb");
  EXPECT_EQ(cache().useCount("v.gsb"), 2);
  one.reset();
  EXPECT_TRUE(isMapped(shared));
  copy.reset();
  EXPECT_FALSE(isMapped(shared));
  // The object from after the clear no longer holds its name (its file was unmapped) and its
  // release finds no entry.
  after.reset();
  EXPECT_EQ(cache().useCount("v.gsb"), 0);
}

// A clone made after a clear reads what the cache lists under the name: nothing, so it has no
// grid, while its original keeps working on the forgotten view.
TEST_F(GridFiles, AClonePastAClearHasNoGrid) {
  using namespace SpacialReferencing;
  const Ntv2SubGrid s = linearSubGrid("A", "NONE", 180000, 183600, -36000, -32400, 360, 1.0, 2.0);
  write("k.gsb", ntv2File({s}));
  const PelmorNtv2 original("k.gsb");
  PelmorFactory::ClearMapFileList();
  std::unique_ptr<PelmorNtv2> copy(original.clone());
  double y1, y2, y3;
  const double latitude = s.north * kSecond - 0.001, longitude = -s.east * kSecond - 0.001;
  EXPECT_TRUE(original.forward(latitude, longitude, 0, y1, y2, y3));
  EXPECT_FALSE(copy->forward(latitude, longitude, 0, y1, y2, y3));
  EXPECT_EQ(cache().useCount("k.gsb"), 0);
}

TEST_F(GridFiles, AcquiringFromSeveralThreadsGivesOneMapping) {
  write("t.grd", Bytes().text("shared"));
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] { EXPECT_TRUE(SpacialReferencing::AcquireMapFile("t.grd", path("t.grd"))); });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(cache().useCount("t.grd"), 8);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SpacialReferencing::ReleaseMapFile("t.grd"));
  EXPECT_EQ(cache().useCount("t.grd"), 0);
}

// Every grid model of the script language is built from its element; a file name that would
// leave the data folder gives a model whose calls fail, never a read outside the folder.
TEST_F(GridFiles, ScriptsBuildEveryGridModel) {
  const std::string outside = "../" + std::filesystem::path(folder_).filename().string() + "/x.grd";
  const std::string elements[] = {
      "MDL_NADCON PAR_LATITUDE_DIFFERENCE_FILE=\"" + outside + "\" PAR_LONGITUDE_DIFFERENCE_FILE=\"b.los\"",
      "MDL_NTV2 PAR_LATITUDE_AND_LONGITUDE_DIFFERENCE_FILE=\"" + outside + "\"",
      "MDL_VERTCON PAR_HEIGHT_DIFFERENCE_FILE=\"" + outside + "\"",
      "MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM PAR_GEOID_MODEL_FILE=\"" + outside + "\"",
      "MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_US PAR_GEOID_MODEL_FILE=\"" + outside + "\"",
      "MDL_GRID_GEOID PAR_GEOID_MODEL_FILE=\"" + outside + "\"",
      "MDL_GEOGRAPHIC3D_GEOID PAR_GEOID_MODEL_FILE=\"/etc/passwd\"",
      "MDL_GRID_2D_DIGITAL_MODEL PAR_EASTING_AND_NORTHING_DIFFERENCE_FILE=\"" + outside + "\"",
      "MDL_GEODETIC_2D_DIGITAL_MODEL PAR_LATITUDE_AND_LONGITUDE_DIFFERENCE_FILE=\"" + outside + "\"",
  };
  write("x.grd", Bytes().resize(4096));
  for (const std::string& element : elements) {
    const std::string script = "<TRANSFORM_LIST><TRANSFORM><" + element + "/></TRANSFORM></TRANSFORM_LIST>";
    std::unique_ptr<SpacialReferencing::PelmorBase> chain(
        SpacialReferencing::PelmorFactory::createUtf8(script.c_str()));
    ASSERT_NE(chain, nullptr) << element;
    double y1, y2, y3;
    EXPECT_FALSE(chain->forward(0.8, 0.15, 100, y1, y2, y3)) << element;
  }
  EXPECT_EQ(cache().useCount(outside), 0);
}
