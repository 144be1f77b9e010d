/*
 * Keeps the newest epoch for other threads to read while the model delivers more. OnEpoch stores
 * the epoch and its arrival time under one lock, and the count apart from them in an atomic.
 * Register and Unregister both pass through Reset, which goes on to ResetCount and Touch.
 */
#include "Devices/GnssReceiver/EpochListener.h"

#include "Utils/Logging/Log.h"

namespace WQRM {

EpochListener::EpochListener(std::function<std::int64_t()> nowMs) : nowMs_(std::move(nowMs)) {}

void EpochListener::OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) {
  // Decoding here, on the port's reading thread, keeps the readers of the last epoch from paying
  // for it under their own locks.
  if (epoch) epoch->GetSolution();
  ++count_;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  last_ = epoch;
  lastTime_ = nowMs_();
}

int EpochListener::Register(ReceiverModelPtr model) {
  Util::Log("EpochListener::Register", true, Util::LogGnssReceiver);
  // Reset comes before subscribing, so an epoch that arrives during the subscription is kept.
  Reset();
  return model ? model->RegisterEpochListener(this) : 0;
}

void EpochListener::Unregister(ReceiverModelPtr model) {
  Util::Log("EpochListener::Unregister", true, Util::LogGnssReceiver);
  if (model) model->UnregisterEpochListener(this);
  Reset();
}

void EpochListener::Reset() {
  // Takes over the old reference, so if it is the last one the epoch is destroyed after the lock
  // is released.
  boost::intrusive_ptr<IEpoch> old;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    old.swap(last_);
  }
  ResetCount();
}

void EpochListener::ResetCount() {
  count_.store(0);
  Touch();
}

void EpochListener::Touch() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  lastTime_ = nowMs_();
}

boost::intrusive_ptr<IEpoch> EpochListener::GetLastEpoch() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return last_;
}

std::int64_t EpochListener::GetLastEpochTime() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return lastTime_;
}

}  // namespace WQRM
