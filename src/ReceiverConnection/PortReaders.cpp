/*
 * Holds the loops that run on the reading thread for each mode, all watching the stop flag that
 * another thread may set. Streaming collects port bytes into batches for the listeners.
 * Downloading first sends a request and checks its answer, then lets a block receiver read the
 * file over the same port and hands each piece on. Results and errors of a download go to the
 * owner's state, not to the caller.
 */
#include "ReceiverConnection/PortReaders.h"

#include "ReceiverConnection/BlockReceiver.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/PortBlockStream.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace WQRM {

ReadTiming ReadTimingOfKind(int kind) {
  if (kind == Communication::PortKind::Tcp) return {10, 50};
  return {100, 10};
}

void PortReader::RequestStop() { stop_ = 1; }

bool PortReader::Pause(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  return !IsStopRequested();
}

void PortReader::HandOver(const char* data, int length) {
  listeners_.NotifyWhile([this] { return !IsStopRequested(); }, [&](IStreamListener& l) { l.OnData(data, length); });
}

void IdleReader::Body(const PortHandle& port) {
  if (!port) return;
  while (Pause(100)) {
  }
}

void StreamReader::Body(const PortHandle& port) {
  if (!port) return;
  const ReadTiming timing = ReadTimingOfKind(port->IsOpen() ? port->GetAddress().kind : 0);
  buffer_.assign(kBufferSize, 0);
  int pending = 0;
  int emptyReads = 0;
  const auto handOver = [&] {
    // When the owner does not want input, the bytes are dropped, but the port is still read.
    // Resetting pending in both cases keeps room in the buffer for the next read.
    if (owner_.GetInputUsage()) HandOver(buffer_.data(), pending);
    pending = 0;
  };
  while (!IsStopRequested()) {
    // After more than 100 empty reads in a row the port counts as quiet and each read waits up to
    // 500 ms, which spares wake-ups. The first bytes reset the count and bring the short time-out
    // back.
    const int total = emptyReads > kQuietReads ? kQuietTotalMs : timing.totalMs;
    const int got = port->ReadWithTimeouts(buffer_.data() + pending, kBufferSize - pending, total, timing.gapMs);
    if (got > 0) {
      pending += got;
      emptyReads = 0;
      // Two reads of 30 bytes make 60, which reaches 52 and goes out at once. A single read of 30
      // waits for more and goes out at the next read that brings nothing.
      if (pending >= kHandOverAt || pending == kBufferSize) handOver();
      continue;
    }
    if (pending > 0) handOver();
    ++emptyReads;
    // A failed read on a closed port does not end the loop; it backs off for 500 ms instead of 10
    // and tries again until a stop is requested.
    Pause(got < 0 && !port->IsOpen() ? 500 : 10);
  }
}

void DownloadReader::SetRequest(const std::string& path, int trailing) {
  // The reading thread copies both values under this lock when a download starts, so a request set
  // during a transfer counts from the next read.
  std::lock_guard<std::mutex> guard(requestLock_);
  path_ = path;
  trailing_ = trailing;
}

namespace {

class ClockAdapter : public IMillisecondClock {
 public:
  // Keeps only a reference, so the wait clock must outlive the adapter; in Body the reader's own
  // clock_ sees to that.
  explicit ClockAdapter(const Util::IWaitClock& clock) : clock_(clock) {}
  std::int64_t Now() override { return clock_.NowMs(); }

 private:
  const Util::IWaitClock& clock_;
};

}  // namespace

int DownloadReader::Request(Communication::PortConnection& port, const std::string& path, int trailing,
                            int blockSize) {
  std::string line, tag;
  BuildCommandLine(BuildGet(path, trailing, blockSize), line, tag, true, true);
  if (!port.WriteString(line.c_str())) {
    owner_.SetDownloadError("No connection");
    return ReplyCode::NoConnection;
  }
  std::string answer(65536, '\0');
  // The answer is taken from this one read, so the marker must be among the bytes it returns.
  const int got = port.ReadWithTimeout(&answer[0], static_cast<int>(answer.size()), kAnswerTimeoutMs);
  if (got <= 0) {
    owner_.SetDownloadError("get timeout");
    return ReplyCode::Timeout;
  }
  answer.resize(static_cast<std::size_t>(got));
  // The tag made for this request is looked for between percent signs, so a tag of 12 gives "%12%"
  // and an answer to another command is not taken for this one.
  const std::string marker = "%" + tag + "%";
  const std::size_t at = answer.find(marker);
  if (at == std::string::npos) {
    owner_.SetDownloadError("Wrong answer");
    return ReplyCode::WrongCommand;
  }
  // The answer counts as the reply only when it begins with one: the tag alone may as well stand
  // in other bytes the port still held.
  const std::string id = answer.substr(0, 2);
  if (id == KordaReplyId) return ReplyCode::Done;
  if (id != KordaErrorId) return ReplyCode::WrongCommand;
  // The text after the marker, without its line ends, becomes the download error: "%12%no
  // file\r\n" leaves "no file".
  std::string text = answer.substr(at + marker.size());
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
  owner_.SetDownloadError(text);
  return ReplyCode::False;
}

void DownloadReader::Body(const PortHandle& port) {
  if (!port) return;
  owner_.SetDownloadError("");
  std::string path;
  int trailing = 0;
  {
    std::lock_guard<std::mutex> guard(requestLock_);
    path = path_;
    trailing = trailing_;
  }
  const int kind = port->IsOpen() ? port->GetAddress().kind : 0;
  const ReadTiming timing = ReadTimingOfKind(kind);
  int blockSize =
      kind == Communication::PortKind::VirtualSerial || kind == Communication::PortKind::Bluetooth ? kSlowPortBlockSize
                                                                                                   : kBlockSize;
  int result = Request(*port, path, trailing, blockSize);
  // Only an error reply to the request is tried again, with blocks of 2048. A time-out, a lost
  // connection or a wrong answer ends the download here, before a block receiver exists.
  if (result == ReplyCode::False) {
    blockSize = kFallbackBlockSize;
    result = Request(*port, path, trailing, blockSize);
  }
  if (result != ReplyCode::Done) return;

  // The stream sees the same stop flag as the loop below, so a stop also ends a wait inside the
  // receiver's read.
  PortBlockStream stream(*port, timing.gapMs, [this] { return IsStopRequested(); });
  ClockAdapter clock(*clock_);
  // Gets the block size that was last requested, so both ends work with the same one after the
  // fallback.
  BlockReceiver receiver(&stream, &clock, kTransferTimeoutMs, blockSize);
  while (!IsStopRequested()) {
    // While paused no block is read, and the flag is looked at again every 100 ms, as is the stop.
    if (owner_.GetDownloadPause()) {
      Pause(100);
      continue;
    }
    const int got = receiver.Read(buffer_.data(), static_cast<int>(buffer_.size()));
    // A negative count ends the transfer, while 0 only means nothing to hand over this time. Each
    // way out of the loop reaches the Close below.
    if (got < 0) break;
    if (got > 0) HandOver(buffer_.data(), got);
  }
  receiver.Close();
}

}  // namespace WQRM
