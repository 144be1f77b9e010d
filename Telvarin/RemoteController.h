#pragma once

#include "CallChannel.h"
#include "IByteStream.h"
#include "IRemoteController.h"
#include "TestServiceHandler.h"
#include "TraceLog.h"

#include "kelvo/protobuf/yq_test_services.pb.h"

#include <memory>
#include <string>

namespace Telvarin {

class RemoteController : public IRemoteController, public virtual Dll::Object {
 public:
  // Over a stream the controller owns (created by address) ...
  RemoteController(std::unique_ptr<IByteStream> stream, const std::string& deviceName, std::ostream& trace);
  // ... or over the caller's stream, which it closes but never deletes.
  RemoteController(IByteStream& stream, const std::string& deviceName, std::ostream& trace);
  // ... or without a stream: never connected, it serves no calls, raises no events and sends
  // nothing.
  RemoteController() = default;

  IRequestEvent& GetRequestEvent() override;
  IClosedEvent& GetClosedEvent() override;
  bool SendMessage(const char* text) override;
  IMessageEvent& GetMessageEvent() override;

 protected:
  ~RemoteController() override;

 private:
  void Connect(IByteStream& stream, const std::string& deviceName, std::ostream& trace);
  void SendDeviceInfo(const std::string& deviceName);

  std::unique_ptr<IByteStream> ownedStream_;
  std::unique_ptr<TestServiceHandler> handler_;
  std::unique_ptr<CallChannel> channel_;
  std::unique_ptr<kelvo::protobuf::yq::YqTestService_Client_Stub> stub_;
  // What an unconnected controller hands out: subscriptions are kept, nothing raises them.
  RequestEvent idleRequests_;
  MessageEvent idleMessages_;
  ClosedEvent idleClosed_;
};

// Opens the stream an address names: TCP with the upgrade handshake, any other port kind as a
// port stream. Null when the text is no port address; throws like the two openers.
std::unique_ptr<IByteStream> OpenStreamByAddress(const std::string& address, std::ostream& trace);

}  // namespace Telvarin
