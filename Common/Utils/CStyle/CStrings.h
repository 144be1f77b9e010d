#pragma once
// Text functions over caller-supplied buffers that report a result code (ResultCodes.h) instead of
// throwing. Capacities count characters, terminator included; on results 0 and 14 the buffer
// always holds a terminated text. Wide texts are wchar_t. Every code page is taken as UTF-8, the
// encoding of narrow text on this system.

#include <string>

namespace Util {

int CStr_Copy(char* buffer, int capacity, const char* text);
int CStr_CopyW(wchar_t* buffer, int capacity, const wchar_t* text);

// Compares at most count characters: 0 equal (an end reached in both), 7 first before second, 8
// after, 13 for a null text, a count below 1, or no difference and no end within the count.
// Narrow characters compare as signed bytes, wide ones as unsigned values.
int CStr_Compare(const char* first, const char* second, int count);
int CStr_CompareW(const wchar_t* first, const wchar_t* second, int count);

// Joins count texts with the separator between them (none when it is 0).
int CStr_Join(char* buffer, int capacity, const char* const* texts, int count, char separator);
int CStr_JoinW(wchar_t* buffer, int capacity, const wchar_t* const* texts, int count, wchar_t separator);

// Splits the text at each separator into rowCount rows of rowLength characters each.
int CStr_SplitW(const wchar_t* text, wchar_t separator, wchar_t* rows, int rowCount, int rowLength);

int CStr_ToWide(wchar_t* buffer, int capacity, const char* text, unsigned codePage);
// New arrays (freed with delete[]); a null text gives 0 and no array.
int CStr_ToWideAlloc(wchar_t** out, const char* text, unsigned codePage);
int CStr_ToNarrowAlloc(char** out, const wchar_t* text, unsigned codePage);
int CStr_ToWideString(std::wstring& out, const char* text, unsigned codePage);
int CStr_ToNarrowString(std::string& out, const wchar_t* text, unsigned codePage);
int CStr_WideToUtf8String(const std::wstring& text, std::string& out);
int CStr_Utf8ToWideString(const std::string& text, std::wstring& out);

constexpr unsigned kCodePageUtf8 = 65001;

}  // namespace Util
