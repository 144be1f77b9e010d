#pragma once
// The receiving side of XMODEM with CRC-16, as a modem's boot code runs it: "C" asks for CRC
// packets (again after every quiet second until the first packet), each packet of 128 bytes
// is acknowledged or refused, a repeated packet is acknowledged and dropped, EOT ends the
// transfer. The image keeps the sender's padding.

#include <cstdint>
#include <string>

namespace GnssSim {

class XModemReceiver {
 public:
  enum class State { Waiting, Receiving, Done, Failed };

  // The bytes to send now ("C" at the start).
  std::string Begin(std::int64_t nowMs);
  // Bytes from the line; returns the answer bytes (ACK, NAK, ...).
  std::string Feed(const std::string& bytes, std::int64_t nowMs);
  // A "C" again when the sender has said nothing for a second before its first packet.
  std::string Poll(std::int64_t nowMs);

  State GetState() const { return state_; }
  const std::string& Image() const { return image_; }
  int Packets() const { return packets_; }
  int Refused() const { return refused_; }

 private:
  State state_ = State::Waiting;
  std::string pending_;
  std::string image_;
  std::uint8_t expected_ = 1;
  int packets_ = 0;
  int refused_ = 0;
  int asks_ = 0;
  std::int64_t lastAskMs_ = 0;
};

}  // namespace GnssSim
