// The parser thread over a mixed stream: every message exactly once, garbage dropped and counted,
// whatever the places where the writes cut the stream.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <filesystem>
#include <thread>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Parsers/BwxParser.h"
#include "ReceiverData/Parsers/TUnknown.h"
#include "ReceiverData/Runtime/DataStreamParser.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"
#include "ReceiverSupport/CollectingSink.h"
#include "ReceiverSupport/Fixtures.h"
#include "ReceiverSupport/TestEncoders.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

using namespace TestEncoders;

namespace {

using Clock = std::chrono::steady_clock;

// A front with the five standard parsers accepting unknown ids, as the receiver link sets it up.
class ParserThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    front_ = boost::intrusive_ptr<ReceiverStreamParser>(CreateReceiverStreamParser(), false);
    ASSERT_TRUE(front_->Start(&sink_));
    ParserSettings::SetReadWait(5);
    ParserSettings::SetRetries(1);
    ParserSettings::SetCloneLimit(0);
    for (int i = 0; i < front_->GetDetectors()->GetDetectorCount(); ++i) {
      front_->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
    }
    front_->SetDropCallback(&sink_);
  }
  void TearDown() override {
    front_->Stop();
    ParserSettings::RestoreDefaults();
  }

  void Feed(const Bytes& bytes) { front_->Write(bytes.data(), static_cast<int>(bytes.size())); }

  CollectingSink sink_;
  boost::intrusive_ptr<ReceiverStreamParser> front_;
};

struct StreamPart {
  Bytes bytes;
  const char* format;  // null: garbage that must be dropped
  std::string id;
  std::vector<int> errors;
};

// Receiver frames, NMEA, RTCM 2, RTCM 3 and CMR with garbage between them.
std::vector<StreamPart> MixedStream() {
  const Bytes rtcm2 = FromHex(Fixtures::kRtcm2Stream);
  return {
      {ReceiverFrame("PV", Bytes(44, '\x21'), FrameCheck::Checksum8), "BWX", "PV", {}},
      {"\r\n", nullptr, "", {}},
      {Bytes(Fixtures::kGga), "NMEA", "GGA", {}},
      {"\r\n", nullptr, "", {}},
      {"zz", nullptr, "", {}},
      {FromHex(Fixtures::kRtcm3Msg1005), "RTCM_3", "1005", {}},
      {"RE005%1%ok", "BWX", "RE", {}},
      {Bytes("\x07\x07", 2), nullptr, "", {}},
      {rtcm2.substr(0, 10), "RTCM", "1", {}},
      {rtcm2.substr(10, 25), "RTCM", "16", {}},
      {"q", nullptr, "", {}},
      {CmrPacket(0x93, Bytes("\x01\x60\x05\x06", 4)), "CMR", "GO", {}},
      {NmeaSentence("PTPSR,ATT,1,2"), "NMEA", "ATT", {}},
      {ReceiverFrame("PM", "ab", FrameCheck::Hex), "BWX", "PM", {}},
      {FromHex(Fixtures::kRtcm3Msg1029), "RTCM_3", "1029", {}},
      {ReceiverFrame("SG", Bytes("\x01\x02\x03\x04\x05", 5), FrameCheck::Crc16), "BWX", "SG", {}},
  };
}

Bytes Join(const std::vector<StreamPart>& parts) {
  Bytes all;
  for (const auto& part : parts) all += part.bytes;
  return all;
}

std::vector<CollectedMessage> Expected(const std::vector<StreamPart>& parts) {
  std::vector<CollectedMessage> expected;
  for (const auto& part : parts) {
    if (part.format) expected.push_back({part.format, part.id, part.bytes, "", part.errors});
  }
  return expected;
}

// The garbage of the stream in order. Line ends that no claim consumed (a write cut just before
// them) are dropped too, so they are left out of the comparison.
Bytes Garbage(const std::vector<StreamPart>& parts) {
  Bytes garbage;
  for (const auto& part : parts) {
    if (!part.format && part.bytes != "\r\n") garbage += part.bytes;
  }
  return garbage;
}

Bytes WithoutLineEnds(const Bytes& bytes) {
  Bytes out;
  for (char c : bytes) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

TEST_F(ParserThreadTest, FrontHoldsTheFiveParsersInOrder) {
  auto* detectors = front_->GetDetectors();
  ASSERT_EQ(detectors->GetDetectorCount(), 5);
  const char* names[] = {"BWX", "NMEA", "RTCM", "RTCM_3", "CMR"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(detectors->GetDetectorName(i), names[i]);
    EXPECT_TRUE(detectors->IsDetectorEnabled(i));
  }
}

TEST_F(ParserThreadTest, MixedStreamInOneWrite) {
  const auto parts = MixedStream();
  Feed(Join(parts));
  front_->FinishInput();
  front_->WaitIdle();
  EXPECT_EQ(sink_.Messages(), Expected(parts));
  EXPECT_EQ(sink_.Dropped(), Garbage(parts));
  EXPECT_EQ(static_cast<std::size_t>(front_->GetDroppedCount()), Garbage(parts).size());
}

TEST_F(ParserThreadTest, MixedStreamSplitAtEveryPlace) {
  const auto parts = MixedStream();
  const Bytes all = Join(parts);
  const auto expected = Expected(parts);
  for (std::size_t cut = 1; cut < all.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    CollectingSink sink;
    boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
    ASSERT_TRUE(front->Start(&sink));
    for (int i = 0; i < 5; ++i) front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
    front->SetDropCallback(&sink);
    front->Write(all.data(), static_cast<int>(cut));
    front->WaitIdle();
    front->Write(all.data() + cut, static_cast<int>(all.size() - cut));
    front->FinishInput();
    front->WaitIdle();
    ASSERT_EQ(sink.Messages(), expected);
    ASSERT_EQ(WithoutLineEnds(sink.Dropped()), Garbage(parts));
    ASSERT_EQ(static_cast<std::size_t>(front->GetDroppedCount()), sink.Dropped().size());
    front->Stop();
  }
}

TEST_F(ParserThreadTest, MixedStreamOneByteAtATime) {
  // A writer descheduled between two bytes must not look like a board that went quiet in the
  // middle of a message: the attempt waits until the next byte or the end of the input.
  ParserSettings::SetReadWait(10000);
  const auto parts = MixedStream();
  const Bytes all = Join(parts);
  for (char byte : all) front_->Write(&byte, 1);
  front_->FinishInput();
  front_->WaitIdle();
  EXPECT_EQ(sink_.Messages(), Expected(parts));
  EXPECT_EQ(WithoutLineEnds(sink_.Dropped()), Garbage(parts));
  EXPECT_EQ(static_cast<std::size_t>(front_->GetDroppedCount()), sink_.Dropped().size());
}

TEST_F(ParserThreadTest, OneFormatCostsOneAttemptPerMessage) {
  const Bytes rtcm3 = FromHex(Fixtures::kRtcm3Msg1005);
  Feed(rtcm3);
  front_->WaitIdle();
  const long before = front_->GetParser()->GetAttemptCount();
  for (int i = 0; i < 20; ++i) Feed(rtcm3);
  front_->WaitIdle();
  EXPECT_EQ(sink_.Messages().size(), 21u);
  EXPECT_EQ(front_->GetParser()->GetAttemptCount() - before, 20);
}

TEST_F(ParserThreadTest, IncompleteMessageAfterFinishInputIsDropped) {
  const Bytes gga = Fixtures::kGga;
  Feed(gga.substr(0, 20));
  front_->WaitIdle();
  EXPECT_TRUE(sink_.Messages().empty());
  front_->FinishInput();
  front_->WaitIdle();
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(front_->GetDroppedCount(), 20);
  // A write reopens the input: a whole sentence is parsed again.
  Feed(gga);
  front_->FinishInput();
  front_->WaitIdle();
  EXPECT_EQ(sink_.Messages().size(), 1u);
}

// The writer of a board whose bytes come one at a time, scheduled exactly once: it writes its
// last bytes and finishes the input after the parser's attempt ran out of data and before the
// parser has looked at that refusal.
struct LateWriter {
  DataStreamParser* parser = nullptr;
  Bytes rest;
  // The test's own write has returned: until then its reopening of the input could undo the end.
  std::atomic<bool> firstWritten{false};
  std::atomic<bool> done{false};
};

class LateWriterBwxParser : public BwxParser {
 public:
  explicit LateWriterBwxParser(LateWriter* writer) : writer_(writer) {}
  IParserData* CreateInstance() override { return new TUnknown<LateWriterBwxParser>(writer_); }
  bool Detect(ParseBuffer* input, ParsedMessageInfo* info) override {
    const bool claimed = BwxParser::Detect(input, info);
    if (!claimed && !input->LastReadOk() && writer_->firstWritten.load() && !writer_->done.load()) {
      if (!writer_->rest.empty()) writer_->parser->Write(writer_->rest.data(), static_cast<int>(writer_->rest.size()));
      writer_->parser->FinishInput();
      writer_->done = true;
    }
    return claimed;
  }

 private:
  LateWriter* writer_;
};

TEST(ParserThreadInputFinishedDuringAnAttempt, TheAttemptIsMadeAgainOnAllTheBytes) {
  const Bytes frame = ReceiverFrame("PV", Bytes(44, '\x21'), FrameCheck::Checksum8);
  const struct {
    const char* what;
    Bytes rest;
    std::size_t messages;
    int dropped;
  } cases[] = {
      {"the rest of the frame came before the end: delivered once", frame.substr(20), 1, 0},
      {"nothing came before the end: the cut frame is dropped", "", 0, 20},
  };
  ParserSettings::SetReadWait(1);
  ParserSettings::SetRetries(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CollectingSink sink;
    boost::intrusive_ptr<DataStreamParser> parser(DataStreamParser::Create(nullptr, &sink, nullptr), false);
    LateWriter writer;
    writer.parser = parser.get();
    writer.rest = c.rest;
    TUnknown<LateWriterBwxParser> prototype(&writer);
    prototype.AddRef();
    parser->AddDetector(&prototype);
    parser->SetDetectorAcceptUnknownIds(0, 1);
    parser->SetDropCallback(&sink);
    parser->Start();
    parser->Write(frame.data(), 20);
    writer.firstWritten = true;
    // While the attempt waits inside a read the worker counts as idle: wait for the writer first.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!writer.done.load() && Clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(writer.done.load());
    parser->WaitIdle();
    const auto messages = sink.Messages();
    ASSERT_EQ(messages.size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(messages[0].bytes, frame);
    }
    EXPECT_EQ(parser->GetDroppedCount(), c.dropped);
    parser->Stop();
  }
  ParserSettings::RestoreDefaults();
}

TEST_F(ParserThreadTest, StopEndsAWaitingWorkerAndWritesReopen) {
  ParserSettings::SetReadWait(500);
  const Bytes gga = Fixtures::kGga;
  Feed(gga.substr(0, 30));
  // The worker's first attempt on the cut sentence waits inside the parse for the rest.
  const auto started = Clock::now() + std::chrono::seconds(2);
  while (front_->GetParser()->GetAttemptCount() == 0 && Clock::now() < started) std::this_thread::yield();
  const auto start = Clock::now();
  front_->Stop();
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), 400);
  EXPECT_FALSE(front_->GetParser()->IsWorkerRunning());
  EXPECT_EQ(front_->GetParser()->GetInput()->GetPendingBytes(), 0);  // emptied after the worker ended
  front_->GetParser()->Start();
  Feed(gga);
  front_->FinishInput();
  front_->WaitIdle();
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].id, "GGA");
}

// Holds every delivery until the gate opens.
class GatedSink : public CollectingSink {
 public:
  int Dispatch(WQRM::IGnssMessage* message) override {
    const int result = CollectingSink::Dispatch(message);
    std::unique_lock<std::mutex> hold(lock);
    inside = true;
    changed.notify_all();
    changed.wait(hold, [this] { return open; });
    return result;
  }
  bool WaitInside() {
    std::unique_lock<std::mutex> hold(lock);
    return changed.wait_for(hold, std::chrono::seconds(10), [this] { return inside; });
  }
  void Open() {
    std::lock_guard<std::mutex> hold(lock);
    open = true;
    changed.notify_all();
  }
  std::mutex lock;
  std::condition_variable changed;
  bool inside = false;
  bool open = false;
};

// A listener that keeps the worker: the stop waits for it no longer than its join time, and
// empties the input all the same; the worker leaves once the listener returns.
TEST(ParserThreadStopWithABusyListener, ReturnsWithinTheJoinTimeAndEmptiesTheInput) {
  GatedSink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  ASSERT_TRUE(front->Start(&sink));
  front->Write("RE002okRE002no", 14);
  ASSERT_TRUE(sink.WaitInside());
  std::mutex lock;
  std::condition_variable changed;
  bool stopped = false;
  std::thread stopper([&] {
    front->Stop();
    std::lock_guard<std::mutex> hold(lock);
    stopped = true;
    changed.notify_all();
  });
  {
    std::unique_lock<std::mutex> hold(lock);
    EXPECT_TRUE(changed.wait_for(hold, std::chrono::seconds(10), [&] { return stopped; }));
  }
  EXPECT_EQ(front->GetParser()->GetInput()->GetPendingBytes(), 0);
  EXPECT_TRUE(front->GetParser()->IsWorkerRunning());
  sink.Open();
  stopper.join();
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (front->GetParser()->IsWorkerRunning() && Clock::now() < end) std::this_thread::yield();
  EXPECT_FALSE(front->GetParser()->IsWorkerRunning());
  EXPECT_EQ(sink.Messages().size(), 1u);
}

// Stops its parser from inside the delivery, on the worker thread, and looks at the input then.
class StoppingSink : public CollectingSink {
 public:
  int Dispatch(WQRM::IGnssMessage* message) override {
    const int result = CollectingSink::Dispatch(message);
    if (DataStreamParser* parser = stopped.exchange(nullptr)) {
      parser->Stop();
      pendingAfterStop = parser->GetInput()->GetPendingBytes();
      closedAfterStop = parser->GetInput()->IsClosed();
    }
    return result;
  }
  std::atomic<DataStreamParser*> stopped{nullptr};
  std::atomic<int> pendingAfterStop{-1};
  std::atomic<bool> closedAfterStop{true};
};

TEST(ParserThreadStoppedByItsListener, TheInputIsEmptiedAndReopenedBeforeTheStopReturns) {
  StoppingSink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  ASSERT_TRUE(front->Start(&sink));
  sink.stopped = front->GetParser();
  front->Write("RE002okRE002no", 14);
  const auto end = Clock::now() + std::chrono::seconds(10);
  while ((sink.pendingAfterStop.load() < 0 || front->GetParser()->IsWorkerRunning()) && Clock::now() < end)
    std::this_thread::yield();
  EXPECT_EQ(sink.pendingAfterStop.load(), 0);
  EXPECT_FALSE(sink.closedAfterStop.load());
  EXPECT_FALSE(front->GetParser()->IsWorkerRunning());
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].bytes, "RE002ok");
  front->Stop();
}

TEST_F(ParserThreadTest, MessagesCarryTheParserNameAsSource) {
  front_->GetSettings()->SetName(std::string(100, 'N').c_str());
  Feed("RE002ok");
  front_->WaitIdle();
  ASSERT_EQ(sink_.Messages().size(), 1u);
  const auto message = sink_.Messages()[0];
  EXPECT_EQ(message.format, "BWX");
  EXPECT_EQ(message.id, "RE");
  EXPECT_FALSE(message.source.empty());
  EXPECT_LT(message.source.size(), 32u);
}

TEST_F(ParserThreadTest, WriteBlockTakesTheBytesWholeAndIgnoresItsLastTwoArguments) {
  EXPECT_EQ(front_->WriteBlock("RE002okRE002no", 14, 7, -1), 14);
  front_->WaitIdle();
  ASSERT_EQ(sink_.Messages().size(), 2u);
  EXPECT_EQ(sink_.Messages()[1].bytes, "RE002no");
}

// A sink without message objects: the claim is consumed, not claimed again and again.
class EmptySink : public IParsedMessageSink {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo*) override {
    ++asked;
    return nullptr;
  }
  int Dispatch(WQRM::IGnssMessage*) override { return 1; }
  std::atomic<int> asked{0};
};

TEST(ParserThreadWithoutMessages, ClaimIsConsumedOnce) {
  TestSupport::LogCapture log(Util::LogGnssReceiver);
  EmptySink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  ASSERT_TRUE(front->Start(&sink));
  front->Write("RE002okRE002ok", 14);
  front->WaitIdle();
  EXPECT_EQ(sink.asked.load(), 2);
  EXPECT_EQ(front->GetParser()->GetInput()->GetPendingBytes(), 0);
  front->Stop();
  EXPECT_EQ(log.TextNow(), L"");
}

TEST(ParserThreadWithoutDetectors, WorkerEndsAtOnce) {
  CollectingSink sink;
  boost::intrusive_ptr<DataStreamParser> parser(DataStreamParser::Create(nullptr, &sink, nullptr), false);
  parser->Start();
  parser->WaitIdle();
  parser->Write("abc", 3);
  parser->WaitIdle();  // returns: the worker is not running
  EXPECT_FALSE(parser->IsWorkerRunning());
  EXPECT_EQ(parser->GetDroppedCount(), 0);
}

// Drops its reference to the parser from inside the delivery, on the worker thread.
class ReleasingSink : public CollectingSink {
 public:
  int Dispatch(WQRM::IGnssMessage* message) override {
    const int result = CollectingSink::Dispatch(message);
    if (DataStreamParser* parser = held.exchange(nullptr)) {
      parser->Release();
      released = true;
    }
    return result;
  }
  std::atomic<DataStreamParser*> held{nullptr};
  std::atomic<bool> released{false};
};

std::size_t ThreadCount() {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    (void)entry;
    ++count;
  }
  return count;
}

TEST(ParserThreadReleasedByItsListener, TheRunEndsOnItsOwnState) {
  ReleasingSink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  ASSERT_TRUE(front->Start(&sink));
  front->Stop();
  const std::size_t before = ThreadCount();
  DataStreamParser* parser = front->GetParser()->Clone();
  ASSERT_NE(parser, nullptr);
  parser->SetSink(&sink);
  sink.held = parser;
  parser->Start();
  parser->Write("RE002okRE002ok", 14);
  // The last reference goes on the worker thread: the parser is destroyed under its own run.
  // Its joins wait out their time-outs (the worker cannot end while it waits for itself), the
  // worker is abandoned, and the run then ends on the state it owns.
  const auto end = Clock::now() + std::chrono::seconds(60);
  while ((!sink.released.load() || ThreadCount() != before) && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(sink.released.load());
  EXPECT_EQ(ThreadCount(), before);
  EXPECT_GE(sink.Messages().size(), 1u);
}

TEST(ReceiverStreamParserFront, NeedsASink) {
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  EXPECT_FALSE(front->Start(nullptr));
  EXPECT_EQ(front->Write("abc", 3), 0);
  EXPECT_EQ(front->GetSettings(), nullptr);
  EXPECT_EQ(front->GetDroppedCount(), 0);
  front->Stop();
  front->WaitIdle();
}

TEST(ReceiverStreamParserFront, CloneLimitCountsTheParsersOfTheOwner) {
  CollectingSink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  ASSERT_TRUE(front->Start(&sink));
  EXPECT_EQ(ParserSettings::GetCloneLimit(), ReceiverStreamParser::kStartCloneLimit);
  ParserSettings::SetCloneLimit(0);
  boost::intrusive_ptr<DataStreamParser> second(front->GetParser()->Clone(), false);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetDetectorCount(), 5);
  EXPECT_EQ(front->GetParserCount(), 2);
  front->CountParser();
  EXPECT_EQ(front->GetParser()->Clone(), nullptr);
  front->Stop();
  ParserSettings::RestoreDefaults();
}

TEST(DataStreamParserSettings, PriorityLevels) {
  DataStreamParserSettings settings;
  struct {
    int level, priority, readBack;
  } cases[] = {{0, 7, 0}, {1, 5, 1}, {2, 3, 2}, {3, 1, 3}, {9, 3, 2}, {-1, 3, 2}};
  for (const auto& c : cases) {
    settings.SetPriority(c.level);
    EXPECT_EQ(ParserSettings::GetPriority(), c.priority);
    EXPECT_EQ(settings.GetPriority(), c.readBack);
  }
  ParserSettings::RestoreDefaults();
}

}  // namespace
