#pragma once
// libTelvarin.so loaded from the program folder and its four exports the host uses, bound by name.

#include <string>

#include "Telvarin/TelvarinExports.h"
#include "Utils/Library/Library.h"

namespace AutoTests {

struct TelvarinLibrary {
  // Throws std::runtime_error when the file or one of the exports is missing (the file is then
  // unloaded again).
  explicit TelvarinLibrary(const std::wstring& path);
  static std::wstring DefaultPath();

  Util::Library library;
  decltype(&YqRemoteController_CreateByAddress) createByAddress;
  decltype(&YqRemoteController_CreateOverDataStream) createOverDataStream;
  decltype(&GetGetControlPropertyValueMethodName) propertyValueMethodName;
  decltype(&GetExecuteControlMethodName) executeMethodName;
};

}  // namespace AutoTests
