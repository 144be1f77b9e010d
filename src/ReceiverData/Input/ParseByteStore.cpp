#include "ReceiverData/Input/ParseByteStore.h"

#include <algorithm>

#include "ReceiverData/Messages/IGnssMessage.h"

void ParseByteStore::Append(const char* data, int length) {
  std::lock_guard<std::mutex> guard(lock_);
  queue_.Append(data, length);
  ++generation_;
}

void ParseByteStore::Touch() {
  std::lock_guard<std::mutex> guard(lock_);
  ++generation_;
}

std::uint64_t ParseByteStore::GetGeneration() const {
  std::lock_guard<std::mutex> guard(lock_);
  return generation_;
}

ParseByteStore::Outcome ParseByteStore::Finish(bool complete) {
  lastReadOk_ = complete;
  return Outcome{complete, generation_};
}

ParseByteStore::Outcome ParseByteStore::ReadByte(char& out) {
  std::lock_guard<std::mutex> guard(lock_);
  const bool got = queue_.ReadByte(out) >= 0;
  if (got) ++readCount_;
  return Finish(got);
}

ParseByteStore::Outcome ParseByteStore::Read(std::vector<char>& out, int count, int& got) {
  std::lock_guard<std::mutex> guard(lock_);
  got = queue_.Read(out, count);
  readCount_ += got;
  return Finish(got == count);
}

ParseByteStore::Outcome ParseByteStore::Skip(int count, int& got) {
  std::lock_guard<std::mutex> guard(lock_);
  got = queue_.Skip(count);
  readCount_ += got;
  return Finish(got == count);
}

ParseByteStore::Outcome ParseByteStore::Peek(char& out, int offset) {
  std::lock_guard<std::mutex> guard(lock_);
  return Finish(queue_.Peek(out, offset));
}

int ParseByteStore::GetReadCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return readCount_;
}

bool ParseByteStore::SetMessageRange(int start, int end) {
  if (start > end) return false;
  std::lock_guard<std::mutex> guard(lock_);
  rangeStart_ = start;
  rangeEnd_ = end;
  return true;
}

int ParseByteStore::DropOldChunks(int keep) {
  std::lock_guard<std::mutex> guard(lock_);
  return queue_.DropOldChunks(keep);
}

bool ParseByteStore::HasPendingData() const {
  std::lock_guard<std::mutex> guard(lock_);
  return queue_.HasPendingData();
}

bool ParseByteStore::IsDrained(std::uint64_t& generation) const {
  std::lock_guard<std::mutex> guard(lock_);
  generation = generation_;
  return !queue_.HasPendingData();
}

void ParseByteStore::Commit(WQRM::IGnssMessage* message) {
  std::lock_guard<std::mutex> guard(lock_);
  if (message) {
    scratch_.clear();
    queue_.CollectRead(scratch_);
    const int collected = static_cast<int>(scratch_.size());
    if (collected > 0) {
      if (rangeEnd_ == 0) {
        rangeStart_ = 0;
        rangeEnd_ = readCount_;
      }
      // A range outside what was read hands over only what exists.
      const int start = std::min(std::max(rangeStart_, 0), collected);
      const int end = std::min(std::max(rangeEnd_, start), collected);
      message->SetData(scratch_.data() + start, end - start);
      message->SetPrefixLength(start);
    }
  }
  readCount_ = 0;
  rangeStart_ = 0;
  rangeEnd_ = 0;
  queue_.Commit();
}

void ParseByteStore::Rewind() {
  std::lock_guard<std::mutex> guard(lock_);
  readCount_ = 0;
  rangeStart_ = 0;
  rangeEnd_ = 0;
  queue_.Rewind();
}

void ParseByteStore::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  queue_.Clear();
  readCount_ = 0;
  rangeStart_ = 0;
  rangeEnd_ = 0;
  lastReadOk_ = false;
  ++generation_;
}

int ParseByteStore::GetPendingBytes() const {
  std::lock_guard<std::mutex> guard(lock_);
  return queue_.GetPendingBytes();
}
