#pragma once
// A locked growable buffer with a bound: an append that would take it beyond its limit drops the
// oldest held bytes first (and, for a chunk longer than the limit, the chunk's own first bytes),
// counting every dropped byte. It stands between a producer and a consumer that may stall, so a
// blocked destination costs a bounded amount of memory instead of all of it.

#include <cstdint>
#include <mutex>
#include <vector>

#include "Utils/Buffers/IBuffer.h"

namespace Util {

class BoundedSynchBuffer : public IBuffer {
 public:
  explicit BoundedSynchBuffer(std::size_t limitBytes);

  int Put(const std::vector<unsigned char>& data, int mode) override;
  int TakeAll(std::vector<unsigned char>& out, int mode) override;
  int CopyAll(std::vector<unsigned char>& out, int mode) override;

  std::size_t GetLimit() const { return limit_; }
  // Bytes dropped since construction.
  std::uint64_t GetDroppedBytes() const;

 private:
  const std::size_t limit_;
  mutable std::mutex lock_;
  std::vector<unsigned char> held_;
  std::uint64_t dropped_ = 0;
};

}  // namespace Util
