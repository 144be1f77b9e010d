#include "CallChannel.h"

#include <exception>
#include <functional>

namespace Telvarin {

using kelvo::protobuf::CallFrame;

namespace {

std::atomic<int> g_seqId{0};

// The completion of one incoming call. It lives on the stack of the dispatch, so a served method
// that throws before running it leaks nothing, and it answers at most once.
class ReplyClosure : public google::protobuf::Closure {
 public:
  explicit ReplyClosure(std::function<void()> reply) : reply_(std::move(reply)) {}
  void Run() override {
    if (ran_) return;
    ran_ = true;
    reply_();
  }
  bool HasRun() const { return ran_; }

 private:
  std::function<void()> reply_;
  bool ran_ = false;
};

}  // namespace

int CallChannel::NextSeqId() { return ++g_seqId; }

CallChannel::CallChannel(IByteStream& stream, const google::protobuf::ServiceDescriptor* servedDescriptor,
                         google::protobuf::Service& servedService, std::ostream& trace)
    : servedDescriptor_(servedDescriptor), servedService_(servedService), trace_(trace) {
  transport_ = std::make_unique<FrameTransport>(stream, *this);
  transport_->Start();
}

CallChannel::~CallChannel() {
  // The reader may be answering a call through the transport right now: it ends first, and only
  // then does the transport go.
  transport_->Stop();
  transport_.reset();
  std::lock_guard<std::mutex> lock(pendingMutex_);
  pending_.clear();
}

void CallChannel::CallMethod(const google::protobuf::MethodDescriptor* method,
                             google::protobuf::RpcController* controller, const google::protobuf::Message* request,
                             google::protobuf::Message* response, google::protobuf::Closure* done) {
  int seqId;
  {
    std::lock_guard<std::mutex> lock(pendingMutex_);
    PendingCall& call = NewPendingCall();
    call.response.reset(response);
    call.controller.reset(controller);
    call.done = done;
    seqId = call.seqId;
  }
  CallFrame frame;
  frame.set_name(method->name());
  frame.set_type(CallFrame::CALL);
  frame.set_seqid(seqId);
  frame.set_body(request->SerializePartialAsString());
  transport_->SendCallFrame(frame);
}

CallChannel::PendingCall& CallChannel::NewPendingCall() {
  const int seqId = NextSeqId();
  auto& slot = pending_[seqId];
  slot = std::make_unique<PendingCall>();
  slot->seqId = seqId;
  return *slot;
}

CallChannel::PendingCall* CallChannel::FindPendingCall(int seqId) {
  const auto found = pending_.find(seqId);
  return found == pending_.end() ? nullptr : found->second.get();
}

void CallChannel::RemovePendingCall(int seqId) { pending_.erase(seqId); }

void CallChannel::HandleCallFrame(const CallFrame& frame) {
  switch (frame.type()) {
    case CallFrame::CALL: ServeCall(frame); break;
    case CallFrame::REPLY:
    case CallFrame::EXCEPTION: CompletePendingCall(frame); break;
    case CallFrame::ONEWAY: break;
  }
}

void CallChannel::ServeCall(const CallFrame& frame) {
  const google::protobuf::MethodDescriptor* method = servedDescriptor_->FindMethodByName(frame.name());
  if (method == nullptr) {
    // Without a method there is neither a request type nor a handler: the peer learns so
    // instead of the device falling over.
    SendFault(frame.seqid(), "Unknown method");
    return;
  }
  std::unique_ptr<google::protobuf::Message> request(servedService_.GetRequestPrototype(method).New());
  request->ParsePartialFromString(frame.body());
  std::unique_ptr<google::protobuf::Message> response(servedService_.GetResponsePrototype(method).New());
  CallController controller(*this, servedDescriptor_, method, frame.seqid());
  ReplyClosure done([&] { OnCallDone(controller, response.get()); });
  try {
    servedService_.CallMethod(method, &controller, request.get(), response.get(), &done);
  } catch (const std::exception& error) {
    // Also after an answer: the method failed all the same, and the peer drops an answer whose
    // call it no longer waits for.
    controller.SetFailed(error.what());
    if (!done.HasRun())
      done.Run();
    else
      OnCallDone(controller, nullptr);
  }
}

void CallChannel::OnCallDone(CallController& controller, const google::protobuf::Message* response) {
  if (!controller.Failed()) controller.SetResponse(response);
  SendReply(controller);
}

void CallChannel::CompletePendingCall(const CallFrame& frame) {
  PendingCall* call = nullptr;
  {
    std::lock_guard<std::mutex> lock(pendingMutex_);
    call = FindPendingCall(frame.seqid());
    if (call == nullptr) return;
  }
  if (frame.type() == CallFrame::REPLY) {
    call->response->ParsePartialFromString(frame.body());
  } else {
    kelvo::protobuf::FaultException fault;
    fault.ParsePartialFromString(frame.body());
    call->controller->SetFailed(fault.message());
  }
  if (call->done) call->done->Run();
  std::lock_guard<std::mutex> lock(pendingMutex_);
  RemovePendingCall(frame.seqid());
}

void CallChannel::SendReply(const CallController& controller) {
  if (controller.Failed()) {
    SendFault(controller.GetSeqId(), controller.ErrorText());
    return;
  }
  CallFrame frame;
  frame.set_type(CallFrame::REPLY);
  frame.set_name("");
  frame.set_seqid(controller.GetSeqId());
  frame.set_body(controller.GetResponse() ? controller.GetResponse()->SerializePartialAsString() : std::string());
  transport_->SendCallFrame(frame);
}

void CallChannel::SendFault(int seqId, const std::string& message) {
  kelvo::protobuf::FaultException fault;
  fault.set_message(message);
  CallFrame frame;
  frame.set_type(CallFrame::EXCEPTION);
  frame.set_name("");
  frame.set_seqid(seqId);
  frame.set_body(fault.SerializePartialAsString());
  transport_->SendCallFrame(frame);
}

}  // namespace Telvarin
