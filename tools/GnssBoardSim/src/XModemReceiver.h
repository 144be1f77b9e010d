#pragma once
// The receiving side of XMODEM as a device's boot code runs it, shared by the simulated board,
// the UHF modem and the communication board. The start character ("C" asks for CRC-16 packets,
// NAK for the 8-bit sum) goes out at once and again after every quiet second until a packet
// begins; each packet of 128 bytes is acknowledged or refused; EOT ends the transfer, CAN from
// the sender fails it. The image keeps the sender's padding. The options hold where the devices
// differ: the check, how long they ask, how strict they are about packet numbers, and the
// board's cancel fault.

#include <cstdint>
#include <string>

namespace GnssSim {

enum class XModemCheck { Crc16, Sum8 };

struct XModemOptions {
  XModemCheck check = XModemCheck::Crc16;
  // Start characters sent in all before the receiver gives up (one at once, then one a second):
  // a modem asks for a minute.
  int startTries = 1 + 60;
  // A packet number that is neither the next nor the last one again cancels the transfer
  // (CAN CAN CAN); otherwise any unexpected number is acknowledged and dropped.
  bool cancelOutOfOrder = false;
  // The receiver cancels (CAN CAN) after this many packets; -1: never.
  int cancelAfter = -1;
  // A packet begun and left unfinished this long is refused (NAK); 0: it waits.
  std::int64_t packetTimeoutMs = 0;
};

class XModemReceiver {
 public:
  enum class State { Waiting, Receiving, Done, Failed };
  // Why a transfer ended.
  enum class Ending { None, Received, NoPacket, SenderCancelled, OutOfOrder, CancelledAfter };

  explicit XModemReceiver(const XModemOptions& options = {}) : options_(options) {}

  // The bytes to send now (the start character).
  std::string Begin(std::int64_t nowMs);
  // Bytes from the line; returns the answer bytes (ACK, NAK, ...).
  std::string Feed(const std::string& bytes, std::int64_t nowMs);
  // The line is quiet: the start character again after a second before the first packet, a NAK
  // for a packet left unfinished.
  std::string Poll(std::int64_t nowMs);

  State GetState() const { return state_; }
  Ending GetEnding() const { return ending_; }
  // How the transfer ended in words ("received 1024 bytes in 8 packets (CRC-16)", "no packet
  // came", ...); empty while it runs.
  std::string Outcome() const;
  const XModemOptions& Options() const { return options_; }
  const std::string& Image() const { return image_; }
  int Packets() const { return packets_; }
  int Refused() const { return refused_; }

 private:
  std::string TakePacket(const std::string& packet);
  void End(State state, Ending ending);

  XModemOptions options_;
  State state_ = State::Waiting;
  Ending ending_ = Ending::None;
  std::string pending_;
  std::string image_;
  std::uint8_t expected_ = 1;
  std::uint8_t outOfOrder_ = 0;
  int packets_ = 0;
  int refused_ = 0;
  int startsSent_ = 0;
  std::int64_t lastStartMs_ = 0;
  std::int64_t lastByteMs_ = 0;
};

}  // namespace GnssSim
