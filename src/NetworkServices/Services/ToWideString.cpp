#include "NetworkServices/Services/ToWideString.h"

#include "Utils/Text/TextConversion.h"

std::wstring ToWideString(const char* text) { return text ? Util::Utf8ToWide(text) : std::wstring(); }
