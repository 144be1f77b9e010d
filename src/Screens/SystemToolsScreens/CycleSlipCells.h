#pragma once
// The cycle-slip table's texts, apart from the screen so that the cases are checked without a
// window: the eight cells of an SNR bin, the number formats ("---" for no value) and the mode
// stepping of the bottom line's arrows.

#include <array>
#include <string>

#include "ScreenModel/Receiver/CycleSlipStat.h"

namespace SystemToolsScreens {

class CycleSlipCells {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kModes = 6;
  // Below this many epochs in a bin with slips the rates say too little to be shown.
  static constexpr int kEpochsForRates = 1800;
  using Row = std::array<std::wstring, kColumns>;

  // Columns SNR, Nsat, Timei, Nsat.aver, Sat %, Nslip, Nslip.aver, Slip / hour; `notAvailable`
  // stands in the last two while a bin with slips has fewer than 1800 epochs.
  static Row Cells(const SCREEN_MODEL::CycleSlipStat& bin, const std::wstring& notAvailable);
  // Decimal; the largest 32-bit integer (no value) reads "---".
  static std::wstring Integer(int value);
  // Fixed, two decimals; not a number (or infinite) reads "---".
  static std::wstring Real(double value);
  // Slips per average satellite per hour of the bin's epochs; NaN without slips or epochs.
  static double SlipsPerHour(const SCREEN_MODEL::CycleSlipStat& bin);

  static int NextMode(int mode) { return mode >= kModes - 1 ? 0 : mode + 1; }
  static int PreviousMode(int mode) { return mode <= 0 ? kModes - 1 : mode - 1; }
};

}  // namespace SystemToolsScreens
