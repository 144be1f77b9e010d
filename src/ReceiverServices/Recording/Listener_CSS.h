#pragma once
// Keeps the values of the board's cycle-slip lines ("CSS" and six decimal fields, format
// "CycleSlip") in arrival order, for the data recorder's cycle-slip capture, until the capture
// clears them.

#include <array>
#include <cstddef>
#include <cstdint>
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
  // A text that is not "CSS" and six fields is ignored; a field that is no 32-bit integer is
  // stored as 2147483647.
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;
  void ClearRecords();
  void CopyRecords(std::vector<CycleSlipRecord>& out);

 private:
  std::mutex lock_;
  std::vector<CycleSlipRecord> records_;
};

}  // namespace WQRM
