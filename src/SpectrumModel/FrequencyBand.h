#pragma once
// The six signal bands every spectrum and signal-quality part of the program iterates over, 1 to
// 6 ascending, with their two texts and the satellite system each belongs to.

#include <cstdint>
#include <string>

namespace Gnss {
namespace FrequencyBand {

enum EFrequencyBand : std::int32_t {
  GPSL1 = 1,
  GPSL2 = 2,
  GPSL5 = 3,
  GLNL1 = 4,
  GLNL2 = 5,
  GLNL3 = 6,
};

constexpr int kFirstBand = GPSL1;
constexpr int kLastBand = GLNL3;

}  // namespace FrequencyBand
}  // namespace Gnss

using Gnss::FrequencyBand::EFrequencyBand;

// "GPSL1" ... "GLNL3"; "Unknown band" for any other value.
std::wstring GetFrequencyBandName(EFrequencyBand band);
// "GPS L1" ... "GLN L3"; "Unknown band" for any other value.
std::wstring GetFrequencyBandCaption(EFrequencyBand band);
// 1 (GPS) for bands 1-3, 2 (GLONASS) for 4-6, 0 otherwise.
int GetFrequencyBandSystem(EFrequencyBand band);
