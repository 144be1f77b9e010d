#pragma once
// The readable end of a data stream: ports, sockets, buffers and the receiver model meet here.

#include <vector>

namespace Util {

class IDataSource {
 public:
  virtual ~IDataSource() = default;
  // Delivers in `out` the bytes that were available or arrived; 1 when at least one byte was
  // delivered, 0 otherwise. Each implementation says how it uses timeoutMs.
  virtual int Read(std::vector<unsigned char>& out, int timeoutMs) = 0;
  // Kept for the slot order; they have no effect.
  virtual int Reserved1() { return 0; }
  virtual void Reserved2(int) {}
  virtual void Reserved3(int) {}
  // The kind of transport behind this end (a DataStreamType).
  virtual int GetType() = 0;
};

}  // namespace Util
