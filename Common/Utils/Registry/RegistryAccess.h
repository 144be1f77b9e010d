#pragma once
// The program's registry: the store in the file the folder table names, its key, and the numeric
// status codes that registry results carry.

#include <Registry/Store.h>

#include <cstdint>

namespace Util {

// The program's own key below HKEY_LOCAL_MACHINE.
extern const wchar_t* const kProgramRegistryKey;  // "SOFTWARE\KELVO GNSS\KP4"

// The store kept in GetRegistryFile().
Registry::Store ProgramRegistryStore();

// The numeric code (WindowsErrors.h) of a store status.
std::uint32_t RegistryStatusCode(Registry::Status status);

}  // namespace Util
