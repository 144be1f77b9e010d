#pragma once
#include <string>

// A zero-terminated UTF-8 text as wide text; the empty text for null or malformed input.
std::wstring ToWideString(const char* text);
