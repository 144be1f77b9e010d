#pragma once
// Settings read by id as text, integer, real, float or switch, with fixed answers for a text that
// does not convert (callers test for them), the writer the map commands use, and the strict text
// conversions beneath them. An unknown id reads the registry's dummy object, whose text converts
// like any other. Nothing here keeps state.
//
// The integer conversions here are strict (sign and digits only, the whole text, within int) and
// answer -1; the global lenient ::WStringToInt of the number texts reads a leading number and
// answers 0, so callers outside this namespace name Settings::WStringToInt in full.

#include <string>

#include "Utils/Text/Guid.h"

namespace Settings {

std::wstring GetValueText(const char* id);
void ReadValueText(const char* id, std::wstring& out);
// -1 for a text that is not an int (which a stored -1 also reads as).
void GetValueInt(const char* id, int& out);
int GetInt(const char* id);
// NaN for a text that is not a real number.
void GetValueDouble(const char* id, double& out);
double GetDouble(const char* id);
// True exactly for "on".
void GetValueBool(const char* id, bool& out);
// NaN for a text that is not a real number that fits a float.
void GetValueFloat(const char* id, float& out);
// 2147483647 for a text that is not an int.
void GetValueIntOrMax(const char* id, int& out);

// Stores the text and runs the setting's observers and mappers.
void SetValueText(const char* id, const wchar_t* value, int flags);

// Strict conversions: the OrThrow forms raise a boost::bad_lexical_cast whose text is "bad cast", the others
// answer their fallback.
int StringToIntOrThrow(const std::string& text);
int StringToInt(const std::string& text);
int WStringToInt(const std::wstring& text);
double StringToDoubleOrThrow(const std::string& text);
// Braces optional; all zero for anything else.
GUID WStringToGuid(const std::wstring& text);

}  // namespace Settings
