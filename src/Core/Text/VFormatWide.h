#pragma once
// Bounded wide formatting for error reports. The format language is the one the reports use:
// "%s" takes a wide text (const wchar_t*, null shown as "(null)"), "%%" is one percent sign, and
// every other character is copied as it stands. The format is read here, never handed to the C
// library's printf family, so a "%" in a text that reaches the format cannot read arguments that
// were never passed. At most capacity characters are stored, the terminating null included; a
// longer text is cut at capacity - 1 characters.

#include <cstdarg>
#include <cstddef>

// The number of characters stored without the terminating null; 0 when capacity is 0.
int VFormatWide(wchar_t* destination, std::size_t capacity, const wchar_t* format, va_list arguments);
// The same for a variadic caller of its own.
int FormatWide(wchar_t* destination, std::size_t capacity, const wchar_t* format, ...);
