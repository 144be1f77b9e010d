#pragma once
// Keeps the values of the board's cycle-slip lines ("CSS" and six decimal fields, format
// "CycleSlip") in arrival order, for the data recorder's cycle-slip capture. The number kept is
// bounded: beyond it the oldest records go, so a capture left running cannot use up the memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "ReceiverConnection/Listeners.h"

namespace WQRM {

struct CycleSlipRecord {
  std::array<std::int32_t, 6> values{};
  bool operator==(const CycleSlipRecord& other) const { return values == other.values; }
};

class Listener_CSS : public IGnssMessageListener {
 public:
  static constexpr std::size_t kDefaultCapacity = 100000;

  explicit Listener_CSS(std::size_t capacity = kDefaultCapacity) : capacity_(capacity ? capacity : 1) {}

  // A text that is not "CSS" and six fields is ignored; a field that is no 32-bit integer is
  // stored as 2147483647.
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;
  void ClearRecords();
  void CopyRecords(std::vector<CycleSlipRecord>& out);
  std::size_t GetDroppedCount();

 private:
  const std::size_t capacity_;
  std::mutex lock_;
  std::deque<CycleSlipRecord> records_;
  std::size_t dropped_ = 0;
};

}  // namespace WQRM
