#pragma once
// The port as the block receiver of a download sees it. A read waits the whole time-out the
// receiver asks for (a tenth of the download's, so that the board has that long to begin a
// block before it is asked again), but in slices short enough that a stop of the download ends
// the wait soon; once stopped, reads fail, so the transfer ends at its next read.

#include <functional>

#include "ReceiverConnection/BlockReceiver.h"

namespace Communication {
class PortConnection;
}

namespace WQRM {

class PortBlockStream : public IBlockStream {
 public:
  static constexpr int kLongestSliceMs = 200;

  // One port read of at most the given total time-out: bytes read, 0 when none came, negative
  // on error.
  using ReadSlice = std::function<int(char* bytes, int length, int totalMs)>;
  using WriteBytes = std::function<int(const char* bytes, int length, int timeoutMs)>;
  using StopRequested = std::function<bool()>;

  PortBlockStream(ReadSlice read, WriteBytes write, StopRequested stopped);
  // Over an open port connection, each slice with the port kind's inter-byte gap.
  PortBlockStream(Communication::PortConnection& port, int gapMs, StopRequested stopped);

  int Write(const char* bytes, int length, int timeoutMs) override;
  // A time-out of 0 (or a negative one, the port kind's default) is a single read.
  int Read(char* bytes, int length, int timeoutMs) override;

 private:
  ReadSlice read_;
  WriteBytes write_;
  StopRequested stopped_;
};

}  // namespace WQRM
