/*
 * Turns power records into button texts and curve dots. A quantity's index ties the parts
 * together: it selects the row of a record's values, the range, the colour and the place in the
 * drawing order, while the kind selects the column. ValueText rounds and formats the instant
 * column for a button. CurvePoints walks the history from its back and scales each value into the
 * picture by RangeOf. The tables are built on first use and keep no other state.
 */
#include "Screens/StatusScreens/PowerStatQuantities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Utils/Text/TextConversion.h"

namespace PowerStat {

// The position is the kind, the second subscript of a record's values, so this order, that of
// kKindNames and that of the record's columns must stay the same.
const char* const kKindSettings[4] = {
    "Stng/Common/Power/Graph/Show_InstantValue", "Stng/Common/Power/Graph/Show_MinValue",
    "Stng/Common/Power/Graph/Show_MaxValue", "Stng/Common/Power/Graph/Show_AveragedValue"};
const wchar_t* const kKindNames[4] = {L"Inst", L"Min", L"Max", L"Aver"};

const std::vector<Quantity>& Quantities() {
  // Rows stand in button order, not by index: index 0 is the ninth row. Look a quantity up by its
  // index field, as StatisticGraph does, not by its position.
  static const std::vector<Quantity> quantities = {
      {4, L"Bat Temp Left", "Stng/Common/Power/Graph/BatLeftTemperature", "%.0lf", 1, true, true, L"Bats,\u00b0C"},
      {5, L"Bat Temp Right", "Stng/Common/Power/Graph/BatRightTemperature", "%.0lf", 1, true, true, nullptr},
      {8, L"GNSS Temp Left", "Stng/Common/Power/Graph/GnssLeftTemperature", "%.0lf", 1, false, false,
       L"GNSS,\u00b0C"},
      {9, L"GNSS Temp Right", "Stng/Common/Power/Graph/GnssRightTemperature", "%.0lf", 1, false, false, nullptr},
      {11, L"WinCE", "Stng/Common/Power/Graph/WinTemperature", "%.0lf", 1, false, false, L"Wn/Cm,\u00b0C"},
      {10, L"Com", "Stng/Common/Power/Graph/ComTemperature", "%.0lf", 1, false, false, nullptr},
      {7, L"Ext.V", "Stng/Common/Power/Graph/ExtVoltage", "%.1lf", 0.1, true, false, L"Ext/Int,V"},
      {6, L"Int.V", "Stng/Common/Power/Graph/IntVoltage", "%.1lf", 0.1, true, false, nullptr},
      {0, L"L Bats.,V", "Stng/Common/Power/Graph/BatLeftVoltage", "%.1lf", 0.1, true, false, L"Bats.,V"},
      {1, L"R Bats.,V", "Stng/Common/Power/Graph/BatRightVoltage", "%.1lf", 0.1, true, false, nullptr},
      {2, L"L Bats.I,A", "Stng/Common/Power/Graph/BatLeftCurrent", "%.01f", 0.1, true, false, L"Bats.,A"},
      {3, L"R Bats.I,A", "Stng/Common/Power/Graph/BatRightCurrent", "%.01f", 0.1, true, false, nullptr},
      {12, L"Pwr,W", "Stng/Common/Power/Graph/PowerConsumption", "%.01f", 0.1, true, false, L"Pwr,W"},
  };
  return quantities;
}

std::string RoundedText(double value, double step, const char* format) {
  // Exact halves go up, where printf alone commonly rounds them to even: 2.5 with step 1 gives
  // floor(3.0) = 3, not 2. With step 0.1, 7.26 becomes floor(73.1) * 0.1, shown as 7.3.
  const double rounded = std::floor(value / step + 0.5) * step;
  char text[128];
  std::snprintf(text, sizeof text, format, rounded);
  return text;
}

std::wstring ValueText(const Quantity& quantity, const PowerStatRecord& record, bool boardConnected) {
  const double value = record.values[static_cast<std::size_t>(quantity.index)][0];
  if (std::isnan(value) || (quantity.needsBoard && !boardConnected)) return L"?.?";
  std::string text = RoundedText(value, quantity.step, quantity.format);
  if (quantity.cutToFour && text.size() > 4) text.resize(4);
  return Util::Utf8ToWide(text);
}

// Equal bounds are accepted, which RangeOf needs for its 0 to 0 answer to an unknown index.
Range::Range(double low, double high) : min(low), max(high) {
  if (low > high) throw std::invalid_argument("Min can't be greater than max");
}

Range RangeOf(int index) {
  switch (index) {
    case 0: case 1: case 6: case 7: return Range(5.0, 9.0);
    case 2: case 3: return Range(0.0, 4.0);
    case 4: case 5: case 8: case 9: case 10: case 11: return Range(20.0, 60.0);
    case 12: return Range(5.0, 13.0);
    case 13: return Range(-100.0, 100.0);
    default: return Range(0.0, 0.0);
  }
}

StyleColor ColourOf(int index) {
  static const StyleColor colours[] = {
      StyleColor::FromStyle({0, 255, 0, 255}), StyleColor::FromStyle({0, 192, 0, 255}),
      StyleColor::FromStyle({0, 0, 255, 255}), StyleColor::FromStyle({128, 0, 192, 255}),
      StyleColor::FromStyle({255, 0, 0, 255}), StyleColor::FromStyle({255, 0, 192, 255}),
      StyleColor::FromStyle({0, 64, 0, 255}),  StyleColor::FromStyle({0, 0, 0, 255}),
      StyleColor::FromStyle({255, 0, 0, 255}), StyleColor::FromStyle({255, 0, 192, 255}),
      StyleColor::FromStyle({255, 0, 0, 255}), StyleColor::FromStyle({255, 0, 0, 255}),
      StyleColor::FromStyle({0, 0, 0, 255}),   StyleColor::FromStyle({255, 0, 0, 255})};
  // The limit matches the fourteen entries above; an index outside them gets black instead of a
  // read past the table.
  if (index < 0 || index > 13) return StyleColor::FromStyle({0, 0, 0, 255});
  return colours[index];
}

// Holds each index from 0 to 12 once. StatisticGraph walks this list, so a quantity missing here
// would have a button but no curve.
const std::vector<int>& DrawOrder() {
  static const std::vector<int> order = {0, 1, 6, 2, 3, 4, 5, 11, 10, 7, 8, 9, 12};
  return order;
}

std::vector<std::pair<float, float>> CurvePoints(const std::deque<PowerStatRecord>& history, int index, int kind) {
  std::vector<std::pair<float, float>> points;
  if (history.empty() || history.size() > kMaxRecords) return points;
  const Range range = RangeOf(index);
  double span = range.max - range.min;
  // The empty range of an unknown index would otherwise divide by zero below.
  if (span < 1e-8) span = 1.0;
  double elapsed = 0.0;
  for (auto record = history.rbegin(); record != history.rend(); ++record) {
    double value = record->values[static_cast<std::size_t>(index)][static_cast<std::size_t>(kind)];
    // A missing value takes no time: the next valid one takes its place.
    if (std::isnan(value)) continue;
    value = std::clamp(value, range.min, range.max);
    // One hour is 23.9 pixels, so a minute moves a dot about 0.4 to the left. The 717 pixels from
    // 755 down to 38 hold 30 hours, about 1800 dots.
    const auto x = static_cast<float>(755.0 - elapsed * (1.0 / 3600.0) * 23.9);
    // Time only grows towards the older records: none of them can be drawn any more.
    if (x < kLeftX) break;
    // The y axis points down: the maximum lands at 14 and the minimum at 248. For a range of 5 to
    // 9, a value of 7 gives 2 / 4 * 234 + 14 = 131.
    const auto y = static_cast<float>(std::clamp((range.max - value) / span * 234.0 + 14.0, 10.0, 250.0));
    points.emplace_back(x, y);
    elapsed += 60.0;
  }
  return points;
}

}  // namespace PowerStat
