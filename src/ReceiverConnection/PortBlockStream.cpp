/*
 * Passes the block receiver's reads and writes to callables, which the second constructor binds to
 * a port connection. Long reads are cut into slices with a stop check between them.
 */
#include "ReceiverConnection/PortBlockStream.h"

#include <algorithm>
#include <utility>

#include "Utils/Ports/PortConnection.h"

namespace WQRM {

PortBlockStream::PortBlockStream(ReadSlice read, WriteBytes write, StopRequested stopped)
    : read_(std::move(read)), write_(std::move(write)), stopped_(std::move(stopped)) {}

// The callables keep a reference to the port, so the port must outlive this stream.
PortBlockStream::PortBlockStream(Communication::PortConnection& port, int gapMs, StopRequested stopped)
    : PortBlockStream(
          [&port, gapMs](char* bytes, int length, int totalMs) {
            return port.IsOpen() ? port.ReadWithTimeouts(bytes, length, totalMs, gapMs) : -1;
          },
          [&port](const char* bytes, int length, int timeoutMs) {
            return port.IsOpen() ? port.Write(bytes, length, timeoutMs) : -1;
          },
          std::move(stopped)) {}

int PortBlockStream::Write(const char* bytes, int length, int timeoutMs) { return write_(bytes, length, timeoutMs); }

int PortBlockStream::Read(char* bytes, int length, int timeoutMs) {
  if (stopped_()) return -1;
  if (timeoutMs <= kLongestSliceMs) return read_(bytes, length, timeoutMs);
  int remaining = timeoutMs;
  for (;;) {
    const int slice = std::min(remaining, kLongestSliceMs);
    const int got = read_(bytes, length, slice);
    // Counts the time asked for, not the time passed: 450 ms becomes slices of 200, 200 and 50.
    remaining -= slice;
    // Bytes or an error end the wait at once; 0 is returned only when the last slice is used up.
    if (got != 0 || remaining <= 0) return got;
    if (stopped_()) return -1;
  }
}

}  // namespace WQRM
