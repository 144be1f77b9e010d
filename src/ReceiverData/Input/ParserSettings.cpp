/*
 * Holds each tuning value in its own atomic, so threads can read and change them without a lock,
 * but a change of several values is not one step.
 */
#include "ReceiverData/Input/ParserSettings.h"

#include <algorithm>
#include <atomic>

namespace ParserSettings {
namespace {

constexpr int kDefaultPriority = 3;
constexpr int kDefaultChunkSize = 1048576;
constexpr int kDefaultReadWait = 50;
constexpr int kDefaultRetries = 3;
constexpr int kDefaultIdleWait = -1;
constexpr int kDefaultCloneLimit = 0;

std::atomic<int> priority{kDefaultPriority};
std::atomic<int> chunkSize{kDefaultChunkSize};
std::atomic<int> readWait{kDefaultReadWait};
std::atomic<int> retries{kDefaultRetries};
std::atomic<int> idleWait{kDefaultIdleWait};
std::atomic<int> cloneLimit{kDefaultCloneLimit};

}  // namespace

int GetPriority() { return priority.load(); }
void SetPriority(int value) { priority.exchange(value); }

int GetChunkSize() { return chunkSize.load(); }
// A size of 0 would keep ParseBuffer::Write looping for ever, since its offset would never
// advance.
void SetChunkSize(int bytes) { chunkSize.exchange(std::max(bytes, 1)); }

int GetReadWait() { return readWait.load(); }
// A negative value makes short reads wait without limit.
void SetReadWait(int ms) { readWait.exchange(ms); }

int GetRetries() { return retries.load(); }
// With 0 a short read still waits once; a negative value stops Read, Skip and Peek from waiting,
// but not the single-byte read.
void SetRetries(int value) { retries.exchange(value); }

int GetIdleWait() { return idleWait.load(); }
void SetIdleWait(int ms) { idleWait.exchange(ms); }

int GetCloneLimit() { return cloneLimit.load(); }
void SetCloneLimit(int limit) { cloneLimit.exchange(limit); }

void RestoreDefaults() {
  SetPriority(kDefaultPriority);
  SetChunkSize(kDefaultChunkSize);
  SetReadWait(kDefaultReadWait);
  SetRetries(kDefaultRetries);
  SetIdleWait(kDefaultIdleWait);
  SetCloneLimit(kDefaultCloneLimit);
}

}  // namespace ParserSettings
