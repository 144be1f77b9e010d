/*
 * Keeps one registry key at a time in the RegistryConfig record passed in, and reads or writes
 * values under it through ProgramRegistryStore. RegistryConfig_Init comes first, since the key and
 * value calls need kind 1. SelectRoot, OpenKey or CreateKey then records the root and path of the
 * key, and QueryValue and SetString pass both to the store on each call. Beside the returned
 * result code, lastStatus keeps the status of the last registry call.
 */
#include "Utils/CStyle/RegistryConfig.h"

#include "Utils/CStyle/CStrings.h"
#include "Utils/CStyle/ResultCodes.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Registry/RegistryAccess.h"

#include <cstring>
#include <cwchar>

namespace Util {
namespace {

// The program's key as the C-style store spells it when it opens or makes it.
constexpr const wchar_t* kConfigKey = L"Software\\KELVO GNSS\\KP4";

bool ToRoot(RegistryRootId id, Registry::Root& root) {
  if (id == kRegistryLocalMachine)
    root = Registry::Root::LocalMachine;
  else if (id == kRegistryCurrentUser)
    root = Registry::Root::CurrentUser;
  else
    return false;
  return true;
}

// The registry call shared by OpenKey and CreateKey.
int OpenOrCreate(RegistryConfig* store, RegistryRootId rootId, const wchar_t* subKey) {
  Registry::Root root{};
  if (!ToRoot(rootId, root) || subKey == nullptr) {
    // A root or sub-key refused here never reaches the store, so lastStatus gets InvalidHandle in
    // place of a store status.
    store->lastStatus = WinError::InvalidHandle;
    return kResultFailed;
  }
  // One CreateKey call serves both entry points, so OpenKey has no separate path for a key that is
  // not there yet.
  const Registry::Status status = ProgramRegistryStore().CreateKey(root, subKey);
  store->lastStatus = RegistryStatusCode(status);
  if (status != Registry::Status::Ok) return kResultFailed;
  store->keyOpen = true;
  store->keyRoot = rootId;
  store->keyPath = subKey;
  return kResultOk;
}

}  // namespace

void RegistryConfig_Init(RegistryConfig* store) {
  if (store == nullptr) return;
  *store = RegistryConfig{};
  // A default record has kind 0, which OpenKey and CreateKey refuse with 1.
  store->kind = 1;
}

int RegistryConfig_SetKind(RegistryConfig* store, int kind) {
  if (store == nullptr) return kResultInvalidArgument;
  // The kind is fixed while a key is open; setting the same kind again still succeeds.
  if (store->keyOpen && kind != store->kind) return kResultKeyAlreadyOpen;
  store->kind = kind;
  return kResultOk;
}

int RegistryConfig_GetKind(const RegistryConfig* store) { return store == nullptr ? 0 : store->kind; }

int RegistryConfig_OpenKey(RegistryConfig* store, RegistryRootId root, const wchar_t* subKey) {
  if (store == nullptr) return kResultInvalidArgument;
  if (store->keyOpen) return kResultKeyAlreadyOpen;
  if (store->kind != 1) return kResultFailed;
  return OpenOrCreate(store, root, subKey);
}

int RegistryConfig_CreateKey(RegistryConfig* store, RegistryRootId root, const wchar_t* subKey) {
  if (store == nullptr) return kResultInvalidArgument;
  if (store->keyOpen) return kResultKeyAlreadyOpen;
  // Stricter than OpenKey: an empty sub-key gives 13 here, before the kind is looked at, while
  // OpenKey hands it on to the store.
  if (root == kRegistryRootNone || subKey == nullptr || *subKey == L'\0') return kResultInvalidArgument;
  if (store->kind != 1) return kResultFailed;
  return OpenOrCreate(store, root, subKey);
}

int RegistryConfig_SelectRoot(RegistryConfig* store, RegistryRootId root) {
  if (store == nullptr) return kResultInvalidArgument;
  if (root == store->currentRoot) return kResultOk;
  if (root != kRegistryCurrentUser && root != kRegistryLocalMachine) return kResultInvalidArgument;
  if (store->keyOpen) {
    // Cleared before the key goes, so a failure further down does not leave the old root marked as
    // selected.
    store->currentRoot = kRegistryRootNone;
    RegistryConfig_CloseKey(store);
    if (store->keyOpen) return kResultFailed;
  }
  // The program keeps its values under HKEY_LOCAL_MACHINE whichever root is asked for.
  int result = RegistryConfig_OpenKey(store, kRegistryLocalMachine, kConfigKey);
  if (result != kResultOk)
    result = RegistryConfig_CreateKey(store, kRegistryLocalMachine, kConfigKey);
  if (result != kResultOk) {
    store->currentRoot = kRegistryRootNone;
    return result;
  }
  store->currentRoot = kRegistryLocalMachine;
  return kResultOk;
}

int RegistryConfig_QueryValue(RegistryConfig* store, const wchar_t* name, void* data, std::uint32_t* size) {
  if (store == nullptr) return kResultInvalidArgument;
  if (!store->keyOpen) return kResultNoKeyOpen;
  if (data == nullptr || size == nullptr) return kResultInvalidArgument;
  if (store->kind != 1) return kResultFailed;
  Registry::Root root{};
  // The result needs no test: keyRoot was recorded only after OpenOrCreate had converted it.
  ToRoot(store->keyRoot, root);
  Registry::Value value;
  const Registry::Status status =
      ProgramRegistryStore().GetValue(root, store->keyPath, name != nullptr ? name : L"", value);
  store->lastStatus = RegistryStatusCode(status);
  if (status != Registry::Status::Ok) return kResultFailed;
  const std::vector<std::uint8_t> bytes = value.Data();
  // A 10-byte value with *size 8 sets *size to 10 and lastStatus to MoreData and returns 1, so the
  // caller can retry with a larger buffer.
  if (bytes.size() > *size) {
    store->lastStatus = WinError::MoreData;
    *size = static_cast<std::uint32_t>(bytes.size());
    return kResultFailed;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  *size = static_cast<std::uint32_t>(bytes.size());
  return kResultOk;
}

int RegistryConfig_SetString(RegistryConfig* store, const wchar_t* name, const wchar_t* text) {
  if (store == nullptr) return kResultInvalidArgument;
  if (!store->keyOpen) return kResultNoKeyOpen;
  const wchar_t* value = text != nullptr ? text : L"";
  // At most 259 characters pass; a text of 260 gives 13 and is not cut.
  if (std::wcslen(value) >= static_cast<std::size_t>(kMaxPathChars)) return kResultInvalidArgument;
  if (store->kind != 1) return kResultFailed;
  Registry::Root root{};
  ToRoot(store->keyRoot, root);
  const Registry::Status status = ProgramRegistryStore().SetValue(
      root, store->keyPath, name != nullptr ? name : L"", Registry::Value::String(value));
  store->lastStatus = RegistryStatusCode(status);
  return status == Registry::Status::Ok ? kResultOk : kResultFailed;
}

int RegistryConfig_SetStringUtf8(RegistryConfig* store, const wchar_t* name, const char* text) {
  // A null text gives 1 here, whereas SetString stores an empty text for it.
  if (text == nullptr) return kResultFailed;
  wchar_t* wide = nullptr;
  if (CStr_ToWideAlloc(&wide, text, kCodePageUtf8) != kResultOk || wide == nullptr) return kResultFailed;
  const int result = RegistryConfig_SetString(store, name, wide);
  delete[] wide;
  return result;
}

int RegistryConfig_CloseKey(RegistryConfig* store) {
  if (store == nullptr) return kResultInvalidArgument;
  if (!store->keyOpen) return kResultOk;
  // Every change is already in the store's file, so closing cannot fail.
  store->keyOpen = false;
  store->keyRoot = kRegistryRootNone;
  store->keyPath.clear();
  store->lastStatus = WinError::Success;
  return kResultOk;
}

int RegistryConfig_Release(RegistryConfig* store) {
  if (store == nullptr) return kResultInvalidArgument;
  if (!store->keyOpen) return 0;
  RegistryConfig_CloseKey(store);
  // CloseKey has replaced the status of earlier calls by now, so an earlier failure does not show
  // here.
  return static_cast<int>(store->lastStatus);
}

int RegistryConfig_Reset(RegistryConfig* store) {
  if (store == nullptr) return kResultInvalidArgument;
  // Without this, SelectRoot for the same root would return early and leave no key open.
  store->currentRoot = kRegistryRootNone;
  return RegistryConfig_CloseKey(store);
}

}  // namespace Util
