#pragma once
// The locked store of one parse buffer: its byte queue, the count read since the last commit, the
// claimed message range and the outcome of the last read. Every operation holds the store lock
// for its own length only, never while waiting. Each change of the input (bytes written, closed,
// woken) moves the input generation on, under the same lock, so a reader that saw a short read
// knows exactly which later change it waits for.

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
  // Moves the generation on without bytes (a close or a wake-up).
  void Touch();
  std::uint64_t GetGeneration() const;

  Outcome ReadByte(char& out);
  Outcome Read(std::vector<char>& out, int count, int& got);
  Outcome Skip(int count, int& got);
  Outcome Peek(char& out, int offset);

  int GetReadCount() const;
  bool SetMessageRange(int start, int end);
  int DropOldChunks(int keep);
  bool HasPendingData() const;
  // Hands the bytes of the marked range to the message (when one is given), then consumes
  // everything read since the last commit.
  void Commit(WQRM::IGnssMessage* message);
  void Rewind();
  void Clear();

  bool LastReadOk() const { return lastReadOk_; }
  int GetPendingBytes() const;
  // True when no byte is pending; then also answers the current generation.
  bool IsDrained(std::uint64_t& generation) const;

 private:
  Outcome Finish(bool complete);

  mutable std::mutex lock_;
  ChunkedByteQueue queue_;
  std::atomic<bool> lastReadOk_{false};
  int readCount_ = 0;
  int rangeStart_ = 0;
  int rangeEnd_ = 0;
  std::uint64_t generation_ = 0;
  std::vector<char> scratch_;
};
