#pragma once
// The call controllers: one for each incoming call (it carries the call's number to the reply)
// and one for each outgoing call (the caller reads the outcome from it in its completion).

#include <google/protobuf/service.h>

#include <string>

namespace Telvarin {

class ControllerBase : public google::protobuf::RpcController {
 public:
  void Reset() override {
    failed_ = false;
    errorText_.clear();
  }
  bool Failed() const override { return failed_; }
  std::string ErrorText() const override { return errorText_; }
  void StartCancel() override {}
  void SetFailed(const std::string& reason) override {
    failed_ = true;
    errorText_ = reason;
  }
  bool IsCanceled() const override { return false; }
  void NotifyOnCancel(google::protobuf::Closure*) override {}

 private:
  bool failed_ = false;
  std::string errorText_;
};

class CallChannel;

class CallController : public ControllerBase {
 public:
  CallController(CallChannel& channel, const google::protobuf::ServiceDescriptor* servedDescriptor,
                 const google::protobuf::MethodDescriptor* method, int seqId)
      : channel_(channel), servedDescriptor_(servedDescriptor), method_(method), seqId_(seqId) {}
  // A served method's Reset leaves the call as it is: a failure it set still goes back.
  void Reset() override {}
  CallChannel& GetChannel() const { return channel_; }
  const google::protobuf::ServiceDescriptor* GetServedDescriptor() const { return servedDescriptor_; }
  const google::protobuf::MethodDescriptor* GetMethod() const { return method_; }
  int GetSeqId() const { return seqId_; }
  const google::protobuf::Message* GetResponse() const { return response_; }
  void SetResponse(const google::protobuf::Message* response) { response_ = response; }

 private:
  CallChannel& channel_;
  const google::protobuf::ServiceDescriptor* servedDescriptor_;
  const google::protobuf::MethodDescriptor* method_;
  int seqId_;
  const google::protobuf::Message* response_ = nullptr;
};

class ClientController : public ControllerBase {};

}  // namespace Telvarin
