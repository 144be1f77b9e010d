#include <gtest/gtest.h>

#include <string>

#include "PelmorLib/PelmorBase.h"
#include "core/DataFile.h"

using SpacialReferencing::PelmorBase;
using SpacialReferencing::resolveDataFile;

namespace {

class DataFile : public ::testing::Test {
 protected:
  void TearDown() override { PelmorBase::SetDataPathUtf8(""); }
};

}  // namespace

TEST_F(DataFile, PutsTheNameDirectlyAfterTheFolder) {
  struct Case {
    const char* folder;
    const char* name;
    const char* path;
  } cases[] = {
      {"/geo/", "EGM96.BIN", "/geo/EGM96.BIN"},
      // The folder is given with its separator: none is put in, so a folder without one names
      // files that are not there.
      {"/geo", "EGM96.BIN", "/geoEGM96.BIN"},
      {"/geo\\", "EGM96.BIN", "/geo\\EGM96.BIN"},
      // Nothing of the name is translated: a backslash is part of the file's name, and an absolute
      // name stays below the folder.
      {"/geo/", "Canada\\ntv2_0.gsb", "/geo/Canada\\ntv2_0.gsb"},
      {"/geo/", "/etc/passwd", "/geo//etc/passwd"},
      {"/geo/", "C:\\grid.gsb", "/geo/C:\\grid.gsb"},
      {"/geo/", "..\\grid.gsb", "/geo/..\\grid.gsb"},
      {"/geo/", "", "/geo/"},
      {"", "EGM96.BIN", "EGM96.BIN"},
      {"/geo/", "a..b.gsb", "/geo/a..b.gsb"},
      {"/geo/", "sub/.../b", "/geo/sub/.../b"},
  };
  for (const Case& c : cases) {
    PelmorBase::SetDataPathUtf8(c.folder);
    std::string path;
    EXPECT_TRUE(resolveDataFile(c.name, path)) << c.name;
    EXPECT_EQ(path, c.path);
  }
}

TEST_F(DataFile, RefusesNamesThatClimbOutOfTheFolder) {
  PelmorBase::SetDataPathUtf8("/geo/");
  for (const char* name : {"../secret", "a/../../b", "..", "sub/..", "//../x"}) {
    std::string path = "stale";
    EXPECT_FALSE(resolveDataFile(name, path)) << name;
    EXPECT_TRUE(path.empty());
  }
  std::string path;
  EXPECT_FALSE(resolveDataFile(std::string("a\0b", 3), path));
}
