/*
 * Builds epoch message bodies value by value and wraps them as ready messages. A body grows
 * through Body, whose wider writers all end in U1; Frame or Sentence then adds the framing and
 * checksum through TestEncoders, and Message stores the finished bytes with format, id and talker.
 */
#include "ReceiverSupport/EpochEncoders.h"

#include <cstdio>
#include <cstring>

#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverSupport/TestEncoders.h"

namespace EpochEncoders {

Body& Body::U1(unsigned value) {
  bytes_ += static_cast<char>(value & 0xFF);
  return *this;
}

// The low byte goes first, so 0x1234 is appended as 34 12; U1 masks each part to eight bits.
Body& Body::U2(unsigned value) { return U1(value).U1(value >> 8); }

Body& Body::U4(std::uint32_t value) { return U2(value & 0xFFFF).U2(value >> 16); }

Body& Body::F4(float value) {
  std::uint32_t bits = 0;
  // Copies the bit pattern without converting the number: 1.0f becomes 0x3F800000 and is appended
  // as 00 00 80 3F.
  std::memcpy(&bits, &value, 4);
  return U4(bits);
}

Body& Body::F8(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  return U4(static_cast<std::uint32_t>(bits)).U4(static_cast<std::uint32_t>(bits >> 32));
}

Body& Body::Raw(const Bytes& bytes) {
  bytes_ += bytes;
  return *this;
}

Bytes Frame(const std::string& id, const Bytes& body) {
  return TestEncoders::ReceiverFrame(id, body, TestEncoders::FrameCheck::Checksum8);
}

Bytes Sentence(const std::string& text) { return TestEncoders::NmeaSentence(text); }

boost::intrusive_ptr<WQRM::IGnssMessage> Message(const char* format, const std::string& id,
                                                 const std::string& talker, const Bytes& data) {
  ParsedMessageInfo info;
  info.SetFormat(format);
  info.SetId(id);
  info.SetTalker(talker);
  WQRM::GnssMessage* message = WQRM::GnssMessage::Create(info);
  message->SetData(data.data(), static_cast<int>(data.size()));
  return boost::intrusive_ptr<WQRM::IGnssMessage>(message);
}

boost::intrusive_ptr<WQRM::IGnssMessage> FrameMessage(const std::string& id, const Bytes& body) {
  return Message("BWX", id, "", Frame(id, body));
}

boost::intrusive_ptr<WQRM::IGnssMessage> NmeaMessage(const std::string& text) {
  // "GPGGA,1" gives the address GPGGA, then talker GP and id GGA. Without a comma the whole text
  // is the address; one shorter than two characters makes substr throw.
  const std::string address = text.substr(0, text.find(','));
  return Message("NMEA", address.substr(2), address.substr(0, 2), Sentence(text));
}

Bytes PgBody(double latitudeRad, double longitudeRad, double height, float error, unsigned solutionType) {
  // 8 + 8 + 8 + 4 + 1 = 29 bytes; with its checksum byte the frame's length field reads 01E.
  return Body().F8(latitudeRad).F8(longitudeRad).F8(height).F4(error).U1(solutionType);
}

Bytes PvBody(double x, double y, double z, float error, float vx, float vy, float vz, float verror,
             unsigned solutionType) {
  return Body().F8(x).F8(y).F8(z).F4(error).F4(vx).F4(vy).F4(vz).F4(verror).U1(solutionType);
}

Bytes FloatsBody(std::initializer_list<float> values) {
  Body body;
  for (float v : values) body.F4(v);
  return body;
}

Bytes BytesBody(std::initializer_list<int> values) {
  Body body;
  for (int v : values) body.U1(static_cast<unsigned>(v));
  return body;
}

}  // namespace EpochEncoders
