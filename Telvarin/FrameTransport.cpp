#include "FrameTransport.h"

#include "CallChannel.h"

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <cstdint>
#include <exception>
#include <thread>

namespace Telvarin {

struct FrameTransport::Reader : public IRunnable {
  Reader(IByteStream& stream, CallChannel& channel) : stream_(stream), channel_(channel), trace_(channel.GetTrace()) {}

  void Run() override { ReadStream(); }
  void ReadStream();
  void OnFrameReceived(const std::string& bytes);

  IByteStream& stream_;
  CallChannel& channel_;
  std::ostream& trace_;
  ClosedEvent closedEvent_;
};

FrameTransport::FrameTransport(IByteStream& stream, CallChannel& channel)
    : loop_(std::make_shared<Reader>(stream, channel)),
      reader_(std::make_unique<Util::Thread>("Stream reader", loop_)) {}

void FrameTransport::Start() { reader_->Start(); }

void FrameTransport::Stop() {
  if (!reader_) return;
  loop_->channel_.SetClosed();
  loop_->stream_.Close();
  reader_->Join(-1);
  reader_.reset();
}

FrameTransport::~FrameTransport() { Stop(); }

ClosedEvent& FrameTransport::GetClosedEvent() { return loop_->closedEvent_; }

bool FrameTransport::WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const int written = loop_->stream_.Write(bytes.data() + done, static_cast<int>(bytes.size() - done));
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

void FrameTransport::SendCallFrame(const kelvo::protobuf::CallFrame& callFrame) {
  try {
    kelvo::protobuf::Frame frame;
    frame.set_type(kelvo::protobuf::Frame::CALL);
    frame.set_body(callFrame.SerializePartialAsString());
    const std::string message = frame.SerializePartialAsString();
    const auto length = static_cast<std::uint32_t>(message.size());
    std::string bytes;
    bytes.reserve(4 + message.size());
    bytes += static_cast<char>(length >> 24);
    bytes += static_cast<char>(length >> 16);
    bytes += static_cast<char>(length >> 8);
    bytes += static_cast<char>(length);
    bytes += message;
    // A failed write shows as the next failed read; the loop keeps a partial send from cutting
    // the frame short.
    std::lock_guard<std::mutex> lock(sendMutex_);
    WriteAll(bytes);
  } catch (const std::exception& error) {
    WriteTraceLine(loop_->trace_, std::string("SendCallFrame Exception raised: ") + error.what());
    loop_->closedEvent_.Raise();
  }
}

bool FrameTransport::ReadExactly(IByteStream& stream, std::string& buffer, int count) {
  buffer.assign(static_cast<std::size_t>(count), '\0');
  int have = 0;
  while (have < count) {
    const int got = stream.Read(&buffer[static_cast<std::size_t>(have)], count - have);
    if (got <= 0) return false;
    have += got;
  }
  return true;
}

bool FrameTransport::ReadFrame(IByteStream& stream, std::string& buffer) {
  try {
    if (!ReadExactly(stream, buffer, 4)) return false;
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer[std::size_t(i)])); };
    const auto length = static_cast<std::int32_t>(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
    if (length <= 0 || length > kMaxFrameLength) return false;
    return ReadExactly(stream, buffer, length);
  } catch (const std::exception&) {
    buffer.clear();
    return false;
  }
}

void FrameTransport::Reader::ReadStream() {
  try {
    std::string buffer;
    while (!channel_.IsClosed()) {
      if (ReadFrame(stream_, buffer) && !buffer.empty()) {
        OnFrameReceived(buffer);
        continue;
      }
      // A failed read is the end of the link; a loop ended by the owner's flag (set before it
      // closes the stream) reports nothing: the owner knows. The flag is set before the event,
      // so a handler that asks the channel finds it closed.
      std::this_thread::yield();
      channel_.SetClosed();
      closedEvent_.Raise();
    }
  } catch (const std::exception& error) {
    // The reader ends here, and with it the connection.
    channel_.SetClosed();
    WriteTraceLine(trace_, std::string("ReadStream Exception raised: ") + error.what());
    closedEvent_.Raise();
  }
}

void FrameTransport::Reader::OnFrameReceived(const std::string& bytes) {
  try {
    kelvo::protobuf::Frame frame;
    if (!frame.ParseFromString(bytes)) {
      WriteTraceLine(trace_, "Impossible to parse frame");
      return;
    }
    if (frame.type() == kelvo::protobuf::Frame::MESSAGE) {
      WriteTraceLine(trace_, "Message frame");
      return;
    }
    kelvo::protobuf::CallFrame call;
    call.ParsePartialFromString(frame.body());
    channel_.HandleCallFrame(call);
  } catch (const std::exception& error) {
    WriteTraceLine(trace_, std::string("OnFrameReceived Exception raised: ") + error.what());
    closedEvent_.Raise();
  }
}

}  // namespace Telvarin
