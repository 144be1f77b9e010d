#include "XModemReceiver.h"

#include "Checksums.h"

namespace GnssSim {

namespace {
constexpr char kSoh = 0x01;
constexpr char kEot = 0x04;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr char kCan = 0x18;
constexpr std::size_t kPacket = 3 + 128 + 2;
constexpr int kMaxAsks = 60;
}  // namespace

std::string XModemReceiver::Begin(std::int64_t nowMs) {
  state_ = State::Waiting;
  pending_.clear();
  image_.clear();
  expected_ = 1;
  packets_ = refused_ = asks_ = 0;
  lastAskMs_ = nowMs;
  return "C";
}

std::string XModemReceiver::Poll(std::int64_t nowMs) {
  if (state_ != State::Waiting || nowMs - lastAskMs_ < 1000) return "";
  lastAskMs_ = nowMs;
  if (++asks_ > kMaxAsks) {
    state_ = State::Failed;
    return "";
  }
  return "C";
}

std::string XModemReceiver::Feed(const std::string& bytes, std::int64_t nowMs) {
  if (state_ == State::Done || state_ == State::Failed) return "";
  pending_ += bytes;
  std::string answer;
  while (!pending_.empty()) {
    const char first = pending_[0];
    if (first == kEot) {
      pending_.erase(0, 1);
      state_ = State::Done;
      answer += kAck;
      break;
    }
    if (first == kCan) {
      state_ = State::Failed;
      break;
    }
    if (first != kSoh) {
      // Line noise between packets.
      pending_.erase(0, 1);
      continue;
    }
    if (pending_.size() < kPacket) break;
    const std::string packet = pending_.substr(0, kPacket);
    pending_.erase(0, kPacket);
    lastAskMs_ = nowMs;
    const auto number = static_cast<std::uint8_t>(packet[1]);
    const auto complement = static_cast<std::uint8_t>(packet[2]);
    const std::string data = packet.substr(3, 128);
    const std::uint16_t crc = static_cast<std::uint16_t>((static_cast<std::uint8_t>(packet[131]) << 8) | static_cast<std::uint8_t>(packet[132]));
    if (static_cast<std::uint8_t>(number + complement) != 0xFF || Crc16(data) != crc) {
      ++refused_;
      answer += kNak;
      continue;
    }
    state_ = State::Receiving;
    if (number == expected_) {
      image_ += data;
      ++expected_;
      ++packets_;
    }
    // A packet sent again after a lost acknowledgement is acknowledged once more and dropped.
    answer += kAck;
  }
  return answer;
}

}  // namespace GnssSim
