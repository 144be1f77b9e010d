#pragma once
// printf-style formatting into a new string. Wide formats take wide texts as "%ls".

#include <cstdarg>
#include <string>

// The empty text for a null format. The text is as long as the format makes it; one that cannot
// be allocated ends in the allocation's exception.
std::wstring FormatWString(const wchar_t* format, ...);
std::wstring FormatWStringV(const wchar_t* format, va_list args);
std::string FormatString(const char* format, ...);
