#pragma once
// Digit texts of numbers and angles by the limits of a format. The sign is never part of the
// digits: callers put the sign text in front themselves.
//
// A value that is not finite, or too large for 64-bit digits, is "not available": the functions
// answer false with the integer text "0" (and fraction 0), the same answer as a value with too
// many integer digits, so the displays show "N/A".

#include <string>

namespace DataFormats {

// "-" when negative, else "+" when plus is set, else empty.
void SetSignText(bool negative, std::wstring& text, bool plus);
// Negative means below 0 or not a number; -0.0 is not negative.
void FormatSigned(double value, std::wstring& text, bool plus);
void FormatSignedInt(int value, std::wstring& text, bool plus);

// |value| rounded to fractionMax decimals (clamped to 0..9), split into integer and fraction
// digits; see the header comment for the false answers.
bool FormatFixed(double value, std::wstring& integerText, std::wstring& fractionText, int integerMin,
                 int integerMax, int fractionMin, int fractionMax);
// |value| in decimal, padded with "0" to minLength; "0" and false beyond maxLength digits.
bool FormatZeroPadded(int value, std::wstring& text, int minLength, int maxLength);
// |value| as whole degrees, minutes, seconds and a fraction of 5 digits (trailing zeros dropped
// down to one digit), rounded at half a unit of the fifth decimal of a second. False (all "0")
// for a value that is not finite.
bool FormatDegrees(double value, std::wstring& degrees, std::wstring& minutes, std::wstring& seconds,
                   std::wstring& fraction);

void PadLeft(wchar_t c, std::size_t length, std::wstring& text);
void PadRight(wchar_t c, std::size_t length, std::wstring& text);
// Removes trailing c while the text is longer than minLength.
void TrimRight(wchar_t c, std::size_t minLength, std::wstring& text);

}  // namespace DataFormats
