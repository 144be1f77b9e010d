#pragma once
// Encoders of the tests' own for epoch bodies: little-endian values, receiver frames of the epoch
// messages and NMEA sentences, and messages made from them without any parser.

#include <cstdint>
#include <initializer_list>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Messages/IGnssMessage.h"

namespace EpochEncoders {

using Bytes = std::string;

// Appends little-endian values to a body.
class Body {
 public:
  Body& U1(unsigned value);
  Body& I1(int value) { return U1(static_cast<unsigned>(value) & 0xFF); }
  Body& U2(unsigned value);
  Body& U4(std::uint32_t value);
  Body& I4(std::int32_t value) { return U4(static_cast<std::uint32_t>(value)); }
  Body& F4(float value);
  Body& F8(double value);
  Body& Raw(const Bytes& bytes);
  const Bytes& bytes() const { return bytes_; }
  operator const Bytes&() const { return bytes_; }

 private:
  Bytes bytes_;
};

// The whole frame: id, three hex length characters, body and an 8-bit checksum byte.
Bytes Frame(const std::string& id, const Bytes& body);
// "$" + text + "*" + checksum.
Bytes Sentence(const std::string& text);

// A message as the parsers would deliver it, with one reference for the caller.
boost::intrusive_ptr<WQRM::IGnssMessage> Message(const char* format, const std::string& id,
                                                 const std::string& talker, const Bytes& data);
boost::intrusive_ptr<WQRM::IGnssMessage> FrameMessage(const std::string& id, const Bytes& body);
// From a sentence text such as "GPGGA,...": talker and id from its address.
boost::intrusive_ptr<WQRM::IGnssMessage> NmeaMessage(const std::string& text);

// Bodies of the epoch messages.
Bytes PgBody(double latitudeRad, double longitudeRad, double height, float error, unsigned solutionType);
Bytes PvBody(double x, double y, double z, float error, float vx, float vy, float vz, float verror,
             unsigned solutionType);
Bytes FloatsBody(std::initializer_list<float> values);
Bytes BytesBody(std::initializer_list<int> values);

}  // namespace EpochEncoders
