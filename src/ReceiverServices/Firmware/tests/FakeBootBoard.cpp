#include "FakeBootBoard.h"

#include "ReceiverServices/Firmware/FlashBlockSender.h"

#include <algorithm>

namespace FirmwareTest {

int FakeBootBoard::Write(const void* data, int count, int) {
  if (!open_) return -1;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (!silent) {
    for (int i = 0; i < count; ++i) Take(bytes[i]);
  }
  now_ += 1;
  return count;
}

int FakeBootBoard::Read(void* buffer, int count, int timeoutMs) {
  if (out_.empty() && mode_ == Mode::FlashReady) {
    // The RAM loader repeats that it is ready until the first block comes.
    now_ += 100;
    out_.push_back(0x15);
  }
  if (out_.empty()) {
    now_ += timeoutMs < 0 ? 1000 : std::max(timeoutMs, 1);
    return 0;
  }
  int n = 0;
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (n < count && !out_.empty()) {
    bytes[n++] = out_.front();
    out_.pop_front();
  }
  return n;
}

bool FakeBootBoard::Purge(unsigned flags) {
  if (flags & Firmware::kClearReceive) out_.clear();
  return true;
}

void FakeBootBoard::Reboot() {
  mode_ = Mode::BootIdle;
  firmwareUp_ = rebootsToFirmware;
}

void FakeBootBoard::Take(std::uint8_t byte) {
  switch (mode_) {
    case Mode::BootIdle:
      if (byte == 0x55) {
        firmwareUp_ = false;
        out_.push_back(0x15);
        mode_ = Mode::Captured;
        handshakes_ = 0;
      }
      break;
    case Mode::Captured:
      if (byte == 0x06 && ++handshakes_ == 4) {
        for (std::uint8_t b : {std::uint8_t{'B'}, std::uint8_t{'L'}, std::uint8_t{'1'}}) out_.push_back(b);
        out_.push_back(static_cast<std::uint8_t>(hardwareId));
        out_.push_back(static_cast<std::uint8_t>(loaderVersion));
        mode_ = Mode::AwaitAck;
      }
      break;
    case Mode::AwaitAck:
      if (byte == 0x01 && !ramSizes.empty()) {
        ramExpected_ = ramSizes.front();
        ramSizes.pop_front();
        ram_.clear();
        sum_ = 0;
        mode_ = ramExpected_ == 0 ? Mode::RamSum : Mode::RamLoad;
      } else {
        mode_ = Mode::BootIdle;
      }
      break;
    case Mode::RamLoad:
      ram_.push_back(byte);
      sum_ = byte ^ (sum_ >> 25) ^ (sum_ << 7);
      if (ram_.size() == ramExpected_) {
        sumBytes_.clear();
        mode_ = Mode::RamSum;
      }
      break;
    case Mode::RamSum: {
      sumBytes_.push_back(byte);
      if (sumBytes_.size() < 4) break;
      const std::uint32_t got = (std::uint32_t{sumBytes_[0]} << 24) | (std::uint32_t{sumBytes_[1]} << 16) |
                                (std::uint32_t{sumBytes_[2]} << 8) | sumBytes_[3];
      if (got != sum_ || rejectChecksum) {
        out_.push_back(0x15);
        mode_ = Mode::BootIdle;
        break;
      }
      ramReceived.push_back(ram_);
      out_.push_back(0x1E);
      if (!ramLoader.empty() && ram_ == ramLoader) {
        flash_.clear();
        frame_.clear();
        crc_ = 0;
        expectedCounter_ = 0;
        naksLeft_ = nakBlocksOnce;
        sumBytes_.clear();
        mode_ = flashBlockLength == 2048 ? Mode::FlashPrefix : Mode::FlashReady;
      } else {
        Reboot();
      }
      break;
    }
    case Mode::FlashPrefix:
      sumBytes_.push_back(byte);
      if (sumBytes_.size() == 4) mode_ = Mode::FlashReady;
      break;
    case Mode::FlashReady:
      out_.clear();
      mode_ = Mode::FlashFrames;
      frame_.assign(1, byte);
      break;
    case Mode::FlashFrames:
      frame_.push_back(byte);
      if (frame_.size() == static_cast<std::size_t>(flashBlockLength) + 6) FrameDone();
      break;
  }
}

void FakeBootBoard::FrameDone() {
  ++framesSeen;
  const std::size_t length = static_cast<std::size_t>(flashBlockLength);
  const std::uint16_t crc = Firmware::FlashBlockSender::Crc(frame_.data(), length + 3, crc_);
  const std::uint16_t sent = static_cast<std::uint16_t>(frame_[3 + length] | (frame_[4 + length] << 8));
  const std::uint16_t word = static_cast<std::uint16_t>(frame_[1] | (frame_[2] << 8));
  const bool good = crc == sent && frame_[5 + length] == 0x03 && (frame_[0] == 0x04 || word == expectedCounter_);
  std::vector<std::uint8_t> frame;
  frame.swap(frame_);
  if (!good) {
    ++badFrames;
    out_.push_back(0x15);
    return;
  }
  if (frame[0] == 0x02 && naksLeft_ > 0) {
    --naksLeft_;
    out_.push_back(0x15);
    return;
  }
  crc_ = crc;
  if (frame[0] == 0x02) {
    ++expectedCounter_;
    flash_.insert(flash_.end(), frame.begin() + 3, frame.begin() + 3 + static_cast<long>(length));
    out_.push_back(0x06);
    return;
  }
  flash_.insert(flash_.end(), frame.begin() + 3, frame.begin() + 3 + word);
  flashReceived.push_back(flash_);
  out_.push_back(0x06);
  out_.push_back(0x1E);
  Reboot();
}

}  // namespace FirmwareTest
