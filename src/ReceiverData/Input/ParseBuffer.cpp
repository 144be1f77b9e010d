/*
 * Lets one reader wait for bytes that writers append. A read tries the store and passes the
 * outcome to Note; while the flag is armed it sleeps in WaitForData until a signal or the
 * time-out, then asks for what is still lacking. Writers store their bytes first and signal
 * afterwards. Idle waiters share the reader's condition variable, so a wake-up only makes each
 * sleeper test its own condition again.
 */
#include "ReceiverData/Input/ParseBuffer.h"

#include <chrono>

#include "ReceiverData/Input/ParserSettings.h"

// The count starts at zero, so a reference must be taken before one is released. The result is a
// local copy because the object may already be gone.
int ParseBuffer::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

void ParseBuffer::Note(const ParseByteStore::Outcome& outcome) {
  armedGeneration_ = outcome.generation;
  if (outcome.complete) {
    Disarm();
    return;
  }
  {
    // The event is reset before the flag is armed. In the other order a write in between could set
    // the event and have it wiped here, leaving the reader to sleep out its wait.
    std::lock_guard<std::mutex> guard(signalLock_);
    signalled_ = false;
  }
  armed_.exchange(1);
}

void ParseBuffer::Signal() {
  // A plain look first: every write passes here, mostly while nobody waits.
  if (armed_.load() == 0 || armed_.exchange(0) == 0) return;
  {
    // Setting the event under the lock keeps the wake-up from falling between the reader's test
    // and its going to sleep.
    std::lock_guard<std::mutex> guard(signalLock_);
    signalled_ = true;
  }
  signal_.notify_all();
}

// A read answers whether it got its bytes. The armed flag alone would not tell: a write landing
// between the short read and the wait clears it while the reader has read nothing.
bool ParseBuffer::ReadByteWaiting(char& out) {
  ParseByteStore::Outcome outcome = store_.ReadByte(out);
  Note(outcome);
  if (MayWait() && WaitForData(ParserSettings::GetReadWait())) {
    outcome = store_.ReadByte(out);
    Note(outcome);
  }
  return outcome.complete;
}

int ParseBuffer::ReadWaiting(std::vector<char>& out, int count) {
  if (count <= 0) return 0;
  int got = 0;
  Note(store_.Read(out, count, got));
  int total = got;
  const int retries = ParserSettings::GetRetries();
  // A wait that runs out ends the loop; only a signalled one leads to another try. Of 10 bytes
  // wanted, getting 4 and then 3 leaves 3 to ask for. A complete read clears the flag, which stops
  // the loop.
  for (int attempt = 0; attempt <= retries && MayWait(); ++attempt) {
    if (!WaitForData(ParserSettings::GetReadWait())) break;
    Note(store_.Read(out, count - total, got));
    total += got;
  }
  return total;
}

bool ParseBuffer::SkipWaiting(int count) {
  if (count <= 0) return true;
  int got = 0;
  Note(store_.Skip(count, got));
  int total = got;
  const int retries = ParserSettings::GetRetries();
  for (int attempt = 0; attempt <= retries && MayWait(); ++attempt) {
    if (!WaitForData(ParserSettings::GetReadWait())) break;
    Note(store_.Skip(count - total, got));
    total += got;
  }
  return total == count;
}

bool ParseBuffer::PeekWaiting(char& out, int offset, bool wait) {
  ParseByteStore::Outcome outcome = store_.Peek(out, offset);
  Note(outcome);
  if (!wait) return outcome.complete;
  const int retries = ParserSettings::GetRetries();
  for (int attempt = 0; attempt <= retries && MayWait(); ++attempt) {
    if (!WaitForData(ParserSettings::GetReadWait())) break;
    outcome = store_.Peek(out, offset);
    Note(outcome);
  }
  if (!outcome.complete && peekGaveUp_) peekGaveUp_();
  return outcome.complete;
}

bool ParseBuffer::WaitForData(int ms) {
  if (armed_.load() == 0) return false;
  std::unique_lock<std::mutex> lock(signalLock_);
  const auto set = [this] { return signalled_; };
  readerWaiting_ = true;
  readerWaitUnbounded_ = ms < 0;
  readerWaitGeneration_ = armedGeneration_;
  readerWaitClosings_ = closings_;
  signal_.notify_all();  // someone may wait for the reader to become idle
  bool result = true;
  if (ms < 0) {
    signal_.wait(lock, set);
  } else {
    result = signal_.wait_for(lock, std::chrono::milliseconds(ms), set);
  }
  readerWaiting_ = false;
  if (result) signalled_ = false;
  return result;
}

// readerAlive changes outside this lock. Taking it once ensures that a waiter which saw the old
// value is asleep before the notification.
void ParseBuffer::NotifyWaiters() {
  { std::lock_guard<std::mutex> guard(signalLock_); }
  signal_.notify_all();
}

void ParseBuffer::Close() {
  closed_ = true;
  Signal();
}

void ParseBuffer::SetClosed(bool closed) {
  closed_ = closed;
  if (closed) {
    {
      std::lock_guard<std::mutex> guard(signalLock_);
      ++closings_;
    }
    signal_.notify_all();
  }
}

bool ParseBuffer::WaitUntilReaderIdle(int ms, const std::atomic<bool>& readerAlive) {
  // The idle test takes the store lock while holding this one, so the signal lock must not be
  // taken under the store lock.
  std::unique_lock<std::mutex> lock(signalLock_);
  const auto idle = [&] {
    // A timed wait that began before the input was closed has more to do once it ends; a wait
    // without limit has nothing to read, closed or not.
    return !readerAlive.load() || (readerWaiting_ && store_.GetGeneration() == readerWaitGeneration_ &&
                                   (readerWaitUnbounded_ || readerWaitClosings_ == closings_));
  };
  if (ms < 0) {
    signal_.wait(lock, idle);
    return true;
  }
  return signal_.wait_for(lock, std::chrono::milliseconds(ms), idle);
}

void ParseBuffer::Append(const char* data, int length, bool notify) {
  store_.Append(data, length);
  if (notify) Signal();
}

int ParseBuffer::Write(const char* data, int length) {
  if (!data || length <= 0) return 0;
  const int chunk = ParserSettings::GetChunkSize();
  int offset = 0;
  // With a chunk size of 4, 10 bytes go in as 4, 4 and 2, and 8 as 4 and 4. The last piece is
  // never empty, and only it signals.
  while (length - offset > chunk) {
    Append(data + offset, chunk, false);
    offset += chunk;
  }
  Append(data + offset, length - offset, true);
  return length;
}

int ParseBuffer::WriteBlock(const char* data, int length, int /*reserved1*/, int /*reserved2*/) {
  if (!data || length <= 0) return 0;
  Append(data, length, true);
  return length;
}

int ParseBuffer::WriteByte(char value) {
  Append(&value, 1, true);
  return 1;
}

void ParseBuffer::Reset() {
  armed_.exchange(0);
  store_.Clear();
  closed_ = false;
}

ParseBufferHandle::ParseBufferHandle() : buffer_(new ParseBuffer()) { buffer_->AddRef(); }

ParseBufferHandle::~ParseBufferHandle() { buffer_->Release(); }

int ParseBufferHandle::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

bool ParseBufferHandle::DropByte(unsigned char& value) {
  const bool got = buffer_->ReadByte(value);
  // Commits everything read since the last commit, even when no byte came.
  buffer_->Commit(nullptr);
  return got;
}
