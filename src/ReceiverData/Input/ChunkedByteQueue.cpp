/*
 * Stores a byte stream in a list of chunks and reads it with an undoable position. Reads advance
 * the cursor of the chunk at read_, while mark_ remembers the chunk where the uncommitted bytes
 * begin once reading has left it. Commit folds the cursor into the committed offset and Rewind
 * zeroes it. Chunks pass between the queue and the spares by splicing, which leaves their bytes in
 * place. Between calls the queue holds at least one chunk, because the readers dereference read_
 * without a check.
 */
#include "ReceiverData/Input/ChunkedByteQueue.h"

#include <algorithm>

#include "ReceiverData/Input/ParserSettings.h"

ByteChunk::ByteChunk(int capacity) { bytes.reserve(static_cast<std::size_t>(capacity)); }

ChunkedByteQueue::ChunkedByteQueue() { Clear(); }

void ChunkedByteQueue::AddChunk(int atLeast) {
  // An append larger than the chunk size gets one chunk of its own length; it is not split.
  const int capacity = std::max(ParserSettings::GetChunkSize(), atLeast);
  // A spare of another size (the chunk size was changed) is not worth keeping.
  while (!spares_.empty() && spares_.front().bytes.capacity() != static_cast<std::size_t>(capacity)) {
    heldBytes_ -= static_cast<std::int64_t>(spares_.front().bytes.capacity());
    spares_.pop_front();
  }
  if (!spares_.empty()) {
    // A spare is already counted in heldBytes_, so reusing it changes no total.
    chunks_.splice(chunks_.end(), spares_, spares_.begin());
    return;
  }
  chunks_.emplace_back(capacity);
  heldBytes_ += static_cast<std::int64_t>(chunks_.back().bytes.capacity());
  peakHeldBytes_ = std::max(peakHeldBytes_, heldBytes_);
}

void ChunkedByteQueue::Recycle(ChunkList::iterator first, ChunkList::iterator last) {
  while (first != last) {
    // Steps on before the splice or erase, since afterwards this node no longer leads to the next
    // chunk of the queue.
    auto chunk = first++;
    if (static_cast<int>(spares_.size()) < kSpareChunks) {
      // Clearing keeps the capacity, which is what makes the spare worth reusing.
      chunk->bytes.clear();
      chunk->committedOffset = 0;
      chunk->readCursor = 0;
      spares_.splice(spares_.end(), chunks_, chunk);
    } else {
      heldBytes_ -= static_cast<std::int64_t>(chunk->bytes.capacity());
      chunks_.erase(chunk);
    }
  }
}

void ChunkedByteQueue::Append(const char* data, int length) {
  if (length <= 0) return;
  const auto limit = static_cast<std::size_t>(ParserSettings::GetChunkSize());
  // Consumed bytes still count, as their room is not reused. With a limit of 1000, a chunk of 900
  // bytes and an append of 200, 1100 is too much and a new chunk starts.
  const auto size = WriteChunk()->bytes.size() + static_cast<std::size_t>(length);
  // Never beyond the capacity: growing the vector would move bytes a reader may point at.
  if (size > limit || size > WriteChunk()->bytes.capacity()) AddChunk(length);
  auto& bytes = WriteChunk()->bytes;
  bytes.insert(bytes.end(), data, data + length);
  written_ += length;
}

bool ChunkedByteQueue::AdvanceReadChunk() {
  if (read_ == WriteChunk()) return false;
  // Set on the first move only, so that it stays at the oldest uncommitted chunk over further
  // moves.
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

// Running out of bytes is no failure: the count comes back short and the bytes taken stay read
// until a Rewind. With 3 and 5 unread bytes in two chunks, a count of 6 takes 3 and 3.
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

int ChunkedByteQueue::ContiguousUnread(const char*& data) {
  if (read_->Unread() <= 0 && !AdvanceReadChunk()) return 0;
  data = read_->Next();
  return std::max(read_->Unread(), 0);
}

bool ChunkedByteQueue::Peek(char& out, int offset) const {
  if (offset < 1) return false;
  int remaining = offset;
  for (auto chunk = read_; chunk != chunks_.end(); ++chunk) {
    const int unread = chunk->Unread();
    if (remaining <= unread) {
      // With 2 unread bytes here and 5 in the next chunk, offset 4 leaves 2 for the next chunk and
      // picks its second byte.
      out = chunk->Next()[remaining - 1];
      return true;
    }
    remaining -= unread;
  }
  return false;
}

bool ChunkedByteQueue::HasPendingData() const {
  if (std::next(read_) != chunks_.end()) return true;
  // Measured from the committed offset, so bytes that were read but not committed still count as
  // pending.
  return read_->committedOffset < static_cast<int>(read_->bytes.size());
}

std::int64_t ChunkedByteQueue::CollectRead(std::vector<char>& out) const {
  auto chunk = mark_ == chunks_.end() ? read_ : mark_;
  for (;; ++chunk) {
    const char* first = chunk->bytes.data() + chunk->committedOffset;
    // Chunks before read_ were read to their end, so the pieces join without a gap.
    out.insert(out.end(), first, first + chunk->readCursor);
    if (chunk == read_) break;
  }
  return committed_;
}

int ChunkedByteQueue::ReadInOnePiece(const char*& data) const {
  if (mark_ != chunks_.end()) return -1;
  data = read_->bytes.data() + read_->committedOffset;
  return read_->readCursor;
}

void ChunkedByteQueue::Rewind() {
  read_->readCursor = 0;
  if (mark_ != chunks_.end()) {
    // The committed offsets stay untouched, so each chunk resumes at its first uncommitted byte.
    for (auto chunk = mark_; chunk != read_; ++chunk) chunk->readCursor = 0;
    read_ = mark_;
    mark_ = chunks_.end();
  }
  readPosition_ = committed_;
}

void ChunkedByteQueue::Commit() {
  if (mark_ != chunks_.end()) {
    // The chunk at read_ is kept even when it is used up, because read_ must stay valid and it may
    // be the write chunk.
    Recycle(mark_, read_);
    mark_ = chunks_.end();
  }
  read_->committedOffset += read_->readCursor;
  read_->readCursor = 0;
  committed_ = readPosition_;
}

void ChunkedByteQueue::Clear() {
  Recycle(chunks_.begin(), chunks_.end());
  // The list is empty at this point, so a chunk must be added before read_ can be set.
  AddChunk(0);
  read_ = chunks_.begin();
  mark_ = chunks_.end();
  written_ = 0;
  committed_ = 0;
  readPosition_ = 0;
}

int ChunkedByteQueue::DropOldChunks(int keep) {
  if (keep < 0 || keep >= static_cast<int>(chunks_.size())) return 0;
  int dropped = 0;
  // At least one chunk stays even for a keep of 0; with 5 chunks and a keep of 2, the oldest 3 go.
  // The answer counts all their bytes, consumed ones included.
  const auto drop = static_cast<int>(chunks_.size()) - std::max(keep, 1);
  auto last = chunks_.begin();
  for (int i = 0; i < drop; ++i, ++last) dropped += static_cast<int>(last->bytes.size());
  Recycle(chunks_.begin(), last);
  read_ = chunks_.begin();
  mark_ = chunks_.end();
  return dropped;
}
