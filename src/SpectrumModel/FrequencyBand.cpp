#include "SpectrumModel/FrequencyBand.h"

namespace {

const wchar_t* const kUnknown = L"Unknown band";

}  // namespace

std::wstring BandCode(int band) {
  static const wchar_t* const codes[] = {L"GPSL1", L"GPSL2", L"GPSL5", L"GLNL1", L"GLNL2", L"GLNL3"};
  return band >= 1 && band <= 6 ? codes[band - 1] : kUnknown;
}

std::wstring BandDisplayName(int band) {
  static const wchar_t* const names[] = {L"GPS L1", L"GPS L2", L"GPS L5", L"GLN L1", L"GLN L2", L"GLN L3"};
  return band >= 1 && band <= 6 ? names[band - 1] : kUnknown;
}

std::wstring GetFrequencyBandName(EFrequencyBand band) { return BandCode(band); }

std::wstring GetFrequencyBandCaption(EFrequencyBand band) { return BandDisplayName(band); }

int GetFrequencyBandSystem(EFrequencyBand band) {
  if (band >= 1 && band <= 3) return 1;
  if (band >= 4 && band <= 6) return 2;
  return 0;
}
