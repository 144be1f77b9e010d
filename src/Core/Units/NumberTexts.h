#pragma once
// Angle texts by "Stng/Units/Coordinates" and number texts by a display-format descriptor. A
// value the format cannot show (too many integer digits, not finite) gives "N/A".

#include <string>

extern const wchar_t* const kNotAvailableText;  // "N/A"

// "ANGLE_DMS": +045° 30' 00.00000" ; "ANGLE_COMPACT_DMS": +0453000.00000; "ANGLE_DEGREE":
// +045.500000000° ; any other setting value: empty.
void FormatAngleText(double degrees, std::wstring& text);
void FormatNumberText(double value, const std::wstring& descriptor, std::wstring& text);
void FormatIntegerText(int value, const std::wstring& descriptor, std::wstring& text);
