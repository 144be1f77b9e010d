/*
 * Runs the calculations directly on the registers: operands are parsed from their display text,
 * and answers are written back and formatted. Operations on two operands read value1 and value2,
 * functions of one argument read only value2, and both answer in value3. The circle and triangle
 * tasks take their input from value2 and end with the perimeter in value2 and the area in value3.
 * An error goes through SetError, so a caller learns of it from ok and not from a return value.
 */
#include "Calculator/CalculatorState.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Calculator/CalculatorErrorText.h"
#include "Calculator/CalculatorKeys.h"

namespace KP4Calculator {
namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kOneTurn = 0.002777777777777778;
constexpr double kMinimalSide = 0.000001;

// The angle brought into (-360, 360) with the sign of x. The whole turns are counted in a
// 32-bit integer; an angle whose count does not fit is refused instead of converted.
bool ReduceDegrees(double x, double* reduced) {
  // NaN would fail the range test below and be reported as too large; passed through, it ends as a
  // NaN result.
  if (std::isnan(x)) {
    *reduced = x;
    return true;
  }
  // 450 gives 1.25 turns, cut to 1, which leaves 90; -450 leaves -90.
  const double turns = std::trunc(x * kOneTurn);
  // The test has to come before the cast, which is undefined for a count out of range. It refuses
  // an infinite angle too.
  if (!(std::fabs(turns) <= double(std::numeric_limits<std::int32_t>::max()))) return false;
  *reduced = x - double(static_cast<std::int32_t>(turns)) * 360;
  return true;
}

// Strict on each side, so a flat figure fails: 3 < 1 + 2 does not hold.
bool IsTriangle(double a, double b, double c) { return c < a + b && b < a + c && a < b + c; }

}  // namespace

bool SafeDivide(double a, double b, double* result) {
  if (std::fabs(b) == 0) return false;
  *result = a / b;
  return true;
}

CalculatorState::CalculatorState() {
  // ResetAll leaves the memory alone, so it gets its start value here.
  memory.Reset();
  ResetAll();
}

void CalculatorState::ResetAll() {
  value1.Reset();
  value2.Reset();
  value3.Reset();
  caption1.clear();
  caption2.clear();
  caption3.clear();
  operation.clear();
  side1 = side2 = side3 = 0;
  equalsCaption = L"=";
  ok = true;
}

// Registers and pending operation stay as they are. A calculation may run on after this call, and
// a later error replaces the message.
void CalculatorState::SetError(const std::wstring& message) {
  caption1.clear();
  caption2.clear();
  caption3 = message;
  ok = false;
}

void CalculatorState::Calculate() {
  if (operation.empty()) return;
  caption2 = L"=";
  if (Contains(OneParamKeys(), operation)) {
    CalculateOneParam();
  } else if (Contains(TwoParamKeys(), operation)) {
    CalculateTwoParam();
  }
}

void CalculatorState::CalculateTwoParam() {
  value1.Parse();
  value2.Parse();
  const double a = value2.value;
  const double b = value1.value;
  // value1 is the left operand: 7 - 2 has b = 7 and a = 2. r starts as b because SafeDivide writes
  // nothing for a zero divisor.
  double r = b;
  if (operation == L"+") {
    r = a + b;
  } else if (operation == L"-") {
    r = b - a;
  } else if (operation == L"x") {
    r = a * b;
  } else if (operation == L"/") {
    if (!SafeDivide(b, a, &r)) SetError(CalculatorErrorText::DivideByZero());
  }
  value3.value = r;
  // Marks the number as read, so a later Parse keeps the full double instead of rereading the
  // rounded text.
  value3.parsed = true;
  value3.Format();
  if (!value3.IsFinite()) SetError(CalculatorErrorText::TooLarge());
}

void CalculatorState::CalculateOneParam() {
  value2.Parse();
  const double x = value2.value;
  // Stays 0 when a branch below refuses the operand; value3 is then still written, with ok already
  // false.
  double r = 0;
  const bool trigonometric = operation == L"sin" || operation == L"cos" || operation == L"tan";
  double d = 0;
  if (trigonometric && !ReduceDegrees(x, &d)) {
    SetError(CalculatorErrorText::AngleTooLarge());
    return;
  }
  const double radians = d * kDegreesToRadians;
  if (operation == L"Square root") {
    if (x >= 0) {
      r = std::sqrt(x);
    } else {
      SetError(CalculatorErrorText::NegativeSquareRoot());
    }
  } else if (operation == L"Square") {
    r = x * x;
  } else if (operation == L"Cube") {
    r = x * x * x;
  } else if (operation == L"1/x") {
    if (!SafeDivide(1, x, &r)) SetError(CalculatorErrorText::DivideByZero());
  } else if (operation == L"sin") {
    // Quarter turns get exact results, where std::sin could leave a tiny remainder at 180. Because
    // d is reduced, 450 gives exactly 1 as well.
    r = d == 0 ? 0 : d == 90 ? 1 : d == 180 ? 0 : d == 270 ? -1 : std::sin(radians);
  } else if (operation == L"cos") {
    r = d == 0 ? 1 : (d == 90 || d == 270) ? 0 : d == 180 ? -1 : std::cos(radians);
  } else if (operation == L"tan") {
    if (d == 90 || d == 270) {
      SetError(CalculatorErrorText::TangentUndefined());
    } else {
      r = (d == 0 || d == 180) ? 0 : std::tan(radians);
    }
  } else if (operation == L"asin") {
    // NaN fails both comparisons and comes out of std::asin as NaN, without an error.
    if (x > 1 || x < -1) {
      SetError(CalculatorErrorText::ArcSineRange());
    } else {
      r = std::asin(x) * kRadiansToDegrees;
    }
  } else if (operation == L"acos") {
    if (x > 1 || x < -1) {
      SetError(CalculatorErrorText::ArcCosineRange());
    } else {
      r = std::acos(x) * kRadiansToDegrees;
    }
  } else if (operation == L"atan") {
    r = std::atan(x) * kRadiansToDegrees;
  } else if (operation == L"log") {
    if (x > kMinimalSide) {
      r = std::log10(x);
    } else {
      SetError(CalculatorErrorText::NonPositiveLogarithm());
    }
  }
  value3.value = r;
  value3.parsed = true;
  value3.Format();
  if (!value3.IsFinite()) SetError(CalculatorErrorText::TooLarge());
}

void CalculatorState::CalculateCircle() {
  value2.Parse();
  const double x = value2.value;
  if (x < 0) {
    SetError(CalculatorErrorText::NegativeRadius());
    return;
  }
  // A radius that is no number is neither: the task stays as it was.
  if (!(x >= 0)) return;
  value1.text = L"Perimeter, area";
  // The radius is already in x, so value2 can be reused. The new value must follow Reset, which
  // zeroes it.
  value2.Reset();
  value2.value = x * 6.283185307179586;
  value2.Format();
  value3.Reset();
  value3.value = x * x * 3.141592653589793;
  value3.Format();
  // A radius of 1e200 has a finite perimeter, but its area overflows.
  if (!value2.IsFinite() || !value3.IsFinite()) SetError(CalculatorErrorText::TooLarge());
}

// Stores value2 as a side and empties the register for the next one. Reset also clears parsed,
// without which the next Parse would skip the newly typed text.
void CalculatorState::AcceptTriangleSide1() {
  value2.Parse();
  side1 = value2.value;
  value1.text = L"Triangle side 2";
  value2.Reset();
  if (side1 < kMinimalSide) SetError(CalculatorErrorText::NonPositiveSide());
}

void CalculatorState::AcceptTriangleSide2() {
  value2.Parse();
  side2 = value2.value;
  value1.text = L"Triangle side 3";
  value2.Reset();
  equalsCaption = L"=";
  if (side2 < kMinimalSide) SetError(CalculatorErrorText::NonPositiveSide());
}

void CalculatorState::AcceptTriangleSide3() {
  value2.Parse();
  side3 = value2.value;
  if (side3 < kMinimalSide) {
    SetError(CalculatorErrorText::NonPositiveSide());
    return;
  }
  // A NaN side gets past the < tests and is refused here, because no comparison with NaN holds.
  if (!IsTriangle(side1, side2, side3)) {
    SetError(CalculatorErrorText::NoTriangle());
    return;
  }
  value1.text = L"Perimeter, area";
  const double perimeter = side3 + side2 + side1;
  value2.Reset();
  value2.value = perimeter;
  value2.Format();
  const double s = perimeter * 0.5;
  value3.Reset();
  // Heron's formula: sides 3, 4 and 5 give s = 6 and sqrt(1 * 2 * 3 * 6) = 6.
  value3.value = std::sqrt((s - side3) * (s - side2) * (s - side1) * s);
  value3.Format();
  if (!value2.IsFinite() || !value3.IsFinite()) SetError(CalculatorErrorText::TooLarge());
}

}  // namespace KP4Calculator
