#pragma once
// The board's spectrum lists ("spectr/..."): start frequency per band (a negative start is a band
// swept high to low), step and resampling, AGC mean and RMS, mean level and the two inputs'
// calibration values in tenths of a dB.

#include "ParameterTree.h"

#include <vector>

namespace GnssSim {

const std::vector<ParameterDefinition>& SpectrumParameters();

}  // namespace GnssSim
