#pragma once
// The automation service as an end-to-end test plays it: a listener on a loopback port that the
// device dials, the upgrade answer, the device's announcement, and the calls of the test service
// ("Execute" with a command text, or any other method with its messages). Every wait is bounded;
// a wait that runs out is reported as a failure, never as an answer.
//
// One test thread drives a link: calls are answered in order, and while a call waits for its
// reply the calls the device makes meanwhile ("SetInfo", "SendMsg", ...) are answered at once
// and recorded.

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "E2eService/ServiceFrames.h"

namespace E2e {

// The bound of one command's answer. The program waits for its interface to settle however long
// that takes, so a program that never settles (a screen left busy) ends the walk here, with "no
// answer", instead of holding it.
inline constexpr int kCommandWaitMs = 45000;

// Whether a command succeeded. In a condition it is a plain truth value; in an assertion
// (`ASSERT_TRUE(session.Run(...).Ok())`) a failure says why: the command, the host's answer (or
// that none came) and what the session adds (the screen shown, the end of the program's trace),
// gathered only then, so a walk that polls pays nothing for it.
class CommandCheck {
 public:
  CommandCheck(bool ok, std::function<std::string()> why) : ok_(ok), why_(std::move(why)) {}
  operator bool() const { return ok_; }
  operator ::testing::AssertionResult() const {
    if (ok_) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (why_ ? why_() : std::string());
  }

 private:
  bool ok_;
  std::function<std::string()> why_;
};

// The answer to one "Execute": the command's result text and its error code (0 success).
struct CommandResult {
  bool answered = false;  // false: no reply within the wait, or the connection ended
  std::string text;
  int errorCode = 1;
  // The command as sent, and what a failure adds to its message (set by the session).
  std::string command;
  std::function<std::string()> context;
  CommandCheck Ok() const;
  // The answer in words: the text and the error code, or that none came.
  std::string Describe() const;
};

// One connected device.
class DeviceLink {
 public:
  explicit DeviceLink(int fd);
  ~DeviceLink();
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  // The name the device announced with "SetInfo".
  const std::string& DeviceName() const { return deviceName_; }

  // The test service's "Execute" with a command text such as `PressHardwareKey("HOME")`.
  CommandResult Execute(const std::string& commandText, int waitMs = kCommandWaitMs);
  // Any method of the test service: false when no reply came within the wait; an EXCEPTION
  // answer gives false with its message in `fault`.
  bool Call(const std::string& method, const google::protobuf::Message& request, google::protobuf::Message& reply,
            int waitMs = kWaitMs, std::string* fault = nullptr);
  // Raw bytes on the connection, for frames the service would never send.
  bool SendRaw(const std::string& bytes);
  // True once the device has closed the connection (read end of stream) within the wait.
  bool WaitClosed(int waitMs = kWaitMs);

  // The calls the device made (method names in order) and the texts of its "SendMsg" calls.
  const std::vector<std::string>& DeviceCalls() const { return deviceCalls_; }
  const std::vector<std::string>& DeviceMessages() const { return deviceMessages_; }

  // Reads the device's first call, which must be "SetInfo", and answers it.
  bool ReadAnnouncement(int waitMs, std::string& error);

 private:
  // Answers a call the device made; false for a frame that is neither a call nor expected.
  bool AnswerDeviceCall(const kelvo::protobuf::CallFrame& call);

  int fd_;
  std::int32_t nextSeqId_ = 1;
  std::string deviceName_;
  std::vector<std::string> deviceCalls_;
  std::vector<std::string> deviceMessages_;
};

// The service's listener on 127.0.0.1 and a free port.
class ServiceListener {
 public:
  int Port() const { return listener_.Port(); }
  // Waits up to `waitMs` for the device to dial, then answers the upgrade request for the test
  // service's path and reads its announcement (each within kWaitMs); null (and the reason in
  // `error`) when any step fails or runs out.
  std::unique_ptr<DeviceLink> AwaitDevice(int waitMs, std::string& error);
  // No more dials are taken (see LoopbackListener::Close).
  void Close() { listener_.Close(); }

 private:
  LoopbackListener listener_;
};

// The path the device asks for in its upgrade request.
inline constexpr char kTestServicePath[] = "/api/service/yqtestservice_listner/";

}  // namespace E2e
