#pragma once
// Per-band averages of a stored spectrum test: one entry per signal band, eight running means
// each, merged record by record. A record always weighs one sample, whatever its measurement's
// sample count.

#include <vector>

#include "MapAccess/SpectrumObjects.h"

namespace WQRM {

// A count of 0 means "no data": shown as "-", ignored by merges and differences.
struct SummaryAccumulator {
  double mean = 0.0;
  double count = 0.0;
};

struct BandSummaryEntry {
  int band = 0;  // EFrequencyBand, 0 when the record's system and band name none
  SummaryAccumulator agc;
  SummaryAccumulator agcRms;
  SummaryAccumulator caSnr;
  SummaryAccumulator caRms;
  SummaryAccumulator caSatellites;
  SummaryAccumulator pSnr;
  SummaryAccumulator pRms;
  SummaryAccumulator pSatellites;
};

constexpr int kSummaryValueCount = 8;

// The eight accumulators in table column order (columns 1 to 8).
SummaryAccumulator* SummaryValues(BandSummaryEntry& entry, int index);
const SummaryAccumulator* SummaryValues(const BandSummaryEntry& entry, int index);

using BandSummary = std::vector<BandSummaryEntry>;

// (1,1) GPSL1, (1,2) GPSL2, (1,4) GPSL5, (2,1) GLNL1, (2,2) GLNL2; 0 for every other pair. The
// stored band is a bit (1 L1, 2 L2, 4 L5), as the measurement's writer stores it.
int SummaryBandCode(int satelliteSystem, int frequencyBand);

BandSummaryEntry MakeBandSummaryEntry(const _MapAnticorruptionLayer_::SpectrumMeasChannel& record);
void MergeIntoBandSummary(BandSummary& summary, const BandSummaryEntry& entry);
void ClearBandSummary(BandSummary& summary);
// second - first per band present in both; always true.
bool ComputeBandSummaryDifference(const BandSummary& first, const BandSummary& second, BandSummary& result);

}  // namespace WQRM
