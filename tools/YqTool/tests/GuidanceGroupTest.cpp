// yq-tool guidance: a driven field written to a folder, and that folder read back; a refused
// boundary makes open fail.

#include "ToolGroup.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class GuidanceGroupTest : public TestSupport::TempRootsTest {
 protected:
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    std::vector<std::string> all{"guidance"};
    all.insert(all.end(), args.begin(), args.end());
    return YqTool::RunTool(all, out_, err_);
  }
  std::ostringstream out_, err_;
};

}  // namespace

TEST_F(GuidanceGroupTest, DriveWritesAFieldThatOpenReadsBack) {
  const std::string dir = root_ + "/fields/North";
  ASSERT_EQ(Run({"drive", "--out", dir}), 0) << err_.str();
  std::istringstream lines(out_.str());
  std::string word, kind;
  int index = 0;
  double worst = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(lines >> word >> index >> kind >> worst) << out_.str();
    EXPECT_EQ(word, "entry");
    EXPECT_EQ(index, i);
    EXPECT_EQ(kind, i == 1 ? "turn" : "row");
    // Steered with a 5 m look-ahead: the turn is cut by under 3 m and the vehicle leaves it
    // within 1.5 m of the next row.
    EXPECT_LT(worst, i == 1 ? 3.0 : 1.5) << out_.str();
  }
  for (const char* file : {"refpoint.shp", "boundary.shp", "boundary.prj", "swaths.shp", "swaths.dbf", "cover.shp",
                           "cover.prj"})
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + file)) << file;

  ASSERT_EQ(Run({"open", dir}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("result ok\nboundary rings 1\nrows "), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("cover runs 1\n"), std::string::npos) << out_.str();

  // A boundary of another shape type is refused.
  std::filesystem::copy_file(dir + "/swaths.shp", dir + "/boundary.shp",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(dir + "/swaths.shx", dir + "/boundary.shx",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Run({"open", dir}), 1);
  EXPECT_NE(out_.str().find("result refused\nboundary rings 0\n"), std::string::npos) << out_.str();
}

TEST_F(GuidanceGroupTest, BadArgumentsAndMissingFolders) {
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Run({"drive", root_}), 2);
  EXPECT_EQ(Run({"open", root_ + "/none"}), 2);
  EXPECT_EQ(Run({"drive", "--out", "/"}), 2);
}
