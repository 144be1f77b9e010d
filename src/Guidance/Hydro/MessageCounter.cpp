/*
 * Each delivery raises a running total under the lock and wakes the waiting threads, which compare
 * it with the count they want.
 */
#include "Guidance/Hydro/MessageCounter.h"

namespace HydroGuidance {

void MessageCounter::OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>&) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    ++count_;
  }
  changed_.notify_all();
}

bool MessageCounter::WaitFor(int count, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, limit, [&] { return count_ >= count; });
}

}  // namespace HydroGuidance
