#include "SpectrumModel/SignalBands.h"

namespace WQRM {

BandSignal SignalOfBand(int system, int band) {
  struct Row {
    int system, band, signalId, bandClass;
  };
  static const Row rows[] = {
      {1, 1, 1, 1}, {1, 2, 1, 2}, {1, 3, 2, 2}, {1, 4, 2, 1}, {1, 6, 3, 1},
      {2, 1, 4, 1}, {2, 2, 4, 2}, {2, 3, 5, 2}, {2, 4, 5, 1},
      // Signal 6 is never asked for by an epoch.
      {2, 5, 6, 1}, {3, 7, 6, 1},
  };
  for (const Row& row : rows)
    if (row.system == system && row.band == band) return BandSignal{row.signalId, row.bandClass};
  return BandSignal{};
}

EFrequencyBand GetSignalFrequencyBand(int slot, int system) {
  return static_cast<EFrequencyBand>(SignalOfBand(system, slot).signalId);
}

int GetSignalClass(int slot) {
  if (slot == 2 || slot == 3) return 2;
  return slot >= 1 && slot <= 7 ? 1 : 0;
}

int SeriesOfClass(int bandClass) { return bandClass == 1 ? 0 : bandClass == 2 ? 1 : 2; }

int LevelIndexOfBand(int band) {
  switch (band) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return -1;
  }
}

}  // namespace WQRM
