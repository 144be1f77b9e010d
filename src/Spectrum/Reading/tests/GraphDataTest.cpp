// The spectrum screen's graph data from a snapshot of its own making: the display scale, a band
// without a second sequence or without a range, and the harmonics taken from the settings.

#include "Spectrum/Reading/SpectrumGraphData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace WQRM {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectCurve(const std::vector<float>& curve, const std::vector<float>& expected) {
  ASSERT_EQ(curve.size(), expected.size());
  for (std::size_t i = 0; i < curve.size(); ++i) {
    if (std::isnan(expected[i]))
      EXPECT_TRUE(std::isnan(curve[i])) << i;
    else
      EXPECT_FLOAT_EQ(curve[i], expected[i]) << i;
  }
}

std::shared_ptr<IFSpectrum> Source() {
  auto collection = std::make_shared<SpectrumCollection>();
  Gnss::Spectrum::SpectrumData& l1 = (*collection)[EFrequencyBand::GPSL1];
  l1.Reset(4);
  const float first[] = {-3, 12.5f, 70, kNaN}, second[] = {0, 20, 55, kNaN};
  for (std::size_t i = 0; i < 3; ++i) l1.SetSample(i, first[i], second[i], 10);
  Gnss::Spectrum::SpectrumData& l2 = (*collection)[EFrequencyBand::GPSL2];
  l2.Reset(2);
  auto snapshot = std::make_shared<IFSpectrumSnapshot>();
  snapshot->SetSpectrumCollection(collection);
  snapshot->SetFrequencyRange(EFrequencyBand::GPSL1, {1571.33f, 1579.51f});
  snapshot->SetScanRange(EFrequencyBand::GPSL1, {0.0f, 2.4f});
  snapshot->SetFrequencyRange(EFrequencyBand::GPSL2, {1223.5f, 1231.7f});
  auto source = std::make_shared<IFSpectrum>(nullptr);
  source->SetSnapshot(snapshot);
  return source;
}

TEST(GraphDataTest, CurvesOnTheDisplayScale) {
  SpectrumGraphData graph;
  graph.SetSource(Source());
  graph.SetBand(EFrequencyBand::GPSL1);
  ExpectCurve(graph.GetCurveA(), {0, 12.5f, 50, kNaN});
  ExpectCurve(graph.GetCurveB(), {50, 30, 0, kNaN});
  ExpectCurve(graph.GetCurveC(), {40, 40, 40, kNaN});
  EXPECT_FLOAT_EQ(graph.GetFrequencyRange().second, 1579.51f);
  EXPECT_FLOAT_EQ(graph.GetScanRange().second, 2.4f);
  EXPECT_FALSE(graph.GetCarrierFrequencies().empty());

  // GPS L2's sequences are all NaN; GPS L5 has no range: empty curves, the ranges kept.
  graph.SetBand(EFrequencyBand::GPSL2);
  EXPECT_EQ(graph.GetCurveB().size(), 2u);
  graph.SetBand(EFrequencyBand::GPSL5);
  EXPECT_TRUE(graph.GetCurveA().empty());
  EXPECT_TRUE(graph.GetCurveB().empty());
  EXPECT_FLOAT_EQ(graph.GetFrequencyRange().first, 1223.5f);

  SpectrumGraphData empty;  // no spectrum data: nothing changes
  empty.SetSource(std::make_shared<IFSpectrum>(nullptr));
  empty.SetBand(EFrequencyBand::GPSL1);
  EXPECT_TRUE(empty.GetCurveA().empty());
}

TEST(GraphDataTest, HarmonicsInUseFromTheSettings) {
  std::map<std::string, std::wstring> settings = {
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic1/use", L"on"},
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic1/frequency", L"abc"},  // no number: left out, not a base
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic3/use", L"on"},
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic3/frequency", L"4.092"},
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic7/frequency", L"5.5"},  // not in use
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic15/use", L"on"},
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic15/frequency", L"4.092"},  // the same base again
  };
  HarmonicSettings reader{[&](const std::string& key) { return settings[key] == L"on"; },
                          [&](const std::string& key) { return settings[key]; }};
  SpectrumGraphData graph;
  graph.SetSource(Source());
  graph.LoadHarmonics(reader);
  graph.SetBand(EFrequencyBand::GPSL1);
  ASSERT_FALSE(graph.GetHarmonicLabels().empty());
  for (const HarmonicMarker& marker : graph.GetHarmonicLabels()) {
    EXPECT_EQ(marker.label.rfind(L"4.092*", 0), 0u);
    EXPECT_GE(marker.frequency, 1571.33f);
    EXPECT_LE(marker.frequency, 1579.51f);
  }
  // One base though two harmonics name it: only 4.092 x 385 (1575.42) lies inside the band.
  EXPECT_EQ(graph.GetHarmonicLabels().size(), 1u);
}

}  // namespace
}  // namespace WQRM
