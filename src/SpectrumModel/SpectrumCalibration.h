#pragma once
// The spectrum calibration values of an antenna input: one reference level (dB) per band, GPS L1
// first, kept by the board in tenths of a dB under "/par/spectr/calib" (internal antenna, input
// 1) or "/par/spectr/calibext" (any other input).

#include <vector>

#include "ReceiverConnection/IReceiverModel.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

namespace WQRM {

// The fixed offset (dB) the internal antenna adds per band; 0 outside 1-6.
double InternalAntennaOffset(int band);
// The AGC means of bands 1, 2, ... up to the first NaN, plus the internal offset when the
// snapshot was taken with the internal antenna; true when at least one value was taken.
bool BuildCalibrationVector(const IFSpectrumSnapshot& snapshot, std::vector<double>& out);
// Each item's leading integer x 0.1 (0 for an item without one, clamped to int); false,
// out empty, when the read fails or gives no item.
bool ReadSpectrumCalibration(ReceiverModelPtr model, int antenna, std::vector<double>& out);
// Item i := floor(value x 10 + 0.5), one write each (3000 ms), stopping at the first refusal;
// true when every value was written. NaN or a value outside int is refused before it is sent.
bool WriteSpectrumCalibration(ReceiverModelPtr model, int antenna, const std::vector<double>& values);

}  // namespace WQRM
