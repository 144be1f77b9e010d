#pragma once
// The registry store record of the map-database stores: at most one open key at a time, result
// codes (ResultCodes.h) and the store's own status of its last registry call (WindowsErrors.h).

#include <cstdint>
#include <string>

namespace Util {

// Predefined root values, as stored and compared by callers.
enum RegistryRootId : std::uintptr_t {
  kRegistryRootNone = 0,
  kRegistryCurrentUser = 0x80000001u,
  kRegistryLocalMachine = 0x80000002u,
};

struct RegistryConfig {
  int kind = 0;
  std::uint32_t lastStatus = 0;
  bool keyOpen = false;
  RegistryRootId keyRoot = kRegistryRootNone;  // root of the open key
  std::wstring keyPath;                        // sub-key of the open key
  RegistryRootId currentRoot = kRegistryRootNone;
};

void RegistryConfig_Init(RegistryConfig* store);
int RegistryConfig_SetKind(RegistryConfig* store, int kind);
int RegistryConfig_GetKind(const RegistryConfig* store);
int RegistryConfig_OpenKey(RegistryConfig* store, RegistryRootId root, const wchar_t* subKey);
int RegistryConfig_CreateKey(RegistryConfig* store, RegistryRootId root, const wchar_t* subKey);
// Opens the program's key "Software\KELVO GNSS\KP4" below HKEY_LOCAL_MACHINE for either root.
int RegistryConfig_SelectRoot(RegistryConfig* store, RegistryRootId root);
// size: in the capacity in bytes, out the bytes stored. The value's bytes are copied whatever its
// type; a value that does not fit gives 1, the buffer untouched (size then tells the bytes needed).
int RegistryConfig_QueryValue(RegistryConfig* store, const wchar_t* name, void* data, std::uint32_t* size);
int RegistryConfig_SetString(RegistryConfig* store, const wchar_t* name, const wchar_t* text);
int RegistryConfig_SetStringUtf8(RegistryConfig* store, const wchar_t* name, const char* text);
int RegistryConfig_CloseKey(RegistryConfig* store);
// The close as final clean-up; returns the store's status of the close (0 when nothing was open).
int RegistryConfig_Release(RegistryConfig* store);
int RegistryConfig_Reset(RegistryConfig* store);

}  // namespace Util
