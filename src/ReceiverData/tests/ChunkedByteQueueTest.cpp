/*
 * Exercises the byte queue with 8-byte chunks, small enough for short texts to cross chunk
 * borders. Reading moves a position that Rewind can take back to the last Commit; Commit gives up
 * the bytes read so far and lets whole chunks go. The tests follow that cycle, then cover dropping
 * old chunks, reuse of memory and stable addresses.
 */
#include <gtest/gtest.h>

#include "ReceiverData/Input/ChunkedByteQueue.h"
#include "ReceiverData/Input/ParserSettings.h"

namespace {

class ChunkedByteQueueTest : public ::testing::Test {
 protected:
  static constexpr int kChunk = 8;
  // The chunk size is a static setting, so it is set before a test creates its queue and restored
  // afterwards to keep other tests unaffected.
  void SetUp() override { ParserSettings::SetChunkSize(kChunk); }
  void TearDown() override { ParserSettings::RestoreDefaults(); }

  void AppendText(ChunkedByteQueue& queue, const std::string& text) {
    queue.Append(text.data(), static_cast<int>(text.size()));
  }
  static std::string ReadText(ChunkedByteQueue& queue, int count) {
    std::vector<char> out;
    queue.Read(out, count);
    return {out.begin(), out.end()};
  }
};

TEST_F(ChunkedByteQueueTest, CommitFreesWholeChunksOnly) {
  ChunkedByteQueue queue;
  for (int i = 0; i < 3; ++i) AppendText(queue, std::string(kChunk, static_cast<char>('a' + i)));
  EXPECT_EQ(queue.GetChunkCount(), 3);
  // Of 24 bytes, 20 are read: two chunks are used up and the third is half read, so it must
  // survive the commit with 4 bytes pending.
  EXPECT_EQ(ReadText(queue, 2 * kChunk + kChunk / 2).size(), 20u);
  queue.Commit();
  EXPECT_EQ(queue.GetChunkCount(), 1);
  EXPECT_EQ(queue.GetPendingBytes(), kChunk / 2);
  EXPECT_EQ(ReadText(queue, 100), "cccc");
}

TEST_F(ChunkedByteQueueTest, RewindAcrossChunksRereadsTheSameBytes) {
  ChunkedByteQueue queue;
  AppendText(queue, "01234567");
  AppendText(queue, "89abcdef");
  AppendText(queue, "ghij");
  EXPECT_EQ(ReadText(queue, 3), "012");
  queue.Commit();
  // The commit at 3 is the point Rewind returns to. These 10 bytes end in the second chunk; the 15
  // read after the rewind reach into the third.
  EXPECT_EQ(ReadText(queue, 10), "3456789abc");
  std::vector<char> collected;
  queue.CollectRead(collected);
  EXPECT_EQ(std::string(collected.begin(), collected.end()), "3456789abc");
  queue.Rewind();
  EXPECT_EQ(queue.GetReadPosition(), 3);
  EXPECT_EQ(ReadText(queue, 15), "3456789abcdefgh");
  collected.clear();
  queue.CollectRead(collected);
  EXPECT_EQ(std::string(collected.begin(), collected.end()), "3456789abcdefgh");
}

TEST_F(ChunkedByteQueueTest, PeekLooksAcrossChunksWithoutMoving) {
  ChunkedByteQueue queue;
  AppendText(queue, "xxxxxabc");
  AppendText(queue, "0123456789");
  queue.Skip(5);
  char c = 0;
  // Peek counts from 1: after the skip the unread bytes are a, b, c, 0, 1, so the fifth is '1'.
  // Thirteen bytes are unread, which makes 14 the first distance to fail.
  ASSERT_TRUE(queue.Peek(c, 5));
  EXPECT_EQ(c, '1');
  EXPECT_FALSE(queue.Peek(c, 14));
  EXPECT_EQ(queue.GetReadPosition(), 5);
  ASSERT_GE(queue.ReadByte(c), 0);
  EXPECT_EQ(c, 'a');
}

TEST_F(ChunkedByteQueueTest, ReadPastTheEndReturnsWhatThereIs) {
  ChunkedByteQueue queue;
  char c = 0;
  EXPECT_EQ(queue.ReadByte(c), -1);
  EXPECT_FALSE(queue.HasPendingData());
  AppendText(queue, "ab");
  // A skip beyond the end is cut to the 2 bytes present, and the return value reports it.
  EXPECT_EQ(queue.Skip(5), 2);
  EXPECT_TRUE(queue.HasPendingData());  // read but not committed
  queue.Commit();
  EXPECT_FALSE(queue.HasPendingData());
}

TEST_F(ChunkedByteQueueTest, DropOldChunksKeepsCounters) {
  ChunkedByteQueue queue;
  for (int i = 0; i < 4; ++i) AppendText(queue, std::string(kChunk, 'z'));
  queue.Skip(3);
  // The argument is the number of chunks to keep, the result the number of bytes dropped. The read
  // position stays at 3 although its chunk is gone.
  EXPECT_EQ(queue.DropOldChunks(1), 3 * kChunk);
  EXPECT_EQ(queue.GetChunkCount(), 1);
  EXPECT_EQ(queue.GetReadPosition(), 3);
  EXPECT_EQ(queue.DropOldChunks(5), 0);
}

// A queue without a chunk would have nowhere to append: keeping none keeps the write chunk.
TEST_F(ChunkedByteQueueTest, DropOldChunksNeverEmptiesTheQueue) {
  ChunkedByteQueue queue;
  for (int i = 0; i < 3; ++i) AppendText(queue, std::string(kChunk, static_cast<char>('a' + i)));
  // A negative count changes nothing, while 0 acts like 1.
  EXPECT_EQ(queue.DropOldChunks(-1), 0);
  EXPECT_EQ(queue.GetChunkCount(), 3);
  EXPECT_EQ(queue.DropOldChunks(0), 2 * kChunk);
  EXPECT_EQ(queue.GetChunkCount(), 1);
  AppendText(queue, "tail");
  EXPECT_EQ(ReadText(queue, 100), std::string(kChunk, 'c') + "tail");
}

TEST_F(ChunkedByteQueueTest, AStreamReusesItsChunksAndBytesNeverMove) {
  ChunkedByteQueue queue;
  for (int round = 0; round < 50; ++round) {
    AppendText(queue, std::string(kChunk / 2, 'x'));
    const char* before = nullptr;
    ASSERT_EQ(queue.ContiguousUnread(before), kChunk / 2);
    AppendText(queue, std::string(kChunk / 2, 'y'));  // fills the same chunk
    const char* after = nullptr;
    ASSERT_EQ(queue.ContiguousUnread(after), kChunk);
    // An equal pointer shows that appending to a partly filled chunk leaves its unread bytes in
    // place.
    ASSERT_EQ(after, before);
    ASSERT_EQ(ReadText(queue, kChunk), std::string(kChunk / 2, 'x') + std::string(kChunk / 2, 'y'));
    queue.Commit();
  }
  // Memory stays at the chunks in use plus the spares, whatever went through.
  EXPECT_LE(queue.GetPeakHeldBytes(), (2 + ChunkedByteQueue::kSpareChunks) * kChunk);
}

}  // namespace
