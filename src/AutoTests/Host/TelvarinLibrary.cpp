#include "AutoTests/Host/TelvarinLibrary.h"

namespace AutoTests {

TelvarinLibrary::TelvarinLibrary(const std::wstring& path)
    : library(path),
      createByAddress(library.GetFunction<decltype(createByAddress)>(L"YqRemoteController_CreateByAddress")),
      createOverDataStream(
          library.GetFunction<decltype(createOverDataStream)>(L"YqRemoteController_CreateOverDataStream")),
      propertyValueMethodName(
          library.GetFunction<decltype(propertyValueMethodName)>(L"GetGetControlPropertyValueMethodName")),
      executeMethodName(library.GetFunction<decltype(executeMethodName)>(L"GetExecuteControlMethodName")) {}

std::wstring TelvarinLibrary::DefaultPath() { return Util::Library::InProgramFolder(L"Telvarin"); }

}  // namespace AutoTests
