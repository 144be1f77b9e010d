#pragma once
// Ends a connection whose peer stops sending in the middle of a frame. Between frames a link may
// stay silent for as long as the service likes; once a frame's length has come, its body must keep
// arriving: a gap without a byte longer than the bound closes the stream, which ends the reader's
// blocked read (any byte stream's Close does that, so this works over sockets and ports alike).

#include "IByteStream.h"
#include "TraceLog.h"

#include <memory>

namespace Util {
class Thread;
}

namespace Telvarin {

// The longest silence inside a frame. A 1 MiB frame over the slowest serial link takes far longer
// than this as a whole, so the bound is on the gap between bytes, not on the frame.
constexpr int kFrameStallMs = 10000;

class FrameReadWatchdog {
 public:
  FrameReadWatchdog(IByteStream& stream, TraceLog& trace, int stallMs);
  // Stops and joins the watchdog's thread.
  ~FrameReadWatchdog();
  FrameReadWatchdog(const FrameReadWatchdog&) = delete;
  FrameReadWatchdog& operator=(const FrameReadWatchdog&) = delete;

  // The reader's marks: a frame's length has come, some more of its bytes came, the frame is whole
  // (or its read failed).
  void BeginFrame();
  void Progress();
  void EndFrame();
  // Ends the thread; marks after it are ignored. Once only; the destructor calls it.
  void Stop();

  struct State;

 private:
  std::shared_ptr<State> state_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace Telvarin
