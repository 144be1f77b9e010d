/*
 * Turns single channel records into per-band running means and combines them. MakeBandSummaryEntry
 * maps a record's system and band to one code and gives each value whose valid bit is set a count
 * of 1; MergeIntoBandSummary then appends that entry or folds it into the band's existing one.
 * Merging and differencing reach the eight values by index through SummaryValues, so both pair
 * like with like. All state is in the caller's vector, which holds at most one entry per band as
 * long as it is filled by merging.
 */
#include "Spectrum/Summary/BandSummary.h"

#include "SpectrumModel/FrequencyBand.h"

namespace WQRM {

namespace {

// Bits of a record's DataFlags, tested independently: flags of 3 make the AGC and C/A values valid
// and leave the P values without data.
constexpr int kAgcValid = 1;
constexpr int kCaValid = 2;
constexpr int kPValid = 4;

SummaryAccumulator One(double value) { return SummaryAccumulator{value, 1.0}; }

BandSummaryEntry* FindBand(BandSummary& summary, int band) {
  for (auto& entry : summary) {
    if (entry.band == band) return &entry;
  }
  return nullptr;
}

const BandSummaryEntry* FindBand(const BandSummary& summary, int band) {
  for (const auto& entry : summary) {
    if (entry.band == band) return &entry;
  }
  return nullptr;
}

}  // namespace

// Null outside 0 to 7. The loops here dereference the result unchecked because they run strictly
// below kSummaryValueCount.
SummaryAccumulator* SummaryValues(BandSummaryEntry& entry, int index) {
  SummaryAccumulator* values[kSummaryValueCount] = {&entry.agc,    &entry.agcRms,       &entry.caSnr,
                                                    &entry.caRms,  &entry.caSatellites, &entry.pSnr,
                                                    &entry.pRms,   &entry.pSatellites};
  return index >= 0 && index < kSummaryValueCount ? values[index] : nullptr;
}

const SummaryAccumulator* SummaryValues(const BandSummaryEntry& entry, int index) {
  // The cast only shares the address table: the other overload writes nothing, and the pointer
  // goes back out as const.
  return SummaryValues(const_cast<BandSummaryEntry&>(entry), index);
}

int SummaryBandCode(int satelliteSystem, int frequencyBand) {
  if (satelliteSystem == 1 && frequencyBand == 1) return Gnss::FrequencyBand::GPSL1;
  if (satelliteSystem == 1 && frequencyBand == 2) return Gnss::FrequencyBand::GPSL2;
  // Without it the GPS L5 records a measurement stores would never reach the table's L5 row.
  if (satelliteSystem == 1 && frequencyBand == 4) return Gnss::FrequencyBand::GPSL5;
  if (satelliteSystem == 2 && frequencyBand == 1) return Gnss::FrequencyBand::GLNL1;
  if (satelliteSystem == 2 && frequencyBand == 2) return Gnss::FrequencyBand::GLNL2;
  return 0;
}

BandSummaryEntry MakeBandSummaryEntry(const _MapAnticorruptionLayer_::SpectrumMeasChannel& record) {
  BandSummaryEntry entry;
  entry.band = SummaryBandCode(record.SatSys, record.FrqBand);
  if ((record.DataFlags & kAgcValid) != 0) {
    entry.agc = One(record.AGC_Meas);
    entry.agcRms = One(record.AGC_RMS);
  }
  if ((record.DataFlags & kCaValid) != 0) {
    entry.caSnr = One(record.C_SNR);
    entry.caRms = One(record.C_RMS);
    entry.caSatellites = One(record.C_SATS);
  }
  if ((record.DataFlags & kPValid) != 0) {
    entry.pSnr = One(record.P_SNR);
    entry.pRms = One(record.P_RMS);
    entry.pSatellites = One(record.P_SATS);
  }
  return entry;
}

void MergeIntoBandSummary(BandSummary& summary, const BandSummaryEntry& entry) {
  BandSummaryEntry* existing = FindBand(summary, entry.band);
  if (existing == nullptr) {
    summary.push_back(entry);
    return;
  }
  for (int i = 0; i < kSummaryValueCount; ++i) {
    const SummaryAccumulator& incoming = *SummaryValues(entry, i);
    if (incoming.count <= 0.0) continue;
    SummaryAccumulator& target = *SummaryValues(*existing, i);
    // The mean is updated without keeping a sum: 12 with count 1 and an incoming 22 give (1 * 12 +
    // 22) / 2 = 17, and a further 42 gives (2 * 17 + 42) / 3 = 25.33.
    const double n = target.count + 1.0;
    target.mean = ((n - 1.0) * target.mean + incoming.mean) / n;
    target.count = n;
  }
}

void ClearBandSummary(BandSummary& summary) { summary.clear(); }

bool ComputeBandSummaryDifference(const BandSummary& first, const BandSummary& second, BandSummary& result) {
  result.clear();
  for (const auto& a : first) {
    const BandSummaryEntry* b = FindBand(second, a.band);
    if (b == nullptr) continue;
    BandSummaryEntry difference;
    difference.band = a.band;
    for (int i = 0; i < kSummaryValueCount; ++i) {
      const SummaryAccumulator& av = *SummaryValues(a, i);
      const SummaryAccumulator& bv = *SummaryValues(*b, i);
      if (av.count > 0.0 && bv.count > 0.0) *SummaryValues(difference, i) = One(bv.mean - av.mean);
    }
    // Reached even when the two sides share no value; the band then gets an entry whose counts are
    // all 0.
    MergeIntoBandSummary(result, difference);
  }
  return true;
}

}  // namespace WQRM
