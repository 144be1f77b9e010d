#pragma once
// Collects the board's spectrum message "sP" (one frequency sample of every band per message)
// into the collection of the current reading, on the receiver model's message thread, and tells
// the reader's thread whether the reading is complete, still progressing or stalled.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "ReceiverConnection/Listeners.h"
#include "SpectrumModel/SpectrumData.h"

namespace WQRM {

class IFSpectrumListener : public IGnssMessageListener {
 public:
  // A reading that shows no progress for longer than this has stalled.
  static constexpr std::uint64_t kStallTimeoutMs = 10000;
  using ClockMs = std::function<std::uint64_t()>;

  // The clock defaults to the program's monotonic milliseconds.
  explicit IFSpectrumListener(ClockMs clock = {});

  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;

  // A new, empty collection; counters reset; messages accepted from now on.
  void Start(int expected);
  // True while the reading goes on: false once the last index arrived or after a stall.
  bool CheckProgress();
  void Deactivate() { active_.store(0); }
  SpectrumCollectionPtr GetCollection();
  // Forgets the collection and the counters; leaves the active state alone.
  void Clear();

  int GetReceivedCount() const { return received_.load(); }
  int GetExpectedCount() const { return expected_; }
  int GetMessageCount() const { return messageCount_.load(); }

 private:
  // The sample index of the message; throws on anything it cannot store.
  int ParseSpectrumMessage(IGnssMessage& message);

  ClockMs clock_;
  std::mutex lock_;
  SpectrumCollectionPtr collection_;
  std::atomic<std::int32_t> active_{0};
  std::atomic<std::int32_t> received_{0};
  std::atomic<std::int32_t> messageCount_{0};
  // The reader's thread only.
  int expected_ = 0;
  int lastSeen_ = 0;
  std::uint64_t stamp_ = 0;
};

}  // namespace WQRM
