#include "ReceiverData/Input/ParseBuffer.h"

#include <chrono>

#include "ReceiverData/Input/ParserSettings.h"

int ParseBuffer::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

void ParseBuffer::Note(const ParseByteStore::Outcome& outcome) {
  armed_ = !outcome.complete;
  armedGeneration_ = outcome.generation;
}

bool ParseBuffer::ReadByteWaiting(char& out) {
  Note(store_.ReadByte(out));
  if (MayWait() && WaitForData(ParserSettings::GetReadWait())) Note(store_.ReadByte(out));
  return !armed_;
}

int ParseBuffer::ReadWaiting(std::vector<char>& out, int count) {
  if (count <= 0) return 0;
  int got = 0;
  Note(store_.Read(out, count, got));
  int total = got;
  const int retries = ParserSettings::GetRetries();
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
  Note(store_.Peek(out, offset));
  if (!wait) return !armed_;
  const int retries = ParserSettings::GetRetries();
  for (int attempt = 0; attempt <= retries && MayWait(); ++attempt) {
    if (!WaitForData(ParserSettings::GetReadWait())) break;
    Note(store_.Peek(out, offset));
  }
  if (armed_ && peekGaveUp_) peekGaveUp_();
  return !armed_;
}

bool ParseBuffer::WaitForData(int ms) {
  if (!armed_) return false;
  std::unique_lock<std::mutex> lock(signalLock_);
  const std::uint64_t seen = armedGeneration_;
  const auto changed = [&] { return wakePending_ || store_.GetGeneration() != seen; };
  readerWaiting_ = true;
  readerWaitGeneration_ = seen;
  signal_.notify_all();  // someone may wait for the reader to become idle
  bool result = true;
  if (ms < 0) {
    signal_.wait(lock, changed);
  } else {
    result = signal_.wait_for(lock, std::chrono::milliseconds(ms), changed);
  }
  readerWaiting_ = false;
  wakePending_ = false;
  if (result) armed_ = false;
  return result;
}

void ParseBuffer::WaitForInput() {
  std::uint64_t generation = 0;
  if (store_.IsDrained(generation)) {
    armed_ = true;
    armedGeneration_ = generation;
  }
  WaitForData(-1);
}

void ParseBuffer::NotifyWaiters() {
  { std::lock_guard<std::mutex> guard(signalLock_); }
  signal_.notify_all();
}

void ParseBuffer::Wake() {
  store_.Touch();
  {
    std::lock_guard<std::mutex> guard(signalLock_);
    wakePending_ = true;
  }
  signal_.notify_all();
}

void ParseBuffer::Close() {
  closed_ = true;
  Wake();
}

void ParseBuffer::SetClosed(bool closed) {
  closed_ = closed;
  if (closed) Wake();
}

bool ParseBuffer::WaitUntilReaderIdle(int ms, const std::atomic<bool>& readerAlive) {
  std::unique_lock<std::mutex> lock(signalLock_);
  const auto idle = [&] {
    return !readerAlive.load() || (readerWaiting_ && store_.GetGeneration() == readerWaitGeneration_);
  };
  if (ms < 0) {
    signal_.wait(lock, idle);
    return true;
  }
  return signal_.wait_for(lock, std::chrono::milliseconds(ms), idle);
}

void ParseBuffer::Append(const char* data, int length, bool notify) {
  store_.Append(data, length);
  if (notify && readerWaiting_.load()) NotifyWaiters();
}

int ParseBuffer::Write(const char* data, int length) {
  if (!data || length <= 0) return 0;
  const int chunk = ParserSettings::GetChunkSize();
  int offset = 0;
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
  armed_ = false;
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
  buffer_->Commit(nullptr);
  return got;
}
