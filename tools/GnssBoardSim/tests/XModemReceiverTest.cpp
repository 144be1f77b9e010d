// The simulators' shared XMODEM receiver in the forms its devices use: the modem's lenient
// CRC-16 receiver and the board's strict one with the 8-bit sum, its start tries, its packet
// timeout and its cancel fault.

#include "Checksums.h"
#include "XModemReceiver.h"

#include <gtest/gtest.h>

using namespace GnssSim;

namespace {

const std::string kAck(1, '\x06');
const std::string kNak(1, '\x15');

// Builds a whole packet: the start byte, the number, its complement to 0xFF, 128 equal data bytes
// and the check. Number 1 starts as 01 01 FE.
std::string Packet(int number, char fill, XModemCheck check) {
  const std::string data(128, fill);
  std::string packet = {'\x01', static_cast<char>(number), static_cast<char>(0xFF - number)};
  packet += data;
  if (check == XModemCheck::Crc16) {
    // The CRC covers the data only, not the three bytes before it, and goes out high byte first.
    const std::uint16_t crc = Crc16(data);
    packet += static_cast<char>(crc >> 8);
    packet += static_cast<char>(crc & 0xFF);
  } else {
    std::uint8_t sum = 0;
    // The sum wraps at 256: 128 times 'a' (97) is 12416, which leaves 128.
    for (char c : data) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(c));
    packet += static_cast<char>(sum);
  }
  return packet;
}

TEST(XModemReceiverTest, TheModemAcknowledgesAnyUnexpectedNumberAndAsksForAMinute) {
  XModemReceiver modem;
  EXPECT_EQ(modem.Begin(0), "C");
  std::string starts;
  // There are 62 polls but only 60 more start characters, so the receiver has given up before the
  // last poll.
  for (std::int64_t t = 1000; t <= 62000; t += 1000) starts += modem.Poll(t);
  EXPECT_EQ(starts, std::string(60, 'C'));
  EXPECT_EQ(modem.GetState(), XModemReceiver::State::Failed);
  EXPECT_EQ(modem.Outcome(), "no packet came");

  modem.Begin(0);
  // Packet 3 is acknowledged although 2 is due, but its data is not kept: the image below holds
  // only 'a' and 'b'.
  EXPECT_EQ(modem.Feed(Packet(1, 'a', XModemCheck::Crc16) + Packet(3, 'c', XModemCheck::Crc16), 10), kAck + kAck);
  EXPECT_EQ(modem.Feed(Packet(2, 'b', XModemCheck::Crc16).substr(0, 50), 20), "");
  EXPECT_EQ(modem.Poll(5000), "") << "the modem waits for the rest of a packet";
  // The remaining 83 of the packet's 133 bytes bring one acknowledgement and the end byte 0x04
  // brings the other.
  EXPECT_EQ(modem.Feed(Packet(2, 'b', XModemCheck::Crc16).substr(50) + "\x04", 5010), kAck + kAck);
  EXPECT_EQ(modem.GetState(), XModemReceiver::State::Done);
  EXPECT_EQ(modem.Image(), std::string(128, 'a') + std::string(128, 'b'));
}

TEST(XModemReceiverTest, TheBoardSumsRefusesStalledPacketsAndCancelsOutOfOrder) {
  XModemOptions options;
  options.check = XModemCheck::Sum8;
  options.startTries = 10;
  options.cancelOutOfOrder = true;
  options.packetTimeoutMs = 1000;
  XModemReceiver board(options);
  EXPECT_EQ(board.Begin(0), kNak);
  EXPECT_EQ(board.Feed(Packet(1, 'a', XModemCheck::Sum8).substr(0, 40), 100), "");
  // Exactly 1000 ms after the partial packet the timeout applies; its 40 bytes are forgotten, so
  // the full packet sent next is read from its start.
  EXPECT_EQ(board.Poll(1100), kNak) << "a packet left unfinished is refused";
  EXPECT_EQ(board.Feed(Packet(1, 'a', XModemCheck::Sum8), 1200), kAck);
  // The repeat is acknowledged but not stored again, as the single block in the image shows.
  EXPECT_EQ(board.Feed(Packet(1, 'a', XModemCheck::Sum8), 1300), kAck) << "the last packet again";
  EXPECT_EQ(board.Feed(Packet(3, 'c', XModemCheck::Sum8), 1400), std::string(3, '\x18'));
  EXPECT_EQ(board.Outcome(), "packet 3 out of order");
  EXPECT_EQ(board.Image(), std::string(128, 'a'));

  options.cancelAfter = 2;
  // Packet 2 is in order here, so its cancel can only come from cancelAfter; it is two cancel
  // bytes, against three for a packet out of order.
  XModemReceiver faulty(options);
  faulty.Begin(0);
  EXPECT_EQ(faulty.Feed(Packet(1, 'a', XModemCheck::Sum8), 10), kAck);
  EXPECT_EQ(faulty.Feed(Packet(2, 'b', XModemCheck::Sum8), 20), std::string(2, '\x18'));
  EXPECT_EQ(faulty.GetEnding(), XModemReceiver::Ending::CancelledAfter);
  EXPECT_EQ(faulty.Outcome(), "cancelled after 2 packets");
}

}  // namespace
