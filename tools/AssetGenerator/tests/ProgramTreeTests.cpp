// The program folder the build wrote: every picture of the tables decodes with the kit's codec
// at the size the table asks for, every font of the program's font table opens at every size,
// the map-symbol stand-in draws every symbol code, and every sound plays for some time.

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "GUILIANI_Ex/Resources/FontTable.h"
#include "GuiKit/Images/ImageCodec.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"
#include "PictureSet.h"
#include "TsvTable.h"

namespace AssetGen {
namespace {

namespace fs = std::filesystem;
const std::string kTree = PROGRAM_TREE;

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(ProgramTree, EveryPlannedPictureDecodesAtItsSize) {
  const auto jobs = PlanPictures(AssetTables::InFolder(ASSET_TABLES));
  ASSERT_EQ(jobs.size(), 1193u + 35u + 14u + 66u);
  for (const PictureJob& job : jobs) {
    const auto bytes = ReadBytes(kTree + "/" + job.relative);
    ImageCodec::RgbaPixels pixels;
    ASSERT_TRUE(ImageCodec::DecodePng(bytes.data(), bytes.size(), pixels)) << job.relative;
    EXPECT_EQ(pixels.width, job.spec.width) << job.relative;
    EXPECT_EQ(pixels.height, job.spec.height) << job.relative;
    EXPECT_TRUE(pixels.hasAlpha) << job.relative;
  }
  for (const char* path : {"KP4Resources/Images/Localization/ru-RU/Tutorial/Guidance/GuidanceTutorial 0.png",
                           "KP4Resources/Images/Localization/Reference/Controls/Antenna/AntennaDefinitions.png",
                           "KP4Resources/Images/SmallIcons/Comunication/Selected/WiFi.png",
                           "KP4Resources/Images/SmallIcons/Settings/Photo&Voice.png",
                           "GUILIANIResources/ButtonGrayedout.png", "GUILIANIResources/RBNotSelectedGrayedOut.png",
                           "GUILIANIResources/grayedout_TopEdge.png", "GUILIANIResources/CheckBoxSelectedFocussed.png"}) {
    EXPECT_TRUE(fs::is_regular_file(kTree + "/" + path)) << path;
  }
  EXPECT_FALSE(fs::exists(kTree + "/KP4Resources/Images/Localization/Reference/Tutorial/Tutorial 21.png"));
}

double Luminance(uint8_t r, uint8_t g, uint8_t b) {
  auto linear = [](uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

ImageCodec::RgbaPixels Picture(const std::string& relative) {
  const auto bytes = ReadBytes(kTree + "/KP4Resources/Images/" + relative);
  ImageCodec::RgbaPixels pixels;
  EXPECT_TRUE(ImageCodec::DecodePng(bytes.data(), bytes.size(), pixels)) << relative;
  return pixels;
}

// The marks the maps draw (the map screen's centre cross, plain and over a selection, the
// receiver's position, which is also the stake-out target, and the action panel's centre
// mark) stand out at 3:1 or more from every ground they are drawn on: the light map, the
// action panel's dark background and, under the camera view, anything from black to white.
TEST(ProgramTree, MarksOverTheMapsReadOnEveryGround) {
  const ImageCodec::RgbaPixels panel = Picture("Controls/ActionScreen/Background.png");
  ASSERT_FALSE(panel.rgba.empty());
  const std::size_t middle = (static_cast<std::size_t>(panel.height / 2) * panel.width + panel.width / 2) * 4;
  struct Ground {
    const char* name;
    uint8_t r, g, b;
  };
  const Ground grounds[] = {{"light map", 242, 239, 233},
                            {"action panel", panel.rgba[middle], panel.rgba[middle + 1], panel.rgba[middle + 2]},
                            {"black", 0, 0, 0},
                            {"white", 255, 255, 255}};
  for (const char* mark : {"Maps/Cross.png", "Maps/MapCenter.png", "Controls/ActionScreen/Accuracy.png",
                           "Controls/ActionScreen/Center.png"}) {
    const ImageCodec::RgbaPixels picture = Picture(mark);
    for (const Ground& ground : grounds) {
      const double under = Luminance(ground.r, ground.g, ground.b);
      double best = 1;
      for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        if (picture.rgba[i + 3] < 250) continue;  // only what the mark covers whole
        best = std::max(best, Contrast(Luminance(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]), under));
      }
      EXPECT_GE(best, 3.0) << mark << " on the " << ground.name;
    }
  }
}

TEST(ProgramTree, ImageMagickReadsTheSamePictures) {
  if (std::string(IDENTIFY).empty()) GTEST_SKIP() << "ImageMagick is not installed";
  EXPECT_EQ(Output(std::string(IDENTIFY) + " -format '%w %h %[channels]\n' " +
                Quoted(kTree + "/KP4Resources/Images/BottomLine/Background/BlueLeft.png") + " " +
                Quoted(kTree + "/KP4Resources/Images/SystemState/perform_01.png")),
            "24 56 srgba\n50 50 srgba\n");
}

class FreeType {
 public:
  FreeType() { FT_Init_FreeType(&library_); }
  ~FreeType() { FT_Done_FreeType(library_); }
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

TEST(ProgramTree, EveryFontOpensAtEveryRegisteredSize) {
  FreeType freetype;
  CGUIResourceFileHandler::SetResourcePathPrefix(kTree);
  // Every file and size of the program's font table, and every language-following size in the
  // Chinese font as the Chinese languages register them.
  std::vector<std::pair<std::string, unsigned>> fonts;
  for (const FontTable::Row& row : FontTable::PlainFonts()) {
    fonts.emplace_back(row.file, row.size);
    if (FontTable::FollowsLanguage(row.id)) fonts.emplace_back(FontTable::kChineseFont, row.size);
  }
  for (const auto& [file, size] : fonts) {
    const auto face = CGUIResourceFileHandler::ResolveFont(file);
    FT_Face ft = nullptr;
    ASSERT_EQ(FT_New_Face(freetype.Get(), face.file.c_str(), face.index, &ft), 0) << file << " " << face.file;
    EXPECT_EQ(FT_Set_Pixel_Sizes(ft, 0, size), 0) << file << " " << size;
    if (file == FontTable::kChineseFont) {
      EXPECT_NE(FT_Get_Char_Index(ft, U'\u4e2d'), 0u);  // a Chinese character
      EXPECT_STREQ(ft->family_name, "Noto Sans CJK TC");
    }
    FT_Done_Face(ft);
  }
  CGUIResourceFileHandler::SetResourcePathPrefix("");
  EXPECT_EQ(CGUIResourceFileHandler::ResolveFont(kTree + "/KP4Resources/Fonts/webdings.ttf").file,
            kTree + "/KP4Resources/Fonts/webdings.ttf");  // the stand-in, not a substitute
}

TEST(ProgramTree, TheMapSymbolFontDrawsEverySymbolCode) {
  FreeType freetype;
  FT_Face ft = nullptr;
  ASSERT_EQ(FT_New_Face(freetype.Get(), (kTree + "/KP4Resources/Fonts/webdings.ttf").c_str(), 0, &ft), 0);
  const auto rows = ReadTsv(ASSET_TABLES "/fonts/webdings.tsv", 2);
  ASSERT_FALSE(rows.empty());
  for (const TsvRow& row : rows) {
    const unsigned long code = std::stoul(row.fields[0], nullptr, 16);
    const FT_UInt glyph = FT_Get_Char_Index(ft, code);
    ASSERT_NE(glyph, 0u) << row.fields[0];
    ASSERT_EQ(FT_Set_Pixel_Sizes(ft, 0, 32), 0);
    ASSERT_EQ(FT_Load_Glyph(ft, glyph, FT_LOAD_RENDER), 0);
    EXPECT_GT(ft->glyph->bitmap.width, 0u) << "symbol " << row.fields[0] << " draws nothing";
  }
  EXPECT_EQ(FT_Get_Char_Index(ft, 0x4e2d), 0u);  // codes outside the table draw the blank
  FT_Done_Face(ft);
}

TEST(ProgramTree, EverySoundPlaysForSomeTime) {
  if (std::string(SOXI).empty()) GTEST_SKIP() << "sox is not installed";
  const auto rows = ReadTsv(ASSET_TABLES "/sounds/sounds.tsv", 4);
  ASSERT_EQ(rows.size(), 53u);
  for (const TsvRow& row : rows) {
    const std::string file = kTree + "/Sounds/" + row.fields[0];
    const double seconds = std::atof(Output(std::string(SOXI) + " -D " + Quoted(file) + " 2>/dev/null").c_str());
    EXPECT_GT(seconds, 0.0) << row.fields[0];
    EXPECT_EQ(Output(std::string(SOXI) + " -e " + Quoted(file)), "Signed Integer PCM\n") << row.fields[0];
  }
  EXPECT_EQ(Output(std::string(SOXI) + " -c " + Quoted(kTree + "/Sounds/audio_test_two_channels.wav")), "2\n");
}

}  // namespace
}  // namespace AssetGen
