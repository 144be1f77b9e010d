/*
 * Ends the life of a detector's record with its last reference and resets it between attempts.
 */
#include "ReceiverData/Messages/ParsedMessageInfo.h"

int ParsedMessageInfo::Release() {
  const int count = --references_;
  // The record must come from new, and a holder calls AddRef first, since the count starts at 0.
  if (count <= 0) delete this;
  return count;
}

// Leaves the reference count alone, so holders keep a valid record.
void ParsedMessageInfo::Clear() {
  status_ = 1;
  source_.clear();
  format_.clear();
  id_.clear();
  talker_.clear();
  errors_.clear();
}

int ParsedMessageInfo::GetError(int index) const {
  if (index < 0 || index >= GetErrorCount()) return 0;
  return errors_[static_cast<std::size_t>(index)];
}
