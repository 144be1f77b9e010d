#pragma once
// printf-style formatting into a new string. Wide formats take wide texts as "%ls".

#include <cstdarg>
#include <string>

// The empty text for a null format, and also when the text cannot be formatted (an encoding
// error, or a result beyond kMaxFormattedLength characters).
std::wstring FormatWString(const wchar_t* format, ...);
std::wstring FormatWStringV(const wchar_t* format, va_list args);
std::string FormatString(const char* format, ...);

constexpr size_t kMaxFormattedLength = 1u << 22;
