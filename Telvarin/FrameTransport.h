#pragma once
// Cuts the byte stream into frames (a 4-byte big-endian length and a Frame message) on its own
// reader thread, hands every call frame on, and sends call frames whole.

#include "IByteStream.h"
#include "TraceLog.h"

#include "Utils/Events/TEvent.h"

#include "kelvo/protobuf/service_types.pb.h"

#include <memory>
#include <mutex>
#include <string>

namespace Util {
class Thread;
}

namespace Telvarin {

// The longest frame a peer may send; a longer length ends the connection before anything is
// allocated for it.
constexpr int kMaxFrameLength = 1048576;

using ClosedEvent = EventHandling::TMarshaledEvent<std::mutex>;

class CallChannel;

class FrameTransport {
 public:
  // Over the stream, for the channel that owns it: call frames go to the channel, whose closed
  // flag the reader reads before every frame and sets when the connection ends, and whose trace
  // stream takes the transport's lines.
  FrameTransport(IByteStream& stream, CallChannel& channel);
  // Starts the reader thread "Stream reader". Separate from construction so that the owner holds
  // the transport before the first frame can be answered through it.
  void Start();
  // Sets the flag, closes the stream (ending a blocked read) and waits for the reader; a call
  // the reader is serving meanwhile may still send its answer (which then fails). Once only.
  void Stop();
  // Stops the reader, as Stop does.
  ~FrameTransport();
  FrameTransport(const FrameTransport&) = delete;
  FrameTransport& operator=(const FrameTransport&) = delete;

  // Sends one frame; never throws. Concurrent senders are serialised so frames never interleave.
  void SendCallFrame(const kelvo::protobuf::CallFrame& frame);

  ClosedEvent& GetClosedEvent();

  static bool ReadExactly(IByteStream& stream, std::string& buffer, int count);
  // A frame's read waits for its bytes as long as they take: the link's silence, inside a frame
  // or between frames, is the peer's.
  static bool ReadFrame(IByteStream& stream, std::string& buffer);

  // The reader loop with what it reads from and reports to: shared with the reader's run.
  struct Reader;

 private:
  bool WriteAll(const std::string& bytes);

  std::shared_ptr<Reader> loop_;
  std::mutex sendMutex_;
  std::unique_ptr<Util::Thread> reader_;
};

}  // namespace Telvarin
