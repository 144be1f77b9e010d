#pragma once
// Everything the board reports about one measurement epoch, computed once per epoch from the
// scenario and written out by every encoder (receiver messages, NMEA, RTCM 3).

#include <cstdint>
#include <vector>

namespace GnssSim {

// The board's solution codes (also the order of quality).
enum class SolutionType { None = 0, Standalone = 1, Dgps = 2, Float = 3, Fixed = 4 };

enum class SatelliteSystem { Gps = 1, Glonass = 2 };

struct SatelliteState {
  SatelliteSystem system = SatelliteSystem::Gps;
  int prn = 0;               // GPS PRN 1-32, GLONASS slot 1-24
  int frequencyChannel = 0;  // GLONASS only, -7..6
  double elevationDeg = 0;
  double azimuthDeg = 0;
  double cn0L1 = 0;   // dB-Hz, L1 C/A
  double cn0L1P = 0;  // L1 P
  double cn0L2 = 0;   // L2 P
  double cn0L2C = 0;  // GPS L2C
  double cn0L5 = 0;   // GPS L5
  bool used = false;
  // False for a satellite the board knows in the sky without tracking it: only the sky lists
  // ("gs", "ns") carry it. Every satellite a scenario makes is tracked.
  bool tracked = true;
  double rangeM = 0;     // geometric range plus receiver clock, metres
  double dopplerHz = 0;  // L1
  int lockSeconds = 0;
  std::uint16_t lockCounterL1 = 0;  // "SC"
  std::uint16_t lockCounterL2 = 0;  // "S2"
};

struct CalendarTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

struct EpochSnapshot {
  std::int64_t gpsMs = 0;  // milliseconds since 1980-01-06 00:00:00 GPS
  int gpsWeek = 0;         // full week count since 1980-01-06
  std::uint32_t towMs = 0;
  int leapSeconds = 18;
  CalendarTime utc;
  std::uint32_t utcMsOfDay = 0;
  std::uint32_t gpsMsOfDay = 0;  // the board's epoch stamps ("~~", "::") run in GPS time
  bool timeKnown = true;         // false until a "clock-unset" board's clock is set: ZDA empty

  SolutionType solution = SolutionType::Standalone;
  double latitudeDeg = 0, longitudeDeg = 0, heightM = 0;  // ellipsoidal
  double geoidSeparationM = 0;
  double ecef[3] = {0, 0, 0};
  double velocityNed[3] = {0, 0, 0};  // north, east, down in m/s
  double velocityEcef[3] = {0, 0, 0};
  double sigmaHorizontalM = 0, sigmaVerticalM = 0;
  double hdop = 0, vdop = 0, tdop = 0, pdop = 0, gdop = 0;
  double correctionAgeS = -1;  // negative: no corrections
  int baseStationId = 0;
  int correctionMessages = 0;  // messages the data link has brought since corrections began
  double linkQualityPercent = 0;
  int fixProgressPercent = 0;  // ambiguity search: climbs while floating, 100 once fixed
  double headingDeg = 0, pitchDeg = 0, rollDeg = 0;
  float clockDrift = 0;
  std::vector<SatelliteState> satellites;

  bool HasFix() const { return solution != SolutionType::None; }
  int UsedCount() const;
  int CountOf(SatelliteSystem system, bool usedOnly) const;
};

}  // namespace GnssSim
