#pragma once
// The writing half of a transport (a port or a socket). The logger's port sink is held as one.

#include <vector>

class IByteWriter {
 public:
  virtual ~IByteWriter() = default;

  // Nonzero when every byte was written.
  virtual int Write(const void* data, int length) = 0;
  virtual int Write(const std::vector<unsigned char>& data) = 0;
};
