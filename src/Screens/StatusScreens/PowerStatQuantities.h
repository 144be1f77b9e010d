#pragma once
// The thirteen quantities of the power statistics screen (index in a record, button name, show
// setting, value format and rounding step, whether the power board must be connected, group
// label), their value texts, and the graph's geometry: which dots a curve has, in which order
// the quantities are drawn. Pure, so texts and dot positions are checked without a window.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Controls/Base/StyleValues.h"
#include "DeviceManager/CPowerStatistics.h"

namespace PowerStat {

struct Quantity {
  int index;
  const wchar_t* name;
  const char* setting;
  const char* format;
  double step;
  bool needsBoard;
  bool cutToFour;
  const wchar_t* group;  // null: the pair's second button
};

// In the screen's button order.
const std::vector<Quantity>& Quantities();

// The four value kinds' settings, instant, minimum, maximum, average.
extern const char* const kKindSettings[4];
extern const wchar_t* const kKindNames[4];

// The value rounded to the nearest multiple of the step (in double precision), then formatted.
std::string RoundedText(double value, double step, const char* format);
// The button's text: "?.?" (the missing-value text, untranslated here) for NaN or a closed
// board; battery temperatures cut to four characters.
std::wstring ValueText(const Quantity& quantity, const PowerStatRecord& record, bool boardConnected);

struct Range {
  double min;
  double max;
  Range(double low, double high);
};
Range RangeOf(int index);
StyleColor ColourOf(int index);
// 0, 1, 6, 2, 3, 4, 5, 11, 10, 7, 8, 9, 12: a later curve covers an earlier one.
const std::vector<int>& DrawOrder();

constexpr std::size_t kMaxRecords = 5000;
constexpr float kRightX = 755.0f;
constexpr float kLeftX = 38.0f;

// The dots of one curve relative to the control (newest at the right edge, one a minute).
std::vector<std::pair<float, float>> CurvePoints(const std::deque<PowerStatRecord>& history, int index, int kind);

}  // namespace PowerStat
