#pragma once
// Serves the automation service's calls of the test service: each call becomes one synchronous
// raise of the request or message event, and the main program's answer fills the response.

#include "RemoteEvents.h"

#include "kelvo/protobuf/yq_test_services.pb.h"

namespace Telvarin {

extern const char* const kTakeScreenshotCommand;  // "TakeScreenshot"
extern const char* const kGetGisMapsCommand;      // "GetGisMaps"

class IRemoteController;

class TestServiceHandler : public kelvo::protobuf::yq::YqTestService_Listner {
 public:
  // The controller that owns the handler and hands out its events.
  explicit TestServiceHandler(IRemoteController& controller) : controller_(controller) {}
  IRemoteController& GetController() const { return controller_; }

  // A call that comes before the main program has subscribed is answered as one nobody handles.
  RequestEvent& GetRequestEvent() { return requestEvent_; }
  MessageEvent& GetMessageEvent() { return messageEvent_; }

  void Execute(google::protobuf::RpcController* controller, const kelvo::protobuf::StringType* request,
               kelvo::protobuf::yq::TestCommandResultType* response, google::protobuf::Closure* done) override;
  void GetScreen(google::protobuf::RpcController* controller, const kelvo::protobuf::yq::YqScreenRequest* request,
                 kelvo::protobuf::yq::YqScreenResponse* response, google::protobuf::Closure* done) override;
  void OnMessage(google::protobuf::RpcController* controller, const kelvo::protobuf::yq::TestGisMessage* request,
                 kelvo::protobuf::VoidType* response, google::protobuf::Closure* done) override;
  void GetMaps(google::protobuf::RpcController* controller, const kelvo::protobuf::VoidType* request,
               kelvo::protobuf::yq::YqMaps* response, google::protobuf::Closure* done) override;

 private:
  RequestEvent requestEvent_;
  MessageEvent messageEvent_;
  IRemoteController& controller_;
};

}  // namespace Telvarin
