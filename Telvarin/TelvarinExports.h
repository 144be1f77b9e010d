#pragma once
// The exported functions of libTelvarin.so. The main program binds them by name after loading the
// library at run time.

#include "IByteStream.h"
#include "IRemoteCommandRequest.h"
#include "IRemoteController.h"

#include "Utils/Library/DllResult.h"

#define TELVARIN_EXPORT extern "C" __attribute__((visibility("default")))

// The exports are looked up by their unmangled names and called from C++ built by the same
// compiler, so the result record behind C linkage is what the loader expects.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
// Connects to the address (UTF-8 port address text) and announces the device under its name.
// The out argument is written only on success.
TELVARIN_EXPORT Dll::Result YqRemoteController_CreateByAddress(const char* address, const char* deviceName,
                                                               Telvarin::IRemoteController** controller);
// Over the caller's stream, which must outlive the controller.
TELVARIN_EXPORT Dll::Result YqRemoteController_CreateOverDataStream(Telvarin::IByteStream* stream,
                                                                    const char* deviceName,
                                                                    Telvarin::IRemoteController** controller);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
// Null when the text matches no command syntax; free the result with DeleteRemoteCommandRequest.
TELVARIN_EXPORT Telvarin::IRemoteCommandRequest* YqRemoteController_Ut_CreateRemoteCommandRequestFromString(
    const char* text);
TELVARIN_EXPORT void DeleteRemoteCommandRequest(Telvarin::IRemoteCommandRequest* request);
TELVARIN_EXPORT const char* GetExecuteControlMethodName();
TELVARIN_EXPORT const char* GetGetControlPropertyValueMethodName();
