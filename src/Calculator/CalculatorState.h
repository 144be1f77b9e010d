#pragma once
// The calculator's data: three registers, the memory, the captions between and below the
// displays, the pending operation and the triangle sides, with every calculation on them.
// Errors are part of the state: the message goes to the message line and `ok` stays false
// until ResetAll.

#include <string>

#include "Calculator/CalculatorValue.h"

namespace KP4Calculator {

struct CalculatorState {
  CalculatorState();

  bool ok = true;
  CalculatorValue value1;
  CalculatorValue value2;
  CalculatorValue value3;
  std::wstring caption1;
  std::wstring caption2;
  std::wstring caption3;
  CalculatorValue memory;
  std::wstring operation;
  double side1 = 0, side2 = 0, side3 = 0;
  std::wstring equalsCaption = L"=";

  // Everything but the memory back to the start.
  void ResetAll();
  void SetError(const std::wstring& message);

  void Calculate();
  void CalculateTwoParam();
  void CalculateOneParam();
  void CalculateCircle();
  void AcceptTriangleSide1();
  void AcceptTriangleSide2();
  void AcceptTriangleSide3();
};

// False for a divisor of 0; the result is written only on success.
bool SafeDivide(double a, double b, double* result);

}  // namespace KP4Calculator
