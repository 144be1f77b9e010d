/*
 * Checks how colour settings turn into bytes, packed RGB, floats and entries of the snapshot's
 * colour table. Setting texts come from a map wrapped as a reader, so no settings store is
 * involved. The tests go from parsing a single text, through converting one setting, to loading
 * the whole table over its defaults.
 */
#include <gtest/gtest.h>

#include <map>

#include "Screens/HydroGuidanceScreens/HydroColours.h"

namespace {

// The lambda copies the map, since callers pass a temporary that is gone before the reader is
// used. An id not in the map reads as an empty text, which the parser rejects.
Guidance::SettingReader Reader(const std::map<std::string, std::wstring>& values) {
  return [values](const std::string& id) {
    const auto found = values.find(id);
    return found == values.end() ? std::wstring() : found->second;
  };
}

}  // namespace

TEST(HydroColours, ColourTextsParseWithTwoSeparatorsAndKeepTheLowEightBits) {
  const struct {
    const wchar_t* text;
    bool ok;
    int r, g, b;
  } cases[] = {
      {L"255;0;0", true, 255, 0, 0},   {L"10;20;30;40", true, 10, 20, 30}, {L"10;20", false, 0, 0, 0},
      {L"", false, 0, 0, 0},           {L"red", false, 0, 0, 0},           {L"256;257;-1", true, 0, 1, 255},
      {L" 7; 8;9", true, 7, 8, 9},     {L";;", true, 0, 0, 0},
      // The number reader drops blanks inside a number and reads one an int cannot hold as 0.
      {L"1 2;3;99999999999", true, 12, 3, 0},
  };
  // Out-of-range numbers wrap instead of failing: 256 gives 0, 257 gives 1 and -1 gives 255. A
  // fourth field is ignored.
  for (const auto& c : cases) {
    Guidance::ColourBytes bytes;
    ASSERT_EQ(c.ok, Guidance::ParseColorText(c.text, bytes)) << std::wstring(c.text).size();
    if (!c.ok) continue;
    EXPECT_EQ(c.r, bytes.red);
    EXPECT_EQ(c.g, bytes.green);
    EXPECT_EQ(c.b, bytes.blue);
  }
}

TEST(HydroColours, RgbAndFloatsOfASetting) {
  const auto read = Reader({{"red", L"255;0;0"}, {"bad", L"1;2"}});
  EXPECT_EQ(0xFFFF0000u, Guidance::ColorToRgb("red", read));
  // The zero top byte tells this fallback from a parsed colour, which has FF there.
  EXPECT_EQ(0x00FFFFFFu, Guidance::ColorToRgb("bad", read));
  float r = -1, g = -1, b = -1, a = -1;
  EXPECT_FALSE(Guidance::ColorToFloats("bad", r, g, b, a, read));
  EXPECT_EQ(-1, r) << "a failed parse leaves the outputs";
  ASSERT_TRUE(Guidance::ColorToFloats("red", r, g, b, a, read));
  EXPECT_FLOAT_EQ(1.0f, r);
  EXPECT_FLOAT_EQ(0.0f, g);
  EXPECT_FLOAT_EQ(1.0f, a);
}

TEST(HydroColours, LoadColorsFillsTheTableInOrderAndKeepsUnreadableEntries) {
  HydroGuidance::SettingsSnapshot snapshot;
  HydroGuidance::InitDisplayDefaults(snapshot);
  const auto before = snapshot.colours[HydroGuidance::kPipesColour];
  // Pipes has one separator, so it fails to parse and must keep its default red.
  HydroGuidance::LoadColors(snapshot, Reader({{"Stng/HydroGuidance/Colors/Tracks", L"0;255;0"},
                                               {"Stng/HydroGuidance/Colors/Pipes", L"12;13"},
                                               {"Stng/HydroGuidance/Colors/MeasurementHelpers", L"0;0;255;9"}}));
  EXPECT_FLOAT_EQ(1.0f, snapshot.colours[HydroGuidance::kTracksColour].green);
  EXPECT_FLOAT_EQ(0.0f, snapshot.colours[HydroGuidance::kTracksColour].red);
  EXPECT_FLOAT_EQ(before.red, snapshot.colours[HydroGuidance::kPipesColour].red);
  EXPECT_FLOAT_EQ(1.0f, snapshot.colours[HydroGuidance::kMeasurementHelpersColour].blue);
  EXPECT_STREQ("Stng/HydroGuidance/Colors/BoatTriangle", HydroGuidance::ColourSettingId(0));
  // The count is one past the last valid index and yields an empty id.
  EXPECT_STREQ("", HydroGuidance::ColourSettingId(HydroGuidance::kColourCount));
}
