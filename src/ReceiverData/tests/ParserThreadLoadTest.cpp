// The parser thread under the load of a real receiver: the simulated board's epochs cut at random
// places (also across small queue chunks) give every message exactly once, a slow sink never
// holds up the writer, and a sink that falls behind loses none of the input.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <random>
#include <set>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"
#include "ReceiverSupport/CollectingSink.h"
#include "ReceiverSupport/RealisticStream.h"
#include "ReceiverSupport/TestEncoders.h"

namespace {

using Bytes = std::string;

Bytes WithoutLineEnds(const Bytes& bytes) {
  Bytes out;
  for (char c : bytes) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

struct ParseResult {
  std::vector<CollectedMessage> messages;
  Bytes dropped;
  int droppedCount = 0;
};

boost::intrusive_ptr<ReceiverStreamParser> StartFront(CollectingSink& sink) {
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  EXPECT_TRUE(front->Start(&sink));
  for (int i = 0; i < front->GetDetectors()->GetDetectorCount(); ++i)
    front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
  front->SetDropCallback(&sink);
  return front;
}

// Feeds the stream in the given pieces; after each the worker catches up, so every cut is a place
// where the parser ran out of bytes (in the middle of a message or between two).
ParseResult Parse(const Bytes& stream, const std::vector<std::size_t>& pieces) {
  CollectingSink sink;
  auto front = StartFront(sink);
  std::size_t offset = 0;
  for (std::size_t piece : pieces) {
    front->Write(stream.data() + offset, static_cast<int>(piece));
    front->WaitIdle();
    offset += piece;
  }
  front->FinishInput();
  front->WaitIdle();
  ParseResult run{sink.Messages(), sink.Dropped(), front->GetDroppedCount()};
  front->Stop();
  return run;
}

class RealisticStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The receiver connection's read wait. A writer descheduled between two pieces must not look
    // like a board gone quiet; the end of the input lets a read already waiting run this wait out.
    ParserSettings::SetReadWait(500);
  }
  void TearDown() override { ParserSettings::RestoreDefaults(); }

  static const RealisticStreams::Stream& Stream() {
    static const RealisticStreams::Stream stream = RealisticStreams::Make(32 * 1024);
    return stream;
  }
};

TEST_F(RealisticStreamTest, RandomCutsGiveEveryMessageOnce) {
  const Bytes& stream = Stream().bytes;
  const ParseResult whole = Parse(stream, {stream.size()});
  ASSERT_GT(whole.messages.size(), 200u);
  Bytes garbage;
  while (garbage.size() < Stream().garbageBytes) garbage += "\x01\x02\xFF\x7F";
  EXPECT_EQ(whole.dropped, garbage);
  std::set<std::string> ids;
  for (const auto& message : whole.messages) {
    EXPECT_TRUE(message.errors.empty()) << message.id;
    ids.insert(message.id);
  }
  // Every checksum kind of the receiver frames (CRC-16, text, 8-bit, hexadecimal), the NMEA
  // sentences and the RTCM 3 messages came through.
  for (const char* id : {"FC", "RE", "PG", "EL", "GGA", "GSV", "ZDA", "1004", "1012", "1005", "1008"})
    EXPECT_EQ(ids.count(id), 1u) << id;

  // Small chunks put messages across chunk ends, so a claim is gathered from several chunks.
  for (int chunkSize : {1 << 20, 97}) {
    ParserSettings::SetChunkSize(chunkSize);
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("chunk size " + std::to_string(chunkSize) + ", seed " + std::to_string(seed));
      std::mt19937 random(seed);
      // Mostly short pieces, now and then a long one.
      std::uniform_int_distribution<std::size_t> shortPiece(1, 80), longPiece(81, 3000), pick(0, 9);
      std::vector<std::size_t> pieces;
      for (std::size_t left = stream.size(); left > 0;) {
        const std::size_t piece = std::min(left, pick(random) == 0 ? longPiece(random) : shortPiece(random));
        pieces.push_back(piece);
        left -= piece;
      }
      const ParseResult cut = Parse(stream, pieces);
      ASSERT_EQ(cut.messages, whole.messages);
      ASSERT_EQ(WithoutLineEnds(cut.dropped), whole.dropped);
      ASSERT_EQ(static_cast<std::size_t>(cut.droppedCount), cut.dropped.size());
    }
  }
}

// Holds every delivery until released.
class BlockingSink : public CollectingSink {
 public:
  int Dispatch(WQRM::IGnssMessage* message) override {
    std::unique_lock<std::mutex> lock(gate_);
    ++delivering_;
    gateChanged_.notify_all();
    gateChanged_.wait(lock, [&] { return open_; });
    lock.unlock();
    return CollectingSink::Dispatch(message);
  }
  void WaitForDelivery() {
    std::unique_lock<std::mutex> lock(gate_);
    gateChanged_.wait(lock, [&] { return delivering_ > 0; });
  }
  void Open() {
    std::lock_guard<std::mutex> guard(gate_);
    open_ = true;
    gateChanged_.notify_all();
  }

 private:
  std::mutex gate_;
  std::condition_variable gateChanged_;
  int delivering_ = 0;
  bool open_ = false;
};

TEST(ParserThreadWithASlowSink, WritesGoOnWhileAMessageIsDelivered) {
  BlockingSink sink;
  auto front = StartFront(sink);
  front->Write("RE002ok", 7);
  sink.WaitForDelivery();
  // The worker is inside the sink: a write must not wait for it.
  auto write = std::async(std::launch::async, [&] { return front->Write("RE002ok", 7); });
  ASSERT_EQ(write.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(write.get(), 7);
  sink.Open();
  front->WaitIdle();
  EXPECT_EQ(sink.Messages().size(), 2u);
  front->Stop();
}

TEST(ParserThreadWithASlowSink, EveryByteWrittenWhileItHoldsADeliveryIsKept) {
  BlockingSink sink;
  auto front = StartFront(sink);
  front->Write("RE002ok", 7);
  sink.WaitForDelivery();
  // More than a receiver sends in minutes, written while the worker is inside the sink.
  const Bytes frame = TestEncoders::ReceiverFrame("ZZ", Bytes(990, '!'), TestEncoders::FrameCheck::Checksum8);
  Bytes frames;
  while (frames.size() < (5u << 20)) frames += frame;
  const std::size_t count = frames.size() / frame.size();
  EXPECT_EQ(front->Write(frames.data(), static_cast<int>(frames.size())), static_cast<int>(frames.size()));
  sink.Open();
  front->FinishInput();
  front->WaitIdle();
  EXPECT_EQ(sink.Messages().size(), count + 1);
  EXPECT_EQ(front->GetDroppedCount(), 0);
  front->Stop();
}

}  // namespace
