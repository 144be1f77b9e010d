// yq-tool maps orm-read and maps codes, run as their own process over a temporary data folder.

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ToolProcess.h"

namespace {

namespace fs = std::filesystem;

// Drives the maps commands through a shell and judges them by exit code and printed text: 0 for
// success, 1 for a request that could not be met, 2 for arguments the command does not take. Maps
// gives each call the same device root, registry file and data folder, so a later process sees
// only what an earlier one left on disk. SetUp makes the data folder before a test issues its
// first command.
class MapsStoreCommandsTest : public YqToolTest::ToolProcessTest {
 protected:
  void SetUp() override {
    ToolProcessTest::SetUp();
    fs::create_directories(root / "data");
  }
  int Maps(const std::string& args, std::string* out = nullptr) const {
    return Run("YQ_DEVICE_ROOT='" + root.string() + "' YQ_REGISTRY_FILE='" + (root / "registry.txt").string() + "' '" +
                   YQ_TOOL_PROGRAM "' maps --data '" + (root / "data").string() + "' " + args,
               out);
  }
};

TEST_F(MapsStoreCommandsTest, OrmReadCountsEveryTableAndFailsOnAMissingOne) {
  ASSERT_EQ(Maps("fill Site 3"), 0);
  const std::string site = "'" + (root / "data" / "Maps" / "Site").string() + "'";
  std::string out;
  ASSERT_EQ(Maps("orm-read " + site, &out), 0) << out;
  EXPECT_NE(out.find("GeometryObjects\t3\tok\n"), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 10);
  EXPECT_EQ(out.find("failed"), std::string::npos);

  // site ends in a shell quote, so it is cut off to let /data.db join the same quoted path.
  ASSERT_EQ(Run("sqlite3 " + site.substr(0, site.size() - 1) + "/data.db' 'PRAGMA foreign_keys=OFF; DROP TABLE Resources'"),
            0);
  EXPECT_EQ(Maps("orm-read " + site, &out), 1);
  EXPECT_NE(out.find("Resources\t0\tfailed\n"), std::string::npos) << out;
  EXPECT_EQ(Maps("orm-read '" + (root / "nowhere").string() + "'"), 1);
  EXPECT_EQ(Maps("orm-read"), 2);
}

TEST_F(MapsStoreCommandsTest, CodesAreAddedOnceListedAndFound) {
  std::string out;
  ASSERT_EQ(Maps("codes list", &out), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(Maps("codes add Tree T"), 0);
  EXPECT_EQ(Maps("codes add 'Street lamp'"), 0);
  // The name alone decides: the first Tree had a T, this one has not.
  EXPECT_EQ(Maps("codes add Tree"), 1);
  ASSERT_EQ(Maps("codes list", &out), 0);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
  ASSERT_EQ(Maps("codes find tre", &out), 0);
  // The search ignores case and matches inside a word: "tre" is in both Tree and Street.
  EXPECT_EQ(out, "Tree\nStreet lamp\n");
  EXPECT_TRUE(fs::is_regular_file(root / "data" / "Code.db3"));
  EXPECT_EQ(Maps("codes"), 2);
  EXPECT_EQ(Maps("codes remove Tree"), 2);
}

}  // namespace
