/*
 * Runs the receiving end of an XMODEM transfer as a state machine without any I/O of its own: the
 * caller sends whatever Begin, Feed and Poll return. Begin resets the transfer, Feed takes line
 * input, and Poll must be called regularly because the repeated start character and the timeouts
 * depend on it. Once End has set Done or Failed, Feed and Poll answer nothing until the next
 * Begin.
 */
#include "XModemReceiver.h"

#include "Checksums.h"

namespace GnssSim {

namespace {
constexpr char kSoh = 0x01;
constexpr char kEot = 0x04;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr char kCan = 0x18;
constexpr std::size_t kData = 128;
constexpr std::int64_t kStartRepeatMs = 1000;
}  // namespace

std::string XModemReceiver::Begin(std::int64_t nowMs) {
  state_ = State::Waiting;
  ending_ = Ending::None;
  pending_.clear();
  image_.clear();
  expected_ = 1;
  outOfOrder_ = 0;
  packets_ = refused_ = 0;
  startsSent_ = 1;
  lastStartMs_ = lastByteMs_ = nowMs;
  return std::string(1, options_.check == XModemCheck::Crc16 ? 'C' : kNak);
}

void XModemReceiver::End(State state, Ending ending) {
  state_ = state;
  ending_ = ending;
  pending_.clear();
}

std::string XModemReceiver::Poll(std::int64_t nowMs) {
  // Begin already counted one start character. With startTries 10 and a start at 0 ms, repeats go
  // out at 1000 to 9000 ms, and the poll at 10000 ms gives up.
  if (state_ == State::Waiting && nowMs - lastStartMs_ >= kStartRepeatMs) {
    if (startsSent_ >= options_.startTries) {
      End(State::Failed, Ending::NoPacket);
      return "";
    }
    lastStartMs_ = nowMs;
    ++startsSent_;
    return std::string(1, options_.check == XModemCheck::Crc16 ? 'C' : kNak);
  }
  // In Receiving, bytes left in pending_ are the front of an unfinished packet. They are dropped
  // before the NAK, so the sender's repeat is read from its first byte.
  if (state_ == State::Receiving && options_.packetTimeoutMs > 0 && !pending_.empty() &&
      nowMs - lastByteMs_ >= options_.packetTimeoutMs) {
    pending_.clear();
    ++refused_;
    return std::string(1, kNak);
  }
  return "";
}

std::string XModemReceiver::Feed(const std::string& bytes, std::int64_t nowMs) {
  if (state_ == State::Done || state_ == State::Failed) return "";
  if (!bytes.empty()) lastByteMs_ = nowMs;
  pending_ += bytes;
  // The header is SOH, number and complement: 3 + 128 + 2 = 133 bytes with CRC-16, 132 with the
  // sum.
  const std::size_t packetSize = 3 + kData + (options_.check == XModemCheck::Crc16 ? 2 : 1);
  std::string answer;
  // One call may carry several packets; their answers are joined in order. An incomplete packet
  // stays in pending_ for the next call.
  while (!pending_.empty() && state_ != State::Done && state_ != State::Failed) {
    const char first = pending_[0];
    if (first == kEot) {
      answer += kAck;
      End(State::Done, Ending::Received);
      break;
    }
    if (first == kCan) {
      End(State::Failed, Ending::SenderCancelled);
      break;
    }
    if (first != kSoh) {
      // Line noise between packets.
      pending_.erase(0, 1);
      continue;
    }
    // A packet has begun: no more start characters.
    state_ = State::Receiving;
    if (pending_.size() < packetSize) break;
    const std::string packet = pending_.substr(0, packetSize);
    pending_.erase(0, packetSize);
    answer += TakePacket(packet);
  }
  return answer;
}

std::string XModemReceiver::TakePacket(const std::string& packet) {
  const auto number = static_cast<std::uint8_t>(packet[1]);
  const auto complement = static_cast<std::uint8_t>(packet[2]);
  const std::string data = packet.substr(3, kData);
  // The number and its complement add up to 0xFF: packet 5 travels as 05 FA.
  bool good = static_cast<std::uint8_t>(number + complement) == 0xFF;
  if (options_.check == XModemCheck::Crc16) {
    // The CRC arrives high byte first. The casts keep a byte of 0x80 or more from being
    // sign-extended.
    const auto crc = static_cast<std::uint16_t>((static_cast<std::uint8_t>(packet[3 + kData]) << 8) |
                                                static_cast<std::uint8_t>(packet[4 + kData]));
    good = good && Crc16(data) == crc;
  } else {
    std::uint8_t sum = 0;
    for (char c : data) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(c));
    good = good && sum == static_cast<std::uint8_t>(packet[3 + kData]);
  }
  if (!good) {
    ++refused_;
    return std::string(1, kNak);
  }
  if (number != expected_) {
    // A packet sent again after a lost acknowledgement is acknowledged once more and dropped.
    const bool repeated = number == static_cast<std::uint8_t>(expected_ - 1) && packets_ > 0;
    if (!options_.cancelOutOfOrder || repeated) return std::string(1, kAck);
    outOfOrder_ = number;
    End(State::Failed, Ending::OutOfOrder);
    return std::string(3, kCan);
  }
  image_ += data;
  // This 8-bit number wraps from 255 to 0 as the packet numbers do, while packets_ keeps the full
  // count.
  ++expected_;
  ++packets_;
  if (options_.cancelAfter >= 0 && packets_ >= options_.cancelAfter) {
    End(State::Failed, Ending::CancelledAfter);
    return std::string(2, kCan);
  }
  return std::string(1, kAck);
}

std::string XModemReceiver::Outcome() const {
  switch (ending_) {
    case Ending::None:
      return "";
    case Ending::Received:
      return "received " + std::to_string(image_.size()) + " bytes in " + std::to_string(packets_) + " packets (" +
             (options_.check == XModemCheck::Crc16 ? "CRC-16" : "sum") + ")";
    case Ending::NoPacket:
      return "no packet came";
    case Ending::SenderCancelled:
      return "the sender cancelled";
    case Ending::OutOfOrder:
      return "packet " + std::to_string(outOfOrder_) + " out of order";
    case Ending::CancelledAfter:
      return "cancelled after " + std::to_string(packets_) + " packets";
  }
  return "";
}

}  // namespace GnssSim
