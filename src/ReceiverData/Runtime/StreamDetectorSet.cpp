/*
 * Walks through order_, a list of indices into entries_, to decide which detector is tried. Reset
 * starts the walk, Next advances it, and MoveCurrentToFront reorders the list and restarts. Each
 * move of position_ is followed by SkipDisabled and then ChooseCurrent, so current_ matches the
 * new position. Index lookups go through Find, which turns a bad index into null, false or no
 * action.
 */
#include "ReceiverData/Runtime/StreamDetectorSet.h"

#include <memory>

int StreamDetectorSet::Release() {
  // The count is kept in a local because the object may be gone by the return.
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

void StreamDetectorSet::AddDetector(IParserData* prototype) {
  if (!prototype) return;
  const bool atEnd = position_ == order_.end();
  order_.push_back(static_cast<int>(entries_.size()));
  auto entry = std::make_unique<Entry>();
  {
    ParserLock lock(prototype);
    entry->detector = ParserDataPtr(prototype->Clone());
  }
  entries_.push_back(std::move(entry));
  // A finished walk, or an empty set, has no current detector; restarting makes the new one
  // reachable. A walk in progress is left alone.
  if (atEnd) Reset();
}

const StreamDetectorSet::Entry* StreamDetectorSet::Find(int index) const {
  if (index < 0 || index >= GetDetectorCount()) return nullptr;
  return entries_[static_cast<std::size_t>(index)].get();
}

const char* StreamDetectorSet::GetDetectorName(int index) const {
  const Entry* entry = Find(index);
  return entry ? entry->detector->GetName() : nullptr;
}

IParserData* StreamDetectorSet::GetDetector(int index) const {
  const Entry* entry = Find(index);
  return entry ? entry->detector.get() : nullptr;
}

void StreamDetectorSet::SetDetectorEnabled(int index, int enabled) {
  if (const Entry* entry = Find(index)) const_cast<Entry*>(entry)->enabled = enabled;
}

bool StreamDetectorSet::IsDetectorEnabled(int index) const {
  const Entry* entry = Find(index);
  return entry && entry->enabled != 0;
}

bool StreamDetectorSet::HasEnabledDetector() const {
  for (const auto& entry : entries_) {
    if (entry->enabled != 0) return true;
  }
  return false;
}

void StreamDetectorSet::ConfigureDetector(int index, IParserOptions* description) {
  IParserData* detector = GetDetector(index);
  if (!detector) return;
  ParserLock lock(detector);
  detector->LoadOptions(description);
}

void StreamDetectorSet::SetDetectorAcceptUnknownIds(int index, int value) {
  IParserData* detector = GetDetector(index);
  if (!detector) return;
  ParserLock lock(detector);
  detector->SetUseDefaultMaxLength(value);
}

StreamDetectorSet* StreamDetectorSet::Clone() const {
  // The copy is returned with a reference count of zero.
  auto* copy = new StreamDetectorSet();
  for (int index = 0; index < GetDetectorCount(); ++index) {
    copy->AddDetector(GetDetector(index));
    copy->SetDetectorEnabled(index, IsDetectorEnabled(index) ? 1 : 0);
  }
  return copy;
}

// Enabled flags are read only when the walk moves, so a detector disabled while current stays
// current until then.
void StreamDetectorSet::SkipDisabled() {
  while (position_ != order_.end() && !IsDetectorEnabled(*position_)) ++position_;
}

void StreamDetectorSet::ChooseCurrent() {
  current_ = position_ == order_.end() ? nullptr : GetDetector(*position_);
}

void StreamDetectorSet::Reset() {
  position_ = order_.begin();
  SkipDisabled();
  ChooseCurrent();
}

void StreamDetectorSet::Next() {
  if (position_ == order_.end()) return;
  ++position_;
  SkipDisabled();
  ChooseCurrent();
}

void StreamDetectorSet::MoveCurrentToFront() {
  if (position_ == order_.end() || position_ == order_.begin()) return;
  // splice relinks the node and keeps iterators valid: order 0, 1, 2 with position_ at 2 becomes
  // 2, 0, 1.
  order_.splice(order_.begin(), order_, position_);
  Reset();
}
