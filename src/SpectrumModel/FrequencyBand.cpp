/*
 * Turns a band value into its compact name, its display caption and the number of its satellite
 * system. Both text switches fall back to one shared text, so a number cast to the enum from
 * outside 1 to 6 still gives a printable string.
 */
#include "SpectrumModel/FrequencyBand.h"

namespace {

const wchar_t* const kUnknown = L"Unknown band";

}  // namespace

std::wstring GetFrequencyBandName(EFrequencyBand band) {
  switch (band) {
    case Gnss::FrequencyBand::GPSL1: return L"GPSL1";
    case Gnss::FrequencyBand::GPSL2: return L"GPSL2";
    case Gnss::FrequencyBand::GPSL5: return L"GPSL5";
    case Gnss::FrequencyBand::GLNL1: return L"GLNL1";
    case Gnss::FrequencyBand::GLNL2: return L"GLNL2";
    case Gnss::FrequencyBand::GLNL3: return L"GLNL3";
    default: return kUnknown;
  }
}

std::wstring GetFrequencyBandCaption(EFrequencyBand band) {
  switch (band) {
    case Gnss::FrequencyBand::GPSL1: return L"GPS L1";
    case Gnss::FrequencyBand::GPSL2: return L"GPS L2";
    case Gnss::FrequencyBand::GPSL5: return L"GPS L5";
    case Gnss::FrequencyBand::GLNL1: return L"GLN L1";
    case Gnss::FrequencyBand::GLNL2: return L"GLN L2";
    case Gnss::FrequencyBand::GLNL3: return L"GLN L3";
    default: return kUnknown;
  }
}

int GetFrequencyBandSystem(EFrequencyBand band) {
  // Relies on the enum keeping 1-3 for GPS and 4-6 for GLONASS; a band inserted between them would
  // shift these ranges.
  if (band >= 1 && band <= 3) return 1;
  if (band >= 4 && band <= 6) return 2;
  return 0;
}
