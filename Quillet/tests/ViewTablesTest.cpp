// The view tables: patterns expand as written, every mistake the coverage and shape checks exist
// for stops the generator, and the translated texts are listed once each.
#include <gtest/gtest.h>

#include <sstream>

#include "CatalogueSourceWriter.h"
#include "ViewSourceWriter.h"
#include "ViewTables.h"

namespace Quillet::Generator {
namespace {

TEST(ViewPatterns, ExpandWithTheFirstPatternOutermost) {
  const std::map<std::string, std::vector<std::string>> sets = {{"G", {"a/", "b/"}}};
  const auto rows = ExpandPatterns({"X/{B:L1,L2}/Deg{E:05,90}", "{E} Deg of {B}"}, sets, 1, "t");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"X/L1/Deg05", "05 Deg of L1"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"X/L1/Deg90", "90 Deg of L1"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"X/L2/Deg90", "90 Deg of L2"}));
  const auto named = ExpandPatterns({"{G}Name", "plain"}, sets, 1, "t");
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[1][0], "b/Name");
  EXPECT_EQ(ExpandPatterns({"S,%", "no pattern"}, sets, 1, "t").size(), 1u);
  EXPECT_THROW(ExpandPatterns({"{Unknown}"}, sets, 1, "t"), CatalogueError);
  EXPECT_THROW(ExpandPatterns({"{A:1,2"}, sets, 1, "t"), CatalogueError);
  EXPECT_THROW(ExpandPatterns({"{A:1}{A:2}"}, sets, 1, "t"), CatalogueError);
}

TEST(ViewFormatMasks, OnlyMasksTheMainProgramReads) {
  for (const char* good :
       {"", "VER01:#0.0##", "VER01:+########0", "VER01:##0.0##;minValue=0;maxValue=100",
        "VER01:#0;sign=yes;entierMaxLength=3", "VER02:minValue=-1.5", "VER03:maxAbsValue=180"})
    EXPECT_TRUE(IsValidFormatMask(good)) << good;
  for (const char* bad : {"VER01:", "VER01:#0.0;max=3", "VER01:#0.0;minValue", "VER01:#0.0;minValue=a",
                          "VER01:#a", "VER02:", "VER03:maxAbsValue=x", "VER04:#0", "#0.0"})
    EXPECT_FALSE(IsValidFormatMask(bad)) << bad;
}

// A small catalogue: a text with one view, an enumeration with item ids and two views, and a
// setting with a choice list of its own.
const char* const kCatalogue =
    "Stng/A/Name\tsetting\ttext\tX\t0\t2\n"
    "Stng/A/E\tsetting\tenum\ta\t0\t8,16\n"
    "Stng/A/E/a\titem\t\t\t\t1\tStng/A/E\ta\n"
    "Stng/A/E/b\titem\t\t\t\t1\tStng/A/E\tb\n"
    "Stng/A/T\tsetting\treal\t10\t0\t8\n";
const char* const kCreators =
    "Stng/A/Name\tplain\tThe Name\tName\t\t-\t-\t=\t-\n"
    "Stng/A/E\tchoices\t\t-\t\t2\t0.48\t=\t@Stng/A/E\n"
    "EValues\tvalues\t-\t-\t\t-\t-\tStng::A::E\t@Stng/A/E\n"
    "Stng/A/T\tchoices\tTime\t-\t\t1\t1.0\t=\tTimes\n";
const char* const kViews = "Stng/A/{E:Name}\t2\t=\nStng/A/E\t8\t=\nStng/A/E\t16\tEValues\nStng/A/T\t8\t=\n";
const char* const kLists = "Times\t10\t10 Sec\t7\nTimes\t60\t=\t7\nTimes\tEQUAL\t\\=\t0\tDescription\n";

struct Tables {
  std::string catalogue = kCatalogue, creators = kCreators, views = kViews, lists = kLists;
};

ResolvedViews Resolve(const Tables& tables) {
  std::istringstream catalogueIn(tables.catalogue), viewsIn(tables.views), creatorsIn(tables.creators),
      listsIn(tables.lists);
  const auto rows = ReadCatalogue(catalogueIn);
  return ResolveViews(rows, ContentViews(rows), ReadViews(viewsIn), ReadViewCreators(creatorsIn),
                      ReadViewChoiceLists(listsIn));
}

TEST(ViewTables, ResolveCreatorsListsAndTexts) {
  const ResolvedViews views = Resolve({});
  ASSERT_EQ(views.creators.size(), 4u);
  EXPECT_EQ(views.creators[0].context, "Stng::A::Name");
  EXPECT_EQ(views.creatorOfView.at({"Stng/A/E", 16}), 2);
  // Two creators over one list share its range: the choices are entered once.
  EXPECT_EQ(views.choiceRange[1], views.choiceRange[2]);
  ASSERT_EQ(views.choices.size(), 5u);
  EXPECT_EQ(views.choices[3].caption, "60");
  EXPECT_EQ(views.choices[3].unitKind, 7);
  EXPECT_EQ(views.choices[4].caption, "=");  // written \= so as not to read as the item name
  EXPECT_EQ(views.choices[4].description, "Description");
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"Stng::A::Name", "The Name"}, {"Stng::A::E", ""}, {"Stng::A::E", "a"},      {"Stng::A::E", "b"},
      {"Stng::A::T", "Time"},        {"Stng::A::T", ""}, {"Stng::A::T", "10 Sec"}, {"Stng::A::T", "60"},
      {"Stng::A::T", "Description"}, {"Stng::A::T", "="}};
  EXPECT_EQ(views.texts, texts);

  std::ostringstream source;
  WriteViewSource(views, source);
  EXPECT_NE(source.str().find("{ViewShape::Choices, L\"\", L\"\", L\"\", 2, 0.48, L\"Stng::A::E\", 0, 2}"),
            std::string::npos);
  std::ostringstream catalogue;
  std::istringstream catalogueIn(kCatalogue);
  WriteCatalogueSource(ReadCatalogue(catalogueIn), catalogue, views.creatorOfView);
  EXPECT_NE(catalogue.str().find("{{8, ViewSource::Table, 1}, {16, ViewSource::Table, 2}}"),
            std::string::npos);
}

TEST(ViewTables, RefuseWhatWouldServeAWrongView) {
  const struct {
    const char* what;
    Tables tables;
    const char* message;
  } cases[] = {
      {"view the catalogue lacks",
       {kCatalogue, kCreators, std::string(kViews) + "Stng/A/Name\t4\t=\n"},
       "registers no view"},
      {"item view",
       {kCatalogue, kCreators, std::string(kViews) + "Stng/A/E/a\t1\tStng/A/Name\n"},
       "registers no view"},
      {"view twice", {kCatalogue, kCreators, std::string(kViews) + "Stng/A/Name\t2\t=\n"}, "given twice"},
      {"unknown creator",
       {kCatalogue, kCreators, "Stng/A/Name\t2\tNone\nStng/A/E\t8\t=\n"},
       "unknown creator"},
      {"shape against kind",
       {kCatalogue, kCreators, "Stng/A/Name\t2\t=\nStng/A/E\t8\tEValues\n"},
       "does not fit"},
      {"view left without creator",
       {std::string(kCatalogue) + "Stng/A/U\tsetting\treal\t1\t0\t4\n", kCreators, kViews},
       "no view creator for 1"},
      {"creator serving nothing",
       {kCatalogue, std::string(kCreators) + "Spare\tplain\tX\tX\t\t-\t-\tX\t-\n", kViews},
       "serves no view"},
      {"bad mask",
       {kCatalogue, "Stng/A/Name\tplain\tN\tN\tVER01:#0;x=1\t-\t-\t=\t-\n", kViews},
       "does not parse"},
      {"shifted cells", {kCatalogue, "Stng/A/Name\tplain\tN\tN\t\t1\t-\t=\t-\n", kViews}, "has no columns"},
      {"width above 1",
       {kCatalogue, "Stng/A/E\tchoices\t\t-\t\t1\t1.5\t=\t@Stng/A/E\n", kViews},
       "column width"},
      {"unknown list",
       {kCatalogue, "Stng/A/T\tchoices\tT\t-\t\t1\t1.0\t=\tNone\n", "Stng/A/T\t8\t=\n"},
       "no items"},
      {"item twice", {kCatalogue, kCreators, kViews, "Times\t10\t=\t0\nTimes\t10\t=\t0\n"}, "twice"},
      {"unused list", {kCatalogue, kCreators, kViews, std::string(kLists) + "Spare\t1\t=\t0\n"}, "not used"},
  };
  for (const auto& testCase : cases) {
    Tables tables = testCase.tables;
    if (tables.creators.empty()) tables.creators = kCreators;
    if (tables.lists.empty()) tables.lists = kLists;
    try {
      Resolve(tables);
      ADD_FAILURE() << testCase.what << ": accepted";
    } catch (const CatalogueError& error) {
      EXPECT_NE(std::string(error.what()).find(testCase.message), std::string::npos)
          << testCase.what << ": " << error.what();
    }
  }
}

TEST(ViewTables, TextsListEscapesLineBreaks) {
  ResolvedViews views;
  views.texts = {{"Stng::A", "two\nlines"}};
  std::ostringstream out;
  WriteViewTexts(views, out);
  EXPECT_NE(out.str().find("Stng::A\ttwo\\nlines\n"), std::string::npos);
}

}  // namespace
}  // namespace Quillet::Generator
