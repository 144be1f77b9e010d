/*
 * Plays the board's side of a boot loader dialogue byte by byte: a listening window, a capture
 * handshake, one RAM image with a trailing checksum, then flash blocks. Received bytes pass
 * through `Take`, where `mode_` decides what a byte means, while `Tick` supplies the endings that
 * only silence can mark. A completed or abandoned dialogue goes back to listening through
 * `Restart`; once a window runs out uncaptured, the session ignores its input.
 */
#include "BootLoaderSession.h"

#include "Checksums.h"

namespace GnssSim {
namespace {

// Reads high byte first: 00 00 08 00 gives 2048. Too few bytes give 0, which callers then treat as
// an ordinary value.
std::uint32_t Big32(const std::string& bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

// The two shifts together rotate the sum left by 7 bits before the next byte is mixed in: bytes 01
// 02 give 0x01, then 0x80 ^ 0x02 = 0x82. `count` must not exceed the size of `bytes`.
std::uint32_t RollingSum(const std::string& bytes, std::size_t count) {
  std::uint32_t h = 0;
  for (std::size_t i = 0; i < count; ++i) h = static_cast<std::uint8_t>(bytes[i]) ^ (h >> 25) ^ (h << 7);
  return h;
}

// Only the name is lowercased, so `extension` must be four characters in lower case, dot included.
bool EndsWithImageKind(const std::string& name, const char* extension) {
  if (name.size() < 4) return false;
  std::string suffix = name.substr(name.size() - 4);
  for (char& c : suffix) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return suffix == extension;
}

}  // namespace

BootLoaderSession::BootLoaderSession(const FirmwareScenario& scenario, std::shared_ptr<const FirmwareImages> images,
                                     std::int64_t nowMs, std::function<void(const std::string&)> send,
                                     std::function<void(const std::string&)> note)
    : scenario_(scenario), images_(std::move(images)), send_(std::move(send)), note_(std::move(note)),
      naksLeft_(scenario.nakBlocks) {
  Restart(nowMs);
}

// `naksLeft_` is left alone, so blocks already rejected stay counted across restarts. `crc_`,
// `counter_` and `blockLength_` are set again on the way into flash mode.
void BootLoaderSession::Restart(std::int64_t nowMs) {
  mode_ = Mode::BootIdle;
  windowEndMs_ = nowMs + scenario_.bootWindowMs;
  lastByteMs_ = nowMs;
  handshakes_ = 0;
  ram_.clear();
  prefix_.clear();
  frame_.clear();
  flash_.clear();
}

std::string BootLoaderSession::Describe(const std::string& bytes, const char* extension) const {
  if (images_) {
    for (const auto& entry : images_->entries)
      if (EndsWithImageKind(entry.first, extension) && entry.second == bytes)
        return entry.first + ", " + std::to_string(bytes.size()) + " bytes, equal to the zip";
  }
  return std::to_string(bytes.size()) + " bytes, equal to no image of the zip";
}

void BootLoaderSession::OnInput(const std::string& bytes, std::int64_t nowMs) {
  for (char c : bytes) {
    if (mode_ == Mode::FirmwareRunning) return;
    lastByteMs_ = nowMs;
    Take(static_cast<std::uint8_t>(c), nowMs);
  }
}

// Captured, AwaitAck and FlashPrefix have no timeout here; only further bytes move them on.
void BootLoaderSession::Tick(std::int64_t nowMs) {
  switch (mode_) {
    case Mode::BootIdle:
      if (nowMs >= windowEndMs_) {
        note_("boot loader: not captured, the firmware starts");
        mode_ = Mode::FirmwareRunning;
      }
      break;
    case Mode::RamLoad:
      // An image that matches no entry of the zip ends when the line falls quiet: its last four
      // bytes are the checksum.
      if (ram_.size() > 4 && nowMs - lastByteMs_ >= kRamIdleMs) EndRamImage(nowMs);
      break;
    case Mode::FlashReady:
      if (nowMs - lastReadyMs_ >= kReadyRepeatMs && nowMs - lastByteMs_ >= kReadyRepeatMs) {
        SendByte(kNak);
        lastReadyMs_ = nowMs;
      }
      break;
    case Mode::FlashFrames:
      // `crc_` and `counter_` stay as they were, so the same block can be sent again. The longer
      // idle limit below still counts from the last byte received, not from this NAK.
      if (!frame_.empty() && nowMs - lastByteMs_ >= kFrameIdleMs) {
        note_("boot loader: incomplete flash frame of " + std::to_string(frame_.size()) + " bytes dropped");
        frame_.clear();
        SendByte(kNak);
      } else if (frame_.empty() && nowMs - lastByteMs_ >= kFlashIdleMs) {
        note_("boot loader: flash transfer abandoned");
        Restart(nowMs);
      }
      break;
    default:
      break;
  }
}

void BootLoaderSession::Take(std::uint8_t byte, std::int64_t nowMs) {
  switch (mode_) {
    case Mode::BootIdle:
      if (byte == kCapture && !scenario_.silent) {
        SendByte(kNak);
        note_("boot loader: captured");
        mode_ = Mode::Captured;
        handshakes_ = 0;
      }
      break;
    case Mode::Captured:
      // The rest of the capture bursts is still arriving; only the handshake counts.
      if (byte == kAck && ++handshakes_ == 4) {
        send_(std::string("BL1") + static_cast<char>(scenario_.hardwareId) + static_cast<char>(scenario_.loaderVersion));
        mode_ = Mode::AwaitAck;
      }
      break;
    case Mode::AwaitAck:
      // Leftovers of the capture and handshake may still arrive after the reply and must not be
      // taken for a refusal.
      if (byte == kCapture || byte == kAck) break;
      if (byte == 0x01) {
        ram_.clear();
        mode_ = Mode::RamLoad;
      } else {
        note_("boot loader: the loader refused the board's versions");
        Restart(nowMs);
      }
      break;
    case Mode::RamLoad:
      ram_.push_back(static_cast<char>(byte));
      if (RamImageComplete()) EndRamImage(nowMs);
      break;
    case Mode::FlashPrefix:
      prefix_.push_back(static_cast<char>(byte));
      if (prefix_.size() == 4) {
        const std::uint32_t length = Big32(prefix_, 0);
        if (length == 0 || length > 32768) {
          note_("boot loader: flash block length " + std::to_string(length) + " refused");
          Restart(nowMs);
          break;
        }
        blockLength_ = length;
        mode_ = Mode::FlashReady;
        SendByte(kNak);
        lastReadyMs_ = nowMs;
      }
      break;
    case Mode::FlashReady:
      // '#' cancels only where a frame would begin; inside a frame the same value is data.
      if (byte == '#') {
        note_("boot loader: flash cancelled");
        Restart(nowMs);
        break;
      }
      mode_ = Mode::FlashFrames;
      frame_.assign(1, static_cast<char>(byte));
      break;
    case Mode::FlashFrames:
      if (frame_.empty() && byte == '#') {
        note_("boot loader: flash cancelled after " + std::to_string(flash_.size()) + " bytes");
        Restart(nowMs);
        break;
      }
      frame_.push_back(static_cast<char>(byte));
      // The 6 extra bytes are type, two-byte word, two-byte CRC and end mark, so 512-byte blocks
      // make frames of 518. The last frame is full length too, however little of it is used.
      if (frame_.size() == blockLength_ + 6) EndFrame(nowMs);
      break;
    case Mode::FirmwareRunning:
      break;
  }
}

bool BootLoaderSession::RamImageComplete() const {
  if (!images_) return false;
  for (const auto& entry : images_->entries) {
    const std::string& image = entry.second;
    if (!EndsWithImageKind(entry.first, ".ldr")) continue;
    if (ram_.size() == image.size() + 4 && ram_.compare(0, image.size(), image) == 0) return true;
  }
  return false;
}

// Needs at least four bytes in `ram_`, or the subtraction wraps; both callers ensure it.
void BootLoaderSession::EndRamImage(std::int64_t nowMs) {
  const std::size_t size = ram_.size() - 4;
  const std::string image = ram_.substr(0, size);
  if (Big32(ram_, size) != RollingSum(ram_, size) || scenario_.badRamSum) {
    note_(std::string(scenario_.badRamSum ? "fault: " : "boot loader: ") + "RAM image of " + std::to_string(size) +
          " bytes with a wrong checksum");
    SendByte(kNak);
    Restart(nowMs);
    return;
  }
  SendByte(kImageDone);
  ++ramImages_;
  note_("boot loader: RAM image " + Describe(image, ".ldr"));
  const std::string* loader = images_ ? images_->Find("_0floader.ldr") : nullptr;
  if (loader != nullptr && *loader == image) {
    EnterFlash(nowMs);
    return;
  }
  // Any other RAM image runs and ends by restarting the board.
  Restart(nowMs);
}

// Relies on the caller having found the loader image, as the pointer is not tested again.
void BootLoaderSession::EnterFlash(std::int64_t nowMs) {
  const std::string* loader = images_->Find("_0floader.ldr");
  flash_.clear();
  frame_.clear();
  prefix_.clear();
  crc_ = 0;
  counter_ = 0;
  lastReadyMs_ = nowMs;
  if (Big32(*loader, 8) >= 3) {
    mode_ = Mode::FlashPrefix;  // the loader announces its block length first
    return;
  }
  blockLength_ = 512;
  mode_ = Mode::FlashReady;
  SendByte(kNak);
}

void BootLoaderSession::EndFrame(std::int64_t nowMs) {
  const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(frame_.data());
  const std::size_t length = blockLength_;
  // The CRC covers type, word and payload and continues from the last accepted frame, so a refused
  // frame must leave `crc_` unchanged for its repeat to match.
  const std::uint16_t crc = Crc16(bytes, length + 3, crc_);
  const std::uint16_t sent = static_cast<std::uint16_t>(bytes[3 + length] | (bytes[4 + length] << 8));
  const std::uint16_t word = static_cast<std::uint16_t>(bytes[1] | (bytes[2] << 8));
  const std::uint8_t type = bytes[0];
  const bool framed = (type == 0x02 || type == 0x04) && bytes[5 + length] == 0x03;
  // The word is the block number in a 0x02 frame, but in a 0x04 frame the count of payload bytes
  // to keep: 100 stores bytes 3 to 102 and ignores the padding.
  const bool good = framed && crc == sent && (type == 0x04 ? word <= length : word == counter_);
  std::string frame;
  // Emptying `frame_` before any return lets the next byte start a new frame on every path.
  frame.swap(frame_);
  if (!good) {
    note_("boot loader: flash frame " + std::to_string(counter_) + " refused (" +
          (crc != sent ? "CRC" : framed ? "block number" : "framing") + ")");
    SendByte(kNak);
    return;
  }
  if (type == 0x02 && naksLeft_ > 0) {
    --naksLeft_;
    note_("fault: flash block " + std::to_string(counter_) + " rejected once");
    SendByte(kNak);
    return;
  }
  crc_ = crc;
  if (type == 0x02) {
    ++counter_;
    flash_.append(frame, 3, length);
    SendByte(kAck);
    return;
  }
  flash_.append(frame, 3, word);
  ++flashImages_;
  // The final frame does not advance `counter_`, hence the + 1: two data blocks and the final one
  // are reported as 3 frames.
  note_("boot loader: flash image " + Describe(flash_, ".ldp") + " in " + std::to_string(counter_ + 1) + " frames of " +
        std::to_string(length));
  send_(std::string{static_cast<char>(kAck), static_cast<char>(kImageDone)});
  Restart(nowMs);
}

}  // namespace GnssSim
