#pragma once
// The program's registry: the store in the file the folder table names, its key, and the numeric
// status codes that registry results carry.

#include "Utils/Registry/Store.h"

#include <cstdint>
#include <string>

namespace Util {

// The program's own key below HKEY_LOCAL_MACHINE.
extern const wchar_t* const kProgramRegistryKey;  // "SOFTWARE\KELVO GNSS\KP4"

// The store kept in GetRegistryFile().
Registry::Store ProgramRegistryStore();

// The text value `name` of the program's key (a plain, not an expandable, text), read without
// creating anything; false when the key or value is missing or holds no plain text.
bool GetProgramRegistryText(const std::wstring& name, std::wstring& text);

// The numeric code (WindowsErrors.h) of a store status.
std::uint32_t RegistryStatusCode(Registry::Status status);

}  // namespace Util
