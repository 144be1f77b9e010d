/*
 * Runs the reader thread, the consumer and the data processor against small fakes and checks what
 * their listeners receive. Real sleeping is replaced through SetPause and real time through
 * SetClock, so the tests control when the next chunk appears and when a log interval has passed.
 * The fakes are called on worker threads while the test thread inspects them, so their shared
 * state sits behind mutexes or atomics. Gates built on condition variables hold a delivery open
 * for as long as a test needs it.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utils/Buffers/BufferDataAdapters.h"
#include "Utils/Buffers/BufferFactory.h"
#include "Utils/Buffers/DataProcessor.h"
#include "Utils/Buffers/ReaderThread.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Support/WaitFor.h"

#include "ByteText.h"

namespace {

using TestSupport::B;
using TestSupport::Bytes;
using TestSupport::S;

// Waits (briefly, in real time) until the condition holds.
template <class Condition>
bool Eventually(Condition condition) {
  return TestSupport::WaitFor(condition, 1000);
}

// Records the pauses instead of sleeping.
struct PauseLog {
  // Runs on the reader's thread while the test calls Taken, hence the lock. The yield gives other
  // threads a turn, since the reader would otherwise loop without any pause.
  void operator()(int ms) {
    std::lock_guard<std::mutex> lock(mutex);
    pauses.push_back(ms);
    std::this_thread::yield();
  }
  std::vector<int> Taken() {
    std::lock_guard<std::mutex> lock(mutex);
    return pauses;
  }
  std::mutex mutex;
  std::vector<int> pauses;
};

// Answers each read with 0 and leaves the output alone. It keeps the count of reads and the last
// limit for the test; both are atomic because the reader's thread writes them.
class FailingSource : public Util::IDataSource {
 public:
  int Read(std::vector<unsigned char>&, int limit) override {
    lastLimit = limit;
    ++reads;
    return 0;
  }
  int GetType() override { return 1; }
  std::atomic<int> reads{0};
  std::atomic<int> lastLimit{0};
};

// Keeps each delivered chunk as text. Chunks returns a copy made under the lock, so the caller can
// compare it while deliveries go on.
class Recorder : public Util::IConsumer::IListener {
 public:
  int OnData(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> lock(mutex);
    chunks.push_back(S(data));
    return result;
  }
  std::vector<std::string> Chunks() {
    std::lock_guard<std::mutex> lock(mutex);
    return chunks;
  }
  std::mutex mutex;
  std::vector<std::string> chunks;
  int result = 0;
};

TEST(ReaderThread, PausesByTheResultOfEachRead) {
  FailingSource failing;
  // The pause function holds its own reference to the log, so the log lives as long as the
  // function does. The reader is scoped to the inner block and is gone before the pauses are
  // checked.
  auto pauses = std::make_shared<PauseLog>();
  {
    Util::ReaderThread reader(&failing, "port");
    EXPECT_EQ("AutoBuf[rt:port]", reader.GetThreadName());
    reader.SetPause([pauses](int ms) { (*pauses)(ms); });
    reader.Start();
    ASSERT_TRUE(Eventually([&] { return failing.reads >= 5; }));
  }
  EXPECT_EQ(100, failing.lastLimit.load());
  for (int ms : pauses->Taken()) EXPECT_EQ(150, ms);

  // A source over an empty buffer returns 1 from Read, not 0, and the reader then pauses for 20
  // instead of 150.
  auto empty = Util::CreateSynchBuffer();
  auto source = Util::CreateDataSource(empty.get());
  auto idle = std::make_shared<PauseLog>();
  {
    Util::ReaderThread reader(source.get(), "buffer");
    reader.SetPause([idle](int ms) { (*idle)(ms); });
    reader.Start();
    ASSERT_TRUE(Eventually([&] { return idle->Taken().size() >= 3; }));
  }
  for (int ms : idle->Taken()) EXPECT_EQ(20, ms);
}

TEST(ReaderThread, EveryListenerGetsEachChunkOnceInOrder) {
  auto buffer = Util::CreateSynchBuffer();
  auto source = Util::CreateDataSource(buffer.get());
  auto destination = Util::CreateDataDestination(buffer.get());
  Recorder first, second;
  std::atomic<int> step{0};
  // The pause after each step feeds the next chunk, so chunks never merge.
  Util::ReaderThread reader(source.get(), "chunks", &first);
  reader.AddListener(&second);
  // Added twice on purpose: the second listener must still get each chunk once.
  reader.AddListener(&second);
  reader.SetPause([&](int) {
    // The first read finds the buffer empty, so the first pause writes "one" and the second writes
    // "two"; later pauses write nothing.
    const int n = ++step;
    if (n == 1) destination->Write(B("one"));
    if (n == 2) destination->Write(B("two"));
    std::this_thread::yield();
  });
  reader.Start();
  ASSERT_TRUE(Eventually([&] { return second.Chunks().size() >= 2; }));
  reader.Stop();
  EXPECT_EQ((std::vector<std::string>{"one", "two"}), first.Chunks());
  EXPECT_EQ((std::vector<std::string>{"one", "two"}), second.Chunks());
}

// A listener that removes itself while it is being called, and one removed by another thread
// while a delivery is running: neither is called after its removal.
TEST(SimpleConsumer, ListenersMayBeRemovedDuringADelivery) {
  auto buffer = Util::CreateSimpleBuffer();
  Util::SimpleConsumer consumer;
  consumer.SetBuffer(buffer.get());

  // Whichever of the two is called first removes itself and the other one, so the total is one
  // call whatever the order of delivery. The second chunk then finds no listener.
  struct SelfRemoving : Util::IConsumer::IListener {
    int OnData(const std::vector<unsigned char>&) override {
      ++calls;
      owner->RemoveListener(this);
      owner->RemoveListener(other);
      return 0;
    }
    Util::SimpleConsumer* owner = nullptr;
    Util::IConsumer::IListener* other = nullptr;
    int calls = 0;
  };
  SelfRemoving a, b;
  a.owner = b.owner = &consumer;
  a.other = &b;
  b.other = &a;
  consumer.AddListener(&a);
  consumer.AddListener(&b);
  buffer->Put(B("x"), Util::kAppend);
  consumer.Process();
  buffer->Put(B("y"), Util::kAppend);
  consumer.Process();
  EXPECT_EQ(1, a.calls + b.calls);
  EXPECT_FALSE(consumer.HasListeners());

  // Holds a delivery open inside OnData until release is set. The returned flag is raised last, so
  // it tells whether the call was about to end.
  struct Blocking : Util::IConsumer::IListener {
    int OnData(const std::vector<unsigned char>&) override {
      std::unique_lock<std::mutex> lock(mutex);
      entered = true;
      changed.notify_all();
      changed.wait(lock, [&] { return release; });
      returned = true;
      return 0;
    }
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool release = false;
    std::atomic<bool> returned{false};
  } blocking;
  Recorder later;
  consumer.AddListener(&blocking);
  consumer.AddListener(&later);
  buffer->Put(B("z"), Util::kAppend);
  std::thread delivering([&] { consumer.Process(); });
  {
    std::unique_lock<std::mutex> lock(blocking.mutex);
    // Goes on only when the listener is inside OnData, so the removal below falls in the middle of
    // a delivery.
    blocking.changed.wait(lock, [&] { return blocking.entered; });
  }
  std::atomic<bool> removing{false};
  std::atomic<bool> removedAfterTheDelivery{false};
  // The removing flag is raised before the call, because RemoveListener is expected to block until
  // the delivery ends and could not report that it had begun. Once it returns, the returned flag
  // must be true.
  std::thread remover([&] {
    removing = true;
    consumer.RemoveListener(&blocking);
    removedAfterTheDelivery = blocking.returned.load();
  });
  while (!removing) std::this_thread::yield();
  {
    // Setting release under the mutex keeps the change from slipping in between the listener's
    // check of the condition and its wait, where the wake-up would be lost.
    std::lock_guard<std::mutex> lock(blocking.mutex);
    blocking.release = true;
  }
  blocking.changed.notify_all();
  delivering.join();
  remover.join();
  // A removal that did not wait would have returned while the delivery was still held.
  EXPECT_TRUE(removedAfterTheDelivery.load());
}

// A processor whose OnData waits at a gate, closed at first. Chunks given to GetListener() are
// queued, and the worker passes them on to this OnData.
class Handler : public Util::DataProcessor {
 public:
  explicit Handler(bool start, std::size_t limit = kDefaultQueueLimitBytes)
      : DataProcessor("dpo:out", start, limit) {
    SetPause([](int) { std::this_thread::yield(); });
  }
  ~Handler() override {
    // The gate opens first, as a worker held in OnData could not finish. Stopping belongs here and
    // not in the base destructor, because the mutex and the chunks are destroyed before that one
    // runs.
    Open();
    Stop();
  }

  // Blocks while the gate is closed, so chunks pile up in the queue meanwhile.
  int OnData(const std::vector<unsigned char>& data) override {
    std::unique_lock<std::mutex> lock(mutex);
    // Counted before the wait, so WaitUntilEntered returns while the chunk is still held and not
    // yet in the list.
    ++entered;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
    chunks.push_back(S(data));
    return result;
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex);
    open = true;
    changed.notify_all();
  }
  void Close() {
    std::lock_guard<std::mutex> lock(mutex);
    open = false;
  }
  void WaitUntilEntered(int count) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return entered >= count; });
  }
  std::vector<std::string> Chunks() {
    std::lock_guard<std::mutex> lock(mutex);
    return chunks;
  }

  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  int entered = 0;
  int result = 0;
  std::vector<std::string> chunks;
};

TEST(DataProcessor, StartsWithItsFirstChunkAndMergesWhatQueuedMeanwhile) {
  Handler handler(false);
  EXPECT_EQ("AutoBuf[dp:dpo:out]", handler.GetThreadName());
  EXPECT_FALSE(handler.IsRunning());  // nothing starts it before the first chunk
  handler.GetListener()->OnData(B("a"));
  // Once "a" is held at the gate it has left the queue, so "b" and "c" wait there together and
  // come out as one chunk.
  handler.WaitUntilEntered(1);
  handler.GetListener()->OnData(B("b"));
  handler.GetListener()->OnData(B("c"));
  handler.Open();
  ASSERT_TRUE(Eventually([&] { return handler.Chunks().size() == 2; }));
  EXPECT_EQ((std::vector<std::string>{"a", "bc"}), handler.Chunks());
}

TEST(DataProcessor, BoundedQueueDropsOldestAndLogsOnlyTheDroppedBytesRateLimited) {
  TestSupport::LogCapture log;
  Handler handler(true, 8);
  std::uint64_t now = 1000;
  handler.SetClock([&] { return now; });
  handler.result = 2;  // every chunk refused: a refusal alone is never logged
  handler.GetListener()->OnData(B("0123"));
  handler.WaitUntilEntered(1);
  // "0123" is already being handled and takes no room in the queue. Five chunks of 4 bytes make 20
  // against a limit of 8, so 12 are dropped and "abcdabcd" remains.
  for (int i = 0; i < 5; ++i) handler.GetListener()->OnData(B("abcd"));
  EXPECT_EQ(12u, handler.GetDroppedBytes());
  handler.Open();
  ASSERT_TRUE(Eventually([&] { return handler.Chunks().size() == 2; }));
  EXPECT_EQ((std::vector<std::string>{"0123", "abcdabcd"}), handler.Chunks());
  handler.Close();
  handler.GetListener()->OnData(B("x"));
  // The third entry is "x", after "0123" and "abcdabcd". With it held, 12 bytes are queued against
  // the limit of 8 and 4 are lost.
  handler.WaitUntilEntered(3);
  for (int i = 0; i < 3; ++i) handler.GetListener()->OnData(B("wxyz"));
  handler.Open();
  ASSERT_TRUE(Eventually([&] { return handler.Chunks().size() == 4; }));
  handler.Stop();  // the loss of the last chunk fell within the interval of the first line

  // The clock moves on by exactly one interval, which lets the 4 bytes held back be reported.
  now += Util::DataProcessor::kLogIntervalMs;
  handler.ReportLosses();
  handler.ReportLosses();  // nothing new since
  std::vector<std::wstring> lines;
  const std::wstring head = L"Data processor dpo:out: ";
  const std::wstring text = log.Text();
  // Collects each log line that holds the processor's prefix, cut at the line end. Without a line
  // end the count is huge, and substr stops at the end of the text.
  for (std::size_t at = text.find(head); at != std::wstring::npos; at = text.find(head, at + 1))
    lines.push_back(text.substr(at, text.find_first_of(L"\r\n", at) - at));
  EXPECT_EQ((std::vector<std::wstring>{head + L"12 bytes dropped", head + L"4 bytes dropped"}), lines);
}

}  // namespace
