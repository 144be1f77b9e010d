/*
 * Checks the byte buffers by putting short texts in and comparing what comes out. The growable,
 * locked, ring and bounded buffers share the Put, TakeAll and CopyAll calls, whose mode argument
 * says whether bytes are appended or replace what was there. The last tests drive buffers through
 * the source and destination adapters, which work on the buffer they are given by pointer.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utils/Buffers/BoundedSynchBuffer.h"
#include "Utils/Buffers/BufferDataAdapters.h"
#include "Utils/Buffers/BufferFactory.h"
#include "Utils/Buffers/Buffers.h"

#include "ByteText.h"

namespace {

using TestSupport::B;
using TestSupport::Bytes;
using TestSupport::S;

// Copies instead of taking, so a test can look at the contents between two steps without changing
// them.
std::string Held(Util::IBuffer& buffer) {
  Bytes out;
  buffer.CopyAll(out, Util::kReplace);
  return S(out);
}

TEST(RingBuffer, AppendKeepsTheNewestCapacityBytes) {
  auto ring = Util::CreateSynchRingBuffer(4);
  ring->Put(B("ab"), Util::kAppend);
  ring->Put(B("cdef"), Util::kAppend);
  EXPECT_EQ("cdef", Held(*ring));
  ring->Put(B("uvwxyz"), Util::kAppend);
  EXPECT_EQ("wxyz", Held(*ring));
  ring->Put(B("1"), Util::kAppend);
  EXPECT_EQ("xyz1", Held(*ring));
}

TEST(RingBuffer, CapacityZeroDiscardsAndReplaceSetsTheCapacity) {
  Util::SimpleBuffer<Util::BufferTypes::kVDATACircular> ring;
  ring.Put(B("abc"), Util::kAppend);
  EXPECT_EQ("", Held(ring));
  ring.Put(B("abc"), Util::kReplace);  // capacity becomes 3
  ring.Put(B("d"), Util::kAppend);
  EXPECT_EQ("bcd", Held(ring));
  // Replacing with nothing sets the capacity to 0, so the "e" that follows is discarded.
  ring.Put(Bytes(), Util::kReplace);
  ring.Put(B("e"), Util::kAppend);
  EXPECT_EQ("", Held(ring));
}

TEST(GrowableBuffer, ModesOfPutTakeAndCopy) {
  auto buffer = Util::CreateSimpleBuffer();
  buffer->Put(B("ab"), Util::kAppend);
  buffer->Put(B("cd"), Util::kAppend);
  buffer->Put(Bytes(), Util::kAppend);
  EXPECT_EQ("abcd", Held(*buffer));

  // 2 and -1 are not valid modes: each call returns 1 and leaves both the output and the buffer as
  // they were.
  Bytes out = B("xy");
  EXPECT_EQ(1, buffer->TakeAll(out, 2));
  EXPECT_EQ(1, buffer->CopyAll(out, 2));
  EXPECT_EQ(1, buffer->Put(B("z"), -1));
  EXPECT_EQ("xy", S(out));
  EXPECT_EQ("abcd", Held(*buffer));

  // Appending puts the taken bytes behind "xy" and empties the buffer. Taking from an empty buffer
  // still succeeds, but with kReplace it clears the output.
  EXPECT_EQ(0, buffer->TakeAll(out, Util::kAppend));
  EXPECT_EQ("xyabcd", S(out));
  EXPECT_EQ(0, buffer->TakeAll(out, Util::kAppend));
  EXPECT_EQ("xyabcd", S(out));
  EXPECT_EQ(0, buffer->TakeAll(out, Util::kReplace));
  EXPECT_EQ("", S(out));

  buffer->Put(B("q"), Util::kAppend);
  buffer->Put(Bytes(), Util::kReplace);
  EXPECT_EQ("", Held(*buffer));
}

TEST(LockedBuffer, ConcurrentPutAndTakeLoseAndRepeatNothing) {
  auto buffer = Util::CreateSynchBuffer();
  std::string expected;
  for (int i = 0; i < 2000; ++i) expected += std::to_string(i) + ",";
  std::thread producer([&] {
    for (int i = 0; i < 2000; ++i) buffer->Put(B(std::to_string(i) + ","), Util::kAppend);
  });
  std::string taken;
  Bytes chunk;
  // Each take replaces the chunk, so its bytes are added to the result once. The loop ends by byte
  // count, however the producer's writes were split or merged.
  while (taken.size() < expected.size()) {
    buffer->TakeAll(chunk, Util::kReplace);
    taken += S(chunk);
  }
  producer.join();
  EXPECT_EQ(expected, taken);
}

TEST(BoundedBuffer, DropsTheOldestBytesAndCountsThem) {
  Util::BoundedSynchBuffer buffer(4);
  buffer.Put(B("abc"), Util::kAppend);
  buffer.Put(B("de"), Util::kAppend);
  EXPECT_EQ("bcde", Held(buffer));
  EXPECT_EQ(1u, buffer.GetDroppedBytes());
  // Seven bytes meet a full buffer of four: "bcde" and "012" go, which adds 7 to the 1 counted
  // before.
  buffer.Put(B("0123456"), Util::kAppend);
  EXPECT_EQ("3456", Held(buffer));
  EXPECT_EQ(8u, buffer.GetDroppedBytes());
  Bytes out;
  buffer.TakeAll(out, Util::kReplace);
  EXPECT_EQ("3456", S(out));
  EXPECT_EQ("", Held(buffer));
}

TEST(BufferAdapters, SourceTakesEverythingAndDestinationAppends) {
  auto buffer = Util::CreateSynchBuffer();
  auto source = Util::CreateDataSource(buffer.get());
  auto destination = Util::CreateDataDestination(buffer.get());
  EXPECT_EQ(4, source->GetType());
  EXPECT_EQ(1, destination->GetType());

  Bytes out = B("old");
  // Reading an empty buffer returns 1 and clears the old output.
  EXPECT_EQ(1, source->Read(out, 100));
  EXPECT_TRUE(out.empty());

  EXPECT_EQ(1, destination->Write(B("ab")));
  EXPECT_EQ(1, destination->Write(B("c")));
  // The limit of 1 does not cut the read: all three bytes arrive at once.
  EXPECT_EQ(1, source->Read(out, 1));
  EXPECT_EQ("abc", S(out));
  EXPECT_EQ("", Held(*buffer));
}

TEST(BufferAdapters, RingStreamKeepsTheNewestBytes) {
  auto ring = Util::CreateSynchRingBuffer(4);
  auto destination = Util::CreateDataDestination(ring.get());
  auto source = Util::CreateDataSource(ring.get());
  destination->Write(B("abcdef"));
  Bytes out;
  source->Read(out, 100);
  EXPECT_EQ("cdef", S(out));
}

}  // namespace
