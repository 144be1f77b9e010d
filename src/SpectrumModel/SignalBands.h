#pragma once
// Where the signal-level statistics put one band of a GPS or GLONASS satellite: its signal id
// (1-6) and band class, and where the band's level stands in the satellite's level table.

#include "SpectrumModel/FrequencyBand.h"

namespace WQRM {

struct BandSignal {
  int signalId = 0;   // 0: the band is not analysed
  int bandClass = 0;
};

BandSignal SignalOfBand(int system, int band);
// The band of a channel's signal slot (1-7) for its satellite system; 0 for none.
EFrequencyBand GetSignalFrequencyBand(int slot, int system);
// Slots 2 and 3 are class 2 (P code), 1 and 4-7 class 1, any other 0.
int GetSignalClass(int slot);
// Band class 1 is series 0, class 2 series 1, any other series 2.
int SeriesOfClass(int bandClass);
// The level table's index of a band; -1 for a band without a level.
int LevelIndexOfBand(int band);

}  // namespace WQRM
