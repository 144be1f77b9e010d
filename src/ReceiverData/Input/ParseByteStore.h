#pragma once
// The locked store of one parse buffer: its byte queue, the count read since the last commit, the
// claimed message range and the outcome of the last read. Every operation holds the store lock
// for its own length only, never while waiting. Each change of the bytes (written, cleared) moves
// the input generation on, under the same lock, so one waiting for the reader to become idle can
// tell whether anything came after the reader's last short read.
//
// One thread reads. It reads from a span: the unread bytes that lay in one piece in the read
// chunk when it last held the lock. Reads, skips and peeks inside the span take no lock, and so
// do a rewind and a commit while everything since the last commit came from the span: the store
// remembers the committed position in the span and tells the queue at the next locked operation
// (a read beyond the span, or the reader's check for pending bytes before it waits). A message
// that lies in the span therefore costs no lock at all. The span stays valid without the lock
// because a chunk's bytes never move (ChunkedByteQueue) and only the reading thread commits,
// drops or clears. Pending-byte counts seen by other threads subtract the commits not yet told.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "ReceiverData/Input/ChunkedByteQueue.h"

namespace WQRM {
class IGnssMessage;
}

class ParseByteStore {
 public:
  // Outcome of one store read: whether it got everything and the generation it saw.
  struct Outcome {
    bool complete = false;
    std::uint64_t generation = 0;
  };

  void Append(const char* data, int length);
  std::uint64_t GetGeneration() const;

  // The next byte when the span holds one, without the lock.
  bool TakeByte(char& out) {
    if (spanNext_ == spanEnd_) return false;
    out = *spanNext_++;
    ++readCount_;
    NoteComplete();
    return true;
  }
  // The byte offset positions ahead when the span holds it, without the lock.
  bool PeekInSpan(char& out, int offset) {
    if (offset < 1 || offset > spanEnd_ - spanNext_) return false;
    out = spanNext_[offset - 1];
    NoteComplete();
    return true;
  }

  // Whether the span holds an unread byte (the reader's own view, no lock).
  bool SpanHasBytes() const { return spanNext_ != spanEnd_; }
  // The unread bytes of the span, nothing consumed.
  int ViewSpan(const char*& data) const {
    data = spanNext_;
    return static_cast<int>(spanEnd_ - spanNext_);
  }

  // count bytes appended to out when the span holds them all, without the lock.
  // Not inline: GCC 12 sees false overflows in an insert of a few bytes, inlined into a parser,
  // into a vector it has just cleared.
  bool TakeFromSpan(std::vector<char>& out, int count);
  bool SkipInSpan(int count) {
    if (count > spanEnd_ - spanNext_) return false;
    spanNext_ += count;
    readCount_ += count;
    NoteComplete();
    return true;
  }

  Outcome ReadByte(char& out);
  Outcome Read(std::vector<char>& out, int count, int& got);
  Outcome Skip(int count, int& got);
  Outcome Peek(char& out, int offset);

  int GetReadCount() const { return readCount_; }
  bool SetMessageRange(int start, int end);
  int DropOldChunks(int keep);
  bool HasPendingData() const;
  // The reader's check: tells the queue the commits it has not yet been told first.
  bool ReaderHasPendingData();
  // Hands the bytes of the marked range to the message (when one is given), then consumes
  // everything read since the last commit. The message gets its bytes after the lock is let go.
  void Commit(WQRM::IGnssMessage* message);
  void Rewind();
  void Clear();

  bool LastReadOk() const { return lastReadOk_.load(std::memory_order_relaxed); }
  int GetPendingBytes() const;

  // The chunk memory the queue held at its highest.
  std::int64_t GetPeakHeldBytes() const;

 private:
  using Guard = std::lock_guard<std::mutex>;

  void NoteComplete() {
    if (!lastReadOk_.load(std::memory_order_relaxed)) lastReadOk_.store(true, std::memory_order_relaxed);
  }
  Outcome Finish(bool complete);
  // Under the lock: tells the queue what was committed and read in the span.
  void SyncSpan();
  // Under the lock, after SyncSpan: the span from the queue's read position; parked says that the
  // queue's read and committed positions are the same there.
  void TakeSpan(bool parked);
  // Under the lock: takes in what was appended to the span's chunk since, telling the queue
  // nothing, so an attempt that outran the writer keeps its lock-free rewind and commit. False when
  // that chunk holds nothing new.
  bool ExtendSpan();
  // Under the lock: a longer span when the chunk has one, else the span from the queue's read
  // position (moving to the next chunk).
  void RefillSpan() {
    if (ExtendSpan()) return;
    SyncSpan();
    TakeSpan(Parked());
  }
  void DropSpan() {
    spanNext_ = spanEnd_ = spanSynced_ = spanCommitted_ = nullptr;
    parkedAtEnd_ = false;
    deferredCommit_.store(0, std::memory_order_relaxed);
  }
  // The queue's read and committed positions are the same (after SyncSpan).
  bool Parked() const { return spanCommitted_ != nullptr || parkedAtEnd_; }
  int PendingLocked() const {
    return queue_.GetPendingBytes() - deferredCommit_.load(std::memory_order_relaxed);
  }
  // Copies up to count bytes from the span.
  int CopyFromSpan(std::vector<char>& out, int count);

  // Shared with the writers, under the lock (the counts also read without it).
  mutable std::mutex lock_;
  ChunkedByteQueue queue_;
  std::atomic<std::uint64_t> generation_{0};  // moved on under the lock
  // Committed in the span but not yet told to the queue (see spanCommitted_), for the
  // pending-byte counts of other threads.
  std::atomic<int> deferredCommit_{0};

  // The reader's, on a cache line of their own: they change with every byte read, and sharing a
  // line with what writers touch would make each read and each write wait for the other core.
  alignas(64) std::atomic<bool> lastReadOk_{false};
  const char* spanNext_ = nullptr;
  const char* spanEnd_ = nullptr;
  const char* spanSynced_ = nullptr;  // the queue's read position inside the span
  // The committed position inside the span while the queue holds nothing read and uncommitted
  // before it (a rewind then only moves the span back and a commit only moves it on); null
  // otherwise. The bytes between spanSynced_ and it are committed but not yet told to the queue.
  const char* spanCommitted_ = nullptr;
  // No span (every byte read) with the queue's read and committed positions the same: the next
  // span starts parked, so a reader that caught up with the writer keeps its lock-free commits.
  bool parkedAtEnd_ = false;
  int readCount_ = 0;
  int rangeStart_ = 0;
  int rangeEnd_ = 0;
  std::vector<char> scratch_;
};
