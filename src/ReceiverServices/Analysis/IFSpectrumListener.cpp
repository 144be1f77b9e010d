/*
 * Counts non-null messages between Start and Stop; one mutex guards all state, because messages
 * arrive on another thread than the calls that start, stop and query.
 */
#include "ReceiverServices/Analysis/IFSpectrumListener.h"

namespace WQRM {

void IFSpectrumListener::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message) return;
  std::lock_guard<std::mutex> hold(lock_);
  if (active_) ++received_;
}

void IFSpectrumListener::Start(int expected) {
  std::lock_guard<std::mutex> hold(lock_);
  active_ = true;
  received_ = 0;
  expected_ = expected;
  // A fresh object, so a holder of the previous measurement's snapshot keeps it unchanged. Stop
  // leaves the counts and snapshot readable.
  snapshot_ = std::make_shared<IFSpectrumSnapshot>();
}

void IFSpectrumListener::Stop() {
  std::lock_guard<std::mutex> hold(lock_);
  active_ = false;
}

int IFSpectrumListener::GetReceivedCount() {
  std::lock_guard<std::mutex> hold(lock_);
  return received_;
}

int IFSpectrumListener::GetExpectedCount() {
  std::lock_guard<std::mutex> hold(lock_);
  return expected_;
}

std::shared_ptr<IFSpectrumSnapshot> IFSpectrumListener::GetCurrentSnapshot() {
  std::lock_guard<std::mutex> hold(lock_);
  return snapshot_;
}

}  // namespace WQRM
