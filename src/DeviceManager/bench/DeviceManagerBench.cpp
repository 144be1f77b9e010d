// The data-stream router's throughput from one source to one destination, and the time a chunk
// takes through the simplified router (its 1 ms timer thread) from one stream to the other.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "DeviceManager/DataStreamRouter.h"
#include "DeviceManager/WQKP4DataStreamRouterSimplified.h"
#include "Utils/Streams/IDataStream.h"

namespace {

// Yields 64 KiB chunks while it has budget, and counts what is written to it.
class BenchStream : public Util::IDataStream {
 public:
  explicit BenchStream(std::string name) : name_(std::move(name)), chunk_(64 * 1024, 0x5A) {}
  void Give(std::int64_t bytes) { budget_ += bytes; }
  // Replaces a chunk that has not been read yet, so the caller waits for one to arrive before
  // putting the next.
  void Put(std::vector<unsigned char> bytes) {
    std::lock_guard<std::mutex> guard(lock_);
    pending_ = std::move(bytes);
  }
  int Read(std::vector<unsigned char>& out, int) override {
    {
      std::lock_guard<std::mutex> guard(lock_);
      // A chunk from Put goes out first and does not draw on the budget.
      if (!pending_.empty()) {
        out.swap(pending_);
        pending_.clear();
        return 1;
      }
    }
    if (budget_.load() <= 0) {
      out.clear();
      return 0;
    }
    // A whole chunk goes out for any positive budget: with 100 bytes left, 65536 are sent and the
    // budget falls to -65436, which the next Give must make up first.
    budget_ -= static_cast<std::int64_t>(chunk_.size());
    out = chunk_;
    return 1;
  }
  int Write(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> guard(lock_);
    received_ += static_cast<std::int64_t>(data.size());
    // The count changes under the lock that WaitFor holds while testing it, so no wake-up is lost.
    arrived_.notify_all();
    return 1;
  }
  // The total counts from the stream's creation, as received_ is not reset between iterations.
  // There is no timeout.
  void WaitFor(std::int64_t total) {
    std::unique_lock<std::mutex> guard(lock_);
    arrived_.wait(guard, [&] { return received_ >= total; });
  }
  std::int64_t Received() {
    std::lock_guard<std::mutex> guard(lock_);
    return received_;
  }
  int GetType() override { return 0; }
  std::string GetName() override { return name_; }

 private:
  std::string name_;
  std::vector<unsigned char> chunk_;
  std::atomic<std::int64_t> budget_{0};
  std::mutex lock_;
  std::condition_variable arrived_;
  std::vector<unsigned char> pending_;
  std::int64_t received_ = 0;
};

void BM_RouterThroughput(benchmark::State& state) {
  BenchStream source("source"), destination("destination");
  DataStreamRouter router;
  router.AddRoute(&source, &destination);
  // 16 MiB, which is exactly 256 chunks of 64 KiB, so each iteration ends with the budget back at
  // zero.
  const std::int64_t perRun = 16 << 20;
  std::int64_t total = 0;
  for (auto _ : state) {
    total += perRun;
    source.Give(perRun);
    destination.WaitFor(total);
  }
  state.SetBytesProcessed(total);
  // The routes hold pointers to the two local streams, so they go while the streams still exist.
  router.RemoveAll();
}
BENCHMARK(BM_RouterThroughput)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SimplifiedRouterLatency(benchmark::State& state) {
  BenchStream first("first"), second("second");
  WQKP4DataStreamRouterSimplified router;
  router.Start(&first, &second, WQKP4DataStreamRouterSimplified::FirstToSecond);
  std::int64_t total = 0;
  for (auto _ : state) {
    first.Put(std::vector<unsigned char>(100, 1));
    // The running total makes the wait end on this iteration's chunk: 100 after the first, 200
    // after the second.
    total += 100;
    second.WaitFor(total);
  }
  router.Stop();
}
BENCHMARK(BM_SimplifiedRouterLatency)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
