#pragma once
// Reads one chunk from a source into a buffer.

namespace Util {

enum ReadResult : int { kChunkRead = 0, kNoBytes = 1, kReadFailed = 2 };

class IReader {
 public:
  virtual ~IReader() = default;
  virtual int Read() = 0;
};

}  // namespace Util
