// The catalogue generator refuses tables that would register wrong keys, and writes texts that
// compile back to the same characters.
#include <gtest/gtest.h>

#include <sstream>

#include "CatalogueSourceWriter.h"
#include "CatalogueTable.h"

namespace Quillet::Generator {
namespace {

const char* const kHeader = "#id\tkind\ttype\tdefault\tunit\tviews\tparent\titem\n";

std::vector<CatalogueRow> Read(const std::string& body) {
  std::istringstream in(kHeader + body);
  return ReadCatalogue(in);
}

// The first row ends after the views cell, and its missing cells read as empty. The item RG174/U
// has a slash in its own name, so the parent can't be found by cutting the id at its last slash
// and needs its own column.
TEST(CatalogueTable, ReadsSettingsAndItemsExactly) {
  const auto rows = Read(
      "Stng/A/Real\tsetting\treal\t+7.2\t11\t4\n"  // trailing cells stripped by an editor
      "Stng/A/Empty\tsetting\ttext\t\t0\t-\t\t\n"
      "Stng/A/Cable\tsetting\tenum\tRG174/U\t0\t8,16\t\t\n"
      "Stng/A/Cable/RG174/U\titem\t\t\t\t1\tStng/A/Cable\tRG174/U\n");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].defaultText, "+7.2");
  EXPECT_EQ(rows[0].unitKind, 11);
  EXPECT_EQ(rows[0].valueType, 3);
  EXPECT_EQ(rows[1].defaultText, "");
  EXPECT_TRUE(rows[1].viewKinds.empty());
  EXPECT_EQ(rows[2].viewKinds, (std::vector<int>{8, 16}));
  EXPECT_EQ(rows[3].kind, RowKind::Item);
  EXPECT_EQ(rows[3].parent, "Stng/A/Cable");
  EXPECT_EQ(rows[3].itemName, "RG174/U");
}

TEST(CatalogueTable, RefusesBadRows) {
  // The message is a fragment to be found in the error text, so a row refused for a different
  // reason fails too. View kind 3 is refused because it sets two bits, 1 and 2.
  const struct {
    const char* what;
    const char* body;
    const char* message;
  } cases[] = {
      {"duplicate id", "Stng/A/X\tsetting\tbool\ton\t0\t-\nStng/A/X\tsetting\tbool\toff\t0\t-\n", ":3: id"},
      {"id outside Stng/", "Other/X\tsetting\tbool\ton\t0\t-\n", "Stng/"},
      {"unknown type", "Stng/A/X\tsetting\tfloat\t1\t0\t-\n", "value type"},
      {"bad unit", "Stng/A/X\tsetting\treal\t1\tm\t-\n", "unit kind"},
      {"view not one bit", "Stng/A/X\tsetting\treal\t1\t0\t3\n", "one bit"},
      {"view twice", "Stng/A/X\tsetting\treal\t1\t0\t8,8\n", "twice"},
      {"item without enumeration",
       "Stng/A/X\tsetting\tbool\ton\t0\t-\nStng/A/X/on\titem\t\t\t\t1\tStng/A/X\ton\n", "follow"},
      {"item id not parent/item",
       "Stng/A/E\tsetting\tenum\ta\t0\t8\nStng/A/E/b\titem\t\t\t\t1\tStng/A/E\ta\n", "parent"},
      {"item with a value", "Stng/A/E\tsetting\tenum\ta\t0\t8\nStng/A/E/a\titem\ttext\t\t\t1\tStng/A/E\ta\n",
       "no type"},
      {"enumeration without items", "Stng/A/E\tsetting\tenum\ta\t0\t8\nStng/A/F\tsetting\tbool\ton\t0\t-\n",
       "without items"},
      {"tab in the wrong place", "Stng/A/X\tsetting\tbool\ton\t0\t-\t\t\t\n", "eight cells"},
      {"empty table", "", "no rows"},
  };
  for (const auto& bad : cases) {
    try {
      // The rows are discarded; only the exception matters, and reaching the next line means that
      // the bad table was accepted.
      Read(bad.body);
      ADD_FAILURE() << bad.what << ": accepted";
    } catch (const CatalogueError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
          << bad.what << ": " << error.what();
    }
  }
}

TEST(CatalogueSourceWriter, WideLiteralsKeepEveryCharacter) {
  EXPECT_EQ(WideLiteralBody("+7.2"), "+7.2");
  EXPECT_EQ(WideLiteralBody("a\"b\\c"), "a\\\"b\\\\c");
  // The UTF-8 bytes C2 B0 decode to U+00B0.
  EXPECT_EQ(WideLiteralBody("90\xC2\xB0"), "90\\U000000B0");
  // The escape has a fixed eight digits, so the 1 that follows stays a character of its own. The
  // input literal is split because \xAC1 would be read as one longer escape.
  EXPECT_EQ(WideLiteralBody("\xE2\x82\xAC"
                            "1"),
            "\\U000020AC1");
  // A lead byte with nothing after it is refused, and so is one followed by 0x41, which is no
  // continuation byte.
  EXPECT_THROW(WideLiteralBody("\xC2"), CatalogueError);
  EXPECT_THROW(WideLiteralBody("\xC2\x41"), CatalogueError);
}

// Kind 16 goes two ways here: the enumeration E needs a table creator for it, while the text
// setting Preset gets the shared empty list.
TEST(CatalogueSourceWriter, SharesValueSpecsAndNamesEachViewsCreator) {
  const auto rows = Read(
      "Stng/A/One\tsetting\treal\t0\t11\t4\n"
      "Stng/A/Two\tsetting\treal\t0\t11\t4\n"
      "Stng/A/Other\tsetting\treal\t0.0\t11\t4\n"
      "Stng/A/Preset\tsetting\ttext\t0\t0\t16\n"
      "Stng/A/E\tsetting\tenum\ta\t0\t8,16\n"
      "Stng/A/E/a\titem\t\t\t\t1\tStng/A/E\ta\n");
  // One, Two, Other and both views of E need table creators; the item view and the empty preset
  // list are shared.
  EXPECT_EQ(ContentViews(rows).size(), 5u);
  // One and Two both map to creator 0, so five views need only four creators.
  const TableViewCreators table = {{{"Stng/A/One", 4}, 0},
                                   {{"Stng/A/Two", 4}, 0},
                                   {{"Stng/A/Other", 4}, 1},
                                   {{"Stng/A/E", 8}, 2},
                                   {{"Stng/A/E", 16}, 3}};
  std::ostringstream header;
  WriteCatalogueHeader(rows, header, table);
  // Five settings and one item make six keys. The value specs are four, since One and Two share
  // theirs and Other, Preset and E have their own.
  EXPECT_NE(header.str().find("kKeyCount = 6;"), std::string::npos);
  EXPECT_NE(header.str().find("kValueSpecCount = 4;"), std::string::npos);  // "0" and "0.0" differ
  EXPECT_NE(header.str().find("kItemCount = 1;"), std::string::npos);

  std::ostringstream source;
  WriteCatalogueSource(rows, source, table);
  // The 0 after the key kind is the value spec that Two shares with One.
  EXPECT_NE(source.str().find("{\"Stng/A/Two\", KeyKind::Setting, 0, {{4, ViewSource::Table, 0}"),
            std::string::npos);
  // Shared views have no place in the creator table, so their index is -1.
  EXPECT_NE(source.str().find("{16, ViewSource::EmptyPresetView, -1}"), std::string::npos);
  EXPECT_NE(source.str().find("{\"Stng/A/E/a\", KeyKind::Item, 0, {{1, ViewSource::ItemView, -1}"),
            std::string::npos);

  // A view with texts and no creator cannot be written.
  std::ostringstream partial;
  // The empty creator table lacks the five content views, so the writer must throw instead of
  // leaving a view without a creator.
  EXPECT_THROW(WriteCatalogueSource(rows, partial, {}), CatalogueError);
}

}  // namespace
}  // namespace Quillet::Generator
