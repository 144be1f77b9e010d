/*
 * Groups a stream of messages into epochs by comparing each message id with the configured start
 * and end ids. Messages collect in current_ under the lock; at a boundary the filled epoch is
 * swapped out for a fresh one and passed to the listeners. With neither id set, no message is
 * kept.
 */
#include "ReceiverConnection/EpochAssembler.h"

namespace WQRM {

EpochAssembler::EpochAssembler(EpochSource* source) : source_(source), current_(FreshEpoch()) {}

boost::intrusive_ptr<Epoch> EpochAssembler::FreshEpoch() {
  boost::intrusive_ptr<Epoch> epoch = Epoch::Acquire();
  if (epoch) epoch->SetSource(source_);
  return epoch;
}

// Only the id is compared later; the format is just stored. A change affects the next message and
// leaves the epoch being filled as it is.
void EpochAssembler::SetEpochStart(const std::string& format, const std::string& id) {
  std::lock_guard<std::mutex> guard(lock_);
  startFormat_ = format;
  startId_ = id;
}

void EpochAssembler::SetEpochEnd(const std::string& format, const std::string& id) {
  std::lock_guard<std::mutex> guard(lock_);
  endFormat_ = format;
  endId_ = id;
}

int EpochAssembler::GetPendingMessageCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return current_ ? current_->GetMessageCount() : 0;
}

void EpochAssembler::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message) return;
  // Declared outside the locked block so that listeners run without the lock; one that called
  // GetPendingMessageCount from its callback would otherwise block on a mutex its own thread
  // holds.
  boost::intrusive_ptr<Epoch> finished;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!current_) current_ = FreshEpoch();
    if (!current_) return;
    const std::string id = message->GetId();
    const bool hasStart = !startId_.empty();
    const bool hasEnd = !endId_.empty();
    const bool open = current_->GetMessageCount() > 0;
    bool add = false;
    bool publishAfter = false;
    bool publishBefore = false;
    if (hasEnd) {
      if (open) {
        // An open epoch takes every message up to the end id, even another start message.
        add = true;
        publishAfter = id == endId_;
      } else if (!hasStart) {
        add = true;
      } else if (id == startId_) {
        add = true;
      } else if (id == endId_) {
        add = publishAfter = true;
      }
    } else if (hasStart) {
      if (id == startId_) {
        // Without an end id a start message closes the open epoch and opens the next one.
        publishBefore = open;
        add = true;
      } else {
        // Messages that come before the first start id are dropped.
        add = open;
      }
    }
    if (publishBefore) {
      // The swap comes before AddMessage so that the start message lands in the new epoch, not in
      // the finished one.
      finished.swap(current_);
      current_ = FreshEpoch();
      if (!current_) return;
    }
    if (add) current_->AddMessage(message);
    if (publishAfter) {
      finished.swap(current_);
      current_ = FreshEpoch();
    }
  }
  if (finished) {
    const boost::intrusive_ptr<IEpoch> epoch(finished);
    listeners_.Notify([&](IEpochListener& l) { l.OnEpoch(epoch); });
  }
}

}  // namespace WQRM
