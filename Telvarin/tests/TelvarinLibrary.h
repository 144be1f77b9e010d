#pragma once
// libTelvarin.so as the main program sees it: loaded at run time, its exports bound by name.

#include "TelvarinExports.h"

#include "Utils/Library/Library.h"
#include "Utils/Text/TextConversion.h"

namespace TelvarinTest {

struct TelvarinLibrary {
  TelvarinLibrary()
      : library(Util::Utf8ToWide(TELVARIN_LIBRARY_PATH)),
        createByAddress(library.GetFunction<decltype(&YqRemoteController_CreateByAddress)>(
            L"YqRemoteController_CreateByAddress")),
        createOverDataStream(library.GetFunction<decltype(&YqRemoteController_CreateOverDataStream)>(
            L"YqRemoteController_CreateOverDataStream")),
        createRequest(library.GetFunction<decltype(&YqRemoteController_Ut_CreateRemoteCommandRequestFromString)>(
            L"YqRemoteController_Ut_CreateRemoteCommandRequestFromString")),
        deleteRequest(library.GetFunction<decltype(&DeleteRemoteCommandRequest)>(L"DeleteRemoteCommandRequest")),
        executeName(library.GetFunction<decltype(&GetExecuteControlMethodName)>(L"GetExecuteControlMethodName")),
        propertyName(library.GetFunction<decltype(&GetGetControlPropertyValueMethodName)>(
            L"GetGetControlPropertyValueMethodName")) {}

  Util::Library library;
  decltype(&YqRemoteController_CreateByAddress) createByAddress;
  decltype(&YqRemoteController_CreateOverDataStream) createOverDataStream;
  decltype(&YqRemoteController_Ut_CreateRemoteCommandRequestFromString) createRequest;
  decltype(&DeleteRemoteCommandRequest) deleteRequest;
  decltype(&GetExecuteControlMethodName) executeName;
  decltype(&GetGetControlPropertyValueMethodName) propertyName;
};

}  // namespace TelvarinTest
