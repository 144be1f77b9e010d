#include "ReceiverServices/Firmware/FlashBlockSender.h"

#include <boost/crc.hpp>

#include <algorithm>
#include <cstring>

namespace Firmware {

namespace {
constexpr std::uint8_t kAccepted = 0x06;
constexpr std::uint8_t kRejected = 0x15;
constexpr std::uint8_t kImageComplete = 0x1E;
constexpr std::uint8_t kCancel = 0x23;
constexpr std::uint8_t kDataBlock = 0x02;
constexpr std::uint8_t kFinalBlock = 0x04;
constexpr std::uint8_t kFrameEnd = 0x03;
constexpr int kNothing = 0xFF;
constexpr std::int64_t kStartWaitMs = 20000;
constexpr int kReplyUnitMs = 800;
constexpr int kMaxReplyReads = 20000;
constexpr int kWritesPerBlock = 3;

bool IsErrorByte(int value) { return value >= 0x21 && value <= 0x2F; }
}  // namespace

std::uint16_t FlashBlockSender::Crc(const std::uint8_t* bytes, std::size_t size, std::uint16_t start) {
  boost::crc_optimal<16, 0x1021, 0, 0, false, false> crc(start);
  crc.process_bytes(bytes, size);
  return crc.checksum();
}

FlashBlockSender::FlashBlockSender(IFirmwareLine& line, IFirmwareClock& clock, int blockLength, int replyFactor)
    : line_(line),
      clock_(clock),
      length_(std::clamp(blockLength, 1, kMaxBlockLength)),
      replyFactor_(replyFactor),
      block_(static_cast<std::size_t>(length_), 0),
      frame_(static_cast<std::size_t>(length_) + 6, 0) {
  WaitStart();
}

bool FlashBlockSender::WaitStart() {
  line_.Purge(kClearReceive);
  const std::int64_t start = clock_.NowMs();
  // A closed port (the loader going away) gives no reply: the wait ends with it.
  while (clock_.NowMs() - start < kStartWaitMs && line_.IsOpen()) {
    const int reply = WaitReply();
    if (reply == kRejected) {
      state_ = WAIT;
      return true;
    }
    clock_.SleepMs(100);
  }
  if (state_ != ABORTED) {
    state_ = TIMEOUT;
    error_ = 1;
  }
  return false;
}

int FlashBlockSender::WaitReply() {
  const std::int64_t deadline = clock_.NowMs() + static_cast<std::int64_t>(replyFactor_) * kReplyUnitMs;
  int last = kNothing;
  std::uint8_t buffer[32];
  for (int reads = 0; reads < kMaxReplyReads && clock_.NowMs() < deadline; ++reads) {
    // The port's default total time-out, and no wait between bytes: a reply is one byte.
    const int n = line_.ReadWithGap(buffer, sizeof buffer, -1, 0);
    last = n > 0 ? buffer[n - 1] : kNothing;
    if (last == kAccepted || last == kRejected) return last;
    if (last == kImageComplete && finishing_) {
      final_ = true;
      return kAccepted;
    }
    if (IsErrorByte(last)) {
      state_ = ABORTED;
      return last;
    }
  }
  return last;
}

bool FlashBlockSender::SendBlock(std::uint8_t type) {
  const std::uint16_t word = type == kFinalBlock ? static_cast<std::uint16_t>(fill_) : counter_;
  std::fill(block_.begin() + fill_, block_.end(), std::uint8_t{0});
  frame_[0] = type;
  frame_[1] = static_cast<std::uint8_t>(word & 0xFF);
  frame_[2] = static_cast<std::uint8_t>(word >> 8);
  std::memcpy(frame_.data() + 3, block_.data(), block_.size());
  const std::uint16_t crc = Crc(frame_.data(), block_.size() + 3, crc_);
  frame_[3 + block_.size()] = static_cast<std::uint8_t>(crc & 0xFF);
  frame_[4 + block_.size()] = static_cast<std::uint8_t>(crc >> 8);
  frame_[5 + block_.size()] = kFrameEnd;

  int reply = kNothing;
  for (int writes = 0; writes < kWritesPerBlock; ++writes) {
    if (line_.Write(frame_.data(), static_cast<int>(frame_.size()), 0) != static_cast<int>(frame_.size())) break;
    reply = WaitReply();
    if (reply != kRejected) break;
  }
  if (reply == kAccepted) {
    crc_ = crc;
    fill_ = 0;
    ++counter_;
    return true;
  }
  if (IsErrorByte(reply)) error_ = reply;
  return false;
}

int FlashBlockSender::Write(const std::uint8_t* bytes, int count) {
  if (state_ != WAIT) return -1;
  int taken = 0;
  while (taken < count) {
    const int piece = std::min(count - taken, length_ - fill_);
    std::memcpy(block_.data() + fill_, bytes + taken, static_cast<std::size_t>(piece));
    fill_ += piece;
    taken += piece;
    if (fill_ == length_ && !SendBlock(kDataBlock)) {
      // The refused block's bytes were copied and count as taken; what follows them is not.
      if (state_ != ABORTED) state_ = TIMEOUT;
      break;
    }
  }
  return taken;
}

bool FlashBlockSender::Finish() {
  finishing_ = true;
  if (state_ == WAIT) {
    const bool sent = SendBlock(kFinalBlock);
    if (sent) {
      state_ = NONE;
    } else if (state_ != ABORTED) {
      state_ = TIMEOUT;
    }
  }
  return state_ == NONE;
}

void FlashBlockSender::Cancel() {
  const std::uint8_t cancel = kCancel;
  line_.Write(&cancel, 1, 0);
}

}  // namespace Firmware
