/*
 * Loads settings from an in-memory map into a SettingsSnapshot and checks both directions: the
 * normalised values in the snapshot and the texts written back to the map. InitDisplayDefaults
 * fills the display values once, and LoadSettings then reads, limits and commits; its last
 * argument decides whether centring on a loaded task can be switched on. The later tests pin how
 * switch texts and malformed integers are read.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <string>

#include "Guidance/Hydro/SettingsSnapshot.h"

namespace {

// Keeps the texts in a public map, so a test can seed them before a load and see afterwards which
// ones were rewritten. The commit count shows how often a load finished its writing.
class MapSettings : public Guidance::ISettingValues {
 public:
  // The index operator inserts a missing id with an empty text, so a setting that a test leaves
  // out reads as L"" and not as an error.
  std::wstring Get(const std::string& id) override { return values[id]; }
  void Set(const std::string& id, const std::wstring& text) override { values[id] = text; }
  void Commit() override { ++commits; }
  // std::stof throws on a text without a number, so this suits only ids that were seeded or
  // written back with one.
  float Real(const std::string& id) { return std::stof(values[id]); }
  std::map<std::string, std::wstring> values;
  int commits = 0;
};

const char kR0[] = "Stng/HydroGuidance/Scaling/AutoScaleR0";
const char kR1[] = "Stng/HydroGuidance/Scaling/AutoScaleR1";
const char kR2[] = "Stng/HydroGuidance/Scaling/AutoScaleR2";
const char kMaxScale[] = "Stng/HydroGuidance/Scaling/AutoScaleMaxScale";
const char kGrid[] = "Stng/HydroGuidance/Scaling/PreferredGridSize";
const char kMinDist[] = "Stng/HydroGuidance/TrackCreation/minRecPathPointsDist";
const char kDepth[] = "Stng/HydroGuidance/Filtering/HeadingFilterDepth";

}  // namespace

TEST(HydroSettingsSnapshotTest, NormalisationTable) {
  // R0 ends as the larger outer value and R2 as the smaller, and R1 is always their midpoint,
  // whatever its text: 0.2 and 0.9 swap and give 0.55. In the second row R2 comes down from 0.45
  // to 0.25, half of R0, and the midpoint is 0.375. The grid size stays within 10 to 200. The
  // recorded path step follows the point distance but not below 0.1, so 0.05 gives 0.1 and 5 gives
  // 5.
  const struct {
    const wchar_t *r0, *r1, *r2, *maxScale, *grid, *minDist, *depth;
    float outR0, outR1, outR2, outMaxScale;
    int outGrid;
    float outMinDist, outStep;
    int outDepth;
  } cases[] = {
      {L"0.2", L"0.7", L"0.9", L"-3", L"5", L"-0.05", L"0", 0.9f, 0.55f, 0.2f, 0.0002f, 10, 0.05f, 0.1f, 1},
      {L"0.5", L"0.1", L"0.45", L"12", L"500", L"7", L"9", 0.5f, 0.375f, 0.25f, 10, 200, 5, 5, 9},
      {L"0.95", L"0", L"0.1", L"5", L"50", L"0.001", L"7", 0.95f, 0.525f, 0.1f, 5, 50, 0.01f, 0.1f, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r0);
    MapSettings settings;
    settings.values = {{kR0, c.r0}, {kR1, c.r1}, {kR2, c.r2}, {kMaxScale, c.maxScale}, {kGrid, c.grid},
                       {kMinDist, c.minDist}, {kDepth, c.depth}};
    HydroGuidance::SettingsSnapshot s;
    HydroGuidance::InitDisplayDefaults(s);
    HydroGuidance::LoadSettings(s, settings, false);
    EXPECT_FLOAT_EQ(s.AutoScaleR0, c.outR0);
    EXPECT_FLOAT_EQ(s.AutoScaleR1, c.outR1);
    EXPECT_FLOAT_EQ(s.AutoScaleR2, c.outR2);
    EXPECT_FLOAT_EQ(s.AutoScaleMaxScale, c.outMaxScale);
    EXPECT_EQ(s.PreferredGridSize, c.outGrid);
    EXPECT_FLOAT_EQ(s.minRecPathPointsDist, c.outMinDist);
    EXPECT_FLOAT_EQ(s.recPathMinStep, c.outStep);
    EXPECT_EQ(s.HeadingFilterDepth, c.outDepth);
    // The scaling values are written back; the filter depth and spacing are not.
    EXPECT_FLOAT_EQ(settings.Real(kR0), c.outR0);
    EXPECT_FLOAT_EQ(settings.Real(kR1), c.outR1);
    EXPECT_FLOAT_EQ(settings.Real(kR2), c.outR2);
    EXPECT_FLOAT_EQ(settings.Real(kMaxScale), c.outMaxScale);
    EXPECT_EQ(settings.values[kGrid], std::to_wstring(c.outGrid));
    // The text "0" survives although the snapshot holds 1, so each load has to apply the limits
    // again.
    EXPECT_EQ(settings.values[kDepth], c.depth);
    EXPECT_EQ(settings.values[kMinDist], c.minDist);
  }
}

TEST(HydroSettingsSnapshotTest, DefaultsOnceAndSimulatorCentring) {
  HydroGuidance::SettingsSnapshot s;
  // Before the first start the view has no grid steps and its compass sits at the corner.
  EXPECT_TRUE(s.gridSteps.empty());
  EXPECT_FLOAT_EQ(s.compassOffset[0], 0);
  EXPECT_FLOAT_EQ(s.compassOffset[1], 0);
  HydroGuidance::InitDisplayDefaults(s);
  // Stops the test here on a wrong size, since back() on an empty vector is undefined.
  ASSERT_EQ(s.gridSteps.size(), 21u);
  EXPECT_EQ(s.gridSteps.back(), 5000000);
  EXPECT_FLOAT_EQ(s.compassOffset[0], 38);
  EXPECT_FLOAT_EQ(s.compassOffset[1], 38);
  EXPECT_FLOAT_EQ(s.colours[HydroGuidance::kRecordedPathColour].blue, 0.9f);
  MapSettings settings;
  // A negative ambiguity is taken by its magnitude, -4 becoming 4.
  settings.values = {{"Stng/HydroGuidance/Behavior/WarningPointsAmbiguity", L"-4"},
                     {"Stng/Guidance/Tractor/UseSimulator", L"on"},
                     {"Stng/HydroGuidance/Debug/isCenteringOnLoadedTask", L"on"}};
  // Both centring texts are "on", yet false as the last argument keeps centerOnLoadedTask off; the
  // same settings loaded with true turn it on.
  HydroGuidance::LoadSettings(s, settings, false);
  EXPECT_FALSE(s.centerOnLoadedTask);
  EXPECT_FLOAT_EQ(s.WarningPointsAmbiguity, 4);
  HydroGuidance::InitDisplayDefaults(s);  // no effect after the first
  EXPECT_FLOAT_EQ(s.WarningPointsAmbiguity, 4);
  HydroGuidance::LoadSettings(s, settings, true);
  EXPECT_TRUE(s.centerOnLoadedTask);
  // One commit for each of the two loads; InitDisplayDefaults adds none.
  EXPECT_EQ(settings.commits, 2);
}

TEST(HydroSettingsSnapshotTest, SwitchesReadTheTextsTheSettingsHold) {
  // The settings model holds a switch as "on" or "off".
  const char* const switches[] = {"Stng/Guidance/Tractor/UseOnlyRTKFixedSol",
                                  "Stng/HydroGuidance/Scaling/isAutoScale",
                                  "Stng/HydroGuidance/Filtering/IsFilteringHeading",
                                  "Stng/HydroGuidance/Filtering/isUsingNoHeadingVThreshold",
                                  "Stng/HydroGuidance/MultiAntenna/isUsingTwoAntennas",
                                  "Stng/HydroGuidance/MultiAntenna/isOrientationAlong",
                                  "Stng/HydroGuidance/Behavior/isHidingNonTracked",
                                  "Stng/HydroGuidance/Behavior/isCenterOnGuidedTrack",
                                  "Stng/HydroGuidance/Behavior/isRecapturingOnTrackFinish",
                                  "Stng/Guidance/Tractor/UseSimulator",
                                  "Stng/HydroGuidance/Debug/isCenteringOnLoadedTask"};
  // Only "on" is on: the older "1" and "true" are texts no switch writes.
  for (const wchar_t* text : {L"on", L"off", L"1", L"true", L""}) {
    MapSettings settings;
    for (const char* id : switches) settings.values[id] = text;
    HydroGuidance::SettingsSnapshot s;
    // True lets the centring switch reach the snapshot. With false it would stay off even for
    // "on", and the common check below could not cover it.
    HydroGuidance::LoadSettings(s, settings, true);
    const bool on = std::wstring(text) == L"on";
    for (const bool value : {s.UseOnlyRTKFixedSol, s.autoScale, s.IsFilteringHeading, s.isUsingNoHeadingVThreshold,
                             s.isUsingTwoAntennas, s.isOrientationAlong, s.isHidingNonTracked, s.isCenterOnGuidedTrack,
                             s.isRecapturingOnTrackFinish, s.centerOnLoadedTask})
      EXPECT_EQ(value, on) << "text \"" << std::string(text, text + std::wcslen(text)) << "\"";
  }
}

// Integer settings read as the framework reads them: a text that is not exactly a whole number is
// 2147483647, which the limits then bring to their top.
TEST(HydroSettingsSnapshotTest, IntegersThatAreNoWholeNumberReadAsTheLargestInt) {
  // "12.5" is not cut to 12, and the empty text is treated like any other malformed one.
  for (const wchar_t* text : {L"abc", L"12.5", L""}) {
    MapSettings settings;
    settings.values = {{kGrid, text}, {kDepth, text}, {"Stng/HydroGuidance/Interface/MaxTapAmbiguity", text}};
    HydroGuidance::SettingsSnapshot s;
    HydroGuidance::LoadSettings(s, settings, true);
    const std::string shown(text, text + std::wcslen(text));
    EXPECT_EQ(s.PreferredGridSize, 200) << shown;
    EXPECT_EQ(settings.values[kGrid], L"200") << shown;
    // The depth has a lower limit of 1 but no upper one, so the largest int passes through, while
    // the grid size above is brought down to 200 and written back.
    EXPECT_EQ(s.HeadingFilterDepth, 2147483647) << shown;
    // A float cannot hold 2147483647 exactly; both sides round to 2147483648, so they compare
    // equal.
    EXPECT_FLOAT_EQ(s.MaxTapAmbiguity, 2147483647.0f) << shown;
  }
}
