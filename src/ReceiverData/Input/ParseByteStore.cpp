/*
 * Keeps the reader's span and the shared byte queue in step. Reads move only the span's pointers
 * until it runs out; then, under the lock, the span is lengthened in place, or SyncSpan tells the
 * queue what was read and TakeSpan starts a new one. Commit and Rewind work on the span alone
 * while spanCommitted_ is set and go through the queue otherwise.
 */
#include "ReceiverData/Input/ParseByteStore.h"

#include <algorithm>

#include "ReceiverData/Messages/IGnssMessage.h"

void ParseByteStore::Append(const char* data, int length) {
  Guard guard(lock_);
  queue_.Append(data, length);
  ++generation_;
}

std::uint64_t ParseByteStore::GetGeneration() const {
  Guard guard(lock_);
  return generation_;
}

// Runs under the lock, so the generation belongs to the bytes just seen. Reads completed without
// the lock report generation 0, which is harmless because only a short read's generation is
// compared.
ParseByteStore::Outcome ParseByteStore::Finish(bool complete) {
  lastReadOk_.store(complete, std::memory_order_relaxed);
  return Outcome{complete, generation_.load(std::memory_order_relaxed)};
}

void ParseByteStore::SyncSpan() {
  // With the synced position at 0, the committed one at 10 and the next byte at 14, this skips and
  // commits 10, then the second step skips 4. Skipping all 14 first would commit 4 bytes that a
  // rewind must still bring back.
  if (spanCommitted_ && spanCommitted_ != spanSynced_) {
    queue_.Skip(static_cast<int>(spanCommitted_ - spanSynced_));
    queue_.Commit();
    spanSynced_ = spanCommitted_;
    deferredCommit_.store(0, std::memory_order_relaxed);
  }
  if (spanNext_ != spanSynced_) {
    queue_.Skip(static_cast<int>(spanNext_ - spanSynced_));
    spanSynced_ = spanNext_;
    spanCommitted_ = nullptr;  // the queue now holds bytes read and not committed
  }
}

void ParseByteStore::TakeSpan(bool parked) {
  const char* data = nullptr;
  const int length = queue_.ContiguousUnread(data);
  if (length <= 0) {
    DropSpan();
    parkedAtEnd_ = parked;
    return;
  }
  parkedAtEnd_ = false;
  spanNext_ = spanSynced_ = data;
  spanEnd_ = data + length;
  spanCommitted_ = parked ? data : nullptr;
}

bool ParseByteStore::ExtendSpan() {
  if (!spanSynced_) return false;
  const char* data = nullptr;
  const int length = queue_.UnreadInReadChunk(data);
  // The queue has not been told of reads in the span, so its unread bytes must still begin at
  // spanSynced_. If the span held 100 bytes and 20 more arrived in that chunk, the length is now
  // 120 and only the end moves.
  if (data != spanSynced_ || data + length <= spanEnd_) return false;
  spanEnd_ = data + length;
  return true;
}

bool ParseByteStore::TakeFromSpan(std::vector<char>& out, int count) {
  if (count > spanEnd_ - spanNext_) return false;
  out.insert(out.end(), spanNext_, spanNext_ + count);
  spanNext_ += count;
  readCount_ += count;
  NoteComplete();
  return true;
}

int ParseByteStore::CopyFromSpan(std::vector<char>& out, int count) {
  const int take = std::min(count, static_cast<int>(spanEnd_ - spanNext_));
  if (take <= 0) return 0;
  out.insert(out.end(), spanNext_, spanNext_ + take);
  spanNext_ += take;
  readCount_ += take;
  return take;
}

ParseByteStore::Outcome ParseByteStore::ReadByte(char& out) {
  if (TakeByte(out)) return Outcome{true, 0};
  Guard guard(lock_);
  RefillSpan();
  return Finish(TakeByte(out));
}

ParseByteStore::Outcome ParseByteStore::Read(std::vector<char>& out, int count, int& got) {
  got = CopyFromSpan(out, count);
  if (got == count) {
    NoteComplete();
    return Outcome{true, 0};
  }
  Guard guard(lock_);
  // Each pass takes either the bytes added to the current chunk or those of the next one. A pass
  // without bytes means the queue has run dry; what was copied so far stays in out and counts as
  // read.
  for (;;) {
    RefillSpan();
    const int more = CopyFromSpan(out, count - got);
    if (more == 0) break;
    got += more;
    if (got == count) break;
  }
  return Finish(got == count);
}

ParseByteStore::Outcome ParseByteStore::Skip(int count, int& got) {
  const int inSpan = std::min(count, static_cast<int>(spanEnd_ - spanNext_));
  spanNext_ += inSpan;
  readCount_ += inSpan;
  got = inSpan;
  if (got == count) {
    NoteComplete();
    return Outcome{true, 0};
  }
  Guard guard(lock_);
  if (ExtendSpan()) {
    const int extra = std::min(count - got, static_cast<int>(spanEnd_ - spanNext_));
    spanNext_ += extra;
    readCount_ += extra;
    got += extra;
    if (got == count) return Finish(true);
  }
  SyncSpan();
  const int more = queue_.Skip(count - got);
  got += more;
  readCount_ += more;
  // Bytes the queue skipped itself are read but not committed, so its two positions differ and the
  // new span must not start parked. Otherwise a rewind would stop after those bytes instead of
  // before them.
  TakeSpan(Parked() && more == 0);
  return Finish(got == count);
}

ParseByteStore::Outcome ParseByteStore::Peek(char& out, int offset) {
  if (PeekInSpan(out, offset)) return Outcome{true, 0};
  Guard guard(lock_);
  if (ExtendSpan() && PeekInSpan(out, offset)) return Finish(true);
  SyncSpan();
  TakeSpan(Parked());
  // The queue answers because the offset may lie in a later chunk than the span. It counts from
  // its own read position, hence the sync first.
  return Finish(queue_.Peek(out, offset));
}

bool ParseByteStore::SetMessageRange(int start, int end) {
  if (start > end) return false;
  // Positions count from the first byte since the last commit, with end exclusive. An end of 0
  // means no range, and Commit then hands over everything read.
  rangeStart_ = start;
  rangeEnd_ = end;
  return true;
}

int ParseByteStore::DropOldChunks(int keep) {
  Guard guard(lock_);
  SyncSpan();
  // The span must not point into a chunk the queue may drop. Its reads were told to the queue just
  // before, so none are lost.
  DropSpan();
  return queue_.DropOldChunks(keep);
}

bool ParseByteStore::HasPendingData() const {
  Guard guard(lock_);
  // Other threads may call this, so it cannot sync the span, whose pointers belong to the reader;
  // it subtracts the untold commits instead.
  if (deferredCommit_.load(std::memory_order_relaxed) == 0) return queue_.HasPendingData();
  return PendingLocked() > 0;
}

bool ParseByteStore::ReaderHasPendingData() {
  if (SpanHasBytes()) {
    // The writer's bytes reach this core line by line; asking for the next ones while this
    // message is parsed hides most of that wait. A prefetch past the span's end does no harm.
    __builtin_prefetch(spanNext_ + 256);
    __builtin_prefetch(spanNext_ + 512);
    return true;
  }
  Guard guard(lock_);
  SyncSpan();
  TakeSpan(Parked());
  return queue_.HasPendingData();
}

void ParseByteStore::Commit(WQRM::IGnssMessage* message) {
  const char* bytes = nullptr;
  int collected = 0;
  if (spanCommitted_) {
    // Everything since the last commit came from the span: move the committed position on and
    // tell the queue later.
    bytes = spanCommitted_;
    // Two messages of 40 and 60 bytes in one span leave a deferred count of 40, then 100, while
    // each gets only its own bytes.
    collected = static_cast<int>(spanNext_ - spanCommitted_);
    spanCommitted_ = spanNext_;
    deferredCommit_.store(static_cast<int>(spanCommitted_ - spanSynced_), std::memory_order_relaxed);
  } else {
    Guard guard(lock_);
    SyncSpan();
    if (message) {
      collected = queue_.ReadInOnePiece(bytes);
      if (collected < 0) {
        scratch_.clear();
        queue_.CollectRead(scratch_);
        bytes = scratch_.data();
        collected = static_cast<int>(scratch_.size());
      }
    }
    queue_.Commit();
    // The span still holds the unread bytes; taking it anew adds what was written since.
    TakeSpan(true);
  }
  // Committed bytes stay where they are until this thread commits past their chunk, so the
  // message copies them without the lock.
  if (message && collected > 0) {
    if (rangeEnd_ == 0) {
      rangeStart_ = 0;
      rangeEnd_ = readCount_;
    }
    // A range outside what was read hands over only what exists.
    const int start = std::min(std::max(rangeStart_, 0), collected);
    // The end is never below the start, so the length cannot be negative. With 10 bytes collected,
    // a range of 4 to 20 hands over 6 bytes, and one of 12 to 20 hands over none.
    const int end = std::min(std::max(rangeEnd_, start), collected);
    message->SetData(bytes + start, end - start);
    message->SetPrefixLength(start);
  }
  readCount_ = 0;
  rangeStart_ = 0;
  rangeEnd_ = 0;
}

void ParseByteStore::Rewind() {
  readCount_ = 0;
  rangeStart_ = 0;
  rangeEnd_ = 0;
  if (spanCommitted_) {
    // Everything since the commit was read from the span: only the span moves back.
    spanNext_ = spanCommitted_;
    return;
  }
  Guard guard(lock_);
  SyncSpan();
  queue_.Rewind();
  // After the queue's rewind its read and committed positions coincide, so the span starts parked.
  TakeSpan(true);
}

void ParseByteStore::Clear() {
  Guard guard(lock_);
  DropSpan();
  queue_.Clear();
  readCount_ = 0;
  rangeStart_ = 0;
  rangeEnd_ = 0;
  lastReadOk_ = false;
  ++generation_;
}

int ParseByteStore::GetPendingBytes() const {
  Guard guard(lock_);
  return PendingLocked();
}

std::int64_t ParseByteStore::GetPeakHeldBytes() const {
  Guard guard(lock_);
  return queue_.GetPeakHeldBytes();
}
