// The committed drawing table against the program's sources: a picture the code names is drawn
// from a row meant for it, not from a pattern written for pictures of another sort.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "DrawingRules.h"
#include "ImageCatalogueTable.h"
#include "Palette.h"
#include "PictureSet.h"

namespace AssetGen {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKindField = 0;
constexpr std::size_t kGlyphField = 5;

// Every "IMG_..." token of the program's sources (tests left out).
std::set<std::string> NamedPictures() {
  std::set<std::string> names;
  const std::regex token("IMG_[A-Z0-9_]+");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_ROOT) / "src")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    if (path.string().find("/tests/") != std::string::npos) continue;
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
      names.insert(it->str());
  }
  return names;
}

// Icons, marks and outlined icons read the glyph field as an icon name, labels and pages as the text to write,
// figures as drawing commands.
enum class GlyphUse { None, IconName, Text, Figure };

GlyphUse UseOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::Icon:
    case PictureKind::Mark:
    case PictureKind::Outlined: return GlyphUse::IconName;
    case PictureKind::Label:
    case PictureKind::Text: return GlyphUse::Text;
    case PictureKind::Figure: return GlyphUse::Figure;
    default: return GlyphUse::None;
  }
}

struct Table {
  Palette palette = Palette::Read(AssetTables::InFolder(ASSET_TABLES).palette);
  std::vector<CatalogueEntry> catalogue = ReadCatalogue(AssetTables::InFolder(ASSET_TABLES).catalogue);
  DrawingRules rules = DrawingRules::Read(AssetTables::InFolder(ASSET_TABLES).drawing);

  PictureSpec Spec(const CatalogueEntry& e) const {
    const std::string name = fs::path(e.file).stem().string();
    return rules.Resolve(e.Key(), name, palette);
  }
};

TEST(DrawingTable, EveryPictureTheCodeNamesIsDrawnFromARowMeantForIt) {
  const Table table;
  // How each glyph row's text is read across every picture it serves: a row read as an icon
  // name by some and written out as a text by others was meant for only one of them ("*/Shift"
  // gave the CoGo task "Shift" the label "arrow_upward").
  std::map<int, std::set<GlyphUse>> uses;
  std::map<int, std::string> patterns;
  for (const CatalogueEntry& e : table.catalogue) {
    const GlyphUse use = UseOf(table.Spec(e).kind);
    if (use == GlyphUse::None) continue;
    const DrawingRules::Rule* row = table.rules.FieldRow(e.Key(), kGlyphField);
    ASSERT_NE(row, nullptr) << e.Key();
    uses[row->line].insert(use);
    patterns[row->line] = row->pattern;
  }
  const std::set<std::string> named = NamedPictures();
  std::size_t checked = 0;
  for (const CatalogueEntry& e : table.catalogue) {
    if (!named.count(e.name)) continue;
    ++checked;
    const PictureSpec spec = table.Spec(e);
    if (UseOf(spec.kind) == GlyphUse::None) continue;
    const DrawingRules::Rule* row = table.rules.FieldRow(e.Key(), kGlyphField);
    EXPECT_EQ(uses[row->line].size(), 1u)
        << e.name << " (" << e.Key() << ") takes its glyph '" << row->fields[kGlyphField] << "' from row "
        << row->line << " '" << patterns[row->line] << "', which also serves pictures of another kind";
  }
  EXPECT_GT(checked, 200u);  // the scan found the code's pictures
}

// Pictures the code stretches over a whole box, with the box: a picture drawn at another size
// is blurred or deformed on the screen.
struct StretchedPicture {
  const char* key;
  unsigned width, height;
};

class StretchedPictures : public ::testing::TestWithParam<StretchedPicture> {};

TEST_P(StretchedPictures, AreDrawnAtTheSizeOfTheirBox) {
  const Table table;
  const StretchedPicture& picture = GetParam();
  for (const CatalogueEntry& e : table.catalogue) {
    if (e.Key() != picture.key) continue;
    const PictureSpec spec = table.Spec(e);
    EXPECT_EQ(spec.width, picture.width);
    EXPECT_EQ(spec.height, picture.height);
    EXPECT_NE(spec.kind, PictureKind::Icon) << "an icon stretched over a panel hides it";
    return;
  }
  FAIL() << picture.key << " is not in the catalogue";
}

// The action screen's map panel (382 x 393).
INSTANTIATE_TEST_SUITE_P(ActionScreenMapPanel, StretchedPictures,
                         ::testing::Values(StretchedPicture{"Controls/ActionScreen/Center", 382, 393},
                                           StretchedPicture{"Controls/ActionScreen/Scale", 382, 393},
                                           StretchedPicture{"Controls/ActionScreen/Scale_Active", 382, 393}));

}  // namespace
}  // namespace AssetGen
