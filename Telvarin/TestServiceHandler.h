#pragma once
// Serves the automation service's calls of the test service: each call becomes one synchronous
// raise of the request or message event, and the main program's answer fills the response.

#include "AwaitedEvent.h"
#include "RemoteEvents.h"

#include "kelvo/protobuf/yq_test_services.pb.h"

namespace Telvarin {

extern const char* const kTakeScreenshotCommand;  // "TakeScreenshot"
extern const char* const kGetGisMapsCommand;      // "GetGisMaps"

class TestServiceHandler : public kelvo::protobuf::yq::YqTestService_Listner {
 public:
  AwaitedEvent<RequestEvent>& GetRequestEvent() { return requestEvent_; }
  AwaitedEvent<MessageEvent>& GetMessageEvent() { return messageEvent_; }
  // Calls that come before the main program's first subscription to the event they raise wait for
  // it (the controller's own start), up to kFirstSubscriptionWait.
  void AwaitFirstSubscriptions() {
    requestEvent_.ArmWait();
    messageEvent_.ArmWait();
  }
  // Calls waiting for the main program's first subscription are answered now, and later ones at
  // once: the controller is going.
  void EndWaits() {
    requestEvent_.EndWaits();
    messageEvent_.EndWaits();
  }

  void Execute(google::protobuf::RpcController* controller, const kelvo::protobuf::StringType* request,
               kelvo::protobuf::yq::TestCommandResultType* response, google::protobuf::Closure* done) override;
  void GetScreen(google::protobuf::RpcController* controller, const kelvo::protobuf::yq::YqScreenRequest* request,
                 kelvo::protobuf::yq::YqScreenResponse* response, google::protobuf::Closure* done) override;
  void OnMessage(google::protobuf::RpcController* controller, const kelvo::protobuf::yq::TestGisMessage* request,
                 kelvo::protobuf::VoidType* response, google::protobuf::Closure* done) override;
  void GetMaps(google::protobuf::RpcController* controller, const kelvo::protobuf::VoidType* request,
               kelvo::protobuf::yq::YqMaps* response, google::protobuf::Closure* done) override;

 private:
  AwaitedEvent<RequestEvent> requestEvent_;
  AwaitedEvent<MessageEvent> messageEvent_;
};

}  // namespace Telvarin
