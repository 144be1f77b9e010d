#pragma once
// How a satellite reads in a table cell, the same on every satellite screen: its label (GPS12),
// its elevation with a trend arrow, and the colour of its signal quality. A colour of four zero
// bytes means "no colour of its own": the cell keeps its style's text colour.

#include <cstdint>
#include <string>

#include "Controls/Base/StyleValues.h"

namespace WQRM {
class ReferenceSnrTable;
class WQSatellite;
}

namespace SatelliteCells {

// What the cells read of a satellite record.
struct SatelliteView {
  int system = 0;
  int number = 0;
  int elevation = 127;  // 127: none
  bool tracked = false;
  double arrow = 0;  // |t| < 100 steady, t >= 100 down, t <= -100 up, NaN none
};

SatelliteView ViewOf(const WQRM::WQSatellite& satellite);
std::wstring SatelliteLabel(const SatelliteView& satellite);
std::wstring SatelliteElevationText(const SatelliteView& satellite);
StyleColor SignalClassColour(int signalClass);
// The signal of table number `signal` (1, 2, 3, 4, 6) with its C/N0 byte.
StyleColor SatelliteSignalColour(const WQRM::ReferenceSnrTable& table, int signal, std::uint8_t value,
                                 const SatelliteView& satellite);
// Seconds as hours, minutes and seconds put into a time of day and written in the program's
// clock format (12- or 24-hour).
std::wstring DurationText(std::uint32_t seconds);

}  // namespace SatelliteCells
