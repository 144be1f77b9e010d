#pragma once
// Accepts chunks from any thread, queues them and hands them to its own handler (OnData of the
// derived class) on a thread of its own ("AutoBuf[dp:<name>]"). Chunks queued while the handler
// is busy are merged into one.
//
// The queue is bounded (4 MiB by default): when the handler falls behind, the oldest queued bytes
// are dropped. Dropped bytes are counted and logged, at most one line per minute per processor; a
// chunk the handler does not take is lost without a word, as the router's destinations expect. Each step of the thread delivers to this object's handler under
// its lock, so the derived class stops the thread before its handler goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Utils/Buffers/AutoBuffer.h"
#include "Utils/Buffers/BoundedSynchBuffer.h"
#include "Utils/Generic/TSynch.h"

namespace Util {

class DataProcessor : public AutoBuffer, public virtual IConsumer::IListener, public TSynch<DataProcessor> {
 public:
  static constexpr std::size_t kDefaultQueueLimitBytes = 4u << 20;
  static constexpr std::uint64_t kLogIntervalMs = 60000;
  using Clock = std::function<std::uint64_t()>;

  // The listener producers register with their consumer.
  class OnNewData : public IConsumer::IListener {
   public:
    OnNewData(IBuffer* buffer, DataProcessor* processor) : buffer_(buffer), processor_(processor) {}
    int OnData(const std::vector<unsigned char>& data) override;

   private:
    IBuffer* const buffer_;
    DataProcessor* const processor_;
  };

  DataProcessor(const std::string& name, bool start, std::size_t queueLimitBytes = kDefaultQueueLimitBytes);
  // Derived classes stop the thread in their own destructor (Stop) before their handler goes.
  ~DataProcessor() override;

  IConsumer::IListener* GetListener() { return listener_.get(); }
  // Starts the thread when it is not running.
  void Start() override;

  std::uint64_t GetDroppedBytes() const { return queue_->GetDroppedBytes(); }

  // Replaces the clock of the rate-limited loss report (milliseconds).
  void SetClock(const Clock& clock) { clock_ = clock; }
  // Reports losses since the last report, unless one was written within the log interval.
  void ReportLosses();

 private:
  DataProcessor(const std::string& name, bool start, const boost::shared_ptr<BoundedSynchBuffer>& queue);

  boost::shared_ptr<BoundedSynchBuffer> queue_;
  std::unique_ptr<OnNewData> listener_;
  std::string name_;
  Clock clock_;
  bool reportedOnce_ = false;
  std::uint64_t lastReportMs_ = 0;
  std::uint64_t reportedDropped_ = 0;
};

}  // namespace Util
