/*
 * Gives the calculation code its error messages, which CalculatorState passes to SetError for the
 * message line. Each function hands one fixed English text to the translator through a shared
 * helper, and the lookup runs anew on each call because nothing is kept here.
 */
#include "Calculator/CalculatorErrorText.h"

#include "Localization/Translate.h"

namespace KP4Calculator {
namespace CalculatorErrorText {
namespace {

std::wstring Translated(const wchar_t* text) {
  return Localization::TranslateToWString(text, L"Calculator");
}

}  // namespace

std::wstring DivideByZero() { return Translated(L"Error: Can't divide by zero."); }
// Used for results that overflow to infinity; a NaN result does not lead here.
std::wstring TooLarge() { return Translated(L"Error: Result number is too large."); }
std::wstring NegativeSquareRoot() { return Translated(L"Error: Can't count square root from negative number."); }
std::wstring ArcSineRange() { return Translated(L"Error: Arc sine value must be between -1 and +1"); }
std::wstring ArcCosineRange() { return Translated(L"Error: Arc cosine value must be between -1 and +1"); }
std::wstring NonPositiveLogarithm() { return Translated(L"Error: Can't count logarithm from non positive number."); }
std::wstring TangentUndefined() { return Translated(L"Error: Tangent of this degree is undefined."); }
std::wstring AngleTooLarge() { return Translated(L"Error: Angle is too large to reduce."); }
std::wstring NonPositiveSide() { return Translated(L"Error: Triangle side can't be non positive."); }
// A sum equal to the third side is refused too: 1, 2 and 3 make no triangle.
std::wstring NoTriangle() { return Translated(L"Error: Sum of two sides must be more than third side."); }
std::wstring NegativeRadius() { return Translated(L"Error: Circle radius can't be negative."); }

}  // namespace CalculatorErrorText
}  // namespace KP4Calculator
