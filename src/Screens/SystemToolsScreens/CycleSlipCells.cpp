/*
 * Turns one SNR bin into the texts of a table row; a value that is missing or cannot be computed
 * ends as dashes or as the caller's text.
 */
#include "Screens/SystemToolsScreens/CycleSlipCells.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace SystemToolsScreens {

std::wstring CycleSlipCells::Integer(int value) {
  return value == std::numeric_limits<int>::max() ? std::wstring(L"---") : std::to_wstring(value);
}

std::wstring CycleSlipCells::Real(double value) {
  if (!std::isfinite(value)) return L"---";
  wchar_t text[64];
  std::swprintf(text, sizeof text / sizeof text[0], L"%.2f", value);
  return text;
}

double CycleSlipCells::SlipsPerHour(const SCREEN_MODEL::CycleSlipStat& bin) {
  // NaN stands for "no rate" and Real shows it as dashes; the test also keeps zero epochs out of
  // the division. 0.5 slips per satellite over 1800 epochs make 1.00 an hour.
  if (bin.epochsWithSats <= 0 || bin.slips <= 0) return std::numeric_limits<double>::quiet_NaN();
  // Each epoch counts as one second of the hour, whatever the receiver's output rate.
  return bin.SlipsPerSatellite() * 3600.0 / bin.epochsWithSats;
}

CycleSlipCells::Row CycleSlipCells::Cells(const SCREEN_MODEL::CycleSlipStat& bin, const std::wstring& notAvailable) {
  Row row;
  row[0] = Integer(bin.snrBin);
  row[1] = Integer(bin.satsInEpoch);
  row[2] = Integer(bin.epochsWithSats);
  row[3] = Real(bin.AverageSatellites());
  row[4] = Real(bin.satPercent);
  row[5] = Integer(bin.slips);
  // With 5 slips, 1799 epochs give the caller's text and 1800 the rates. Without slips the rates
  // pass at once, and the hourly one reads "---".
  if (bin.epochsWithSats >= kEpochsForRates || bin.slips < 1) {
    row[6] = Real(bin.SlipsPerSatellite());
    row[7] = Real(SlipsPerHour(bin));
  } else {
    row[6] = notAvailable;
    row[7] = notAvailable;
  }
  return row;
}

}  // namespace SystemToolsScreens
