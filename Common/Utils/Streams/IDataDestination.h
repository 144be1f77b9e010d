#pragma once
// The writable end of a data stream.

#include <vector>

namespace Util {

class IDataDestination {
 public:
  virtual ~IDataDestination() = default;
  // Writes the whole block; 1 when it was written, 0 otherwise. Ports and the receiver are never
  // given an empty block; a file takes one as written.
  virtual int Write(const std::vector<unsigned char>& data) = 0;
  // The kind of transport behind this end (a DataStreamType).
  virtual int GetType() = 0;
};

}  // namespace Util
