#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>

#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "SpectrumModel/SignalBands.h"

namespace WQRM {
namespace {

using namespace Gnss::FrequencyBand;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(IFSpectrumSnapshot, NewSnapshotHasNothing) {
  IFSpectrumSnapshot snapshot;
  BandSpectrumResult::Range range{1, 2};
  for (int band = 1; band <= 6; ++band) {
    const auto b = static_cast<EFrequencyBand>(band);
    EXPECT_TRUE(std::isnan(snapshot.GetAgcMean(b)));
    EXPECT_TRUE(std::isnan(snapshot.GetCableLoss(b)));
    EXPECT_FALSE(snapshot.GetFrequencyRange(b, range));
    EXPECT_FALSE(snapshot.HasFrequencyRange(b));
    EXPECT_EQ(snapshot.GetSpectrumData(b), nullptr);
  }
  EXPECT_EQ(range, (BandSpectrumResult::Range{1, 2}));
  EXPECT_EQ(snapshot.FlagsText(), L"I- U- C- B- W- G-");
  EXPECT_TRUE(snapshot.IsInternalAntenna());
  EXPECT_FALSE(snapshot.Validate());
  EXPECT_EQ(snapshot.GetErrorText(), L"");  // no collection: the text stays
  EXPECT_EQ(snapshot.GetSampleCount(), 0);
}

TEST(IFSpectrumSnapshot, LevelFiguresByTheirOtherNamesFillTheSameRecord) {
  IFSpectrumSnapshot snapshot;
  float first = 7, second = 7;
  EXPECT_FALSE(snapshot.GetSecondRange(GPSL2, first, second));
  EXPECT_EQ(first, 7.0f);
  snapshot.SetInputGain(GPSL2, 44.0);
  snapshot.SetLevelCorrection(GPSL2, 3.5);
  snapshot.SetMeanLevel(GPSL2, 30.25);
  snapshot.SetSecondRange(GPSL2, 0.0f, 2.5f);
  snapshot.SetFrequencyRange(GPSL2, 1227.6f, 1229.6f);
  EXPECT_DOUBLE_EQ(snapshot.GetAntennaCorrection(GPSL2), 44.0);
  EXPECT_DOUBLE_EQ(snapshot.GetInterferenceMagnitude(GPSL2), 3.5);
  EXPECT_DOUBLE_EQ(snapshot.GetSpectrumMean(GPSL2), 30.25);
  ASSERT_TRUE(snapshot.GetSecondRange(GPSL2, first, second));
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(0.0f, 2.5f));
  ASSERT_TRUE(snapshot.GetFrequencyRange(GPSL2, first, second));
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(1227.6f, 1229.6f));
}

TEST(IFSpectrumSnapshot, ValidityNeedsAnAgcMeanOfAtLeastOneNano) {
  struct Case {
    double agc;
    bool valid;
  };
  for (const Case c :
       {Case{0.0, false}, Case{kNaN, false}, Case{1e-10, false}, Case{1e-9, true}, Case{40.0, true}}) {
    IFSpectrumSnapshot snapshot;
    snapshot.SetSpectrumCollection(std::make_shared<SpectrumCollection>());
    snapshot.SetAgcRms(GPSL1, 3.0);  // a record without a usable mean
    snapshot.SetAgcMean(GLNL3, c.agc);
    EXPECT_EQ(snapshot.Validate(), c.valid) << c.agc;
    EXPECT_EQ(snapshot.GetErrorText(), c.valid ? L"" : L"invalid data") << c.agc;
    EXPECT_TRUE(std::isnan(snapshot.GetAgcMean(GPSL1)));  // created with every value absent
    snapshot.SetSpectrumCollection(std::make_shared<SpectrumCollection>());
    EXPECT_EQ(snapshot.GetErrorText(), L"");
  }
}

TEST(IFSpectrumSnapshot, FlagsTimeAndSettingsTexts) {
  struct Case {
    int before, bit;
    bool on;
    int after;
  };
  for (const Case c : {Case{6, 4, false, 2}, Case{2, 4, false, 2}, Case{2, 8, true, 10}}) {
    IFSpectrumSnapshot snapshot;
    snapshot.flags = c.before;
    snapshot.SetFlag(c.bit, c.on);
    EXPECT_EQ(snapshot.GetFlags(), c.after);
  }
  IFSpectrumSnapshot snapshot;
  for (int bit : {1, 2, 4}) snapshot.SetFlag(bit, true);
  EXPECT_EQ(snapshot.FlagsText(), L"I- U- C+ B+ W+ G-");
  snapshot.flags = IFSpectrumSnapshot::PoweredDevice2;
  snapshot.SetAgcPercent(35);
  snapshot.SetAsicFrequency(24);
  EXPECT_EQ(snapshot.DescribeSettings(), L"35%, 24, I- U- C+ B- W- G-");
  snapshot.SetMeasurementTime(2012, 3, 5, 9, 7);
  EXPECT_EQ(snapshot.GetMeasurementTime(), L"2012-03-05 09:07");
}

TEST(IFSpectrumSnapshot, DisplayableBandsHaveARangeAndSamples) {
  IFSpectrumSnapshot snapshot;
  std::vector<EFrequencyBand> bands{GPSL5};
  snapshot.GetDisplayableBands(bands);
  EXPECT_TRUE(bands.empty());
  auto collection = std::make_shared<SpectrumCollection>();
  (*collection)[GPSL1].Reset(4);
  (*collection)[GPSL2].Reset(4);  // range with equal ends
  (*collection)[GLNL1].Reset(0);  // no samples
  (*collection)[GLNL3].Reset(2);
  snapshot.SetSpectrumCollection(collection);
  snapshot.SetFrequencyRange(GPSL1, {1570.0f, 1580.0f});
  snapshot.SetFrequencyRange(GPSL2, {1227.0f, 1227.0f});
  snapshot.SetFrequencyRange(GLNL1, {1600.0f, 1605.0f});
  snapshot.SetFrequencyRange(GLNL3, {1200.0f, 1210.0f});
  snapshot.GetDisplayableBands(bands);
  EXPECT_EQ(bands, (std::vector<EFrequencyBand>{GPSL1, GLNL3}));
  EXPECT_EQ(snapshot.GetSampleCount(), 4);
  ASSERT_NE(snapshot.GetSpectrumData(GLNL3), nullptr);
  EXPECT_EQ(snapshot.GetSpectrumData(GLNL3)->Size(), 2u);
}

TEST(GnssAnalysisSnapshot, SignalSlotsBandsAndClasses) {
  struct Slot {
    int slot, system, band;
  };
  for (const Slot s : {Slot{6, 1, 3}, Slot{6, 2, 0}, Slot{5, 2, 6}, Slot{7, 3, 6}, Slot{7, 1, 0},
                       Slot{1, 4, 0}, Slot{3, 1, 2}, Slot{2, 2, 4}})
    EXPECT_EQ(GetSignalFrequencyBand(s.slot, s.system), s.band) << s.slot << "/" << s.system;
  static_assert(std::is_same<decltype(GetSignalFrequencyBand(1, 1)), EFrequencyBand>::value,
                "a slot's band is a band value");
  const int classes[] = {0, 1, 2, 2, 1, 1, 1, 1, 0};
  for (int slot = 0; slot <= 8; ++slot) EXPECT_EQ(GetSignalClass(slot), classes[slot]) << slot;
}

TEST(GnssAnalysisSnapshot, NewResultsAndTheSharedDefaultBand) {
  const GnssAnalysisSnapshot snapshot;
  for (int band = 1; band <= 6; ++band)
    for (int signal : {1, 2}) {
      EXPECT_TRUE(std::isnan(snapshot.GetBandSignals(band).GetSnrLoss(signal)));
      EXPECT_TRUE(std::isnan(snapshot.GetBandSignals(band).GetSnrLossRms(signal)));
      EXPECT_EQ(snapshot.GetBandSignals(band).GetSatelliteCount(signal), 0);
    }
  EXPECT_EQ(&snapshot.GetBandSignals(7), &snapshot.GetBandSignals(0));
  EXPECT_EQ(snapshot.bands.size(), 6u);

  GnssAnalysisSnapshot filled;
  LevelSeries& pCode = filled.bands[EFrequencyBand::GPSL2][1];
  pCode.Add(-2.0);
  EXPECT_DOUBLE_EQ(filled.GetBandSignals(2).GetSnrLoss(2), -2.0);  // the open interval's running sum
  pCode.Add(-4.0);
  pCode.CloseInterval();
  pCode.Add(-1.0);
  EXPECT_DOUBLE_EQ(filled.GetBandSignals(2).GetSnrLoss(2), -3.0);  // the last closed interval's mean
  EXPECT_EQ(filled.GetBandSignals(2).GetSatelliteCount(2), 2);
  EXPECT_TRUE(std::isnan(filled.GetBandSignals(2).GetSnrLoss(3)));  // class 3: the third, untouched
  EXPECT_TRUE(std::isnan(filled.GetBandSignals(2).GetSnrLoss(1)));

  // The summary's accessors read the same element of the same band.
  const GnssSignalResults& gpsL2 = filled.GetBand(Gnss::FrequencyBand::GPSL2);
  EXPECT_DOUBLE_EQ(GetSnrMean(gpsL2, 2), -3.0);
  EXPECT_EQ(GetSnrCount(gpsL2, 2), 2);
  EXPECT_TRUE(std::isnan(GetSnrDeviation(gpsL2, 2)));
  EXPECT_EQ(&GetSnrStatistic(gpsL2, 2), &pCode);
  EXPECT_EQ(&GetSnrStatistic(gpsL2, 0), &gpsL2[2]);
  EXPECT_EQ(&filled.GetBand(static_cast<EFrequencyBand>(7)), &snapshot.GetBandSignals(0));
  EXPECT_EQ(filled.bands.size(), 6u);
  for (const auto& c : {std::pair<int, int>{1, 0}, {2, 1}, {3, 2}, {0, 2}, {-1, 2}})
    EXPECT_EQ(GetSignalClassSlot(c.first), c.second) << c.first;
}

}  // namespace
}  // namespace WQRM
