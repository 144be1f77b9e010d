// Command requests, the events that carry them, Base64 decoding, and the served test calls.

#include "Base64.h"
#include "CommandSyntax.h"
#include "RemoteCommandRequest.h"
#include "TestOwner.h"
#include "TestServiceHandler.h"

#include <gtest/gtest.h>

#include <google/protobuf/stubs/callback.h>
#include <google/protobuf/stubs/logging.h>

#include <chrono>
#include <cstring>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(RemoteCommandRequest, StartsFailedAndKeepsParameterPointersStable) {
  Telvarin::RemoteCommandRequest request("M");
  EXPECT_EQ(request.GetErrorCode(), 1);
  EXPECT_EQ(request.GetParameters().first(), nullptr);
  request.AddParameter("first");
  const char* first = *request.GetParameters().begin();
  for (int i = 0; i < 100; ++i) request.AddParameter("p" + std::to_string(i));
  EXPECT_EQ(*request.GetParameters().begin(), first);
  EXPECT_EQ(request.GetParameters().size(), 101u);
  request.SetResultBytes("a\0b", 3);
  EXPECT_EQ(request.GetResult(), std::string("a\0b", 3));
}


void First(void* context, Telvarin::IRemoteCommandRequest* request) {
  request->SetResult("first");
  request->SetErrorCode(0);
}
void Second(void* context, Telvarin::IRemoteCommandRequest* request) {
  request->SetResult((std::string(request->GetMethodName()) + " by second").c_str());
}
void Throws(void*, Telvarin::IRemoteCommandRequest*) { throw std::runtime_error("handler failed"); }
void ThrowsOther(void*, Telvarin::IRemoteCommandRequest*) { throw 42; }

class Served : public ::testing::Test {
 protected:
  kelvo::protobuf::yq::TestCommandResultType Execute(const std::string& body) {
    kelvo::protobuf::StringType request;
    request.set_body(body);
    kelvo::protobuf::yq::TestCommandResultType response;
    std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback(&Count, &doneRuns));
    handler.Execute(nullptr, &request, &response, done.get());
    return response;
  }
  static void Count(int* runs) { ++*runs; }

  Telvarin::TestServiceHandler handler{TelvarinTest::Owner()};
  int doneRuns = 0;
  int contexts[3] = {};
};

TEST_F(Served, ExecuteRunsHandlersInContextOrderAndAnswersWithTheLast) {
  // Subscribed in reverse: the context values decide the order.
  handler.GetRequestEvent().Subscribe(&Second, EventHandling::KeyOf(&contexts[1]));
  handler.GetRequestEvent().Subscribe(&First, EventHandling::KeyOf(&contexts[0]));
  handler.GetRequestEvent().Subscribe(&Throws, EventHandling::KeyOf(&contexts[0]));  // first stays
  const auto answer = Execute("Go(1)");
  EXPECT_EQ(answer.result(), "Go by second");
  EXPECT_EQ(answer.error_code(), 0);
  EXPECT_EQ(doneRuns, 1);
  EXPECT_EQ(handler.GetRequestEvent().Unsubscribe(EventHandling::KeyOf(&contexts[2])), 0);
}

TEST_F(Served, ExecuteTurnsBadTextsAndExceptionsIntoErrorAnswers) {
  EXPECT_EQ(Execute("").result(), "Invalid command");
  EXPECT_EQ(Execute("").error_code(), 1);
  handler.GetRequestEvent().Subscribe(&Throws, EventHandling::KeyOf(&contexts[0]));
  EXPECT_EQ(Execute("Go").result(), "handler failed");
  handler.GetRequestEvent().Unsubscribe(EventHandling::KeyOf(&contexts[0]));
  handler.GetRequestEvent().Subscribe(&ThrowsOther, EventHandling::KeyOf(&contexts[0]));
  EXPECT_EQ(Execute("Go").result(), "Unhandled exception");
  EXPECT_EQ(doneRuns, 4);
}

// A handler may be waiting for another thread (the host's handlers wait for the GUI thread); that
// thread's unsubscription or subscription must go through meanwhile, or the two would wait for
// each other. The change shows from the next raise.
struct WaitingHandler {
  std::promise<void> inside;
  std::promise<void> release;
  static void Run(void* context, Telvarin::IRemoteCommandRequest* request) {
    auto* self = static_cast<WaitingHandler*>(context);
    self->inside.set_value();
    self->release.get_future().wait();
    request->SetResult("waited");
    request->SetErrorCode(0);
  }
};

TEST_F(Served, SubscriptionsOfAnotherThreadDoNotWaitForARunningHandler) {
  WaitingHandler waiting;
  const auto key = EventHandling::KeyOf(&waiting);
  handler.GetRequestEvent().Subscribe(&WaitingHandler::Run, key);
  auto served = std::async(std::launch::async, [this] { return Execute("Go"); });
  waiting.inside.get_future().wait();
  EXPECT_EQ(handler.GetRequestEvent().Unsubscribe(key), 1);
  handler.GetRequestEvent().Subscribe(&First, EventHandling::KeyOf(&contexts[0]));
  waiting.release.set_value();
  EXPECT_EQ(served.get().result(), "waited");
  EXPECT_EQ(Execute("Go").result(), "first");
}

void Echo(void*, Telvarin::IRemoteCommandRequest* request) {
  request->SetResult(*request->GetParameters().begin());
  request->SetErrorCode(0);
}

TEST_F(Served, ExecuteRefusesANulByteAndAnswersLongTextsAsTheMatcherDoes) {
  handler.GetRequestEvent().Subscribe(&Echo, EventHandling::KeyOf(&contexts[0]));
  const auto nul = Execute(std::string("Control(9999\0junk)", 18));
  EXPECT_EQ(nul.result(), "Invalid parameters");
  EXPECT_EQ(nul.error_code(), 1);
  // No length of its own: a long parameter reaches the handler whole ...
  const std::string longer(20000, 'x');
  const auto taken = Execute("Control(" + longer + ")");
  EXPECT_EQ(taken.error_code(), 0);
  EXPECT_EQ(taken.result(), longer);
  // ... and a text beyond what the matcher can hold is answered with the matcher's own error.
  const auto refused = Execute("Control(" + std::string(1000000, 'x') + ")");
  EXPECT_EQ(refused.result(), "Ran out of stack space trying to match the regular expression.");
  EXPECT_EQ(refused.error_code(), 1);
}

void Screenshot(void*, Telvarin::IRemoteCommandRequest* request) {
  ASSERT_STREQ(request->GetMethodName(), "TakeScreenshot");
  request->SetResult("iVBO\r\nRw0K\n");  // Base64 with line breaks
  request->SetErrorCode(0);
}

TEST_F(Served, GetScreenDecodesTheScreenshotAnswer) {
  handler.GetRequestEvent().Subscribe(&Screenshot, EventHandling::KeyOf(&contexts[0]));
  kelvo::protobuf::yq::YqScreenResponse response;
  std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback(&Count, &doneRuns));
  handler.GetScreen(nullptr, &kelvo::protobuf::yq::YqScreenRequest::default_instance(), &response, done.get());
  EXPECT_EQ(response.data(), "\x89PNG\r\n");
  EXPECT_TRUE(response.has_type());
  EXPECT_FALSE(response.has_quality());
  EXPECT_EQ(doneRuns, 1);
}

void EmptyScreenshot(void*, Telvarin::IRemoteCommandRequest* request) {
  request->SetResult("");
  request->SetErrorCode(0);
}

TEST_F(Served, GetScreenOfAnEmptyAnswerIsAnEmptyImage) {
  handler.GetRequestEvent().Subscribe(&EmptyScreenshot, EventHandling::KeyOf(&contexts[0]));
  kelvo::protobuf::yq::YqScreenResponse response;
  std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback(&Count, &doneRuns));
  handler.GetScreen(nullptr, &kelvo::protobuf::yq::YqScreenRequest::default_instance(), &response, done.get());
  EXPECT_EQ(response.type(), kelvo::protobuf::yq::PNG);
  EXPECT_TRUE(response.has_data());
  EXPECT_EQ(response.data(), "");
  EXPECT_EQ(doneRuns, 1);
}

void Maps(void*, Telvarin::IRemoteCommandRequest* request) {
  kelvo::protobuf::yq::YqMaps maps;
  maps.add_maps()->set_name("site");
  maps.mutable_maps(0)->mutable_uuid()->set_d(std::string("\0\0", 2));
  const std::string bytes = maps.SerializeAsString();
  request->SetResultBytes(bytes.data(), static_cast<int>(bytes.size()));
  request->SetErrorCode(0);
}

TEST_F(Served, GetMapsCarriesSerializedMapsWithZeroBytes) {
  handler.GetRequestEvent().Subscribe(&Maps, EventHandling::KeyOf(&contexts[0]));
  kelvo::protobuf::yq::YqMaps response;
  std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback(&Count, &doneRuns));
  handler.GetMaps(nullptr, &kelvo::protobuf::VoidType::default_instance(), &response, done.get());
  ASSERT_EQ(response.maps_size(), 1);
  EXPECT_EQ(response.maps(0).name(), "site");
  EXPECT_EQ(response.maps(0).uuid().d().size(), 2u);
}

void RecordMessage(void* context, const char* text) {
  *static_cast<std::string*>(context) = text;
}

TEST_F(Served, OnMessageWithoutTextRaisesAnEmptyText) {
  std::string seen = "unset";
  handler.GetMessageEvent().Subscribe(&RecordMessage, EventHandling::KeyOf(&seen));
  kelvo::protobuf::VoidType response;
  std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback(&Count, &doneRuns));
  handler.OnMessage(nullptr, &kelvo::protobuf::yq::TestGisMessage::default_instance(), &response, done.get());
  EXPECT_EQ(seen, "");
  EXPECT_EQ(doneRuns, 1);
}

TEST(Base64Decode, SkipsForeignCharactersAndReportsOverflow) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  for (const Case& c : {Case{"TWFu", "Man"}, Case{"TWE=", "Ma"}, Case{"TQ==", "M"}, Case{"T", ""},
                        Case{"TW\nFu\r\n", "Man"}, Case{"", ""}}) {
    unsigned char buffer[16];
    int size = sizeof buffer;
    EXPECT_TRUE(Telvarin::Base64Decode(c.text, int(std::strlen(c.text)), buffer, &size)) << c.text;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), std::size_t(size)), c.bytes) << c.text;
  }
  // A zero where a group begins ends the text; inside a group it is skipped.
  unsigned char buffer[8];
  int size = sizeof buffer;
  EXPECT_TRUE(Telvarin::Base64Decode("TWFu\0TWFu", 9, buffer, &size));
  EXPECT_EQ(size, 3);
  size = sizeof buffer;
  EXPECT_TRUE(Telvarin::Base64Decode("TW\0Fu", 5, buffer, &size));
  EXPECT_EQ(size, 3);

  size = 2;
  EXPECT_FALSE(Telvarin::Base64Decode("TWFu", 4, buffer, &size));
  EXPECT_EQ(size, 3);
  size = 0;
  EXPECT_FALSE(Telvarin::Base64Decode("TWFu", 4, nullptr, &size));
  EXPECT_EQ(size, 3);
  EXPECT_FALSE(Telvarin::Base64Decode(nullptr, 4, buffer, &size));
  EXPECT_FALSE(Telvarin::Base64Decode("TWFu", 4, buffer, nullptr));
}

// The map list is parsed as a whole message: one that lacks a required field is still taken as
// far as it goes, and the protocol library says what is missing.
void MapsWithoutUuid(void*, Telvarin::IRemoteCommandRequest* request) {
  kelvo::protobuf::yq::YqMaps maps;
  maps.add_maps()->set_name("site");
  maps.mutable_maps(0)->add_layers()->add_points()->add_coordinates()->set_x(1.0);  // no y, no z
  const std::string bytes = maps.SerializePartialAsString();
  request->SetResultBytes(bytes.data(), static_cast<int>(bytes.size()));
  request->SetErrorCode(0);
}

std::vector<std::string>* g_protobufErrors = nullptr;
void RecordProtobufLog(google::protobuf::LogLevel level, const char*, int, const std::string& message) {
  if (g_protobufErrors && level >= google::protobuf::LOGLEVEL_ERROR) g_protobufErrors->push_back(message);
}

TEST_F(Served, GetMapsOfMapsWithoutRequiredFieldsTakesThemAndLogsWhatIsMissing) {
  handler.GetRequestEvent().Subscribe(&MapsWithoutUuid, EventHandling::KeyOf(&contexts[0]));
  std::vector<std::string> errors;
  g_protobufErrors = &errors;
  google::protobuf::LogHandler* previous = google::protobuf::SetLogHandler(&RecordProtobufLog);
  kelvo::protobuf::yq::YqMaps response;
  std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback(&Count, &doneRuns));
  handler.GetMaps(nullptr, &kelvo::protobuf::VoidType::default_instance(), &response, done.get());
  google::protobuf::SetLogHandler(previous);
  g_protobufErrors = nullptr;
  ASSERT_EQ(response.maps_size(), 1);
  EXPECT_EQ(response.maps(0).name(), "site");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("missing required fields"), std::string::npos) << errors[0];
  EXPECT_EQ(doneRuns, 1);
}

}  // namespace
