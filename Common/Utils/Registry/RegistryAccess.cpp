/*
 * Ties the general key store to the program's own file and key, and maps store results to numeric
 * codes. ProgramRegistryStore builds a new Store on each call, so callers share the file but no
 * object.
 */
#include "Utils/Registry/RegistryAccess.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Text/TextConversion.h"

namespace Util {

const wchar_t* const kProgramRegistryKey = L"SOFTWARE\\KELVO GNSS\\KP4";

Registry::Store ProgramRegistryStore() { return Registry::Store(WideToUtf8(GetRegistryFile())); }

bool GetProgramRegistryText(const std::wstring& name, std::wstring& text) {
  Registry::Value value;
  if (ProgramRegistryStore().GetValue(Registry::Root::LocalMachine, kProgramRegistryKey, name, value) !=
          Registry::Status::Ok ||
      value.type != Registry::ValueType::String) {
    return false;
  }
  // Assigned only on success, so a caller's preset text survives a failed read.
  text = value.text;
  return true;
}

std::uint32_t RegistryStatusCode(Registry::Status status) {
  switch (status) {
    case Registry::Status::Ok:
      return WinError::Success;
    case Registry::Status::KeyNotFound:
    // Both cases share one code; callers needing the difference must look at the status itself.
    case Registry::Status::ValueNotFound:
      return WinError::FileNotFound;
    case Registry::Status::MoreData:
      return WinError::MoreData;
    case Registry::Status::InvalidParameter:
      return WinError::InvalidParameter;
    case Registry::Status::FileError:
      return WinError::AccessDenied;
  }
  return WinError::InvalidFunction;
}

}  // namespace Util
