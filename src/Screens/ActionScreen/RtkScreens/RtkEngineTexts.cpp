/*
 * Turns decoded engine values into the texts, colours and bar values of the engine screens. The
 * functions keep no state. Real numbers that become whole seconds or percent go through
 * TruncateToInt32, and the markers for missing values are caught before a number is formatted.
 */
#include "Screens/ActionScreen/RtkScreens/RtkEngineTexts.h"

#include <cmath>
#include <limits>

#include "Core/Units/MeasurementTexts.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineRecord.h"

namespace ActionScreen {

const StyleColor kRtkGreen = StyleColor::FromStyle({55, 179, 74, 255});
const StyleColor kRtkOrange = StyleColor::FromStyle({245, 145, 32, 255});
const StyleColor kRtkRed = StyleColor::FromStyle({255, 0, 0, 255});

namespace {

// Casting NaN or a number outside the target's range is undefined in C++, so these cases are
// settled first: NaN gives 0 and 3e9 gives 2147483647. Other values are cut towards zero, -2.7 to
// -2.
std::int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLow = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  if (value <= kLow) return std::numeric_limits<std::int32_t>::min();
  if (value >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

RtkSolutionLook RtkSolutionLookOf(int solutionKind) {
  if (solutionKind == 0) return {L"Fixed", kRtkBarFixed};
  if (solutionKind == 1) return {L"Float", kRtkBarFloat};
  return {L"Std Aln", kRtkBarNone};
}

// The added 0.1 lifts an age just short of a full second over it: 2.95 gives 3, while 2.85 still
// gives 2.
int CorrectionAgeSeconds(double ageSeconds) { return TruncateToInt32(ageSeconds + 0.1); }

// NaN means the solution has no age of its own; the link's whole seconds are then returned
// unchanged, without the 0.1.
int CorrectionAgeSeconds(double solutionAge, int firstLinkSeconds) {
  return !std::isnan(solutionAge) ? CorrectionAgeSeconds(solutionAge) : firstLinkSeconds;
}

// Both limits are inclusive: 3 is green, 4 and 9 are orange, 10 is red.
StyleColor CorrectionAgeColour(int seconds) {
  if (seconds <= 3) return kRtkGreen;
  if (seconds <= 9) return kRtkOrange;
  return kRtkRed;
}

// The marker is tested first, or a missing weight would appear as 2147483647 percent.
std::wstring FormatEngineWeight(std::int32_t weight, const std::wstring& percent) {
  if (weight == RtkEngineRecord::kNoWeight) return L"--";
  return std::to_wstring(weight) + percent;
}

// Cuts 99.9 to 99 but does not limit the result to 100: 130.5 gives 130.
std::int32_t BarPercent(float value) { return TruncateToInt32(value); }

std::wstring FormatEngineAccuracy(double metres) {
  std::wstring number, unit;
  FormatDistance(metres, number, unit);
  return number + unit;
}

std::wstring FormatEngineSatellites(unsigned first, unsigned second) {
  return std::to_wstring(first) + L"/" + std::to_wstring(second);
}

std::wstring FormatUnsignedCell(std::uint32_t value) {
  return value == RtkEngineRecord::kNoEsr ? std::wstring(L"---") : std::to_wstring(value);
}

// Counts use the same marker for a missing value as the weight, 2147483647, and not the unsigned
// one of "ESR".
std::wstring FormatCountCell(std::int32_t value) {
  return value == RtkEngineRecord::kNoWeight ? std::wstring(L"---") : std::to_wstring(value);
}

}  // namespace ActionScreen
