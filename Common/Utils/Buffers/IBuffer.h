#pragma once
// A byte buffer between a producer and a consumer.
//
// Modes of every operation: 0 replaces the destination's content, 1 appends to it. Any other mode
// is refused: the call returns 1 and changes nothing. An accepted call returns 0.

#include <vector>

namespace Util {

enum BufferMode : int { kReplace = 0, kAppend = 1 };

class IBuffer {
 public:
  virtual ~IBuffer() = default;
  virtual int Put(const std::vector<unsigned char>& data, int mode) = 0;
  // Hands every held byte to out, oldest first, and empties the buffer.
  virtual int TakeAll(std::vector<unsigned char>& out, int mode) = 0;
  // Hands every held byte to out and keeps them.
  virtual int CopyAll(std::vector<unsigned char>& out, int mode) = 0;
};

}  // namespace Util
