// yq-tool models, run as its own process over a temporary data folder.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ToolProcess.h"

namespace {

namespace fs = std::filesystem;

// Checks the filter, media, codes and attr commands of the models group by exit code and exact
// output. Each Tool call is a new process on the same data folder, so a value set by one call and
// shown by the next must have been stored on disk. Put plants files for the media listing.
class ModelsGroupTest : public YqToolTest::ToolProcessTest {
 protected:
  int Tool(const std::string& args, std::string* out = nullptr) const {
    return Run("YQ_DEVICE_ROOT='" + root.string() + "' '" YQ_TOOL_PROGRAM "' models --data '" + Data().string() +
                   "' " + args,
               out);
  }
  fs::path Data() const { return root / "data"; }
  void Put(const std::string& relative) const {
    fs::create_directories((Data() / relative).parent_path());
    // One byte is enough: the listing is expected to go by folder and extension, not by content.
    std::ofstream(Data() / relative) << "x";
  }
};

TEST_F(ModelsGroupTest, FilterSetIsStoredAndShownWithItsCriteria) {
  std::string out;
  // The short key is completed to the full Stng/__Custom__/ShapesFilterModel path, as the output
  // below shows; the next call gives the full key itself.
  ASSERT_EQ(Tool("filter set _sortProperty Chronological", &out), 0);
  ASSERT_EQ(Tool("filter set Stng/__Custom__/ShapesFilterModel_mapType_variable SelectedPoints", &out), 0);
  ASSERT_EQ(Tool("filter show", &out), 0);
  EXPECT_NE(out.find("Stng/__Custom__/ShapesFilterModel_sortProperty=Chronological\n"), std::string::npos) << out;
  EXPECT_NE(out.find("criteria objectType=1 currentMapOnly=1 sortMode=2 layers=1111111111\n"), std::string::npos)
      << out;
  // A key outside the filter's own settings is refused.
  EXPECT_NE(Tool("filter set Stng/Common/System/Debug on"), 0);
  EXPECT_EQ(Tool("filter show extra"), 2);
}

TEST_F(ModelsGroupTest, MediaListsPicturesOrRecordings) {
  Put("ScreenShots/a.png");
  Put("Photos/b.PNG");
  Put("Photos/c.jpg");
  Put("Media/v.wav");
  std::string out;
  ASSERT_EQ(Tool("media --mode 0", &out), 0);
  // Screenshots come before photos, PNG counts in either letter case, and c.jpg is left out.
  EXPECT_EQ(out, (Data() / "ScreenShots/a.png").string() + "\n" + (Data() / "Photos/b.PNG").string() + "\n");
  ASSERT_EQ(Tool("media --mode 1", &out), 0);
  EXPECT_EQ(out, (Data() / "Media/v.wav").string() + "\n");
}

TEST_F(ModelsGroupTest, CodesAndAttributeValuesReachTheirFiles) {
  std::string out;
  // The attribute h is given twice, which is reported in the flags. Validating adds nothing: the
  // list still holds only DEFAULT.
  ASSERT_EQ(Tool("codes validate fence lines h w h", &out), 0);
  EXPECT_EQ(out, "flags=0x10\nDEFAULT\n");
  ASSERT_EQ(Tool("codes add fence lines height", &out), 0);
  EXPECT_EQ(out, "DEFAULT\nfence\n");
  EXPECT_EQ(Tool("codes add fence", &out), 1);  // the name is known
  ASSERT_EQ(Tool("codes validate fence", &out), 0);
  EXPECT_EQ(out.substr(0, 9), "flags=0x1");
  ASSERT_EQ(Tool("codes delete fence", &out), 0);
  EXPECT_EQ(out, "DEFAULT\n");
  EXPECT_EQ(Tool("codes delete fence"), 1);
  EXPECT_TRUE(fs::exists(Data() / "Code.db3"));

  ASSERT_EQ(Tool("attr add fence height 2m", &out), 0);
  // Values that differ only in ASCII letter case are one value: the second add keeps the first.
  ASSERT_EQ(Tool("attr add fence height 2M", &out), 0);
  EXPECT_EQ(out, "2m\n");
  ASSERT_EQ(Tool("attr add fence height 3m", &out), 0);
  // Deleting follows the same rule as adding: 2M removes the stored 2m, and only 3m is left.
  ASSERT_EQ(Tool("attr delete fence height 2M", &out), 0);
  ASSERT_EQ(Tool("attr list fence height", &out), 0);
  EXPECT_EQ(out, "3m\n");
  EXPECT_EQ(Tool("attr list fence"), 2);
}

}  // namespace
