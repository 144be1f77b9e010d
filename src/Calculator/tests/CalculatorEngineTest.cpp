// The calculator's registers and calculations: editing, formatting, the results of a table made
// with Python's math, and the error cases.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "Calculator/tests/CalculatorTestKeys.h"

namespace KP4Calculator {
namespace {

// The text starts with a sign position, a blank or a minus, which is why an empty value reads " 0"
// and its digits begin at the second character.
TEST(CalculatorEngine, EditingKeepsTheSignPositionThePointAndTheLengthLimit) {
  CKP4Handler_Value1 handler;
  CalculatorValue value;
  EXPECT_EQ(value.text, L" 0");
  const struct {
    const wchar_t* key;
    const wchar_t* text;
  } steps[] = {{L"5", L" 5"}, {L"+/-", L"-5"}, {L"+/-", L" 5"}, {L"x", L" 5"}};
  // The steps share one value, so each expected text builds on the one before: 5, then minus, then
  // plus again. The operation key x is no editing key and leaves the text alone.
  for (const auto& step : steps) {
    handler.EditValue(step.key, value);
    EXPECT_EQ(value.text, step.text) << step.key;
  }
  value.Reset();
  handler.EditValue(L".", value);
  // The second point must be ignored, otherwise the text would no longer be a number.
  handler.EditValue(L".", value);
  EXPECT_EQ(value.text, L" 0.");
  value.Reset();
  handler.EditValue(L"+/-", value);
  handler.EditValue(L"7", value);
  EXPECT_EQ(value.text, L"-7") << "the zero after the sign is replaced";
  // The blank and 14 digits make 15 characters, so the 6 still fits as the 16th and the 7 that
  // follows is dropped.
  value.text = L" 12345678901234";
  handler.EditValue(L"6", value);
  EXPECT_EQ(value.text, L" 123456789012346");
  handler.EditValue(L"7", value);
  EXPECT_EQ(value.text.size(), 16u) << "a full text ignores digits";
  EXPECT_FALSE(value.parsed) << "editing changes only the text";
}

// Numbers near 1 keep up to 14 digits, counting the zero before the point: 1/3 gets 13 threes.
// Very large and very small ones switch to eight decimals and an exponent of three digits, already
// at 0.001 and at 1e9. Negative zero loses its sign, so no "-0" reaches a display.
TEST(CalculatorEngine, FormattingFollowsTheDisplayRules) {
  const struct {
    double value;
    const wchar_t* text;
  } cases[] = {{1.0 / 3, L"0.3333333333333"},
               {123.456, L"123.456"},
               {2, L"2"},
               {-8, L"-8"},
               {1e9, L"1.00000000e+009"},
               {-1.23456789e9, L"-1.23456789e+009"},
               {0.001, L"1.00000000e-003"},
               {1e-120, L"1.00000000e-120"},
               {0.0, L"0"},
               {-0.0, L"0"},
               {6.283185307179586, L"6.2831853071796"},
               {std::numeric_limits<double>::quiet_NaN(), L"nan"}};
  for (const auto& c : cases) EXPECT_EQ(FormatCalculatorNumber(c.value), c.text) << c.value;
  CalculatorValue text;
  // Blanks and tabs around a number are skipped. A description such as "Sine of" parses to NaN,
  // which needs isnan because NaN compares unequal even to itself.
  text.text = L" \t12.5 ";
  text.Parse();
  EXPECT_EQ(text.value, 12.5);
  text.Reset();
  text.text = L"Sine of";
  text.Parse();
  EXPECT_TRUE(std::isnan(text.value));
  EXPECT_TRUE(text.IsFinite()) << "NaN is no overflow";
}

// Each line of the table holds a key sequence, a tab and the expected number. Empty lines and
// lines starting with # are skipped.
TEST(CalculatorEngine, ResultsMatchPythonsMath) {
  std::ifstream in(std::string(CALCULATOR_FIXTURES) + "/CalculatorCases.tsv");
  ASSERT_TRUE(in.good());
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    // The keys are widened byte by byte, so the table has to spell them in plain ASCII.
    const std::wstring keys(line.begin(), line.begin() + std::ptrdiff_t(tab));
    const double expected = std::stod(line.substr(tab + 1));
    // A new rig for each line keeps memory, routing and errors of one case out of the next.
    CalculatorRig rig;
    rig.Press(keys);
    ASSERT_TRUE(rig.state.ok) << line;
    // The tolerance is absolute up to 1 and relative above it: 1e-12 for an expected 0.5, but
    // 2.5e-9 for 2500. The text check after it is stricter, as both numbers must format alike.
    EXPECT_NEAR(rig.state.value3.value, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << line;
    EXPECT_EQ(rig.state.value3.text, FormatCalculatorNumber(expected)) << line;
    ++cases;
  }
  // Without this lower limit an emptied or cut table would pass, since the loop would check
  // nothing.
  EXPECT_GE(cases, 40);
}

// Angles are in degrees and whole turns are taken off first: 450 becomes 90, whose sine is 1. The
// texts must be exact, whereas the library's cosine of 270 degrees in radians leaves a tiny
// remainder instead of 0.
TEST(CalculatorEngine, ExactAnglesAndReduction) {
  const struct {
    const wchar_t* keys;
    const wchar_t* text;
  } cases[] = {{L"9|0|sin", L"1"},       {L"4|5|0|sin", L"1"},  {L"9|0|+/-|sin", L"-1"},
               {L"1|8|0|cos", L"-1"},    {L"2|7|0|cos", L"0"},  {L"1|8|0|tan", L"0"}};
  for (const auto& c : cases) {
    CalculatorRig rig;
    rig.Press(c.keys);
    EXPECT_TRUE(rig.state.ok) << c.keys << ": " << rig.state.caption3;
    EXPECT_EQ(rig.state.value3.text, c.text) << c.keys;
  }
  CalculatorRig minus90;
  minus90.Press(L"9|0|+/-|tan");
  EXPECT_TRUE(minus90.state.ok) << "-90 is no exact angle and goes through the library function";
  // Pi/2 has no exact double, so the library tangent gives a huge finite number, about 1.6e16 in
  // size. Only the size is checked.
  EXPECT_GT(std::fabs(minus90.state.value3.value), 1e15);
}

// Several cases sit right at a limit. Sides 1, 2 and 3 fail because 1 + 2 only equals 3. The
// logarithm is refused for 0.0000005 already. Cubing fifteen nines gives about 1e45, 1e135 and
// then 1e405, beyond the range of a double. The same number as an angle is about 2.8e12 turns,
// more than 32 bits can count.
TEST(CalculatorEngine, ErrorsShowTheirMessageAndLockUntilClear) {
  const struct {
    const wchar_t* keys;
    const wchar_t* message;
  } cases[] = {
      {L"5|/|0|=", L"Error: Can't divide by zero."},
      {L"0|1/x", L"Error: Can't divide by zero."},
      {L"4|+/-|Square root", L"Error: Can't count square root from negative number."},
      {L"2|asin", L"Error: Arc sine value must be between -1 and +1"},
      {L"2|+/-|acos", L"Error: Arc cosine value must be between -1 and +1"},
      {L"0|.|0|0|0|0|0|0|5|log", L"Error: Can't count logarithm from non positive number."},
      {L"2|7|0|tan", L"Error: Tangent of this degree is undefined."},
      {L"4|5|0|tan", L"Error: Tangent of this degree is undefined."},
      {L"Triangle|1|=|2|=|3|=", L"Error: Sum of two sides must be more than third side."},
      {L"Triangle|0|=", L"Error: Triangle side can't be non positive."},
      {L"Circle|2|+/-|=", L"Error: Circle radius can't be negative."},
      {L"9|9|9|9|9|9|9|9|9|9|9|9|9|9|9|Cube|Cube|Cube", L"Error: Result number is too large."},
      // Beyond what 32 bits count in whole turns the angle is refused, not converted.
      {L"9|9|9|9|9|9|9|9|9|9|9|9|9|9|9|sin", L"Error: Angle is too large to reduce."},
  };
  for (const auto& c : cases) {
    CalculatorRig rig;
    rig.Press(c.keys);
    EXPECT_FALSE(rig.state.ok) << c.keys;
    EXPECT_EQ(rig.state.caption3, c.message) << c.keys;
    EXPECT_TRUE(rig.state.caption1.empty() && rig.state.caption2.empty()) << c.keys;
    EXPECT_FALSE(rig.Look(L"Value1").shown || rig.Look(L"Value2").shown || rig.Look(L"Value3").shown) << c.keys;
    EXPECT_FALSE(rig.Look(L"7").enabled) << c.keys;
    EXPECT_TRUE(rig.Look(L"Clear").enabled) << c.keys;
    // Digit, equals and memory are all tried, as none of them may bring the calculator out of the
    // error; only Clear does.
    rig.Press(L"7|=|Memory");
    EXPECT_FALSE(rig.state.ok) << "the error is sticky: " << c.keys;
    rig.Press(L"Clear");
    EXPECT_TRUE(rig.state.ok) << c.keys;
    EXPECT_TRUE(rig.state.caption3.empty()) << c.keys;
    EXPECT_TRUE(rig.Look(L"Value1").shown) << c.keys;
    // A greyed "=" shows that Clear reset the routing too, and not just the state.
    EXPECT_FALSE(rig.Look(L"=").enabled) << c.keys;
  }
  CalculatorRig division;
  division.Press(L"5|/|0|=");
  EXPECT_EQ(division.state.value3.value, 5) << "the failed division keeps the dividend";
}

TEST(CalculatorEngine, ACircleRadiusThatIsNoNumberChangesNothing) {
  CalculatorRig rig;
  rig.Press(L"Circle");
  // The text is kept from before the calculation, so the test proves that nothing was overwritten
  // without fixing its wording.
  const std::wstring description = rig.state.value1.text;
  // The digit keys can't type a NaN, so it is put straight into the register and marked as parsed.
  // The calculation is then called directly, past the handlers and the routing.
  rig.state.value2.value = std::nan("");
  rig.state.value2.parsed = true;
  rig.state.CalculateCircle();
  EXPECT_TRUE(rig.state.ok);
  EXPECT_EQ(description, rig.state.value1.text);
  EXPECT_NE(L"Perimeter, area", rig.state.value1.text);
  EXPECT_TRUE(std::isnan(rig.state.value2.value));
}

// A side that is no number (a description text recalled from Memory) is not refused as a side:
// it fails the triangle once the third side is in.
TEST(CalculatorEngine, ATriangleSideThatIsNoNumberFailsTheTriangle) {
  // Stands in for typing a side and pressing "=": it fills the input register and calls the given
  // step through a member pointer.
  const auto accept = [](CalculatorRig& rig, double side, void (CalculatorState::*step)()) {
    rig.state.value2.value = side;
    rig.state.value2.parsed = true;
    (rig.state.*step)();
  };
  // Each pass puts the NaN in another place. Sides 3, 4 and 5 form a valid triangle, so the
  // failure can only come from the NaN.
  for (int noNumber = 0; noNumber < 3; ++noNumber) {
    CalculatorRig rig;
    rig.Press(L"Triangle");
    double sides[] = {3, 4, 5};
    sides[noNumber] = std::nan("");
    accept(rig, sides[0], &CalculatorState::AcceptTriangleSide1);
    EXPECT_TRUE(rig.state.ok) << noNumber;
    accept(rig, sides[1], &CalculatorState::AcceptTriangleSide2);
    EXPECT_TRUE(rig.state.ok) << noNumber;
    // The prompt has moved on to the third side, even in the passes where the first or second was
    // NaN.
    EXPECT_EQ(L"Triangle side 3", rig.state.value1.text) << noNumber;
    accept(rig, sides[2], &CalculatorState::AcceptTriangleSide3);
    EXPECT_FALSE(rig.state.ok) << noNumber;
    EXPECT_EQ(L"Error: Sum of two sides must be more than third side.", rig.state.caption3) << noNumber;
  }
}

}  // namespace
}  // namespace KP4Calculator
