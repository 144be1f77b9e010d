// Frames and calls over a connected socket pair: the device's side is the library's channel, the
// other end is driven by the test as the automation service.

#include "CallChannel.h"
#include "FrameTransport.h"
#include "PeerSupport.h"
#include "SocketStream.h"
#include "TestOwner.h"
#include "TestServiceHandler.h"

#include "kelvo/protobuf/yq_test_services.pb.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace TelvarinTest;
using kelvo::protobuf::CallFrame;

// Counts closed events and lets the test wait for one.
struct ClosedCounter {
  std::mutex mutex;
  std::condition_variable changed;
  int count = 0;
  static void OnClosed(void* context) {
    auto* self = static_cast<ClosedCounter*>(context);
    std::lock_guard<std::mutex> lock(self->mutex);
    ++self->count;
    self->changed.notify_all();
  }
  bool WaitFor(int n) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return count >= n; });
  }
};

class ThrowingService : public Telvarin::TestServiceHandler {
 public:
  ThrowingService() : TestServiceHandler(Owner()) {}
  void Execute(google::protobuf::RpcController*, const kelvo::protobuf::StringType* request,
               kelvo::protobuf::yq::TestCommandResultType*, google::protobuf::Closure*) override {
    throw std::runtime_error("broken: " + request->body());
  }
};

// Answers, then throws; or fails, resets its controller and answers.
class AnsweringThenThrowingService : public Telvarin::TestServiceHandler {
 public:
  AnsweringThenThrowingService() : TestServiceHandler(Owner()) {}
  void Execute(google::protobuf::RpcController* controller, const kelvo::protobuf::StringType* request,
               kelvo::protobuf::yq::TestCommandResultType*, google::protobuf::Closure* done) override {
    if (request->body() == "reset") {
      controller->SetFailed("failed first");
      controller->Reset();
      done->Run();
      return;
    }
    done->Run();
    throw std::runtime_error("broken after the answer");
  }
};

// Forwards to the device's socket and tells when the reader is inside a read: from then on the
// channel's destruction fails that read, which the reader reports.
class ReadWatchingStream : public Telvarin::IByteStream {
 public:
  explicit ReadWatchingStream(Telvarin::IByteStream& inner) : inner_(inner) {}
  void Close() override { inner_.Close(); }
  int Write(const char* data, int length) override { return inner_.Write(data, length); }
  int Read(char* buffer, int size) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      reading_ = true;
      changed_.notify_all();
    }
    const int got = inner_.Read(buffer, size);
    std::lock_guard<std::mutex> lock(mutex_);
    reading_ = false;
    return got;
  }
  bool WaitReading() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return reading_; });
  }

 private:
  Telvarin::IByteStream& inner_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reading_ = false;
};

class Channel : public ::testing::Test {
 protected:
  void SetUp() override {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    device.Attach(pair[0]);
    peer = pair[1];
  }
  void TearDown() override {
    if (channel) channel->GetClosedEvent().Unsubscribe(EventHandling::KeyOf(&closed));
    channel.reset();
    ::close(peer);
  }
  void Open(google::protobuf::Service& service) {
    channel = std::make_unique<Telvarin::CallChannel>(
        watched, kelvo::protobuf::yq::YqTestService_Listner::descriptor(), service, trace);
    channel->GetClosedEvent().Subscribe(&ClosedCounter::OnClosed, EventHandling::KeyOf(&closed));
  }
  bool TraceHas(const std::string& line) {
    // The reader writes the line before it goes on; a later answered call proves it was written.
    const auto lines = trace.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  CallFrame Ask(const std::string& method, int seqId, const google::protobuf::Message& request) {
    EXPECT_TRUE(SendAll(peer, FrameBytes(Call(method, seqId, request))));
    CallFrame answer;
    EXPECT_TRUE(ReadCallFrame(peer, answer)) << method;
    return answer;
  }

  Telvarin::SocketStream device;
  ReadWatchingStream watched{device};
  int peer = -1;
  Telvarin::TraceLog trace;
  ClosedCounter closed;
  std::unique_ptr<Telvarin::CallChannel> channel;
};

kelvo::protobuf::StringType Text(const std::string& body) {
  kelvo::protobuf::StringType text;
  text.set_body(body);
  return text;
}

TEST_F(Channel, ReplyCarriesTheCallsNumberAndAnEmptyName) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  const CallFrame answer = Ask("Execute", 5, Text("?"));
  EXPECT_EQ(answer.type(), CallFrame::REPLY);
  EXPECT_EQ(answer.seqid(), 5);
  EXPECT_TRUE(answer.has_name());
  EXPECT_EQ(answer.name(), "");
  kelvo::protobuf::yq::TestCommandResultType result;
  ASSERT_TRUE(result.ParseFromString(answer.body()));
  EXPECT_EQ(result.result(), "");  // nobody answered the request
  EXPECT_EQ(result.error_code(), 1);
}

TEST_F(Channel, ReplyToAnEmptyResponseHasTheDocumentedBytes) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  kelvo::protobuf::yq::TestGisMessage message;
  ASSERT_TRUE(SendAll(peer, FrameBytes(Call("OnMessage", 5, message))));
  std::string bytes;
  ASSERT_TRUE(ReadExactly(peer, bytes, 16));
  EXPECT_EQ(bytes, std::string("\x00\x00\x00\x0C\x08\x01\x12\x08\x08\x02\x12\x00\x18\x05\x22\x00", 16));
}

TEST_F(Channel, UnknownMethodAndUnservedMethodsAnswerWithFaults) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  struct Case {
    const char* method;
    const char* fault;
  };
  for (const Case& c : {Case{"NoSuchMethod", "Unknown method"}, Case{"StreamRead", "Method StreamRead() not implemented."}}) {
    const CallFrame answer = Ask(c.method, 9, kelvo::protobuf::yq::StreamReadRequest());
    EXPECT_EQ(answer.type(), CallFrame::EXCEPTION) << c.method;
    EXPECT_EQ(answer.seqid(), 9);
    kelvo::protobuf::FaultException fault;
    ASSERT_TRUE(fault.ParseFromString(answer.body()));
    EXPECT_EQ(fault.message(), c.fault);
    EXPECT_FALSE(fault.has_stacktrace());
  }
}

TEST_F(Channel, ServedMethodThatThrowsGivesOneFaultWithItsText) {
  ThrowingService service;
  Open(service);
  const CallFrame answer = Ask("Execute", 3, Text("x"));
  EXPECT_EQ(answer.type(), CallFrame::EXCEPTION);
  kelvo::protobuf::FaultException fault;
  ASSERT_TRUE(fault.ParseFromString(answer.body()));
  EXPECT_EQ(fault.message(), "broken: x");
  // The next call is answered: nothing else was sent for the failed one.
  EXPECT_EQ(Ask("Execute", 4, Text("y")).seqid(), 4);
}

// A method that throws after it answered is answered again with the fault; an incoming call's
// Reset leaves its failure standing.
TEST_F(Channel, AThrowAfterTheAnswerSendsTheFaultAndResetKeepsAFailure) {
  AnsweringThenThrowingService service;
  Open(service);
  EXPECT_EQ(Ask("Execute", 6, Text("x")).type(), CallFrame::REPLY);
  CallFrame fault;
  ASSERT_TRUE(ReadCallFrame(peer, fault));
  EXPECT_EQ(fault.type(), CallFrame::EXCEPTION);
  EXPECT_EQ(fault.seqid(), 6);
  kelvo::protobuf::FaultException text;
  ASSERT_TRUE(text.ParseFromString(fault.body()));
  EXPECT_EQ(text.message(), "broken after the answer");

  const CallFrame answer = Ask("Execute", 7, Text("reset"));
  EXPECT_EQ(answer.type(), CallFrame::EXCEPTION);
  EXPECT_EQ(answer.seqid(), 7);
  ASSERT_TRUE(text.ParseFromString(answer.body()));
  EXPECT_EQ(text.message(), "failed first");
}

TEST_F(Channel, MessageFramesGarbageAndOnewayCallsAreDroppedAndReadingGoesOn) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  kelvo::protobuf::Frame message;
  message.set_type(kelvo::protobuf::Frame::MESSAGE);
  const std::string messageBytes = message.SerializeAsString();
  const std::string garbage = "\x08\x03";  // type 3 is no frame type
  CallFrame oneway = Call("Execute", 1, Text("?"));
  oneway.set_type(CallFrame::ONEWAY);
  // Several frames in one segment are cut apart like frames that come one by one.
  ASSERT_TRUE(SendAll(peer, LengthPrefix(std::uint32_t(messageBytes.size())) + messageBytes +
                                LengthPrefix(std::uint32_t(garbage.size())) + garbage + FrameBytes(oneway)));
  EXPECT_EQ(Ask("Execute", 2, Text("?")).seqid(), 2);
  EXPECT_TRUE(TraceHas("Message frame"));
  EXPECT_TRUE(TraceHas("Impossible to parse frame"));
  EXPECT_EQ(closed.count, 0);
}

class FrameLength : public Channel, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(FrameLength, OutsideTheLimitEndsTheConnectionOnce) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  ASSERT_TRUE(SendAll(peer, LengthPrefix(GetParam())));
  ASSERT_TRUE(closed.WaitFor(1));
  EXPECT_TRUE(channel->IsClosed());
  channel->GetClosedEvent().Unsubscribe(EventHandling::KeyOf(&closed));
  channel.reset();
  EXPECT_EQ(closed.count, 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FrameLength, ::testing::Values(0u, 1048577u, 0x80000001u));

// Reads the channel's state inside its closed event, as a host handler that looks at the channel.
struct ClosedStateProbe {
  Telvarin::CallChannel* channel = nullptr;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<bool> seen;  // IsClosed at each raise
  static void OnClosed(void* context) {
    auto* self = static_cast<ClosedStateProbe*>(context);
    const bool closedNow = self->channel->IsClosed();
    std::lock_guard<std::mutex> lock(self->mutex);
    self->seen.push_back(closedNow);
    self->changed.notify_all();
  }
  std::vector<bool> WaitForRaise() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return !seen.empty(); });
    return seen;
  }
};

// A closed-event handler that throws at its first raise, which ends the reader.
struct ThrowingOnceHandler {
  std::atomic<bool> thrown{false};
  static void OnClosed(void* context) {
    auto* self = static_cast<ThrowingOnceHandler*>(context);
    if (!self->thrown.exchange(true)) throw std::runtime_error("closed handler failed");
  }
};

enum class ClosePath { PeerCloses, PeerResets, FrameTooLong, HandlerThrows, ChannelDestroyed };

class ClosedState : public Channel, public ::testing::WithParamInterface<ClosePath> {};

TEST_P(ClosedState, TheChannelIsClosedWhenItsClosedEventIsRaised) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  // Handlers run in the order of their keys: the thrower, at the lower address, comes first.
  struct {
    ThrowingOnceHandler thrower;
    ClosedStateProbe probe;
  } handlers;
  handlers.probe.channel = channel.get();
  Telvarin::ClosedEvent& event = channel->GetClosedEvent();
  if (GetParam() == ClosePath::HandlerThrows) {
    event.Subscribe(&ThrowingOnceHandler::OnClosed, EventHandling::KeyOf(&handlers.thrower));
  }
  event.Subscribe(&ClosedStateProbe::OnClosed, EventHandling::KeyOf(&handlers.probe));
  switch (GetParam()) {
    case ClosePath::PeerCloses:
    case ClosePath::HandlerThrows:
      ::shutdown(peer, SHUT_WR);
      break;
    case ClosePath::PeerResets:
      // A socket closed with bytes it never read resets the connection: the device's read fails.
      ASSERT_EQ(device.Write("x", 1), 1);
      ::close(peer);
      peer = -1;
      break;
    case ClosePath::FrameTooLong:
      ASSERT_TRUE(SendAll(peer, LengthPrefix(std::uint32_t(Telvarin::kMaxFrameLength) + 1)));
      break;
    case ClosePath::ChannelDestroyed:
      ASSERT_TRUE(watched.WaitReading());
      channel.reset();  // the blocked read fails during the destruction and raises the event
      break;
  }
  EXPECT_EQ(handlers.probe.WaitForRaise(), std::vector<bool>{true});
  if (channel) {
    event.Unsubscribe(EventHandling::KeyOf(&handlers.thrower));
    event.Unsubscribe(EventHandling::KeyOf(&handlers.probe));
  }
}

std::string ClosePathName(const ::testing::TestParamInfo<ClosePath>& info) {
  const char* names[] = {"PeerCloses", "PeerResets", "FrameTooLong", "HandlerThrows", "ChannelDestroyed"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Paths, ClosedState,
                         ::testing::Values(ClosePath::PeerCloses, ClosePath::PeerResets, ClosePath::FrameTooLong,
                                           ClosePath::HandlerThrows, ClosePath::ChannelDestroyed),
                         ClosePathName);

TEST_F(Channel, FrameOfTheLimitLengthIsRead) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  kelvo::protobuf::Frame big;
  big.set_type(kelvo::protobuf::Frame::MESSAGE);
  // Type (2 bytes), body tag (1) and body length (3) around the body make the frame's length.
  big.set_body(std::string(1048576 - 6, 'x'));
  const std::string exact = big.SerializeAsString();
  ASSERT_EQ(exact.size(), 1048576u);
  ASSERT_TRUE(SendAll(peer, LengthPrefix(std::uint32_t(exact.size())) + exact));
  EXPECT_EQ(Ask("Execute", 6, Text("?")).seqid(), 6);
  EXPECT_EQ(closed.count, 0);
}

TEST_F(Channel, ConnectionThatClosesInsideAFrameEndsWithOneClosedEvent) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  ASSERT_TRUE(SendAll(peer, LengthPrefix(100) + "abc"));
  ::shutdown(peer, SHUT_WR);
  ASSERT_TRUE(closed.WaitFor(1));
  EXPECT_EQ(closed.count, 1);
}

// A frame's bytes may pause anywhere, inside the length or the body: the reader waits for the
// rest and answers the call; a channel destroyed while a frame is under way ends the read with
// one closed event. The cases: the pause after 2 bytes of the length, and after 10 of the body.
class FramePause : public Channel, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FramePause, TheRestOfTheFrameIsAwaited) {
  const std::string frame = FrameBytes(Call("Execute", 9, Text("?")));
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  EXPECT_EQ(Ask("Execute", 8, Text("?")).seqid(), 8);
  ASSERT_TRUE(SendAll(peer, frame.substr(0, GetParam())));
  ASSERT_TRUE(SendAll(peer, frame.substr(GetParam())));
  CallFrame answer;
  ASSERT_TRUE(ReadCallFrame(peer, answer));
  EXPECT_EQ(answer.seqid(), 9);
  EXPECT_FALSE(channel->IsClosed());
  EXPECT_EQ(closed.count, 0);

  ASSERT_TRUE(SendAll(peer, frame.substr(0, GetParam())));
  ASSERT_TRUE(watched.WaitReading());
  channel.reset();
  EXPECT_EQ(closed.count, 1);
}

INSTANTIATE_TEST_SUITE_P(Bytes, FramePause, ::testing::Values(std::size_t{2}, std::size_t{14}));

TEST_F(Channel, DestroyingTheChannelEndsABlockedReadAndDropsPendingCalls) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  kelvo::protobuf::yq::YqTestService_Client_Stub stub(channel.get());
  int completions = 0;
  std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback(
      +[](int* n) { ++*n; }, &completions));
  kelvo::protobuf::yq::YqDeviceInfo info;
  info.set_id("unit");
  stub.SetInfo(new Telvarin::ClientController, &info, new kelvo::protobuf::VoidType, done.get());
  CallFrame call;
  ASSERT_TRUE(ReadCallFrame(peer, call));
  EXPECT_EQ(call.name(), "SetInfo");
  EXPECT_GT(call.seqid(), 0);
  EXPECT_EQ(Ask("Execute", 8, Text("?")).seqid(), 8);
  ASSERT_TRUE(watched.WaitReading());
  channel.reset();  // the reader waits in Read: destruction ends it from this thread
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(closed.count, 1);
}

// Forwards to the device's socket and tells when the channel closes it, which its destruction
// does before it waits for the reader.
class CloseSignallingStream : public Telvarin::IByteStream {
 public:
  explicit CloseSignallingStream(Telvarin::IByteStream& inner) : inner_(inner) {}
  void Close() override {
    inner_.Close();
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }
  int Write(const char* data, int length) override { return inner_.Write(data, length); }
  int Read(char* buffer, int size) override { return inner_.Read(buffer, size); }
  bool WaitClosed() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return closed_; });
  }

 private:
  Telvarin::IByteStream& inner_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool closed_ = false;
};

// Answers its call only once the channel's destruction has begun.
class AnswerDuringDestructionService : public Telvarin::TestServiceHandler {
 public:
  explicit AnswerDuringDestructionService(CloseSignallingStream& stream) : TestServiceHandler(Owner()), stream_(stream) {}
  void Execute(google::protobuf::RpcController*, const kelvo::protobuf::StringType*,
               kelvo::protobuf::yq::TestCommandResultType*, google::protobuf::Closure* done) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      inCall_ = true;
      changed_.notify_all();
    }
    stream_.WaitClosed();
    done->Run();
  }
  bool WaitInCall() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return inCall_; });
  }

 private:
  CloseSignallingStream& stream_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool inCall_ = false;
};

TEST_F(Channel, CallAnsweredWhileTheChannelIsDestroyedFindsItsTransport) {
  for (int round = 0; round < 20; ++round) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    Telvarin::SocketStream socket;
    socket.Attach(pair[0]);
    CloseSignallingStream stream(socket);
    AnswerDuringDestructionService service(stream);
    auto answering = std::make_unique<Telvarin::CallChannel>(
        stream, kelvo::protobuf::yq::YqTestService_Listner::descriptor(), service, trace);
    ASSERT_TRUE(SendAll(pair[1], FrameBytes(Call("Execute", round + 1, Text("?")))));
    ASSERT_TRUE(service.WaitInCall()) << round;
    answering.reset();  // the answer goes out (or fails) while the destructor waits for the reader
    ::close(pair[1]);
  }
}

// The reader ends by the owner's flag, not by a failed read: the owner's own close is not
// reported to it. A reader blocked in a read fails that read and reports it once (above).
TEST_F(Channel, DestroyingTheChannelWhileACallIsServedRaisesNoClosedEvent) {
  CloseSignallingStream stream(device);
  AnswerDuringDestructionService service(stream);
  auto answering = std::make_unique<Telvarin::CallChannel>(
      stream, kelvo::protobuf::yq::YqTestService_Listner::descriptor(), service, trace);
  answering->GetClosedEvent().Subscribe(&ClosedCounter::OnClosed, EventHandling::KeyOf(&closed));
  ASSERT_TRUE(SendAll(peer, FrameBytes(Call("Execute", 3, Text("?")))));
  ASSERT_TRUE(service.WaitInCall());
  answering.reset();
  EXPECT_EQ(closed.count, 0);
}

// Takes at most three bytes a call, like a socket whose send buffer is nearly full; reads nothing.
class NarrowStream : public Telvarin::IByteStream {
 public:
  void Close() override {}
  int Write(const char* data, int length) override {
    const int taken = std::min(length, 3);
    written.append(data, static_cast<std::size_t>(taken));
    return taken;
  }
  int Read(char*, int) override { return -1; }
  std::string written;
};

// A frame cut short would leave the peer reading the next frame's bytes as the rest of this one.
TEST(FrameTransport, AFrameTheStreamTakesInPiecesIsSentWhole) {
  NarrowStream stream;
  Telvarin::TestServiceHandler service{Owner()};
  Telvarin::TraceLog trace;
  Telvarin::CallChannel channel(stream, kelvo::protobuf::yq::YqTestService_Listner::descriptor(), service, trace);
  kelvo::protobuf::yq::TestGisMessage message;
  message.set_message("a text longer than one piece");
  auto* const controller = new Telvarin::ClientController;
  kelvo::protobuf::yq::YqTestService_Client_Stub stub(&channel);
  std::unique_ptr<google::protobuf::Closure> done(google::protobuf::NewPermanentCallback([] {}));
  stub.SendMsg(controller, &message, new kelvo::protobuf::VoidType, done.get());
  ASSERT_GT(stream.written.size(), 4u);
  kelvo::protobuf::Frame frame;
  ASSERT_TRUE(frame.ParseFromString(stream.written.substr(4)));
  kelvo::protobuf::CallFrame call;
  ASSERT_TRUE(call.ParseFromString(frame.body()));
  EXPECT_EQ(call.name(), "SendMsg");
  EXPECT_EQ(stream.written, FrameBytes(Call("SendMsg", call.seqid(), message)));
}

struct Outcome {
  Telvarin::ClientController* controller = nullptr;
  int runs = 0;
  bool failed = false;
  std::string text;
};

// The controller belongs to the channel until the completion has run: it is read inside.
void RecordOutcome(Outcome* outcome) {
  ++outcome->runs;
  outcome->failed = outcome->controller->Failed();
  outcome->text = outcome->controller->ErrorText();
}

TEST_F(Channel, AnswersCompleteTheirOwnCallsOnlyAndOnce) {
  Telvarin::TestServiceHandler service{Owner()};
  Open(service);
  kelvo::protobuf::yq::YqTestService_Client_Stub stub(channel.get());
  Outcome outcome;
  outcome.controller = new Telvarin::ClientController;
  std::unique_ptr<google::protobuf::Closure> completion(google::protobuf::NewPermanentCallback(&RecordOutcome, &outcome));
  stub.GetUsers(outcome.controller, &kelvo::protobuf::VoidType::default_instance(), new kelvo::protobuf::yq::TestGisUsers,
                completion.get());
  CallFrame call;
  ASSERT_TRUE(ReadCallFrame(peer, call));
  const int seqId = call.seqid();
  EXPECT_EQ(Telvarin::CallChannel::NextSeqId(), seqId + 1);  // one process-wide counter

  CallFrame stray;
  stray.set_type(CallFrame::REPLY);
  stray.set_seqid(seqId + 1000);
  kelvo::protobuf::FaultException fault;
  fault.set_message("no users");
  CallFrame answer;
  answer.set_type(CallFrame::EXCEPTION);
  answer.set_seqid(seqId);
  answer.set_body(fault.SerializeAsString());
  ASSERT_TRUE(SendAll(peer, FrameBytes(stray) + FrameBytes(answer) + FrameBytes(answer)));
  // Frames are handled in order on the reader thread: once this call is answered, so are the three.
  EXPECT_EQ(Ask("Execute", 77, Text("?")).seqid(), 77);
  EXPECT_EQ(outcome.runs, 1);
  EXPECT_TRUE(outcome.failed);
  EXPECT_EQ(outcome.text, "no users");
}

}  // namespace
