/*
 * Turns an epoch snapshot and the station's settings into RTCM 3 messages in two separate steps:
 * EncodeRtcm3Payload picks a builder by type and packs the bit fields, and FrameRtcm3 adds the
 * header and checksum. The two observation builders share the satellite filter and the lock,
 * signal and phase helpers, so both scale those fields alike. Nothing is kept between calls. The
 * order and width of the writes are the wire format itself, so changing one width shifts every
 * field after it.
 */
#include "Rtcm3Encoder.h"

#include "BitWriter.h"
#include "Checksums.h"

#include <algorithm>
#include <cmath>

namespace GnssSim {
namespace {

constexpr double kLightMsGps = 299792.458;   // one light-millisecond, the 1004 range modulus
constexpr double kLightMs2Glo = 599584.916;  // two light-milliseconds, the 1012 modulus
// Metres per count in the code and phase fields; distances are divided by these and rounded before
// packing.
constexpr double kPseudorangeUnit = 0.02;
constexpr double kPhaseUnit = 0.0005;
constexpr double kL1Wavelength = 299792458.0 / 1575.42e6;

int LockIndicator(int seconds) {
  // The 7-bit indicator is monotonic in lock time; up to 23 s it is the time itself.
  return std::clamp(seconds, 0, 23);
}

// Signal strength goes out in quarter dB-Hz: 45.3 becomes 181, and anything above 63.75 stays at
// 255 instead of overflowing the 8-bit field.
int CnrField(double dbHz) { return std::clamp(static_cast<int>(std::lround(dbHz * 4.0)), 0, 255); }

// A small, deterministic carrier-minus-code offset so the phase field is not always zero.
std::int64_t PhaseMinusRange(const SatelliteState& s) {
  // The range's remainder over one wavelength, in phase counts, less half a wavelength: 0 to 381
  // minus 190. A positive range thus gives -190 to 191, which leaves ample room in the signed
  // 20-bit field for the L2 offsets the builders add.
  return static_cast<std::int64_t>(std::lround(std::fmod(s.rangeM, kL1Wavelength) / kPhaseUnit)) -
         static_cast<std::int64_t>(std::lround(kL1Wavelength / 2 / kPhaseUnit));
}

std::string Station1006(const EpochSnapshot& epoch, const StationInfo& station) {
  BitWriter bits;
  bits.Unsigned(1006, 12);
  bits.Unsigned(static_cast<unsigned>(station.stationId), 12);
  bits.Unsigned(0, 6);  // ITRF realisation year
  bits.Unsigned(1, 1);  // GPS
  bits.Unsigned(1, 1);  // GLONASS
  bits.Unsigned(0, 1);  // Galileo
  bits.Unsigned(0, 1);  // physical reference station
  // Coordinates are counted in 0.1 mm. An Earth radius is about 6.4e10 counts, too many for 32
  // bits, hence llround and the 38-bit field.
  bits.Signed(std::llround(epoch.ecef[0] * 10000.0), 38);
  bits.Unsigned(0, 1);  // single receiver oscillator
  bits.Unsigned(0, 1);  // reserved
  bits.Signed(std::llround(epoch.ecef[1] * 10000.0), 38);
  bits.Unsigned(0, 2);  // quarter cycle indicator
  bits.Signed(std::llround(epoch.ecef[2] * 10000.0), 38);
  // Sixteen bits of 0.1 mm hold at most 6.5535 m; heights outside the range are clamped to its
  // ends.
  bits.Unsigned(
      static_cast<std::uint64_t>(std::clamp(std::lround(station.antennaHeightM * 10000.0), 0L, 65535L)), 16);
  return bits.Bytes();
}

std::string Antenna1008(const StationInfo& station) {
  // The length fields below are taken from these shortened copies, so that each count agrees with
  // the characters that follow it.
  const std::string descriptor = station.antennaDescriptor.substr(0, 31);
  const std::string serial = station.antennaSerial.substr(0, 31);
  BitWriter bits;
  bits.Unsigned(1008, 12);
  bits.Unsigned(static_cast<unsigned>(station.stationId), 12);
  bits.Unsigned(descriptor.size(), 8);
  bits.Text(descriptor);
  bits.Unsigned(0, 8);  // setup id
  bits.Unsigned(serial.size(), 8);
  bits.Text(serial);
  return bits.Bytes();
}

// Keeps snapshot order and stops at 31 satellites, the most the 5-bit count in the message header
// can state. The pointers lead into the epoch's own list, so they are valid only while that
// snapshot lives.
std::vector<const SatelliteState*> Observed(const EpochSnapshot& epoch, SatelliteSystem system) {
  std::vector<const SatelliteState*> list;
  for (const SatelliteState& s : epoch.satellites)
    if (s.system == system && list.size() < 31) list.push_back(&s);
  return list;
}

std::string Gps1004(const EpochSnapshot& epoch, const StationInfo& station, bool moreFollow) {
  const auto satellites = Observed(epoch, SatelliteSystem::Gps);
  BitWriter bits;
  bits.Unsigned(1004, 12);
  bits.Unsigned(static_cast<unsigned>(station.stationId), 12);
  bits.Unsigned(epoch.towMs, 30);
  bits.Unsigned(moreFollow ? 1 : 0, 1);  // synchronous GNSS flag: another observation message follows
  bits.Unsigned(satellites.size(), 5);
  bits.Unsigned(0, 1);  // no divergence-free smoothing
  bits.Unsigned(0, 3);  // smoothing interval
  for (const SatelliteState* s : satellites) {
    // The range is split into whole light-milliseconds and a rest: 22,000,000 m gives 73 and
    // 115,150.566 m, sent as 5,757,528 counts of 0.02 m.
    const double ambiguity = std::floor(s->rangeM / kLightMsGps);
    const double remainder = s->rangeM - ambiguity * kLightMsGps;
    bits.Unsigned(static_cast<unsigned>(s->prn), 6);
    bits.Unsigned(0, 1);  // C/A code
    bits.Unsigned(static_cast<std::uint64_t>(std::lround(remainder / kPseudorangeUnit)) & 0xFFFFFFu, 24);
    bits.Signed(PhaseMinusRange(*s), 20);
    bits.Unsigned(static_cast<unsigned>(LockIndicator(s->lockSeconds)), 7);
    bits.Unsigned(static_cast<unsigned>(ambiguity) & 0xFFu, 8);
    bits.Unsigned(static_cast<unsigned>(CnrField(s->cn0L1)), 8);
    bits.Unsigned(0, 2);                                   // L2 C/A code
    bits.Signed(std::lround(1.3 / kPseudorangeUnit), 14);  // ionospheric L2-L1 code difference
    bits.Signed(PhaseMinusRange(*s) + 2600, 20);
    bits.Unsigned(static_cast<unsigned>(LockIndicator(s->lockSeconds)), 7);
    bits.Unsigned(static_cast<unsigned>(CnrField(s->cn0L2)), 8);
  }
  return bits.Bytes();
}

std::string Glonass1012(const EpochSnapshot& epoch, const StationInfo& station, bool moreFollow) {
  const auto satellites = Observed(epoch, SatelliteSystem::Glonass);
  // GLONASS time runs three hours ahead of UTC and wraps at midnight: 22:30 UTC, 81,000,000 ms,
  // becomes 5,400,000 ms, or 01:30.
  const std::uint32_t moscowMs = (epoch.utcMsOfDay + 3u * 3600000u) % 86400000u;
  BitWriter bits;
  bits.Unsigned(1012, 12);
  bits.Unsigned(static_cast<unsigned>(station.stationId), 12);
  bits.Unsigned(moscowMs, 27);
  bits.Unsigned(moreFollow ? 1 : 0, 1);
  bits.Unsigned(satellites.size(), 5);
  bits.Unsigned(0, 1);
  bits.Unsigned(0, 3);
  for (const SatelliteState* s : satellites) {
    const double ambiguity = std::floor(s->rangeM / kLightMs2Glo);
    const double remainder = s->rangeM - ambiguity * kLightMs2Glo;
    bits.Unsigned(static_cast<unsigned>(s->prn), 6);
    bits.Unsigned(0, 1);
    // Channel numbers can be negative; adding 7 sends channel -7 as 0.
    bits.Unsigned(static_cast<unsigned>(s->frequencyChannel + 7), 5);
    // The modulus is twice that of 1004, so the rest reaches 29,979,246 counts and needs 25 bits.
    bits.Unsigned(static_cast<std::uint64_t>(std::lround(remainder / kPseudorangeUnit)) & 0x1FFFFFFu, 25);
    bits.Signed(PhaseMinusRange(*s), 20);
    bits.Unsigned(static_cast<unsigned>(LockIndicator(s->lockSeconds)), 7);
    bits.Unsigned(static_cast<unsigned>(ambiguity) & 0x7Fu, 7);
    bits.Unsigned(static_cast<unsigned>(CnrField(s->cn0L1)), 8);
    bits.Unsigned(0, 2);
    bits.Signed(std::lround(1.5 / kPseudorangeUnit), 14);
    bits.Signed(PhaseMinusRange(*s) + 3100, 20);
    bits.Unsigned(static_cast<unsigned>(LockIndicator(s->lockSeconds)), 7);
    bits.Unsigned(static_cast<unsigned>(CnrField(s->cn0L2)), 8);
  }
  return bits.Bytes();
}

}  // namespace

std::string FrameRtcm3(const std::string& payload, bool corrupt) {
  // The header has 10 bits for the length; a longer payload yields an empty string, not a frame.
  if (payload.size() > 1023) return {};
  std::string frame;
  frame.push_back(static_cast<char>(0xD3));
  frame.push_back(static_cast<char>((payload.size() >> 8) & 0x03));
  frame.push_back(static_cast<char>(payload.size() & 0xFF));
  frame += payload;
  // The checksum covers header and payload. Corruption flips two of its bits only, so the frame
  // keeps its correct length and fails just the CRC test.
  const std::uint32_t crc = Crc24q(frame) ^ (corrupt ? 0x000101u : 0u);
  frame.push_back(static_cast<char>((crc >> 16) & 0xFF));
  frame.push_back(static_cast<char>((crc >> 8) & 0xFF));
  frame.push_back(static_cast<char>(crc & 0xFF));
  return frame;
}

bool IsRtcm3Observation(int type) { return type == 1004 || type == 1012; }

std::string EncodeRtcm3Payload(int type, const EpochSnapshot& epoch, const StationInfo& station,
                               bool moreObservationsFollow) {
  switch (type) {
    case 1004:
      return Gps1004(epoch, station, moreObservationsFollow);
    case 1006:
      return Station1006(epoch, station);
    case 1008:
      return Antenna1008(station);
    case 1012:
      return Glonass1012(epoch, station, moreObservationsFollow);
    default:
      return {};
  }
}

}  // namespace GnssSim
