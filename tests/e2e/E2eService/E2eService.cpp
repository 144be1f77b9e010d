#include "E2eService/E2eService.h"

#include "kelvo/protobuf/common_types.pb.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

#include <chrono>

namespace E2e {

namespace {

using kelvo::protobuf::CallFrame;

CallFrame ReplyFrame(std::int32_t seqId, const google::protobuf::Message& body) {
  CallFrame reply;
  reply.set_type(CallFrame::REPLY);
  reply.set_name("");
  reply.set_seqid(seqId);
  reply.set_body(body.SerializePartialAsString());
  return reply;
}

// What is left of a wait that began at `start`; at least 1 ms so that a poll still looks once.
int Remaining(std::chrono::steady_clock::time_point start, int waitMs) {
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  const long long left = waitMs - spent.count();
  return left > 1 ? int(left) : 1;
}

}  // namespace

CommandCheck CommandResult::Ok() const {
  const bool ok = answered && errorCode == 0;
  if (ok) return {true, {}};
  // Copies: the check may be read after the result is gone (a temporary in an assertion).
  return {false, [command = command, answer = Describe(), context = context] {
            return "the command " + command + ": " + answer + (context ? "\n" + context() : std::string());
          }};
}

std::string CommandResult::Describe() const {
  if (!answered) return "no answer (none within the wait, or the connection ended)";
  return "the host answered \"" + text + "\" with error code " + std::to_string(errorCode);
}

DeviceLink::DeviceLink(int fd) : fd_(fd) {}

DeviceLink::~DeviceLink() { ::close(fd_); }

bool DeviceLink::ReadAnnouncement(int waitMs, std::string& error) {
  CallFrame first;
  if (!ReadCallFrame(fd_, first, waitMs)) {
    error = "the device announced nothing";
    return false;
  }
  if (first.type() != CallFrame::CALL || first.name() != "SetInfo") {
    error = "the device's first call was not SetInfo but " + first.name();
    return false;
  }
  kelvo::protobuf::yq::YqDeviceInfo info;
  info.ParsePartialFromString(first.body());
  deviceName_ = info.id();
  deviceCalls_.push_back(first.name());
  return SendAll(fd_, FrameBytes(ReplyFrame(first.seqid(), kelvo::protobuf::VoidType())));
}

bool DeviceLink::AnswerDeviceCall(const CallFrame& call) {
  if (call.type() != CallFrame::CALL && call.type() != CallFrame::ONEWAY) return false;
  deviceCalls_.push_back(call.name());
  if (call.name() == "SendMsg") {
    kelvo::protobuf::yq::TestGisMessage message;
    message.ParsePartialFromString(call.body());
    deviceMessages_.push_back(message.message());
  }
  if (call.type() == CallFrame::ONEWAY) return true;
  if (call.name() == "GetUsers") return SendAll(fd_, FrameBytes(ReplyFrame(call.seqid(), kelvo::protobuf::yq::TestGisUsers())));
  return SendAll(fd_, FrameBytes(ReplyFrame(call.seqid(), kelvo::protobuf::VoidType())));
}

bool DeviceLink::Call(const std::string& method, const google::protobuf::Message& request,
                      google::protobuf::Message& reply, int waitMs, std::string* fault) {
  const std::int32_t seqId = nextSeqId_++;
  if (!SendAll(fd_, FrameBytes(E2e::Call(method, seqId, request)))) return false;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    CallFrame frame;
    if (!ReadCallFrame(fd_, frame, Remaining(start, waitMs))) return false;
    const bool isReply = frame.type() == CallFrame::REPLY || frame.type() == CallFrame::EXCEPTION;
    // The late answer of an earlier call that was given up: not this one's, and no fault of the
    // device's; the stream goes on with the next frame.
    if (isReply && frame.seqid() < seqId) continue;
    if (isReply && frame.seqid() == seqId) {
      if (frame.type() == CallFrame::EXCEPTION) {
        kelvo::protobuf::FaultException exception;
        exception.ParsePartialFromString(frame.body());
        if (fault) *fault = exception.message();
        return false;
      }
      return reply.ParsePartialFromString(frame.body());
    }
    if (!AnswerDeviceCall(frame)) return false;
  }
}

CommandResult DeviceLink::Execute(const std::string& commandText, int waitMs) {
  kelvo::protobuf::StringType request;
  request.set_body(commandText);
  kelvo::protobuf::yq::TestCommandResultType reply;
  CommandResult result;
  result.command = commandText;
  if (!Call("Execute", request, reply, waitMs)) return result;
  result.answered = true;
  result.text = reply.result();
  result.errorCode = reply.error_code();
  return result;
}

bool DeviceLink::SendRaw(const std::string& bytes) { return SendAll(fd_, bytes); }

bool DeviceLink::WaitClosed(int waitMs) {
  const auto start = std::chrono::steady_clock::now();
  char buffer[4096];
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, Remaining(start, waitMs)) <= 0) return false;
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) return true;
  }
}

std::unique_ptr<DeviceLink> ServiceListener::AwaitDevice(int waitMs, std::string& error) {
  const int fd = listener_.Accept(waitMs);
  if (fd < 0) {
    error = "the device did not dial within " + std::to_string(waitMs) + " ms";
    return nullptr;
  }
  auto link = std::make_unique<DeviceLink>(fd);
  const std::string head = ReadRequestHead(fd);
  const std::string expected = std::string("GET ") + kTestServicePath + " HTTP/1.1\r\n";
  if (head.compare(0, expected.size(), expected) != 0) {
    error = "unexpected upgrade request: " + head;
    return nullptr;
  }
  if (!SendAll(fd, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n")) {
    error = "the upgrade answer could not be sent";
    return nullptr;
  }
  if (!link->ReadAnnouncement(kWaitMs, error)) return nullptr;
  return link;
}

}  // namespace E2e
