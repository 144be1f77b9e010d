#pragma once
// The signal level a satellite is expected to reach at its elevation: the product's reference
// signal-to-noise table, by signal number (the band) and system, interpolated between its points.

#include "SpectrumModel/ReferenceSnrTable.h"

namespace WQRM {

class ExpectedSignalLevels {
 public:
  // dB-Hz at whole degrees; 0 for a band without a reference.
  double Lookup(int band, int system, double elevationDeg) const;

 private:
  ReferenceSnrTable table_;
};

}  // namespace WQRM
