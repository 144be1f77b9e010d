#include "TestServiceHandler.h"

#include "Base64.h"
#include "CommandSyntax.h"

#include <exception>
#include <vector>

namespace Telvarin {

const char* const kTakeScreenshotCommand = "TakeScreenshot";
const char* const kGetGisMapsCommand = "GetGisMaps";

// The response belongs to the call channel, which destroys it after the reply has gone out.

void TestServiceHandler::Execute(google::protobuf::RpcController*, const kelvo::protobuf::StringType* request,
                                 kelvo::protobuf::yq::TestCommandResultType* response,
                                 google::protobuf::Closure* done) {
  std::string text = "Invalid command";
  int code = 1;
  try {
    if (const char* refusal = RefuseCommandText(request->body())) {
      text = refusal;
    } else if (auto command = ParseCommand(request->body())) {
        RaiseEvent(requestEvent_, static_cast<IRemoteCommandRequest*>(command.get()));
      text = command->GetResult();
      code = command->GetErrorCode();
    }
  } catch (const std::exception& error) {
    text = error.what();
    code = 1;
  } catch (...) {
    text = "Unhandled exception";
    code = 1;
  }
  response->set_result(text);
  response->set_error_code(code);
  done->Run();
}

void TestServiceHandler::GetScreen(google::protobuf::RpcController*, const kelvo::protobuf::yq::YqScreenRequest*,
                                   kelvo::protobuf::yq::YqScreenResponse* response, google::protobuf::Closure* done) {
  try {
    auto command = ParseCommand(kTakeScreenshotCommand);
    RaiseEvent(requestEvent_, static_cast<IRemoteCommandRequest*>(command.get()));
    if (command->GetErrorCode() == 0) {
      const std::string& text = command->GetResult();
      // As long as the text, but never without storage: an empty answer decodes to an empty image.
      std::vector<unsigned char> image(text.size() + 1);
      int size = static_cast<int>(text.size());
      if (Base64Decode(text.data(), static_cast<int>(text.size()), image.data(), &size)) {
        response->set_type(kelvo::protobuf::yq::PNG);
        response->set_data(image.data(), static_cast<std::size_t>(size));
      }
    }
  } catch (...) {
    // The reply goes out in any case, empty.
  }
  done->Run();
}

void TestServiceHandler::OnMessage(google::protobuf::RpcController*, const kelvo::protobuf::yq::TestGisMessage* request,
                                   kelvo::protobuf::VoidType*, google::protobuf::Closure* done) {
  try {
    RaiseEvent(messageEvent_, request->message().c_str());
  } catch (...) {
  }
  done->Run();
}

void TestServiceHandler::GetMaps(google::protobuf::RpcController*, const kelvo::protobuf::VoidType*,
                                 kelvo::protobuf::yq::YqMaps* response, google::protobuf::Closure* done) {
  try {
    auto command = ParseCommand(kGetGisMapsCommand);
    RaiseEvent(requestEvent_, static_cast<IRemoteCommandRequest*>(command.get()));
    if (command->GetErrorCode() == 0) response->ParseFromString(command->GetResult());
  } catch (...) {
  }
  done->Run();
}

}  // namespace Telvarin
