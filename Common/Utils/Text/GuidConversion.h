#pragma once
// Conversions between the GUID record, boost::uuids::uuid and their texts. Nothing throws: a
// text that is not an identifier gives the all-zero value, which callers test for.

#include "Utils/Text/Guid.h"

#include <boost/uuid/uuid.hpp>

#include <string>

namespace Util {

// 36 characters, upper-case digits, without and with braces.
std::wstring GuidToWString(const GUID& guid);
std::wstring GuidToBracedWString(const GUID& guid);
std::string GuidToString(const GUID& guid);

// Accepts the 36-character text with or without braces (digits of either case); anything else
// gives the all-zero GUID.
GUID StringToGuid(const std::wstring& text);

// Reverses the bytes of Data1, Data2 and Data3: turns the bytes of a GUID into those of the equal
// uuid (text order) and back.
GUID SwapGuidByteOrder(const GUID& guid);

// Exactly 8-4-4-4-12 hexadecimal digits of either case, optionally in braces; anything else
// (spaces included) gives the all-zero uuid.
boost::uuids::uuid WStringToUuid(const std::wstring& text);
boost::uuids::uuid GuidToUuid(const GUID& guid);
// 36 characters, lower-case digits, no braces.
std::string UuidToString(const boost::uuids::uuid& uuid);
GUID UuidToGuidByText(const boost::uuids::uuid& uuid);

}  // namespace Util
