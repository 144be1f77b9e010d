#include "ReceiverData/Input/ChunkedByteQueue.h"

#include <algorithm>

#include "ReceiverData/Input/ParserSettings.h"

ByteChunk::ByteChunk(int capacity) { bytes.reserve(static_cast<std::size_t>(capacity)); }

ChunkedByteQueue::ChunkedByteQueue() { Clear(); }

void ChunkedByteQueue::AddChunk() { chunks_.emplace_back(ParserSettings::GetChunkSize()); }

void ChunkedByteQueue::Append(const char* data, int length) {
  if (length <= 0) return;
  const auto limit = static_cast<std::size_t>(ParserSettings::GetChunkSize());
  if (WriteChunk()->bytes.size() + static_cast<std::size_t>(length) > limit) AddChunk();
  auto& bytes = WriteChunk()->bytes;
  bytes.insert(bytes.end(), data, data + length);
  written_ += length;
}

bool ChunkedByteQueue::AdvanceReadChunk() {
  if (read_ == WriteChunk()) return false;
  if (mark_ == chunks_.end()) mark_ = read_;
  ++read_;
  return true;
}

std::int64_t ChunkedByteQueue::ReadByte(char& out) {
  if (read_->Unread() <= 0 && !AdvanceReadChunk()) return -1;
  if (read_->Unread() <= 0) return -1;
  out = *read_->Next();
  ++read_->readCursor;
  return ++readPosition_;
}

int ChunkedByteQueue::Read(std::vector<char>& out, int count) {
  int total = 0;
  while (total < count) {
    if (read_->Unread() <= 0 && !AdvanceReadChunk()) break;
    const int take = std::min(read_->Unread(), count - total);
    out.insert(out.end(), read_->Next(), read_->Next() + take);
    read_->readCursor += take;
    total += take;
  }
  readPosition_ += total;
  return total;
}

int ChunkedByteQueue::Skip(int count) {
  int total = 0;
  while (total < count) {
    if (read_->Unread() <= 0 && !AdvanceReadChunk()) break;
    const int take = std::min(read_->Unread(), count - total);
    read_->readCursor += take;
    total += take;
  }
  readPosition_ += total;
  return total;
}

bool ChunkedByteQueue::Peek(char& out, int offset) const {
  if (offset < 1) return false;
  int remaining = offset;
  for (auto chunk = read_; chunk != chunks_.end(); ++chunk) {
    const int unread = chunk->Unread();
    if (remaining <= unread) {
      out = chunk->Next()[remaining - 1];
      return true;
    }
    remaining -= unread;
  }
  return false;
}

bool ChunkedByteQueue::HasPendingData() const {
  if (std::next(read_) != chunks_.end()) return true;
  return read_->committedOffset < static_cast<int>(read_->bytes.size());
}

std::int64_t ChunkedByteQueue::CollectRead(std::vector<char>& out) const {
  auto chunk = mark_ == chunks_.end() ? read_ : mark_;
  for (;; ++chunk) {
    const char* first = chunk->bytes.data() + chunk->committedOffset;
    out.insert(out.end(), first, first + chunk->readCursor);
    if (chunk == read_) break;
  }
  return committed_;
}

void ChunkedByteQueue::Rewind() {
  read_->readCursor = 0;
  if (mark_ != chunks_.end()) {
    for (auto chunk = mark_; chunk != read_; ++chunk) chunk->readCursor = 0;
    read_ = mark_;
    mark_ = chunks_.end();
  }
  readPosition_ = committed_;
}

void ChunkedByteQueue::Commit() {
  if (mark_ != chunks_.end()) {
    chunks_.erase(mark_, read_);
    mark_ = chunks_.end();
  }
  read_->committedOffset += read_->readCursor;
  read_->readCursor = 0;
  committed_ = readPosition_;
}

void ChunkedByteQueue::Clear() {
  chunks_.clear();
  AddChunk();
  read_ = chunks_.begin();
  mark_ = chunks_.end();
  written_ = 0;
  committed_ = 0;
  readPosition_ = 0;
}

int ChunkedByteQueue::DropOldChunks(int keep) {
  if (keep < 0 || keep >= static_cast<int>(chunks_.size())) return 0;
  int dropped = 0;
  const auto drop = static_cast<int>(chunks_.size()) - std::max(keep, 1);
  for (int i = 0; i < drop; ++i) {
    dropped += static_cast<int>(chunks_.front().bytes.size());
    chunks_.pop_front();
  }
  read_ = chunks_.begin();
  mark_ = chunks_.end();
  return dropped;
}
