/*
 * Formats satellite data for table cells without keeping any state. ViewOf copies the needed
 * fields out of a receiver record, and the label, elevation and colour functions work on that view
 * alone, so they can also be fed by hand.
 */
#include "Screens/StatusScreens/SatelliteCells.h"

#include <cmath>

#include "Core/Time/DateTimeTexts.h"
#include "ReceiverData/Epochs/WQSatellite.h"
#include "SpectrumModel/ReferenceSnrTable.h"

namespace SatelliteCells {

// The trend is not part of the record: arrow stays at 0, which reads as steady, until the caller
// fills it in.
SatelliteView ViewOf(const WQRM::WQSatellite& satellite) {
  SatelliteView view;
  view.system = satellite.GetSystem();
  view.number = satellite.GetNumber();
  view.elevation = satellite.GetElevation();
  view.tracked = satellite.IsValid();
  return view;
}

std::wstring SatelliteLabel(const SatelliteView& satellite) {
  static const wchar_t* const prefixes[] = {L"", L"GPS", L"GLN", L"GAL", L"SB", L"", L"WA", L"EG", L"QZ"};
  // A system outside the table, or one with an empty prefix, shows the bare number.
  const wchar_t* prefix = satellite.system >= 0 && satellite.system <= 8 ? prefixes[satellite.system] : L"";
  return prefix + std::to_wstring(satellite.number);
}

std::wstring SatelliteElevationText(const SatelliteView& satellite) {
  std::wstring text = satellite.elevation == 127 ? std::wstring(L"--") : std::to_wstring(satellite.elevation);
  // An untracked satellite shows its elevation without an arrow; a tracked one gets the arrow even
  // after "--".
  if (!satellite.tracked) return text;
  if (std::fabs(satellite.arrow) < 100)
    text += L'\u02C6';
  else if (satellite.arrow >= 100)
    text += L'\u2193';
  else if (satellite.arrow <= -100)
    text += L'\u2191';
  // A missing trend (NaN) shows no arrow.
  return text;
}

StyleColor SignalClassColour(int signalClass) {
  switch (signalClass) {
    case 0:
      return StyleColor::FromStyle({0, 0, 255, 255});
    case 1:
      return StyleColor::FromStyle({0, 192, 0, 255});
    case 2:
      return StyleColor::FromStyle({192, 0, 0, 255});
    case 3:
      return StyleColor::FromStyle({128, 128, 128, 255});
    default: return {};
  }
}

StyleColor SatelliteSignalColour(const WQRM::ReferenceSnrTable& table, int signal, std::uint8_t value,
                                 const SatelliteView& satellite) {
  if (satellite.system != WQRM::kSystemGps && satellite.system != WQRM::kSystemGlonass) return {};
  // Tested before the value, so an untracked satellite is grey even when its signal byte is 255.
  // For a tracked one, 255 means no colour of its own.
  if (!satellite.tracked) return SignalClassColour(3);
  if (value == 255) return {};
  return SignalClassColour(
      table.GradeSnr(WQRM::ReferenceSnrTable::KeyOf(signal, satellite.system), true, satellite.elevation, value));
}

// For example, 3725 seconds become hour 1, minute 2 and second 5.
std::wstring DurationText(std::uint32_t seconds) {
  SYSTEMTIME time{};
  time.wHour = static_cast<std::uint16_t>(seconds / 3600u);
  time.wMinute = static_cast<std::uint16_t>(seconds % 3600u / 60u);
  time.wSecond = static_cast<std::uint16_t>(seconds % 60u);
  return FormatTimeOfDay(time);
}

}  // namespace SatelliteCells
