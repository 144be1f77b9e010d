#include <cmath>

#include <gtest/gtest.h>

#include "SpectrumModel/HarmonicMarkers.h"
#include "SpectrumModel/ReferenceSnrTable.h"
#include "SpectrumModel/SpectrumGainTables.h"
#include "Utils/Text/TextConversion.h"

namespace WQRM {
namespace {

TEST(ReferenceSnrTable, InterpolatesAndHoldsTheEnds) {
  const ReferenceSnrTable table;
  struct Case {
    int signal, system, elevation;
    double snr;
  };
  const Case cases[] = {{1, 1, 30, 49.0}, {1, 1, 32, 49.0}, {1, 1, 27, 48.4}, {1, 1, 3, 43.0},
                        {1, 1, 80, 53.0}, {1, 2, 68, 53.0}, {5, 2, 40, 0.0},  {6, 2, 40, 0.0},
                        {7, 1, 40, 0.0},  {2, 1, 30, 36.0}, {4, 2, 65, 50.0}, {6, 1, 70, 53.0}};
  for (const Case& c : cases)
    EXPECT_NEAR(table.GetReferenceSnr(c.signal, c.system, c.elevation), c.snr, 1e-12)
        << c.signal << "/" << c.system << "/" << c.elevation;
  EXPECT_EQ(ReferenceSnrTable::KeyOf(6, 1), 5);
  EXPECT_EQ(ReferenceSnrTable::KeyOf(1, 3), 6);  // any system but GPS counts as GLONASS
  EXPECT_EQ(ReferenceSnrTable::KeyOf(5, 1), 0);
}

TEST(ReferenceSnrTable, GradesByThePointAtOrBelowTheElevation) {
  const ReferenceSnrTable table;
  struct Case {
    int key;
    bool tracked;
    int elevation, snr, grade;
  };
  const Case cases[] = {{1, true, 30, 47, 0},  {1, true, 30, 46, 1}, {1, true, 30, 43, 2},
                        {1, true, 30, 60, 0},  {2, true, 30, 30, 1}, {1, false, 30, 47, 3},
                        {1, true, 4, 10, 0},   {2, true, 4, 10, 0},  {0, true, 30, 20, 0},
                        {10, true, 30, 20, 0}, {1, true, 34, 45, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(table.GradeSnr(c.key, c.tracked, c.elevation, static_cast<std::uint8_t>(c.snr)), c.grade)
        << c.key << "/" << c.elevation << "/" << c.snr;
}

std::vector<std::string> Labels(const std::vector<HarmonicMarker>& markers) {
  std::vector<std::string> labels;
  for (const HarmonicMarker& marker : markers) labels.push_back(Util::WideToUtf8(marker.label));
  return labels;
}

TEST(HarmonicMarkers, MultiplesInTheRangeCachedPerBand) {
  HarmonicMarkers markers;
  markers.Add(400);
  markers.Add(100);
  markers.Add(100);
  markers.Add(0);
  markers.Add(-5);
  const auto& first = markers.GetLabels(4, 1606, 1598);  // high to low is the same range
  EXPECT_EQ(Labels(first), (std::vector<std::string>{"100*16", "400*4"}));
  EXPECT_FLOAT_EQ(first[1].frequency, 1600.0f);
  EXPECT_EQ(Labels(markers.GetLabels(4, 0, 10000)).size(), 2u);  // cached: the range is not looked at
  EXPECT_TRUE(markers.GetLabels(1, 1570.42f, 1580.42f).empty());
  markers.Add(4.092f);
  EXPECT_EQ(Labels(markers.GetLabels(1, 1227.0f, 1228.0f)), (std::vector<std::string>{"4.092*300"}));
  markers.Clear();
  EXPECT_TRUE(markers.GetLabels(1, 1227.0f, 1228.0f).empty());

  EXPECT_EQ(GetBandMarkerFrequencies(6).size(), 2u);
  EXPECT_TRUE(GetBandMarkerFrequencies(7).empty());
  EXPECT_FLOAT_EQ(GetBandMarkerFrequencies(1).at(0), 1575.42f);
}

// A base from a hand-edited settings file must not put millions of markers on a band.
TEST(HarmonicMarkers, TinyBasesAndHugeRangesAreBounded) {
  HarmonicMarkers markers;
  // Every base above 0 gives markers, a small one too.
  markers.Add(0.05f);
  EXPECT_EQ(Labels(markers.GetLabels(5, 1600.0f, 1600.1f)).front(), "0.05*32000");
  markers.Clear();
  markers.Add(0.00001f);
  EXPECT_EQ(markers.GetLabels(1, 1500, 1600).size(),
            static_cast<std::size_t>(HarmonicMarkers::kMaxMarkersPerBand));
  markers.Add(0.1f);
  EXPECT_EQ(markers.GetLabels(2, 1500, 1600).size(),
            static_cast<std::size_t>(HarmonicMarkers::kMaxMarkersPerBand));
  markers.Add(1.0f);
  EXPECT_TRUE(markers.GetLabels(3, 1e20f, 2e20f).empty());  // beyond int: skipped, never converted
}

TEST(SpectrumGainTables, DefaultsCablesAndBoardUpdates) {
  SpectrumGainTables tables;
  EXPECT_DOUBLE_EQ(tables.GetCableLoss(false, 1, L"RG213/U", 20), 7.0);
  EXPECT_DOUBLE_EQ(tables.GetCableLoss(true, 1, L"RG213/U", 20), 0.0);
  for (int band = 1; band <= 6; ++band) {
    EXPECT_DOUBLE_EQ(tables.GetCableLoss(false, band, L"rg213/u", 20), 0.0);
    EXPECT_DOUBLE_EQ(tables.GetCableLoss(false, band, L"RG999/U", 20), 0.0);
  }
  EXPECT_DOUBLE_EQ(tables.GetCableLoss(false, 3, L"RG174/U", 10), 13.8);
  EXPECT_DOUBLE_EQ(tables.GetInputGain(false, 7), 0.0);
  EXPECT_DOUBLE_EQ(tables.GetInputGain(true, 5), 45.0);

  EXPECT_FALSE(tables.UpdateInputGains(false, {0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(tables.UpdateInputGains(false, {}));
  EXPECT_TRUE(tables.UpdateInputGains(false, {0, 41.5, 0, std::nan(""), 1e-10, 0}));
  const double external[] = {44.0, 41.5, 45.0, 43.0, 45.0, 42.0};
  for (int band = 1; band <= 6; ++band) {
    EXPECT_DOUBLE_EQ(tables.GetInputGain(false, band), external[band - 1]) << band;
    EXPECT_DOUBLE_EQ(tables.GetInputGain(true, band), band == 2 ? 42.0 : external[band - 1]) << band;
  }
  EXPECT_FALSE(tables.UpdateInputGains(false, {0, 0}));
  EXPECT_DOUBLE_EQ(tables.GetInputGain(false, 2), 41.5);  // an earlier update stays
}

}  // namespace
}  // namespace WQRM
