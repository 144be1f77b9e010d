/*
 * Collects an epoch's messages and builds its record on the first request, then hands out that
 * same record until Clear. Messages must therefore be added before anyone asks for the record,
 * solution or satellites, since a later one does not cause a rebuild. One recursive mutex guards
 * the messages, record and source, while an atomic count decides when the epoch goes back to the
 * pool.
 */
#include "ReceiverData/Epochs/Epoch.h"

#include "ReceiverData/Epochs/EpochRecordBuilder.h"

namespace WQRM {

Epoch::Epoch() : messageSet_(std::make_unique<MessageSet>()) {}

Epoch::~Epoch() = default;

boost::intrusive_ptr<Epoch> Epoch::Acquire() {
  return boost::intrusive_ptr<Epoch>(EpochPool::Instance().Acquire());
}

// The epoch is emptied and unbound before it enters the pool, because another thread may acquire
// it the moment it is there.
int Epoch::Release() {
  const int count = --references_;
  if (count > 0) return count;
  references_ = 0;
  Clear();
  SetSource(nullptr);
  EpochPool::Instance().Release(this);
  return 0;
}

int Epoch::GetMessageCount() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return static_cast<int>(messages_.size());
}

void Epoch::GetMessage(boost::intrusive_ptr<IGnssMessage>& out, int index) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  out.reset();
  // An index out of range is no error: the caller gets a null pointer.
  if (index < 0 || index >= static_cast<int>(messages_.size())) return;
  out = messages_[static_cast<std::size_t>(index)];
}

EpochRecord* Epoch::HeldRecord() {
  // A failed build leaves the pointer null, so the next request tries again.
  if (!record_) BuildEpochRecord(*this, record_);
  return record_.get();
}

void Epoch::GetRecord(boost::intrusive_ptr<IEpochRecord>& out) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  out.reset(HeldRecord());
}

boost::intrusive_ptr<IEpochSolution> Epoch::GetSolution() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  EpochRecord* record = HeldRecord();
  if (!record) return nullptr;
  return boost::intrusive_ptr<IEpochSolution>(&record->Solution());
}

boost::intrusive_ptr<ISatelliteCollection> Epoch::GetSatellites() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  EpochRecord* record = HeldRecord();
  if (!record) return nullptr;
  return boost::intrusive_ptr<ISatelliteCollection>(&record->Solution().GetSatellites());
}

void Epoch::AddMessage(boost::intrusive_ptr<IGnssMessage> message) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  messages_.push_back(std::move(message));
}

void Epoch::SetSource(EpochSource* source) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  source_ = source;
}

void Epoch::Clear() {
  std::vector<boost::intrusive_ptr<IGnssMessage>> messages;
  EpochRecordPtr record;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    messages.swap(messages_);
    record.swap(record_);
  }
  // Released outside the lock, the messages before the record: the last release of each
  // returns it to its own pool.
  messages.clear();
  record.reset();
}

}  // namespace WQRM
