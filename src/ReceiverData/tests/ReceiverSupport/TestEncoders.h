#pragma once
// Encoders of the tests' own for every stream format the parsers read. They share no code with
// the parsers (checksums and CRCs are computed bit by bit here), so a fault in a parser's
// checksum cannot hide behind the same fault in its vectors.

#include <cstdint>
#include <string>
#include <vector>

namespace TestEncoders {

using Bytes = std::string;

Bytes FromHex(const std::string& hex);
std::string ToHex(const Bytes& bytes);

// Receiver frames: id, three upper-case hex length characters, body (checksum included).
enum class FrameCheck { None, Checksum8, Crc16, Hex };
Bytes ReceiverFrame(const std::string& id, const Bytes& payload, FrameCheck check);
// A frame whose length field is given as it stands.
Bytes RawFrame(const std::string& id, const std::string& lengthField, const Bytes& body);
std::uint8_t RotatingChecksum(const Bytes& bytes);

// "$" + address + fields + "*" + checksum, no line end.
Bytes NmeaSentence(const std::string& addressAndFields);

// RTCM 3 transport frame around a message; reserved bits given for the second byte.
Bytes Rtcm3Frame(const Bytes& message, std::uint8_t reservedBits = 0);
// A message whose first 12 bits are the number, padded to length bytes.
Bytes Rtcm3Message(int number, int length);
std::uint32_t Crc24qBitwise(const Bytes& bytes);

// RTCM 2 message of the given type and station with dataWords data words (24-bit values),
// parity per the GPS rules and the words in six-of-eight form. Inverted polarity starts from a
// previous D30 of 1.
Bytes Rtcm2Message(int type, int station, const std::vector<std::uint32_t>& dataWords, bool inverted = false);

// An RTCM 2 stream: the parity bits D29 and D30 carry from one message into the next.
class Rtcm2Encoder {
 public:
  explicit Rtcm2Encoder(bool inverted = false) : d30_(inverted ? 1 : 0) {}
  Bytes Message(int type, int station, const std::vector<std::uint32_t>& dataWords);

 private:
  unsigned d29_ = 0;
  unsigned d30_ = 0;
};

// CMR packet 0x02 0x00 type n data checksum 0x03.
Bytes CmrPacket(std::uint8_t type, const Bytes& data);

}  // namespace TestEncoders
