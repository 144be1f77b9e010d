#pragma once
// Joins both call directions to the frame transport: incoming calls are dispatched by method name
// to the served service and answered with a REPLY or EXCEPTION frame; outgoing calls made through
// a generated stub leave as CALL frames and are completed by the answer with the same number.

#include "Controllers.h"
#include "FrameTransport.h"
#include "IByteStream.h"
#include "TraceLog.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/service.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace Telvarin {

class CallChannel : public google::protobuf::RpcChannel {
 public:
  CallChannel(IByteStream& stream, const google::protobuf::ServiceDescriptor* servedDescriptor,
              google::protobuf::Service& servedService, std::ostream& trace);
  ~CallChannel() override;

  // Takes ownership of the controller and the response; `done` (not owned) runs on the reader
  // thread when the answer arrives, and never when the channel is destroyed first.
  void CallMethod(const google::protobuf::MethodDescriptor* method, google::protobuf::RpcController* controller,
                  const google::protobuf::Message* request, google::protobuf::Message* response,
                  google::protobuf::Closure* done) override;

  // Every received CALL frame, on the reader thread: a call to serve or the answer to one.
  void HandleCallFrame(const kelvo::protobuf::CallFrame& frame);

  bool IsClosed() const { return closed_; }
  void SetClosed() { closed_ = true; }
  std::ostream& GetTrace() const { return trace_; }
  ClosedEvent& GetClosedEvent() { return transport_->GetClosedEvent(); }

  // Process-wide numbering of outgoing calls: the first carries 1.
  static int NextSeqId();

 private:
  // One outgoing call waiting for its answer.
  struct PendingCall {
    int seqId = 0;
    std::unique_ptr<google::protobuf::RpcController> controller;
    std::unique_ptr<google::protobuf::Message> response;
    google::protobuf::Closure* done = nullptr;
  };

  void ServeCall(const kelvo::protobuf::CallFrame& frame);
  void CompletePendingCall(const kelvo::protobuf::CallFrame& frame);
  // The completion of an incoming call: the response (none when the call failed) goes back.
  void OnCallDone(CallController& controller, const google::protobuf::Message* response);
  void SendReply(const CallController& controller);
  void SendFault(int seqId, const std::string& message);
  // Under the mutex: a new pending call under the next number; the one of a number, or null;
  // the end of one (its response and controller with it).
  PendingCall& NewPendingCall();
  PendingCall* FindPendingCall(int seqId);
  void RemovePendingCall(int seqId);

  const google::protobuf::ServiceDescriptor* servedDescriptor_;
  google::protobuf::Service& servedService_;
  std::ostream& trace_;
  std::atomic<bool> closed_{false};
  std::mutex pendingMutex_;
  std::map<int, std::unique_ptr<PendingCall>> pending_;
  std::unique_ptr<FrameTransport> transport_;  // last: it reads and dispatches into the members above
};

}  // namespace Telvarin
