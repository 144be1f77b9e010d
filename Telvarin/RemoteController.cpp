#include "RemoteController.h"

#include "Controllers.h"
#include "PortStream.h"
#include "ServiceConnection.h"

#include "Utils/Ports/PortAddress.h"
#include "Utils/Text/TextConversion.h"


namespace Telvarin {
namespace {

// Outgoing calls are not waited for: one shared completion that does nothing and is never
// deleted, so a call that is never answered leaks nothing.
class NoCompletionClosure : public google::protobuf::Closure {
 public:
  void Run() override {}
};

google::protobuf::Closure* NoCompletion() {
  static NoCompletionClosure closure;
  return &closure;
}

}  // namespace

RemoteController::RemoteController(std::unique_ptr<IByteStream> stream, const std::string& deviceName,
                                   std::ostream& trace)
    : ownedStream_(std::move(stream)) {
  Connect(*ownedStream_, deviceName, trace);
}

RemoteController::RemoteController(IByteStream& stream, const std::string& deviceName, std::ostream& trace) {
  Connect(stream, deviceName, trace);
}

RemoteController::~RemoteController() {
  stub_.reset();
  channel_.reset();
  ownedStream_.reset();
  handler_.reset();
}

void RemoteController::Connect(IByteStream& stream, const std::string& deviceName, std::ostream& trace) {
  handler_ = std::make_unique<TestServiceHandler>(*this);
  channel_ = std::make_unique<CallChannel>(stream, kelvo::protobuf::yq::YqTestService_Listner::descriptor(),
                                           *handler_, trace);
  stub_ = std::make_unique<kelvo::protobuf::yq::YqTestService_Client_Stub>(channel_.get());
  SendDeviceInfo(deviceName);
}

void RemoteController::SendDeviceInfo(const std::string& deviceName) {
  kelvo::protobuf::yq::YqDeviceInfo info;
  info.set_id(deviceName);
  stub_->SetInfo(new ClientController, &info, new kelvo::protobuf::VoidType, NoCompletion());
}

IRequestEvent& RemoteController::GetRequestEvent() {
  if (!handler_) return idleRequests_;
  return handler_->GetRequestEvent();
}

IClosedEvent& RemoteController::GetClosedEvent() {
  if (!channel_) return idleClosed_;
  return channel_->GetClosedEvent();
}

IMessageEvent& RemoteController::GetMessageEvent() {
  if (!handler_) return idleMessages_;
  return handler_->GetMessageEvent();
}

bool RemoteController::SendMessage(const char* text) {
  if (!stub_) return true;
  kelvo::protobuf::yq::TestGisMessage message;
  message.set_message(text ? text : "");
  stub_->SendMsg(new ClientController, &message, new kelvo::protobuf::VoidType, NoCompletion());
  return true;
}

std::unique_ptr<IByteStream> OpenStreamByAddress(const std::string& address, std::ostream& trace) {
  Communication::PortAddress port;
  if (!Communication::ParsePortAddress(Util::Utf8ToWide(address), port)) return nullptr;
  if (port.kind == Communication::PortKind::Tcp) {
    ServiceEndpoint endpoint;
    endpoint.port = port.tcpPort;
    endpoint.host = Util::WideToUtf8(port.host);
    endpoint.path = MakeServicePath(kelvo::protobuf::yq::YqTestService_Listner::descriptor()->name());
    return OpenServiceConnection(endpoint, trace);
  }
  return OpenPortStream(port);
}

}  // namespace Telvarin
