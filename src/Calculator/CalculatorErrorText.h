#pragma once
// The calculator's error messages, translated in the "Calculator" context.

#include <string>

namespace KP4Calculator {
namespace CalculatorErrorText {

std::wstring DivideByZero();
std::wstring TooLarge();
std::wstring NegativeSquareRoot();
std::wstring ArcSineRange();
std::wstring ArcCosineRange();
std::wstring NonPositiveLogarithm();
std::wstring TangentUndefined();
std::wstring AngleTooLarge();
std::wstring NonPositiveSide();
std::wstring NoTriangle();
std::wstring NegativeRadius();

}  // namespace CalculatorErrorText
}  // namespace KP4Calculator
