#pragma once
// Numbers to wide texts and back, in the classic C locale, with the fixed layouts of the entry
// and status screens. Texts without a number read as 0; nothing here throws except on memory
// exhaustion.

#include <string>

// Removes space, tab, line feed, vertical tab, form feed and carriage return wherever they stand.
std::wstring RemoveWhiteSpace(std::wstring text);
// White space removed, then the leading number; 0 for an empty text or one without a number.
double TextToDouble(std::wstring text);
float TextToFloat(std::wstring text);
// Lenient: the leading number of the text, 0 without one (the settings' strict reader is
// Settings::WStringToInt).
int WStringToInt(std::wstring text);
// The first piece of the text cut at the degree sign, "'" and '"', read as a double (0 if none).
double ParseFirstNumber(std::wstring text);
// Degrees, minutes and seconds from the first three pieces (cut as ParseFirstNumber); no sign or
// hemisphere is applied.
double ParseDmsText(std::wstring text);
double DmsTextsToRadians(std::wstring degrees, std::wstring minutes, std::wstring seconds);

// Scanners of one number at the start of a C text by the C library's scan formats ("%lf", "%f",
// "%d", "%ld", "%u", "%hd"): leading white space skipped, trailing text ignored, and a number the
// out type cannot hold taken as the scan takes it. False, with the out value 0, for a null or
// empty text and for a text where the scan converts no item.
bool ScanDouble(const wchar_t* text, double& out);
bool ScanFloat(const wchar_t* text, float& out);
bool ScanInt(const wchar_t* text, int& out);
bool ScanLong(const wchar_t* text, long& out);
bool ScanUnsigned(const wchar_t* text, unsigned& out);
bool ScanShort(const wchar_t* text, short& out);

std::wstring IntToWString(int value);
// Fixed-point with the given number of decimals (a negative count gives six), no width.
std::wstring DoubleToWString(double value, int decimals);
std::string BoolToText(int value);
std::wstring FormatFixed3(double value);
// Four significant digits from 0.001 up in magnitude, three below.
std::wstring FormatCompactNumber(double value);
// "<whole steps>+<remainder>" with the remainder to two significant digits.
std::wstring FormatStation(double value, double step);

// Letters, digits and "_".
bool IsNameChar(wchar_t character);
// 1 to 40 name characters.
bool IsValidName(std::wstring text);
// 1 to 32 characters, none a control character or '"'.
bool IsValidText32(std::wstring text);
