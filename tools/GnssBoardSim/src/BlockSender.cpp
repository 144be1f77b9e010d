/*
 * Sends a file as checked blocks, driven by the receiver's control bytes: nothing goes out until a
 * NAK asks for the first block. OnInput moves the index on with an acknowledgement, SendCurrent
 * builds the block at that index, and Tick ends a transfer that has gone quiet.
 */
#include "BlockSender.h"

#include "Checksums.h"

#include <algorithm>

namespace GnssSim {

// The block size is raised to at least 1 because BlockCount divides by it.
BlockSender::BlockSender(std::string data, std::size_t blockSize, std::int64_t nowMs,
                         std::function<void(const std::string&)> send, std::function<bool()> corruptNext,
                         std::function<bool()> loseAck)
    : data_(std::move(data)),
      blockSize_(std::max<std::size_t>(1, blockSize)),
      send_(std::move(send)),
      corruptNext_(std::move(corruptNext)),
      loseAck_(std::move(loseAck)),
      lastActivityMs_(nowMs) {}

std::string BlockSender::EncodeBlock(std::uint8_t type, std::uint16_t number, const std::string& data,
                                     std::uint16_t startCrc, bool corrupt, std::uint16_t* crcOut) {
  std::string covered;
  covered.push_back(static_cast<char>(type));
  covered.push_back(static_cast<char>(number & 0xFF));
  covered.push_back(static_cast<char>(number >> 8));
  covered += data;
  const std::uint16_t crc = Crc16(covered, startCrc);
  if (crcOut) *crcOut = crc;
  // Spoils only the bytes that travel; crcOut already holds the right value, so the chain stays
  // intact for the repeat.
  const std::uint16_t sent = corrupt ? static_cast<std::uint16_t>(crc ^ 0x0101u) : crc;
  std::string block = covered;
  block.push_back(static_cast<char>(sent & 0xFF));
  block.push_back(static_cast<char>(sent >> 8));
  block.push_back('\x03');
  return block;
}

// With 10 bytes in blocks of 4, the third block starts at 8 and carries the number 2 for its two
// data bytes. With 8 bytes the third block is empty and carries 0.
void BlockSender::SendCurrent() {
  const bool last = index_ + 1 == BlockCount();
  const std::size_t offset = index_ * blockSize_;
  std::string chunk = offset < data_.size() ? data_.substr(offset, blockSize_) : std::string();
  const std::uint16_t number =
      last ? static_cast<std::uint16_t>(chunk.size()) : static_cast<std::uint16_t>(index_ & 0xFFFFu);
  // Padding comes after the number is taken, since the last block's number is the unpadded size.
  chunk.resize(blockSize_, '\0');
  const bool corrupt = corruptNext_ && corruptNext_();
  send_(EncodeBlock(last ? 4 : 2, number, chunk, acceptedCrc_, corrupt, &outstandingCrc_));
  outstanding_ = true;
  ++blocksSent_;
}

void BlockSender::OnInput(const std::string& bytes, std::int64_t nowMs) {
  for (unsigned char c : bytes) {
    if (state_ != State::Waiting) return;
    if (c == kCancel) {
      state_ = State::Cancelled;
      return;
    }
    if (c == kNak) {
      lastActivityMs_ = nowMs;
      SendCurrent();
    } else if (c == kAck) {
      lastActivityMs_ = nowMs;
      // An acknowledgement with no block outstanding must not advance the index.
      if (!outstanding_) continue;
      if (loseAck_ && loseAck_()) {
        SendCurrent();
        continue;
      }
      // The CRC becomes the next block's start value only now, so a repeated block is chained from
      // the same value as before.
      acceptedCrc_ = outstandingCrc_;
      outstanding_ = false;
      if (++index_ == BlockCount()) {
        state_ = State::Done;
        return;
      }
      SendCurrent();
    }
  }
}

// Only NAK and ACK renew the activity time; other bytes do not keep the transfer alive.
void BlockSender::Tick(std::int64_t nowMs) {
  if (state_ == State::Waiting && nowMs - lastActivityMs_ > kIdleTimeoutMs) state_ = State::TimedOut;
}

}  // namespace GnssSim

namespace GnssSim {

std::string BlockSender::Outcome() const {
  switch (state_) {
    case State::Waiting:
      return "download running";
    case State::Done:
      return "download complete";
    case State::Cancelled:
      return "download cancelled";
    case State::TimedOut:
      return "download timed out";
  }
  return {};
}

}  // namespace GnssSim
