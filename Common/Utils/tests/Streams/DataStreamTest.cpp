/*
 * Checks that the two stream classes pass reads and writes on to the ends attached to them, using
 * in-memory fakes instead of devices. CDataStream is given a source and a destination by pointer,
 * either of which may be null or replaced while the stream lives. DataStream wraps one transport
 * that does both jobs. The fakes record what reaches them, so a test can tell a result the stream
 * made up itself from one that came from the end. One test runs a read and a replacement on two
 * threads, with FakeSource holding the read in place.
 */
#include "Utils/Streams/CDataStream.h"
#include "Utils/Streams/DataStream.h"
#include "Utils/Streams/DataStreamType.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Bytes = std::vector<unsigned char>;

class FakeSource : public Util::IDataSource {
 public:
  explicit FakeSource(int type, Bytes bytes = {1, 2}) : type_(type), bytes_(std::move(bytes)) {}
  // Announces its entry before it blocks, under the same lock, so WaitEntered cannot miss it. If
  // the source is not held, the wait falls through at once. The returned flag is set as the last
  // step before leaving, so whoever sees it true knows the read was past its wait.
  int Read(Bytes& out, int timeoutMs) override {
    lastTimeout = timeoutMs;
    {
      std::unique_lock<std::mutex> lock(lock_);
      entered_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !held_; });
    }
    out = bytes_;
    returned = true;
    return 1;
  }
  int GetType() override { return type_; }
  // While held, a read waits in the source.
  void Hold() {
    std::lock_guard<std::mutex> lock(lock_);
    held_ = true;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(lock_);
      held_ = false;
    }
    changed_.notify_all();
  }
  // The entered_ flag is not cleared again, so this returns at once when a read came in earlier.
  void WaitEntered() {
    std::unique_lock<std::mutex> lock(lock_);
    changed_.wait(lock, [this] { return entered_; });
  }
  std::atomic<bool> returned{false};
  // Starts at a value no test passes as a time-out, so a read that never arrived cannot look like
  // a forwarded one.
  int lastTimeout = -100;

 private:
  int type_;
  Bytes bytes_;
  std::mutex lock_;
  std::condition_variable changed_;
  bool held_ = false;
  bool entered_ = false;
};

class FakeDestination : public Util::IDataDestination {
 public:
  explicit FakeDestination(int type) : type_(type) {}
  // Accepts every block, even an empty one, so a result of 0 in a test must come from the stream.
  int Write(const Bytes& data) override {
    written.push_back(data);
    return 1;
  }
  int GetType() override { return type_; }
  std::vector<Bytes> written;

 private:
  int type_;
};

// A transport with the reading and writing halves a DataStream needs.
struct FakeTransport {
  int Read(Bytes& out, int timeoutMs) {
    timeouts.push_back(timeoutMs);
    out = {9};
    return 1;
  }
  int Write(const Bytes& data) {
    ++writes;
    // Succeeds for a block of three bytes and no other size, so a 1 shows that the block arrived
    // whole.
    return data.size() == 3 ? 1 : 0;
  }
  std::vector<int> timeouts;
  int writes = 0;
};

TEST(CDataStreamTest, WithoutEndsEverythingGivesZeroAndLeavesTheVector) {
  Util::CDataStream stream("cmdDS", nullptr, nullptr);
  // Filled beforehand to show that a read without a source leaves old content alone rather than
  // clearing it.
  Bytes out = {7};
  EXPECT_EQ(stream.Read(out, 100), 0);
  EXPECT_EQ(out, Bytes({7}));
  EXPECT_EQ(stream.Write({1}), 0);
  EXPECT_EQ(stream.GetSourceType(), Util::DataStreamType::None);
  EXPECT_EQ(stream.GetDestinationType(), Util::DataStreamType::None);
  EXPECT_EQ(stream.GetName(), "cmdDS");
}

TEST(CDataStreamTest, ForwardsToTheAttachedEndsAndFollowsThemWhenReplaced) {
  FakeSource receiver(Util::DataStreamType::Receiver);
  FakeDestination file(Util::DataStreamType::File);
  Util::CDataStream stream("rawDS", &receiver, &file);
  Util::IDataStream& asStream = stream;

  Bytes out;
  EXPECT_EQ(asStream.Read(out, 250), 1);
  EXPECT_EQ(out, Bytes({1, 2}));
  EXPECT_EQ(receiver.lastTimeout, 250);
  EXPECT_EQ(asStream.Write({5, 6}), 1);
  // The stream turns the empty block away itself: the fake would have answered 1, and its list
  // still holds just the {5, 6} block.
  EXPECT_EQ(asStream.Write({}), 0);
  EXPECT_EQ(file.written.size(), 1u);
  // The two ends answer their own kinds through the base interfaces too.
  EXPECT_EQ(static_cast<Util::IDataSource&>(stream).GetType(), Util::DataStreamType::Receiver);
  EXPECT_EQ(static_cast<Util::IDataDestination&>(stream).GetType(), Util::DataStreamType::File);

  // Null detaches an end: calls then give 0 and the type falls back to the same value as for a
  // stream built without ends.
  stream.SetReader(nullptr);
  stream.SetWriter(nullptr);
  EXPECT_EQ(stream.Read(out, 0), 0);
  EXPECT_EQ(stream.Write({1}), 0);
  EXPECT_EQ(stream.GetSourceType(), 0);
  EXPECT_EQ(stream.GetDestinationType(), 0);

  FakeSource port(Util::DataStreamType::Port, {3});
  stream.SetReader(&port);
  EXPECT_EQ(stream.Read(out, 0), 1);
  EXPECT_EQ(out, Bytes({3}));
  EXPECT_EQ(stream.GetSourceType(), Util::DataStreamType::Port);
}

TEST(CDataStreamTest, ReplacingTheReaderWaitsForTheReadInProgress) {
  FakeSource slow(Util::DataStreamType::Port);
  // Must come before the reader thread starts, or the read could finish before the replacement
  // begins.
  slow.Hold();
  Util::CDataStream stream("BtPrivDS", &slow, nullptr);
  std::thread reader([&] {
    Bytes out;
    stream.Read(out, 0);
  });
  slow.WaitEntered();

  std::atomic<bool> replacing{false};
  std::atomic<bool> replacedAfterTheRead{false};
  std::thread replacer([&] {
    replacing = true;
    stream.SetReader(nullptr);
    // Sampled right after SetReader returns, which tells whether the read had got through by then.
    replacedAfterTheRead = slow.returned.load();
  });
  while (!replacing) std::this_thread::yield();
  // Has to precede both joins: the reader stays blocked until the source is released.
  slow.Release();
  reader.join();
  replacer.join();
  // A replacement that did not wait would have returned while the read was still held.
  EXPECT_TRUE(replacedAfterTheRead);
}

TEST(CDataStreamTest, WriterHookRunsOnceBeforeTheNewWriterIsUsed) {
  struct Hook : Util::IWriterSwapHook {
    void OnWriterSwap() override { ++calls; }
    int calls = 0;
  } hook;
  FakeDestination writer(Util::DataStreamType::Port);
  Util::CDataStream stream("uhfPrivDS", nullptr, nullptr);
  stream.SetWriter(&writer, &hook);
  // Checked before the first write, so the hook has run inside SetWriter, even though there was no
  // earlier writer to swap out.
  EXPECT_EQ(hook.calls, 1);
  EXPECT_EQ(stream.Write({1}), 1);
}

TEST(DataStreamTest, ReadsWithTimeoutZeroAndNeverPassesEmptyBlocks) {
  FakeTransport transport;
  Util::DataStream<FakeTransport> stream(&transport, "Serial:COM0:115200");
  Bytes out;
  // The caller's 5000 is dropped: the transport sees a time-out of 0.
  EXPECT_EQ(stream.Read(out, 5000), 1);
  EXPECT_EQ(transport.timeouts, std::vector<int>({0}));
  EXPECT_EQ(stream.Write({}), 0);
  EXPECT_EQ(transport.writes, 0);
  EXPECT_EQ(stream.Write({1, 2, 3}), 1);
  EXPECT_EQ(stream.GetSourceType(), Util::DataStreamType::Port);
  EXPECT_EQ(static_cast<Util::IDataDestination&>(stream).GetType(), Util::DataStreamType::Port);
  EXPECT_EQ(stream.GetName(), "Serial:COM0:115200");
}

}  // namespace
