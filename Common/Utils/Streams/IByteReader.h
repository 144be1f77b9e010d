#pragma once
// The reading half of a transport (a port or a socket): delivers what arrived within a time-out.

#include <vector>

class IByteReader {
 public:
  virtual ~IByteReader() = default;

  // Fills `out` with the bytes that were available or arrived within timeoutMs; 1 when at least one
  // byte was delivered, 0 otherwise (nothing arrived, or the transport failed).
  virtual int Read(std::vector<unsigned char>& out, int timeoutMs) = 0;
};
