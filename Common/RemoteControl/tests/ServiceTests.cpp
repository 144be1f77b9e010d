// The generated service classes: default method behaviour, prototypes, dispatch by index and the
// stub's channel ownership.

#include "kelvo/protobuf/yq_test_services.pb.h"

#include <google/protobuf/service.h>
#include <google/protobuf/stubs/common.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kelvo::protobuf;

// Keeps the failure flag and text that a service method reports through SetFailed, so a test can
// read both fields directly once CallMethod returns. The cancel hooks do nothing, as no test here
// cancels a call.
class RecordingController : public google::protobuf::RpcController {
 public:
  void Reset() override {}
  bool Failed() const override { return failed; }
  std::string ErrorText() const override { return text; }
  void StartCancel() override {}
  void SetFailed(const std::string& reason) override {
    failed = true;
    text = reason;
  }
  bool IsCanceled() const override { return false; }
  void NotifyOnCancel(google::protobuf::Closure*) override {}
  bool failed = false;
  std::string text;
};

// Overrides a single method, so a call to any other one, such as StreamRead, lands in the
// generated base class's default body. That default is what the first test examines.
class ExecuteOnly : public yq::YqTestService_Listner {
 public:
  void Execute(google::protobuf::RpcController*, const StringType*, yq::TestCommandResultType*,
               google::protobuf::Closure* done) override {
    done->Run();
  }
};

// A file-level counter, because the closure wraps a plain function without arguments. It keeps its
// value between tests, so a test has to zero it before counting.
int g_doneRuns = 0;
void CountDone() { ++g_doneRuns; }

TEST(GeneratedService, AMethodNotOverriddenFailsWithItsTextAndRunsDoneOnce) {
  ExecuteOnly service;
  const auto* method = service.GetDescriptor()->FindMethodByName("StreamRead");
  ASSERT_NE(method, nullptr);
  RecordingController controller;
  yq::StreamReadRequest request;
  yq::StreamReadResponse response;
  // The 7 is a marker: finding it again after the call shows that the default body left the
  // response untouched.
  response.mutable_result()->set_error_code(7);
  g_doneRuns = 0;
  // A closure from NewCallback deletes itself when run. The test therefore never frees it, and a
  // second run would use freed memory, which is why the count must be exactly 1.
  service.CallMethod(method, &controller, &request, &response, google::protobuf::NewCallback(&CountDone));
  EXPECT_TRUE(controller.failed);
  EXPECT_EQ(controller.text, "Method StreamRead() not implemented.");
  EXPECT_EQ(g_doneRuns, 1);
  EXPECT_EQ(response.result().error_code(), 7);
}

TEST(GeneratedService, PrototypesFollowTheMethodTable) {
  ExecuteOnly service;
  const auto* d = yq::YqTestService_Listner::descriptor();
  EXPECT_EQ(d->full_name(), "kelvo.protobuf.yq.YqTestService_Listner");
  // Addresses are compared, not contents: the prototype has to be the shared default instance
  // itself, and an equal copy would fail.
  EXPECT_EQ(&service.GetRequestPrototype(d->FindMethodByName("StreamClose")), &yq::StreamID::default_instance());
  EXPECT_EQ(&service.GetRequestPrototype(d->FindMethodByName("StreamInfo")), &yq::StreamID::default_instance());
  EXPECT_EQ(&service.GetResponsePrototype(d->FindMethodByName("StreamWrite")),
            &yq::StreamOperationResult::default_instance());
  EXPECT_EQ(&service.GetRequestPrototype(d->FindMethodByName("Execute")), &StringType::default_instance());
}

TEST(GeneratedService, TheServiceWithoutMethodsEndsEveryDispatchInAFatalError) {
  class NoMethods : public yq::MasterTestService_Client {};
  NoMethods empty;
  // Its descriptor has no methods, so any method index is one it does not have.
  const auto* method = yq::MasterTestService_Listner::descriptor()->method(1);
  EXPECT_THROW(empty.GetRequestPrototype(method), google::protobuf::FatalException);
  EXPECT_THROW(empty.GetResponsePrototype(method), google::protobuf::FatalException);
}

// Reports its own destruction through a pointer to the test's counter, since a member could not be
// read after deletion. The counter must outlive the channel.
class CountingChannel : public google::protobuf::RpcChannel {
 public:
  explicit CountingChannel(int* deleted) : deleted_(deleted) {}
  ~CountingChannel() override { ++*deleted_; }
  void CallMethod(const google::protobuf::MethodDescriptor* method, google::protobuf::RpcController*,
                  const google::protobuf::Message*, google::protobuf::Message*,
                  google::protobuf::Closure*) override {
    lastMethod = method->name();
  }
  std::string lastMethod;

 private:
  int* deleted_;
};

TEST(GeneratedService, StubPassesItsMethodAndOwnsTheChannelOnlyWhenToldTo) {
  int deleted = 0;
  auto* channel = new CountingChannel(&deleted);
  {
    // Built without an ownership argument, this stub leaves the channel alive at the end of the
    // scope, so the owning stub below can reuse it.
    yq::YqTestService_Client_Stub stub(channel);
    RecordingController controller;
    yq::TestGisMessage message;
    VoidType reply;
    stub.SendMsg(&controller, &message, &reply, nullptr);
    EXPECT_EQ(channel->lastMethod, "SendMsg");
  }
  EXPECT_EQ(deleted, 0);
  { yq::YqTestService_Client_Stub owner(channel, google::protobuf::Service::STUB_OWNS_CHANNEL); }
  // The owning stub deleted the channel as its scope closed, raising the count from 0 to 1; the
  // channel pointer dangles from here on.
  EXPECT_EQ(deleted, 1);
}

}  // namespace
