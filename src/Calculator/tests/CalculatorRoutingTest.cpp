// The calculator's key routing: which displays and keys are usable after each key, chained
// operations, the memory, and the triangle and circle tasks.

#include <gtest/gtest.h>

#include "Calculator/tests/CalculatorTestKeys.h"

namespace KP4Calculator {
namespace {

// Follows one calculation through its stages: typing the first operand, freezing it at the
// operation key, showing the result, repeating it and starting again.
TEST(CalculatorRouting, TheWorkedSequenceRepeatsAndRestarts) {
  CalculatorRig rig;
  EXPECT_EQ(rig.Look(L"Value1"), (CalculatorButtonState{true, true, kColourTyping}));
  EXPECT_FALSE(rig.Look(L"Value2").shown);
  EXPECT_FALSE(rig.Look(L"=").enabled);
  rig.Press(L"5|+");
  EXPECT_EQ(rig.state.caption1, L"+");
  EXPECT_EQ(rig.Look(L"Value2"), (CalculatorButtonState{true, true, kColourTyping}));
  EXPECT_EQ(rig.Look(L"Value1").colour, kColourFinished);
  rig.Press(L"3|=");
  EXPECT_EQ(rig.state.value3.text, L"8");
  EXPECT_EQ(rig.state.caption2, L"=");
  EXPECT_FALSE(rig.Look(L"Memory").enabled);
  EXPECT_EQ(rig.Look(L"Value3").colour, kColourFinished);
  // Another "=" takes the result as the first operand and applies the same operation again: 8 + 3
  // = 11.
  rig.Press(L"=");
  EXPECT_EQ(rig.state.value3.text, L"11");
  EXPECT_EQ(rig.state.value2.text, L" 3") << "the second operand stays";
  rig.Press(L"7");
  EXPECT_EQ(rig.state.value1.text, L" 7");
  EXPECT_FALSE(rig.Look(L"Value2").shown) << "the routing is back at its start";
  EXPECT_FALSE(rig.Look(L"=").enabled);
}

// A function pressed first only writes its description and waits for a number and "=". With a
// number already typed it calculates at once.
TEST(CalculatorRouting, FunctionsWaitOrCalculateAsTheirOperandIsThere) {
  CalculatorRig first;
  first.Press(L"sin");
  EXPECT_EQ(first.state.value1.text, L"Sine of");
  EXPECT_EQ(first.Look(L"Value2").colour, kColourTyping);
  first.Press(L"3|0");
  // Value3 still holds its reset text, a blank and a zero, so nothing has been calculated while
  // the operand is typed.
  EXPECT_TRUE(first.state.value3.text == L" 0" && first.state.caption2.empty()) << "nothing before =";
  first.Press(L"=");
  EXPECT_EQ(first.state.value3.text, L"0.5");

  CalculatorRig typed;
  typed.Press(L"3|0|sin");
  EXPECT_EQ(typed.state.value3.text, L"0.5");

  // After a result one digit resets the routing, so a function then waits for "=".
  CalculatorRig after;
  // The 9 is the first digit after the result 4. It resets the routing, which then doesn't count a
  // number as entered, so the root waits.
  after.Press(L"2|+|2|=|9|Square root");
  EXPECT_EQ(after.state.value1.text, L"Square root of");
  EXPECT_EQ(after.state.caption2, L"");
  // Here the 1 resets the routing and the 6 counts as an entered number, so the root of 16 follows
  // at once.
  after.Press(L"Clear|2|+|2|=|1|6|Square root");
  EXPECT_EQ(after.state.value3.text, L"4") << "two digits: the function calculates at once";

  CalculatorRig repeated;
  // The root of 81 is 9, and "=" then takes the root of 9.
  repeated.Press(L"8|1|Square root|=");
  EXPECT_EQ(repeated.state.value3.text, L"3") << "a second = takes the root of the result";

  CalculatorRig chained;
  // Operations run strictly left to right, with no precedence: (2 + 3) x 4 = 20, not 14.
  chained.Press(L"2|+|3|x|4|=");
  EXPECT_EQ(chained.state.value3.text, L"20") << "an operation key finishes the pending one first";
  // The function also finishes the pending sum first: 2 + 7 = 9, whose root is 3. It doesn't take
  // the root of 7 alone.
  chained.Press(L"Clear|2|+|7|Square root");
  EXPECT_EQ(chained.state.value3.text, L"3");
}

// The displays are keys as well. What a tap does depends on the stage: a value still being typed
// is cleared, a finished one is stored in the memory.
TEST(CalculatorRouting, MemoryStoresFinishedValuesAndRecallsLocked) {
  CalculatorRig rig;
  rig.Press(L"4|Value1");
  EXPECT_EQ(rig.state.value1.text, L" 0") << "tapping the typed value clears it";
  rig.Press(L"6|x|7|=|Value3");
  EXPECT_EQ(rig.state.memory.text, L"42");
  rig.Press(L"Clear");
  EXPECT_EQ(rig.state.memory.text, L"42") << "Clear keeps the memory";
  rig.Press(L"Memory");
  EXPECT_EQ(rig.state.value1.text, L"42");
  // A recalled number can't be edited, so the digits, the point and the sign key are greyed until
  // the calculation moves on.
  for (const wchar_t* key : {L"0", L"9", L".", L"+/-"}) EXPECT_FALSE(rig.Look(key).enabled) << key;
  // Recalling 42 as the second operand needs no "=": 42 + 42 is calculated at once, and the digits
  // are usable again for a new start.
  rig.Press(L"+|Memory");
  EXPECT_EQ(rig.state.value3.text, L"84") << "memory as the second operand calculates";
  EXPECT_TRUE(rig.Look(L"5").enabled);
}

TEST(CalculatorRouting, TriangleAndCircleTasks) {
  CalculatorRig triangle;
  triangle.Press(L"Triangle");
  EXPECT_EQ(triangle.state.value1.text, L"Triangle side 1");
  EXPECT_EQ(triangle.state.equalsCaption, L"Next\nside");
  for (const wchar_t* key : {L"sin", L"+", L"Triangle", L"Circle"}) EXPECT_FALSE(triangle.Look(key).enabled) << key;
  triangle.Press(L"3|=|4|=");
  EXPECT_EQ(triangle.state.equalsCaption, L"=");
  EXPECT_EQ(triangle.state.value1.text, L"Triangle side 3");
  triangle.Press(L"5|=");
  // Value2 shows the perimeter, 3 + 4 + 5 = 12, and Value3 the area, 3 x 4 / 2 = 6.
  EXPECT_EQ(triangle.state.value2.text, L"12");
  EXPECT_EQ(triangle.state.value3.text, L"6");
  // The mode is normal again as soon as the result is there, so the operations are locked by the
  // routing of the result and not by the mode.
  EXPECT_EQ(triangle.controller.GetSwitcher().GetMode(), HandlersSwitcher::kNormal);
  EXPECT_FALSE(triangle.Look(L"+").enabled) << "operations stay locked while the result is shown";
  triangle.Press(L"2");
  EXPECT_TRUE(triangle.Look(L"+").enabled);

  CalculatorRig continued;
  // With the 3 taken over as side 1, two more sides and two presses of "=" finish the triangle.
  continued.Press(L"3|Triangle|4|=|5|=");
  EXPECT_EQ(continued.state.value3.text, L"6") << "the typed number is the first side";

  CalculatorRig circle;
  circle.Press(L"Circle|1|=");
  EXPECT_EQ(circle.state.value1.text, L"Perimeter, area");
  EXPECT_EQ(circle.state.value2.text, L"6.2831853071796");
  EXPECT_EQ(circle.state.value3.text, L"3.1415926535898");
  CalculatorRig radius;
  // A radius typed beforehand is calculated without "=". The area is 4 pi, cut to 14 digits, one
  // decimal fewer than 2 pi gets.
  radius.Press(L"2|Circle");
  EXPECT_EQ(radius.state.value3.text, L"12.566370614359");
  radius.Press(L"3");
  EXPECT_EQ(radius.state.value1.text, L" 3") << "a digit starts a new calculation";
  EXPECT_TRUE(radius.Look(L"Circle").enabled);
}

}  // namespace
}  // namespace KP4Calculator
