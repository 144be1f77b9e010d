#pragma once
// The receiver's own epoch listener: how many epochs arrived since the last reset, the last one
// and when it came (which the data time-out measures from).

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "ReceiverConnection/IReceiverModel.h"

namespace WQRM {

class EpochListener : public IEpochListener {
 public:
  explicit EpochListener(std::function<std::int64_t()> nowMs);
  ~EpochListener() override = default;
  EpochListener(const EpochListener&) = delete;
  EpochListener& operator=(const EpochListener&) = delete;

  void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override;

  // Reset, then listen on the model; the model's answer.
  int Register(ReceiverModelPtr model);
  void Unregister(ReceiverModelPtr model);

  // No epoch, count 0, time now.
  void Reset();
  // Count 0, time now; the last epoch stays.
  void ResetCount();
  // Time now: the data time-out counts from here.
  void Touch();

  boost::intrusive_ptr<IEpoch> GetLastEpoch();
  std::int64_t GetLastEpochTime();
  int GetEpochCount() const { return count_.load(); }

 private:
  std::function<std::int64_t()> nowMs_;
  std::recursive_mutex lock_;
  boost::intrusive_ptr<IEpoch> last_;
  std::int64_t lastTime_ = 0;
  std::atomic<int> count_{0};
};

}  // namespace WQRM
