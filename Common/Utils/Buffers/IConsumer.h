#pragma once
// Empties a buffer towards listeners, one chunk per Process.

#include <vector>

namespace Util {

class IBuffer;

enum ProcessResult : int { kChunkDelivered = 0, kBufferEmpty = 1, kNoBuffer = 2 };

class IConsumer {
 public:
  class IListener {
   public:
    // 0 when the chunk was taken; anything else counts as refused.
    virtual int OnData(const std::vector<unsigned char>& data) = 0;
    virtual ~IListener() = default;
  };

  virtual ~IConsumer() = default;
  virtual void SetBuffer(IBuffer* buffer) = 0;
  virtual int Process() = 0;
};

}  // namespace Util
