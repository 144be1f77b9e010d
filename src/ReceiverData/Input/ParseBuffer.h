#pragma once
// The input of one data-stream parser, read by its detectors as a blocking stream. Writers append
// bytes; a detector reads, peeks and skips; the parser then commits what the successful detector
// read (handing those bytes to the message) or rewinds so that the next detector sees the same
// bytes. A read that finds too few bytes waits the read wait for more (at most retries + 1 times
// for Read, Skip and a waiting Peek), so a message split across two writes still parses in one
// attempt. While the buffer is closed reads never wait.
//
// Waiting uses a data signal: an auto-reset event and an armed flag. A short read resets the event
// and then arms the flag, a complete read clears it; a write or Close sets the event only when it
// finds the flag armed, and clears it. A write that comes after the arming wakes the waiting
// reader at once; one that comes between the short read and the arming is found by the next try,
// once that wait has run out.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "ReceiverData/Input/IStreamInput.h"
#include "ReceiverData/Input/ParseByteStore.h"

class ParseBuffer : public IStreamInput {
 public:
  ParseBuffer() = default;
  ~ParseBuffer() override = default;

  ParseBuffer(const ParseBuffer&) = delete;
  ParseBuffer& operator=(const ParseBuffer&) = delete;

  int AddRef() { return ++references_; }
  int Release();

  bool IsClosed() const { return closed_.load(); }
  // The byte reads and peeks that parsers make byte by byte answer from the store's span, without
  // a lock or a call, whenever they can.
  bool ReadByte(char& out) {
    if (store_.TakeByte(out)) {
      Disarm();
      return true;
    }
    return ReadByteWaiting(out);
  }
  bool ReadByte(unsigned char& out) {
    char value = 0;
    const bool got = ReadByte(value);
    out = static_cast<unsigned char>(value);
    return got;
  }
  int Read(std::vector<char>& out, int count) {
    if (count > 0 && store_.TakeFromSpan(out, count)) {
      Disarm();
      return count;
    }
    return ReadWaiting(out, count);
  }
  // Unread bytes already at hand in one piece (possibly none; never waits), for a parser that
  // scans them in place and then skips what it took. Valid until the next call on the buffer.
  int ViewUnread(const char*& data) const { return store_.ViewSpan(data); }
  // The byte offset positions ahead of the read position (1 = next unread byte), not consumed.
  bool Peek(char& out, int offset, bool wait) {
    if (store_.PeekInSpan(out, offset)) {
      Disarm();
      return true;
    }
    return PeekWaiting(out, offset, wait);
  }
  bool Skip(int count) {
    if (count > 0 && store_.SkipInSpan(count)) {
      Disarm();
      return true;
    }
    return SkipWaiting(count);
  }
  int GetReadCount() const { return store_.GetReadCount(); }
  // False, and nothing stored, when start is greater than end.
  bool SetMessageRange(int start, int end) { return store_.SetMessageRange(start, end); }
  int DropOldChunks(int keep) { return store_.DropOldChunks(keep); }
  bool HasPendingData() const { return store_.HasPendingData(); }
  // The reader's check between attempts: bytes it can already see, else the locked check.
  bool ReaderHasPendingData() { return store_.ReaderHasPendingData(); }

  // While the flag is armed: waits at most ms (-1 without limit) for the event and answers whether
  // it came. Otherwise answers false at once.
  bool WaitForData(int ms);
  // Sets the closed flag, then fires the data signal.
  void Close();

  void Commit(WQRM::IGnssMessage* message) { store_.Commit(message); }
  ParseByteStore* GetStore() { return &store_; }
  void Rewind() { store_.Rewind(); }
  bool LastReadOk() const { return store_.LastReadOk(); }
  // Reads that begin while closed do not wait; a wait already under way runs its course. The
  // reader is not idle while that wait lasts: it has more to do once it ends.
  void SetClosed(bool closed);
  int GetPendingBytes() const { return store_.GetPendingBytes(); }

  // Waits at most ms (-1 without limit) until the reader waits with nothing new to read, or
  // readerAlive turns false; answers whether that happened in time.
  bool WaitUntilReaderIdle(int ms, const std::atomic<bool>& readerAlive);
  // The reader calls it after readerAlive changed.
  void NotifyWaiters();

  // Called on the reader's thread when a waiting peek gives up without its byte, before the peek
  // answers (a test steps a writer into that moment). Only while no reader uses the buffer.
  void SetPeekGaveUpObserver(std::function<void()> observer) { peekGaveUp_ = std::move(observer); }

  // IStreamInput: each answers the bytes taken (all of them; none without data).
  int Write(const char* data, int length) override;
  int WriteBlock(const char* data, int length, int reserved1, int reserved2) override;
  int WriteByte(char value) override;
  // Clears the armed flag (the event is left as it is), empties the buffer and reopens it. Only
  // while no reader uses it.
  void Reset() override;

  friend void intrusive_ptr_add_ref(ParseBuffer* p) { p->AddRef(); }
  friend void intrusive_ptr_release(ParseBuffer* p) { p->Release(); }

 private:
  // Arms the flag after a short read (the event reset first), clears it after a complete one.
  void Note(const ParseByteStore::Outcome& outcome);
  void Disarm() {
    if (armed_.load(std::memory_order_relaxed) != 0) armed_.exchange(0);
  }
  // Sets the event when the flag is armed, and clears the flag.
  void Signal();
  bool MayWait() const { return armed_.load() != 0 && !IsClosed(); }
  bool ReadByteWaiting(char& out);
  int ReadWaiting(std::vector<char>& out, int count);
  bool SkipWaiting(int count);
  bool PeekWaiting(char& out, int offset, bool wait);
  // Appends and fires the data signal.
  void Append(const char* data, int length, bool notify);

  std::atomic<int> references_{0};
  ParseByteStore store_;
  std::atomic<bool> closed_{false};

  // The data signal's armed flag: set by the reader, cleared by the reader or by the writer that
  // signals.
  std::atomic<int> armed_{0};
  // The reader's own: the store's generation at its last short read, which tells an idle wait
  // whether bytes came since.
  std::uint64_t armedGeneration_ = 0;

  std::mutex signalLock_;
  std::condition_variable signal_;
  // The data signal's event: set by a signal, taken (and so reset) by the wait that sees it.
  bool signalled_ = false;
  // Whether, how and since which generation and closing the reader waits for the event; for
  // WaitUntilReaderIdle.
  bool readerWaiting_ = false;
  bool readerWaitUnbounded_ = false;
  std::uint64_t readerWaitGeneration_ = 0;
  unsigned readerWaitClosings_ = 0;
  unsigned closings_ = 0;
  std::function<void()> peekGaveUp_;
};

// The reference-counted holder of one parse buffer, owned by a data-stream parser.
class ParseBufferHandle : public IStreamInput {
 public:
  ParseBufferHandle();
  ~ParseBufferHandle() override;

  ParseBufferHandle(const ParseBufferHandle&) = delete;
  ParseBufferHandle& operator=(const ParseBufferHandle&) = delete;

  int AddRef() { return ++references_; }
  int Release();

  bool HasPendingData() const { return buffer_->HasPendingData(); }
  bool LastReadOk() const { return buffer_->LastReadOk(); }
  void Commit(WQRM::IGnssMessage* message) { buffer_->Commit(message); }
  void Rewind() { buffer_->Rewind(); }
  // Consumes one byte without a message; answers whether there was one.
  bool DropByte(unsigned char& value);
  bool WaitForData(int ms) { return buffer_->WaitForData(ms); }
  void Close() { buffer_->Close(); }
  ParseBuffer* GetBuffer() const { return buffer_; }
  int GetPendingBytes() const { return buffer_->GetPendingBytes(); }

  int Write(const char* data, int length) override { return buffer_->Write(data, length); }
  int WriteBlock(const char* data, int length, int reserved1, int reserved2) override {
    return buffer_->WriteBlock(data, length, reserved1, reserved2);
  }
  int WriteByte(char value) override { return buffer_->WriteByte(value); }
  void Reset() override { buffer_->Reset(); }

  friend void intrusive_ptr_add_ref(ParseBufferHandle* p) { p->AddRef(); }
  friend void intrusive_ptr_release(ParseBufferHandle* p) { p->Release(); }

 private:
  std::atomic<int> references_{0};
  ParseBuffer* buffer_;
};
