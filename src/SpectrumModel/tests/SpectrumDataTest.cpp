#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "SpectrumModel/FrequencyBand.h"
#include "SpectrumModel/SpectrumData.h"
#include "Utils/Text/TextConversion.h"

namespace {

TEST(FrequencyBand, TextsAndSystemsByValue) {
  struct Case {
    int band;
    const wchar_t* code;
    const wchar_t* name;
    int system;
  };
  const Case cases[] = {
      {1, L"GPSL1", L"GPS L1", 1},
      {2, L"GPSL2", L"GPS L2", 1},
      {3, L"GPSL5", L"GPS L5", 1},
      {4, L"GLNL1", L"GLN L1", 2},
      {5, L"GLNL2", L"GLN L2", 2},
      {6, L"GLNL3", L"GLN L3", 2},
      {0, L"Unknown band", L"Unknown band", 0},
      {7, L"Unknown band", L"Unknown band", 0},
      {-1, L"Unknown band", L"Unknown band", 0},
  };
  for (const Case& c : cases) {
    const auto band = static_cast<EFrequencyBand>(c.band);
    EXPECT_EQ(GetFrequencyBandName(band), c.code) << c.band;
    EXPECT_EQ(GetFrequencyBandCaption(band), c.name) << c.band;
    EXPECT_EQ(GetFrequencyBandSystem(band), c.system) << c.band;
  }
}

TEST(SpectrumData, ResetFillsNanAndIndexBeyondTheLengthThrowsWithoutStoring) {
  Gnss::Spectrum::SpectrumData data;
  data.Reset(3);
  data.SetSample(0, 1, 2, 3);
  data.Reset(5);
  ASSERT_EQ(data.Size(), 5u);
  for (const auto* values : {&data.First(), &data.Second(), &data.Third()})
    for (float value : *values) EXPECT_TRUE(std::isnan(value));
  data.SetSample(4, 7, 8, 9);
  EXPECT_THROW(data.SetSample(5, 1, 1, 1), std::out_of_range);
  EXPECT_EQ(data.First()[4], 7.0f);
  EXPECT_EQ(data.Third()[4], 9.0f);
  data.Clear();
  EXPECT_EQ(data.Size(), 0u);
  EXPECT_THROW(data.SetSample(0, 1, 1, 1), std::out_of_range);
}

TEST(SpectrumCollection, SampleCountsFollowGpsL1Only) {
  EXPECT_EQ(CountSamples(nullptr), 0);
  EXPECT_EQ(ExpectedSampleCount(20.47), 1023);
  EXPECT_EQ(ExpectedSampleCount(std::nan("")), 0);
  auto collection = std::make_shared<SpectrumCollection>();
  (*collection)[Gnss::FrequencyBand::GLNL1].Reset(1023);
  EXPECT_EQ(CountSamples(collection), 0);  // no GPS L1
  EXPECT_FALSE(IsCollectionComplete(collection, 20.47));
  (*collection)[Gnss::FrequencyBand::GPSL1].Reset(1023);
  EXPECT_TRUE(IsCollectionComplete(collection, 20.47));
  (*collection)[Gnss::FrequencyBand::GPSL1].Reset(1022);
  EXPECT_FALSE(IsCollectionComplete(collection, 20.47));
  EXPECT_FALSE(IsCollectionComplete(nullptr, 0.0));
  EXPECT_EQ(GetSpectrumSampleCount(collection), 1022);
  EXPECT_EQ(GetExpectedSampleCount(40.96), 2048);
  EXPECT_EQ(GetExpectedSampleCount(40.999), 2049);
  EXPECT_FALSE(IsSpectrumComplete(collection, 20.47));
  EXPECT_TRUE(IsSpectrumComplete(collection, 20.44));
}

}  // namespace
