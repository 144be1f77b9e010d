/*
 * Encodes test input for the receiver, NMEA, RTCM 2, RTCM 3 and CMR parsers. The framing functions
 * first lay out header and payload, then compute the checksum over the bytes that format covers
 * and append it. RTCM 2 differs: parity is made word by word, and its last two bits pass into the
 * next word, so the order of words and messages matters.
 */
#include "ReceiverSupport/TestEncoders.h"

#include <cstdio>
#include <stdexcept>

namespace TestEncoders {

Bytes FromHex(const std::string& hex) {
  Bytes out;
  std::string digits;
  for (char c : hex) {
    if (c != ' ') digits += c;
  }
  // Digits are taken in pairs and an odd last one is ignored. Writing i + 1 < size, not i < size -
  // 1, keeps empty input from wrapping round.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return out;
}

std::string ToHex(const Bytes& bytes) {
  std::string out;
  char buffer[4];
  // unsigned char matters: a negative char would print as FFFFFFxx and not as two digits.
  for (unsigned char b : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X", b);
    out += buffer;
  }
  return out;
}

std::uint8_t RotatingChecksum(const Bytes& bytes) {
  unsigned value = 0;
  for (unsigned char b : bytes) {
    // Rotates left by two within eight bits before each XOR, and once more on return. For the
    // bytes 01 02 the value goes 1, then 4 ^ 2 = 6, and the result is 0x18.
    value = ((value << 2) | (value >> 6)) & 0xFF;
    value ^= b;
  }
  return static_cast<std::uint8_t>(((value << 2) | (value >> 6)) & 0xFF);
}

namespace {

std::uint16_t Crc16Bitwise(const Bytes& bytes) {
  std::uint16_t crc = 0;
  for (unsigned char b : bytes) {
    for (int bit = 7; bit >= 0; --bit) {
      const bool in = (b >> bit) & 1;
      // The top bit is taken before the shift drops it. For the single byte 0x01 the first seven
      // bits leave the register at 0 and the last one makes it 0x1021.
      const bool top = (crc & 0x8000) != 0;
      crc = static_cast<std::uint16_t>(crc << 1);
      if (in != top) crc ^= 0x1021;
    }
  }
  return crc;
}

std::string Hex3(std::size_t value) {
  char buffer[8];
  // The width is a minimum, so the three-character field holds for values up to 0xFFF.
  std::snprintf(buffer, sizeof buffer, "%03X", static_cast<unsigned>(value));
  return buffer;
}

char HexChar(unsigned v) { return "0123456789ABCDEF"[v & 15]; }

}  // namespace

Bytes RawFrame(const std::string& id, const std::string& lengthField, const Bytes& body) {
  return id + lengthField + body;
}

Bytes ReceiverFrame(const std::string& id, const Bytes& payload, FrameCheck check) {
  // The length field counts the check bytes as well: 44 payload bytes with Checksum8 give 45,
  // written 02D.
  const std::size_t checkLength = check == FrameCheck::None ? 0 : check == FrameCheck::Checksum8 ? 1 : 2;
  Bytes frame = id + Hex3(payload.size() + checkLength) + payload;
  switch (check) {
    case FrameCheck::None:
      break;
    case FrameCheck::Checksum8:
      frame += static_cast<char>(RotatingChecksum(frame));
      break;
    case FrameCheck::Crc16: {
      const std::uint16_t crc = Crc16Bitwise(frame);
      // The low byte goes first here, while the CRC of an RTCM 3 frame is sent high byte first.
      frame += static_cast<char>(crc & 0xFF);
      frame += static_cast<char>(crc >> 8);
      break;
    }
    case FrameCheck::Hex: {
      const std::uint8_t sum = RotatingChecksum(frame);
      frame += HexChar(sum >> 4);
      frame += HexChar(sum);
      break;
    }
  }
  return frame;
}

Bytes NmeaSentence(const std::string& addressAndFields) {
  unsigned sum = 0;
  // The sum leaves out the "$" and "*" that are added afterwards.
  for (unsigned char c : addressAndFields) sum ^= c;
  Bytes out = "$" + addressAndFields + "*";
  out += HexChar(sum >> 4);
  out += HexChar(sum);
  return out;
}

std::uint32_t Crc24qBitwise(const Bytes& bytes) {
  std::uint32_t crc = 0;
  for (unsigned char b : bytes) {
    for (int bit = 7; bit >= 0; --bit) {
      const bool in = (b >> bit) & 1;
      const bool top = (crc & 0x800000) != 0;
      // The register is 24 bits wide in a 32-bit variable, so the bit shifted out must be masked
      // away.
      crc = (crc << 1) & 0xFFFFFF;
      if (in != top) crc ^= 0x864CFB;
    }
  }
  return crc;
}

Bytes Rtcm3Message(int number, int length) {
  if (length < 2) throw std::invalid_argument("message too short");
  Bytes message(static_cast<std::size_t>(length), '\0');
  // The 12-bit number fills the first byte and the upper half of the second: 1005 is 0x3ED and
  // gives 3E D0.
  message[0] = static_cast<char>((number >> 4) & 0xFF);
  message[1] = static_cast<char>((number & 0x0F) << 4);
  for (int i = 2; i < length; ++i)
    message[static_cast<std::size_t>(i)] = static_cast<char>((i * 37 + number) & 0xFF);
  return message;
}

Bytes Rtcm3Frame(const Bytes& message, std::uint8_t reservedBits) {
  Bytes frame;
  frame += static_cast<char>(0xD3);
  // Six reserved bits sit above the top two bits of the ten-bit length, so a message may have at
  // most 1023 bytes.
  frame += static_cast<char>(((reservedBits & 0x3F) << 2) | ((message.size() >> 8) & 0x03));
  frame += static_cast<char>(message.size() & 0xFF);
  frame += message;
  const std::uint32_t crc = Crc24qBitwise(frame);
  frame += static_cast<char>((crc >> 16) & 0xFF);
  frame += static_cast<char>((crc >> 8) & 0xFF);
  frame += static_cast<char>(crc & 0xFF);
  return frame;
}

namespace {

// d1..d24 in bits 23..0 of data; returns the six parity bits D25..D30 in bits 5..0.
unsigned GpsParity(std::uint32_t data, unsigned d29, unsigned d30) {
  // d(1) is bit 23 and d(24) is bit 0, which keeps the equations below in the numbering of the GPS
  // parity rules.
  auto d = [&](int i) -> unsigned { return (data >> (24 - i)) & 1u; };
  const unsigned p25 = d29 ^ d(1) ^ d(2) ^ d(3) ^ d(5) ^ d(6) ^ d(10) ^ d(11) ^ d(12) ^ d(13) ^ d(14) ^
                       d(17) ^ d(18) ^ d(20) ^ d(23);
  const unsigned p26 = d30 ^ d(2) ^ d(3) ^ d(4) ^ d(6) ^ d(7) ^ d(11) ^ d(12) ^ d(13) ^ d(14) ^ d(15) ^
                       d(18) ^ d(19) ^ d(21) ^ d(24);
  const unsigned p27 = d29 ^ d(1) ^ d(3) ^ d(4) ^ d(5) ^ d(7) ^ d(8) ^ d(12) ^ d(13) ^ d(14) ^ d(15) ^ d(16) ^
                       d(19) ^ d(20) ^ d(22);
  const unsigned p28 = d30 ^ d(2) ^ d(4) ^ d(5) ^ d(6) ^ d(8) ^ d(9) ^ d(13) ^ d(14) ^ d(15) ^ d(16) ^ d(17) ^
                       d(20) ^ d(21) ^ d(23);
  const unsigned p29 = d30 ^ d(1) ^ d(3) ^ d(5) ^ d(6) ^ d(7) ^ d(9) ^ d(10) ^ d(14) ^ d(15) ^ d(16) ^ d(17) ^
                       d(18) ^ d(21) ^ d(22) ^ d(24);
  const unsigned p30 =
      d29 ^ d(3) ^ d(5) ^ d(6) ^ d(8) ^ d(9) ^ d(10) ^ d(11) ^ d(13) ^ d(15) ^ d(19) ^ d(22) ^ d(23) ^ d(24);
  return p25 << 5 | p26 << 4 | p27 << 3 | p28 << 2 | p29 << 1 | p30;
}

// Appends one 30-bit word as transmitted: data complemented when the previous D30 is 1.
void AppendWord(Bytes& out, std::uint32_t data, unsigned& d29, unsigned& d30) {
  // Parity is computed from the data before any complementing; only the 24 data bits are inverted
  // for sending.
  const unsigned parity = GpsParity(data, d29, d30);
  const std::uint32_t sent = (d30 ? (~data & 0xFFFFFF) : data) << 6 | parity;
  for (int group = 0; group < 5; ++group) {
    const unsigned six = (sent >> (24 - 6 * group)) & 0x3F;  // bits in transmission order, first = top
    unsigned byte = 0;
    // Reverses the six bits, so the first one sent lands in bit 0. The word that starts with 0x66
    // has the top bits 011001; reversed they are 0x26, and with 0x40 added the byte is 0x66.
    for (int bit = 0; bit < 6; ++bit) byte |= ((six >> (5 - bit)) & 1u) << bit;
    out += static_cast<char>(0x40 | byte);
  }
  d29 = (parity >> 1) & 1;
  d30 = parity & 1;
}

}  // namespace

Bytes Rtcm2Encoder::Message(int type, int station, const std::vector<std::uint32_t>& dataWords) {
  Bytes out;
  // Type 16 and station 17 give 0x664011. The masks allow types up to 63 and stations up to 1023.
  const std::uint32_t word1 = 0x66u << 16 | (static_cast<std::uint32_t>(type) & 0x3F) << 10 |
                              (static_cast<std::uint32_t>(station) & 0x3FF);
  AppendWord(out, word1, d29_, d30_);
  const std::uint32_t zcount = 1234;
  const std::uint32_t sequence = 3;
  // The word count has five bits, so a message can announce up to 31 data words; three words give
  // 0x269318 here.
  const std::uint32_t word2 = (zcount & 0x1FFF) << 11 | sequence << 8 |
                              (static_cast<std::uint32_t>(dataWords.size()) & 0x1F) << 3 | 0;
  AppendWord(out, word2, d29_, d30_);
  for (std::uint32_t data : dataWords) AppendWord(out, data & 0xFFFFFF, d29_, d30_);
  return out;
}

Bytes Rtcm2Message(int type, int station, const std::vector<std::uint32_t>& dataWords, bool inverted) {
  Rtcm2Encoder encoder(inverted);
  return encoder.Message(type, station, dataWords);
}

Bytes CmrPacket(std::uint8_t type, const Bytes& data) {
  Bytes out;
  out += '\x02';
  // Appended as a char, so the zero byte is kept.
  out += '\0';
  out += static_cast<char>(type);
  out += static_cast<char>(data.size());
  out += data;
  // The sum covers type, length and data. For type 0x94 and "abc" it is 0x1BD, sent as BD. The
  // length is one byte, so data may have up to 255 bytes.
  unsigned sum = type + static_cast<unsigned>(data.size());
  for (unsigned char b : data) sum += b;
  out += static_cast<char>(sum & 0xFF);
  out += '\x03';
  return out;
}

}  // namespace TestEncoders
