// The image catalogue table: the committed table passes every check, and each kind of fault
// stops the build with the row at fault.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <cctype>
#include <fstream>

#include "CatalogueCodeWriter.h"
#include "ImageCatalogueTable.h"
#include "TsvTable.h"

namespace AssetGen {
namespace {

const std::string kTable = ASSET_TABLES "/images/catalogue.tsv";

class TableFile {
 public:
  explicit TableFile(const std::string& rows) {
    static int serial = 0;
    path_ = (std::filesystem::temp_directory_path() /
             ("yq-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".tsv"))
                .string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test reads it.
    std::ofstream(path_) << "# id\tfolder\tfile\tname\n" << rows;
  }
  ~TableFile() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Gives the message of the table fault, or an empty string when the rows are accepted. Any other
// exception type passes through and fails the test.
std::string ErrorOf(const std::string& rows) {
  TableFile file(rows);
  try {
    ReadCatalogue(file.Path());
  } catch (const TableError& error) {
    return error.what();
  }
  return "";
}

TEST(CatalogueTable, CommittedTableHasEveryPictureInWalkOrder) {
  const auto entries = ReadCatalogue(kTable);
  // ASSERT rather than EXPECT: a shorter table must end the test here, before the fixed ids below
  // index past its end.
  ASSERT_EQ(entries.size(), 1193u);
  EXPECT_EQ(entries.front().RelativePath(), "BottomLine/Background/BlueLeft.png");
  EXPECT_EQ(entries.front().name, "IMG_BOTTOMLINE_BACKGROUND_BLUELEFT");
  EXPECT_EQ(entries.back().RelativePath(), "Tutorial/Guidance/GuidanceTutorial 9.png");
  EXPECT_EQ(entries.back().name, "IMG_TUTORIAL_GUIDANCE_GUIDANCETUTORIAL9");
  const auto at = [&](int id) { return entries[static_cast<std::size_t>(id - 1)]; };
  EXPECT_EQ(at(37).name, "IMG_CONTROLS_SOUNDYELLOW");
  EXPECT_EQ(at(38).name, "IMG_CONTROLS_ACTIONSCREEN_ACCURACY");
  // Upper case decides this pair: "GO" sorts before "GP", while by raw bytes "GPS" would come
  // before "Go".
  EXPECT_EQ(at(54).file, "GorizontalBlue.png");
  EXPECT_EQ(at(55).file, "GPS.png");
  EXPECT_EQ(at(252).name, "IMG_CONTROLS_COGO_AA");
  EXPECT_EQ(at(265).name, "IMG_CONTROLS_COGO_HORCURVE");
  EXPECT_EQ(at(1140).name, "IMG_SYSTEMSTATE_PERFORM_01");
  // Numbers in names sort as text, so "Tutorial 10" stands ten places ahead of "Tutorial 2".
  EXPECT_EQ(at(1158).file, "Tutorial 10.png");
  EXPECT_EQ(at(1168).file, "Tutorial 2.png");
  EXPECT_EQ(at(989).name, "IMG_SMALLICONS_SYSTEM_REGISTRATION");
  EXPECT_EQ(at(125).folder, "Controls/ActionScreen/icons");
  EXPECT_EQ(at(201).folder, "Controls/ActionScreen/Inclinometer");
}

// The extension takes part in the comparison: "Scale.png" precedes "Scale_Active.png" because "."
// sorts below "_", and "Tutorial 1.png" precedes "Tutorial 10.png" because "." sorts below "0".
TEST(CatalogueTable, OrderingComparesNamesInUpperCaseWithTheirExtension) {
  EXPECT_TRUE(UpperCaseLess("RectangleDegree.png", "Rectangle_Coordinates.png"));
  EXPECT_TRUE(UpperCaseLess("Scale.png", "Scale_Active.png"));
  EXPECT_TRUE(UpperCaseLess("GorizontalBlue.png", "GPS.png"));
  EXPECT_TRUE(UpperCaseLess("Tutorial 1.png", "Tutorial 10.png"));
  EXPECT_TRUE(UpperCaseLess("Tutorial 19.png", "Tutorial 2.png"));
  // Names that differ just in case are equivalent, so neither is less than the other, as a strict
  // ordering for sorting requires.
  EXPECT_FALSE(UpperCaseLess("selected", "Selected"));
  EXPECT_FALSE(UpperCaseLess("Selected", "selected"));
}

TEST(CatalogueTable, WalkTakesFilesBeforeSubfoldersAndWalksEachSubfolderWhole) {
  std::vector<CatalogueEntry> entries = {
      {0, 1, "A/b", "x.png", "-"}, {0, 2, "A", "Z.png", "-"}, {0, 3, "A/a", "y.png", "-"}, {0, 4, "A/a/c", "w.png", "-"},
      {0, 5, "A", "b.png", "-"},
  };
  // WalkOrder returns indexes into entries, not sorted entries. Folder A gives its own b.png and
  // Z.png first, then A/a with everything below it, then A/b.
  const auto order = WalkOrder(entries);
  std::vector<std::string> paths;
  for (auto i : order) paths.push_back(entries[i].RelativePath());
  EXPECT_EQ(paths, (std::vector<std::string>{"A/b.png", "A/Z.png", "A/a/y.png", "A/a/c/w.png", "A/b/x.png"}));
}

TEST(CatalogueTable, NamingRuleDropsPunctuationAndJoinsFolders) {
  EXPECT_EQ(StyleNameOf("Controls/CoGo", "Stake-outCurve.png"), "IMG_CONTROLS_COGO_STAKEOUTCURVE");
  EXPECT_EQ(StyleNameOf("SmallIcons/Settings", "Photo&Voice.png"), "IMG_SMALLICONS_SETTINGS_PHOTOVOICE");
  EXPECT_EQ(StyleNameOf("Tutorial", "Tutorial 1.png"), "IMG_TUTORIAL_TUTORIAL1");
}

struct FaultCase {
  const char* what;
  const char* rows;
  const char* expected;  // part of the message, with the row
};

// GoogleTest finds this by argument type and prints the label in place of the struct's raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.what; }

class CatalogueFaults : public ::testing::TestWithParam<FaultCase> {};

// An accepted table gives an empty error, in which the expected text is not found, so a missed
// fault fails too.
TEST_P(CatalogueFaults, StopWithTheRow) {
  const std::string error = ErrorOf(GetParam().rows);
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << GetParam().what << ": " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueFaults,
    ::testing::Values(
        FaultCase{"gap", "1\tA\ta.png\tIMG_A_A\n3\tA\tb.png\tIMG_A_B\n", ".tsv:3: id 3 where 2 follows"},
        FaultCase{"duplicate name", "1\tA\tab.png\tIMG_A_AB\n2\tA\ta_b.png\tIMG_A_A_B\n3\tA/a\tb.png\tIMG_A_A_B\n",
                  ".tsv:4: name 'IMG_A_A_B' twice"},
        FaultCase{"parent folder", "1\tA/../..\ta.png\t-\n", ".tsv:2: 'A/../../a.png' is not a plain relative path"},
        FaultCase{"absolute folder", "1\t/etc\ta.png\t-\n", ".tsv:2: '/etc/a.png' is not a plain relative path"},
        FaultCase{"separator in a name", "1\tA\tx\\y.png\t-\n", "is not a plain relative path"},
        FaultCase{"not a picture", "1\tA\ta.txt\t-\n", ".tsv:2: 'a.txt' is not a .png file"},
        FaultCase{"walk order", "1\tA\tb.png\tIMG_A_B\n2\tA\ta.png\tIMG_A_A\n", ".tsv:2: 'A/b.png' is out of"},
        FaultCase{"files after subfolders", "1\tA/B\ta.png\tIMG_A_B_A\n2\tA\tz.png\tIMG_A_Z\n", "is out of"},
        FaultCase{"name against the rule", "1\tA\ta.png\tIMG_B\n", "naming rule gives 'IMG_A_A'"},
        FaultCase{"id not a number", "x\tA\ta.png\t-\n", ".tsv:2: id 'x' is not a number"},
        FaultCase{"missing field", "1\tA\ta.png\n", ".tsv:2: 3 fields where 4"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
      // Test names may hold only letters, digits and underscores, so "not a picture" becomes
      // "not_a_picture". Labels must stay distinct after this replacement.
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(CatalogueCode, TablesAreIndexedByIdAndEveryPictureIsNamed) {
  const auto entries = ReadCatalogue(kTable);
  const std::string source = CatalogueDataSource(entries);
  // The path keeps its "&", although the style name made from it drops the character.
  EXPECT_NE(source.find("\"SmallIcons/Settings/Photo&Voice.png\""), std::string::npos);
  const std::string values = ImageResourceValues(entries);
  // Three neighbouring lines matched as one string pin both the ids and their order, with nothing
  // in between.
  EXPECT_NE(values.find("YQ_IMAGE_RESOURCE(IMG_SMALLICONS_SYSTEM_RECEIVERNAME, 988)\n"
                        "YQ_IMAGE_RESOURCE(IMG_SMALLICONS_SYSTEM_REGISTRATION, 989)\n"
                        "YQ_IMAGE_RESOURCE(IMG_SMALLICONS_SYSTEM_RESET, 990)\n"),
            std::string::npos);
  EXPECT_EQ(CppLiteral("a\"b\\c"), "\"a\\\"b\\\\c\"");
}

}  // namespace
}  // namespace AssetGen
