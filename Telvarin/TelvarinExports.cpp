#include "TelvarinExports.h"

#include "CommandSyntax.h"
#include "RemoteController.h"
#include "StkError.h"
#include "TraceLog.h"

#include <functional>
#include <memory>

namespace {

Dll::Result Create(Telvarin::IRemoteController** out, const std::function<Telvarin::RemoteController*()>& make) {
  try {
    Telvarin::RemoteController* controller = make();
    if (out) *out = controller;
    else controller->Release();
    return Dll::Result::Success();
  } catch (const stk::StkError& error) {
    return Dll::Result(Dll::ResultCode::Failure, error.getMessageCString());
  }
}

}  // namespace

Dll::Result YqRemoteController_CreateByAddress(const char* address, const char* deviceName,
                                               Telvarin::IRemoteController** controller) {
  // An address that names no port cannot work; saying so beats a controller that never connects.
  std::unique_ptr<Telvarin::IByteStream> probe;
  try {
    probe = Telvarin::OpenStreamByAddress(address ? address : "", Telvarin::GetTraceLog());
  } catch (const stk::StkError& error) {
    return Dll::Result(Dll::ResultCode::Failure, error.getMessageCString());
  }
  if (!probe) return Dll::Result(Dll::ResultCode::Failure, "Invalid address");
  return Create(controller, [&] {
    return new Telvarin::RemoteController(std::move(probe), deviceName ? deviceName : "", Telvarin::GetTraceLog());
  });
}

Dll::Result YqRemoteController_CreateOverDataStream(Telvarin::IByteStream* stream, const char* deviceName,
                                                    Telvarin::IRemoteController** controller) {
  return Create(controller, [&] {
    if (stream == nullptr) return new Telvarin::RemoteController;
    return new Telvarin::RemoteController(*stream, deviceName ? deviceName : "", Telvarin::GetTraceLog());
  });
}

Telvarin::IRemoteCommandRequest* YqRemoteController_Ut_CreateRemoteCommandRequestFromString(const char* text) {
  return Telvarin::ParseCommand(text ? text : "").release();
}

void DeleteRemoteCommandRequest(Telvarin::IRemoteCommandRequest* request) { delete request; }

const char* GetExecuteControlMethodName() { return Telvarin::kExecuteControlMethodName; }

const char* GetGetControlPropertyValueMethodName() { return Telvarin::kGetControlPropertyValueName; }
