/*
 * Turns an epoch into NMEA sentences in two steps. EncodeNmea picks a builder by type and returns
 * bodies without "$" and checksum; FrameSentence then adds these and the line end to one body. GSA
 * and GSV can yield several bodies, and an unknown type yields none. Fields without a value stay
 * empty but keep their commas, since a reader finds fields by position.
 */
#include "NmeaEncoder.h"

#include "Checksums.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace GnssSim {
namespace {

constexpr double kKnotsPerMetrePerSecond = 1.0 / 0.514444;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  // Longer output is cut at 255 characters, which is why the satellite lists are joined from short
  // pieces.
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

std::string TimeField(const CalendarTime& t) {
  // Hundredths are cut, not rounded: 999 ms prints as .99 and never has to carry into the seconds.
  return Format("%02d%02d%02d.%02d", t.hour, t.minute, t.second, t.millisecond / 10);
}

// Writes degrees and minutes without a gap: 7.5 with three degree digits gives "00730.0000000".
// The sign is dropped here and returns as the hemisphere letter.
std::string Angle(double degrees, int degreeDigits) {
  const double value = std::fabs(degrees);
  int whole = static_cast<int>(value);
  double minutes = (value - whole) * 60.0;
  if (minutes >= 59.9999995) {  // would print as 60.000000
    minutes = 0;
    ++whole;
  }
  return Format("%0*d%010.7f", degreeDigits, whole, minutes);
}

std::string LatitudeFields(double degrees) { return Angle(degrees, 2) + (degrees < 0 ? ",S" : ",N"); }
std::string LongitudeFields(double degrees) { return Angle(degrees, 3) + (degrees < 0 ? ",W" : ",E"); }

// NMEA gives a fixed solution 4 and a float one 5, so a higher number does not mean a better fix.
int FixQuality(SolutionType type) {
  switch (type) {
    case SolutionType::None:
      return 0;
    case SolutionType::Standalone:
      return 1;
    case SolutionType::Dgps:
      return 2;
    case SolutionType::Float:
      return 5;
    case SolutionType::Fixed:
      return 4;
  }
  return 0;
}

char ModeIndicator(SolutionType type) {
  switch (type) {
    case SolutionType::None:
      return 'N';
    case SolutionType::Standalone:
      return 'A';
    case SolutionType::Dgps:
      return 'D';
    case SolutionType::Float:
      return 'F';
    case SolutionType::Fixed:
      return 'R';
  }
  return 'N';
}

double SpeedOverGround(const EpochSnapshot& e) { return std::hypot(e.velocityNed[0], e.velocityNed[1]); }

double CourseOverGround(const EpochSnapshot& e) {
  // East comes first in atan2, so the angle runs clockwise from north: pure east gives 90, and
  // pure west gives -90, which becomes 270.
  double course = std::atan2(e.velocityNed[1], e.velocityNed[0]) * 180.0 / M_PI;
  return course < 0 ? course + 360.0 : course;
}

std::string Gga(const EpochSnapshot& e) {
  std::string body = "GPGGA," + TimeField(e.utc) + ",";
  if (!e.HasFix()) return body + ",,,,0,00,99.9,,M,,M,,";
  body += LatitudeFields(e.latitudeDeg) + "," + LongitudeFields(e.longitudeDeg) + ",";
  // The two height fields add up to heightM: 150 m with a separation of 40 m prints 110.000 and
  // 40.000. The satellite count is capped to fit two digits.
  body += Format("%d,%02d,%.1f,%.3f,M,%.3f,M,", FixQuality(e.solution), std::min(e.UsedCount(), 99), e.hdop,
                 e.heightM - e.geoidSeparationM, e.geoidSeparationM);
  // A negative age means no corrections are in use; both fields then stay empty.
  if (e.correctionAgeS >= 0)
    body += Format("%.1f,%04d", e.correctionAgeS, e.baseStationId);
  else
    body += ",";
  return body;
}

std::vector<std::string> Gsa(const EpochSnapshot& e) {
  std::vector<std::string> sentences;
  // Both systems get a sentence, even one with no satellite in use.
  for (SatelliteSystem system : {SatelliteSystem::Gps, SatelliteSystem::Glonass}) {
    std::string body = system == SatelliteSystem::Gps ? "GPGSA,A," : "GLGSA,A,";
    body += e.HasFix() ? "3" : "1";
    int listed = 0;
    for (const SatelliteState& s : e.satellites) {
      // The sentence has twelve satellite slots; further used satellites are left out.
      if (s.system != system || !s.used || listed == 12) continue;
      body += Format(",%02d", NmeaSatelliteNumber(s));
      ++listed;
    }
    // Fills the unused slots, so the DOP values keep their place: seven satellites are followed by
    // five empty fields.
    for (; listed < 12; ++listed) body += ",";
    body += Format(",%.1f,%.1f,%.1f", e.pdop, e.hdop, e.vdop);
    sentences.push_back(body);
  }
  return sentences;
}

std::vector<std::string> Gsv(const EpochSnapshot& e) {
  std::vector<std::string> sentences;
  for (SatelliteSystem system : {SatelliteSystem::Gps, SatelliteSystem::Glonass}) {
    std::vector<const SatelliteState*> list;
    for (const SatelliteState& s : e.satellites)
      if (s.system == system) list.push_back(&s);
    // Unlike in Gsa, a system without satellites gets no sentence.
    if (list.empty()) continue;
    // Rounds up to four satellites per sentence: nine give three sentences with 4, 4 and 1.
    const int total = static_cast<int>((list.size() + 3) / 4);
    for (int n = 0; n < total; ++n) {
      std::string body = Format("%sGSV,%d,%d,%02d", system == SatelliteSystem::Gps ? "GP" : "GL", total,
                                n + 1, static_cast<int>(list.size()));
      for (std::size_t i = static_cast<std::size_t>(n) * 4;
           i < list.size() && i < static_cast<std::size_t>(n) * 4 + 4; ++i) {
        const SatelliteState& s = *list[i];
        // An azimuth of 359.6 rounds to 360, which the remainder turns into 000.
        body += Format(
            ",%02d,%02d,%03d,%02d", NmeaSatelliteNumber(s), static_cast<int>(std::lround(s.elevationDeg)),
            static_cast<int>(std::lround(s.azimuthDeg)) % 360, static_cast<int>(std::lround(s.cn0L1)));
      }
      sentences.push_back(body);
    }
  }
  return sentences;
}

std::string Rmc(const EpochSnapshot& e) {
  const CalendarTime& t = e.utc;
  std::string body = "GPRMC," + TimeField(t) + (e.HasFix() ? ",A," : ",V,");
  // The position is written without a fix too; the status letter V marks it as not valid.
  body += LatitudeFields(e.latitudeDeg) + "," + LongitudeFields(e.longitudeDeg) + ",";
  body += Format("%.3f,%.2f,%02d%02d%02d,,,%c", SpeedOverGround(e) * kKnotsPerMetrePerSecond,
                 CourseOverGround(e), t.day, t.month, t.year % 100, ModeIndicator(e.solution));
  return body;
}

std::string Zda(const EpochSnapshot& e) {
  if (!e.timeKnown) return "GPZDA,,,,,,";
  const CalendarTime& t = e.utc;
  return "GPZDA," + TimeField(t) + Format(",%02d,%02d,%04d,00,00", t.day, t.month, t.year);
}

std::string Vtg(const EpochSnapshot& e) {
  const double speed = SpeedOverGround(e);
  const double course = CourseOverGround(e);
  // Speed appears in knots and in km/h: 10 m/s gives 19.438 and 36.000.
  return Format("GPVTG,%.2f,T,%.2f,M,%.3f,N,%.3f,K,%c", course, course, speed * kKnotsPerMetrePerSecond,
                speed * 3.6, ModeIndicator(e.solution));
}

std::string Gll(const EpochSnapshot& e) {
  return "GPGLL," + LatitudeFields(e.latitudeDeg) + "," + LongitudeFields(e.longitudeDeg) + "," +
         TimeField(e.utc) + (e.HasFix() ? ",A," : ",V,") + ModeIndicator(e.solution);
}

}  // namespace

int NmeaSatelliteNumber(const SatelliteState& satellite) {
  // GLONASS numbers follow the GPS range: satellite 1 becomes 65 and 24 becomes 88.
  return satellite.system == SatelliteSystem::Glonass ? 64 + satellite.prn : satellite.prn;
}

std::string FrameSentence(const std::string& body, bool corrupt) {
  // The sum covers the body only, without "$" and "*". The nonzero XOR always spoils it while
  // keeping two hex digits.
  const unsigned sum = NmeaXor(body) ^ (corrupt ? 0x21u : 0u);
  return "$" + body + "*" + HexByte(sum, true) + "\r\n";
}

std::vector<std::string> EncodeNmea(const std::string& type, const EpochSnapshot& epoch) {
  if (type == "GGA") return {Gga(epoch)};
  if (type == "GSA") return Gsa(epoch);
  if (type == "GSV") return Gsv(epoch);
  if (type == "RMC") return {Rmc(epoch)};
  if (type == "ZDA") return {Zda(epoch)};
  if (type == "VTG") return {Vtg(epoch)};
  if (type == "GLL") return {Gll(epoch)};
  return {};
}

}  // namespace GnssSim
