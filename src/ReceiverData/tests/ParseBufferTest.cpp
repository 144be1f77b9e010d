#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Messages/GnssMessage.h"

namespace {

using Clock = std::chrono::steady_clock;

class ParseBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ParserSettings::SetReadWait(20);
    ParserSettings::SetRetries(3);
  }
  void TearDown() override { ParserSettings::RestoreDefaults(); }

  static long ElapsedMs(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  }

  boost::intrusive_ptr<ParseBuffer> buffer_{new ParseBuffer()};
};

TEST_F(ParseBufferTest, ShortReadWaitsOnlyWhileOpen) {
  char c = 0;
  auto start = Clock::now();
  EXPECT_FALSE(buffer_->ReadByte(c));
  EXPECT_GE(ElapsedMs(start), 15);
  EXPECT_FALSE(buffer_->LastReadOk());
  buffer_->SetClosed(true);
  start = Clock::now();
  EXPECT_FALSE(buffer_->ReadByte(c));
  EXPECT_LT(ElapsedMs(start), 15);
}

TEST_F(ParseBufferTest, ReadCompletesWithBytesArrivingDuringTheWait) {
  buffer_->Write("abcd", 4);
  std::atomic<bool> alive{true};
  std::thread writer([&] {
    // Once the short read waits for more, the rest arrives.
    buffer_->WaitUntilReaderIdle(2000, alive);
    buffer_->Write("efghij", 6);
  });
  ParserSettings::SetReadWait(2000);
  std::vector<char> out;
  EXPECT_EQ(buffer_->Read(out, 10), 10);
  writer.join();
  EXPECT_EQ(std::string(out.begin(), out.end()), "abcdefghij");
  EXPECT_TRUE(buffer_->LastReadOk());
}

TEST_F(ParseBufferTest, ReadGivesUpAfterOneEmptyWait) {
  buffer_->Write("abcd", 4);
  std::vector<char> out;
  const auto start = Clock::now();
  EXPECT_EQ(buffer_->Read(out, 10), 4);
  const long elapsed = ElapsedMs(start);
  EXPECT_GE(elapsed, 15);
  EXPECT_LT(elapsed, 60);  // one read wait, not retries + 1 of them
}

TEST_F(ParseBufferTest, PeekWithoutWaitAndRangeChecks) {
  buffer_->Write("ab", 2);
  char c = 0;
  EXPECT_FALSE(buffer_->Peek(c, 3, false));
  EXPECT_TRUE(buffer_->Peek(c, 2, false));
  EXPECT_EQ(c, 'b');
  EXPECT_EQ(buffer_->GetReadCount(), 0);
  EXPECT_FALSE(buffer_->SetMessageRange(5, 3));
  EXPECT_TRUE(buffer_->Skip(0));
}

TEST_F(ParseBufferTest, CommitHandsOverTheMarkedRangeAndRewindRestores) {
  buffer_->Write("\r\nRE002ok\r\nnext", 15);
  EXPECT_TRUE(buffer_->Skip(2));
  std::vector<char> out;
  buffer_->Read(out, 7);
  buffer_->Rewind();
  EXPECT_EQ(buffer_->GetReadCount(), 0);
  EXPECT_TRUE(buffer_->Skip(9));
  EXPECT_TRUE(buffer_->SetMessageRange(2, 9));
  EXPECT_TRUE(buffer_->Skip(2));
  boost::intrusive_ptr<WQRM::GnssMessage> message(WQRM::GnssMessagePool::Instance().Acquire());
  buffer_->Commit(message.get());
  std::vector<char> data;
  message->GetData(data);
  EXPECT_EQ(std::string(data.begin(), data.end()), "RE002ok");
  EXPECT_EQ(message->GetPrefixLength(), 2);
  EXPECT_EQ(buffer_->GetPendingBytes(), 4);
  out.clear();
  buffer_->Read(out, 4);
  EXPECT_EQ(std::string(out.begin(), out.end()), "next");
}

TEST_F(ParseBufferTest, WriteCutsIntoChunkSizedPieces) {
  ParserSettings::SetChunkSize(4);
  buffer_->Write("0123456789", 10);
  EXPECT_EQ(buffer_->DropOldChunks(1), 8);  // three chunks: 4, 4 and 2 bytes
}

// The data signal: a wait blocks only while the flag is armed. A write or a close that finds it
// armed clears it and sets the event, so a wait that begins after it answers false at once; a
// write while the reader waits wakes it with true.
TEST_F(ParseBufferTest, AWaitBlocksOnlyWhileTheFlagIsArmed) {
  EXPECT_FALSE(buffer_->WaitForData(-1));  // no short read before it

  const auto waitFromAnotherThread = [this](int ms) {
    std::promise<bool> answered;
    std::future<bool> answer = answered.get_future();
    std::thread reader([&] { answered.set_value(buffer_->WaitForData(ms)); });
    const bool ended = answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!ended) buffer_->Close();  // releases a reader that would wait on
    reader.join();
    EXPECT_TRUE(ended);
    return answer.get();
  };
  char c = 0;
  EXPECT_FALSE(buffer_->Peek(c, 1, false));  // short: armed
  buffer_->Write("x", 1);                     // finds it armed: event set, flag cleared
  auto start = Clock::now();
  EXPECT_FALSE(waitFromAnotherThread(-1));
  EXPECT_LT(ElapsedMs(start), 5000);
  EXPECT_TRUE(buffer_->ReadByte(c));
  EXPECT_EQ(c, 'x');

  EXPECT_FALSE(buffer_->Peek(c, 1, false));
  buffer_->Close();
  EXPECT_FALSE(waitFromAnotherThread(-1));
  buffer_->SetClosed(false);

  // Armed and waiting: the write wakes the wait, which answers true.
  EXPECT_FALSE(buffer_->Peek(c, 1, false));
  std::atomic<bool> alive{true};
  std::thread writer([&] {
    buffer_->WaitUntilReaderIdle(5000, alive);
    buffer_->Write("y", 1);
  });
  start = Clock::now();
  EXPECT_TRUE(buffer_->WaitForData(10000));
  writer.join();
  EXPECT_LT(ElapsedMs(start), 5000);
}

// Closing through SetClosed (the end of the input) only keeps later reads from waiting: a read
// already waiting runs its wait out.
TEST_F(ParseBufferTest, SetClosedLetsAWaitingReadRunItsWaitOut) {
  ParserSettings::SetReadWait(300);
  std::atomic<bool> alive{true};
  std::thread closer([&] {
    buffer_->WaitUntilReaderIdle(5000, alive);
    buffer_->SetClosed(true);
  });
  const auto start = Clock::now();
  char c = 0;
  EXPECT_FALSE(buffer_->ReadByte(c));
  closer.join();
  EXPECT_GE(ElapsedMs(start), 250);
  EXPECT_TRUE(buffer_->IsClosed());
}

// A port that has gone quiet costs the reader no processor time: a short read sleeps at once
// for the read wait, it does not first spin on the input.
TEST_F(ParseBufferTest, AShortReadSleepsWithoutSpinning) {
  ParserSettings::SetReadWait(1);
  const auto threadCpuUs = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long>(now.tv_sec) * 1000000L + now.tv_nsec / 1000;
  };
  // A sleep and its wake-up cost some tens of microseconds on a loaded machine; the quietest of
  // several rounds shows what a read costs by itself.
  constexpr int kRounds = 8;
  constexpr int kReads = 50;
  long quietest = -1;
  for (int round = 0; round < kRounds; ++round) {
    char c = 0;
    const long before = threadCpuUs();
    for (int i = 0; i < kReads; ++i) ASSERT_FALSE(buffer_->ReadByte(c));
    const long perRead = (threadCpuUs() - before) / kReads;
    if (quietest < 0 || perRead < quietest) quietest = perRead;
  }
  // A spin of even 50 us before each sleep would show as at least that much per read.
  EXPECT_LT(quietest, 40);
}

TEST_F(ParseBufferTest, CloseWakesAWaitingReader) {
  ParserSettings::SetReadWait(5000);
  std::atomic<bool> alive{true};
  std::thread closer([&] {
    buffer_->WaitUntilReaderIdle(2000, alive);  // the read is waiting for its byte
    buffer_->Close();
  });
  const auto start = Clock::now();
  char c = 0;
  EXPECT_FALSE(buffer_->ReadByte(c));
  closer.join();
  EXPECT_LT(ElapsedMs(start), 2000);
}

}  // namespace
