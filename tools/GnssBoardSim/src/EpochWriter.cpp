/*
 * Encodes one epoch snapshot into the bytes the board sends, message by message in the order of
 * the due list. The format of an item selects the path: binary frames and text lists built here,
 * or NMEA sentences and RTCM 3 payloads built by their own encoders and framed here. The writer
 * keeps no epoch state, but it asks the corruption callback once per frame, so the number and
 * order of frames decide which one is damaged. An item that yields nothing adds no bytes.
 */
#include "EpochWriter.h"
#include "EngineFlagWords.h"

#include "ByteWriter.h"
#include "FrameEncoder.h"
#include "GnssTime.h"
#include "NmeaEncoder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace GnssSim {
namespace {

// Doppler is proportional to the carrier frequency, so the L1 value times these ratios gives the
// shift on L2 and L5.
constexpr double kL2Ratio = 1227.60 / 1575.42;
constexpr double kL5Ratio = 1176.45 / 1575.42;
// Stands for a signal the satellite does not send, since 0 would be a valid Doppler.
constexpr std::int32_t kNoDoppler = 0x7FFFFFFF;
constexpr unsigned kNoCn0 = 255;

double Radians(double degrees) { return degrees * M_PI / 180.0; }

// The PRN alone decides which signals a GPS satellite sends, so it stays the same through a run: 6
// has both L5 and L2C, 9 only L5, 4 only L2C and 5 neither.
bool HasL5(const SatelliteState& s) { return s.system == SatelliteSystem::Gps && s.prn % 3 == 0; }
bool HasL2C(const SatelliteState& s) { return s.system == SatelliteSystem::Gps && s.prn % 2 == 0; }

// Channels -7..6 become 38..51, clear of GPS numbers 1..32, so one byte tells the system as well
// as the satellite.
int SatelliteIndex(const SatelliteState& s) {
  return s.system == SatelliteSystem::Glonass ? s.frequencyChannel + 45 : s.prn;
}

// The upper limit is 254 because 255 is taken by kNoCn0.
unsigned Cn0Byte(double value) {
  return static_cast<unsigned>(std::lround(std::fmax(0.0, std::fmin(254.0, value))));
}

// The unit is 0.0001 Hz, so 1234.5 Hz becomes 12345000. The 32-bit word holds shifts up to about
// 214 kHz either way.
std::int32_t DopplerWord(double hz) { return static_cast<std::int32_t>(std::lround(hz * 10000.0)); }

// Combines both sigmas into one three-dimensional figure: 0.3 m and 0.4 m give 0.5 m.
float PositionSigma(const EpochSnapshot& e) {
  return static_cast<float>(
      std::sqrt(e.sigmaHorizontalM * e.sigmaHorizontalM + e.sigmaVerticalM * e.sigmaVerticalM));
}

// The format must consume exactly one double. Text beyond 63 characters is cut.
std::string Fixed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string FrameIdOf(const std::string& name) {
  if (name == "RT") return "~~";
  if (name == "ET") return "::";
  if (name == "EV") return "==";
  if (name == "EE") return "||";
  return name;
}

// The order is kept on output: RT opens the epoch and ET closes it, and SI comes before the arrays
// whose entries it identifies.
std::vector<MessageItem> DefaultMessageSet() {
  std::vector<MessageItem> items;
  for (const char* id : {"RT", "RD", "SI", "EL", "AZ", "EC", "SS", "PG", "VG", "DP", "SG", "ET"})
    items.push_back(MessageItem{"bwx", id, 0});
  return items;
}

EpochWriter::EpochWriter(const EpochWriterOptions& options, std::function<bool()> corruptNext)
    : options_(options), corruptNext_(std::move(corruptNext)) {}

std::string EpochWriter::Frame(const std::string& id, const std::string& body) {
  // The callback may be empty, and calling an empty std::function throws, so it is tested first.
  return EncodeFrame(id, body, FrameCheck::Sum8, corruptNext_ && corruptNext_());
}

// Text lists end in "@" inside the checked body and use the hexadecimal check instead of the
// one-byte sum.
std::string EpochWriter::TextList(const std::string& id, const std::string& body) {
  return EncodeFrame(id, body + "@", FrameCheck::Hex, corruptNext_ && corruptNext_());
}

std::string EpochWriter::Binary(const EpochSnapshot& e, const std::string& id) {
  const auto& sats = e.satellites;
  const unsigned solution = static_cast<unsigned>(e.solution);
  ByteWriter w;
  // Each array is written in the order of the snapshot's list, without gaps. That shared order is
  // what ties entry n of EL, AZ or EC to entry n of SI, so an entry may never be skipped; missing
  // values get a marker.
  auto perSatellite = [&](auto write) {
    for (const SatelliteState& s : sats) write(s);
    return Frame(id, w.Bytes());
  };

  if (id == "RT" || id == "ET") {
    std::uint32_t stamp = e.gpsMsOfDay;
    // GLONASS time is UTC plus three hours and wraps at midnight: 22:00 UTC is 79200000 ms, plus
    // 10800000 makes 90000000, which leaves 3600000, or 01:00.
    if (options_.glonassTimeReference) stamp = (e.utcMsOfDay + 3u * 3600000u) % 86400000u;
    w.U32(stamp);
    return Frame(FrameIdOf(id), w.Bytes());
  }
  if (id == "RD") {
    // Uses the same time scale as the RT stamp. The 3657 days added below lie between 1970-01-01
    // and 1980-01-06 and move the count to the 1970 origin.
    const std::int64_t localMs =
        options_.glonassTimeReference ? e.gpsMs - e.leapSeconds * 1000LL + 3 * 3600000LL : e.gpsMs;
    const CalendarTime date = CivilFromMilliseconds(localMs + 3657LL * kMsPerDay);
    w.U16(static_cast<unsigned>(date.year))
        .U8(static_cast<unsigned>(date.month))
        .U8(static_cast<unsigned>(date.day));
    w.U8(options_.glonassTimeReference ? 1 : 0);
    return Frame(id, w.Bytes());
  }
  if (id == "GT") {
    w.U32(e.towMs).U16(static_cast<unsigned>(e.gpsWeek - kBoardWeekOffset));
    return Frame(id, w.Bytes());
  }
  if (id == "SI")
    return perSatellite([&](const SatelliteState& s) { w.U8(static_cast<unsigned>(SatelliteIndex(s))); });
  if (id == "NN") {
    // SI carries only the frequency channel of a GLONASS satellite, which two slots can share: 1
    // and 15 both appear there as 43. The slots sent here, in list order, tell them apart.
    for (const SatelliteState& s : sats)
      if (s.system == SatelliteSystem::Glonass) w.U8(static_cast<unsigned>(s.prn));
    return Frame(id, w.Bytes());
  }
  if (id == "EL")
    return perSatellite(
        [&](const SatelliteState& s) { w.I8(static_cast<int>(std::lround(s.elevationDeg))); });
  if (id == "AZ")
    return perSatellite([&](const SatelliteState& s) {
      // Azimuth goes out in steps of two degrees to fit a byte. 359.5 rounds to 180 steps, which
      // the modulo turns into 0, so the value stays within 0..179.
      w.U8(static_cast<unsigned>(std::lround(s.azimuthDeg / 2.0)) % 180u);
    });
  if (id == "EC") return perSatellite([&](const SatelliteState& s) { w.U8(Cn0Byte(s.cn0L1)); });
  if (id == "E1") return perSatellite([&](const SatelliteState& s) { w.U8(Cn0Byte(s.cn0L1P)); });
  if (id == "E2") return perSatellite([&](const SatelliteState& s) { w.U8(Cn0Byte(s.cn0L2)); });
  if (id == "E3")
    return perSatellite([&](const SatelliteState& s) {
      // The hasL5 option governs L2C as well as L5; with it off, E3 and E5 hold the marker for
      // every satellite.
      w.U8(options_.hasL5 && HasL2C(s) ? Cn0Byte(s.cn0L2C) : kNoCn0);
    });
  if (id == "E5")
    return perSatellite(
        [&](const SatelliteState& s) { w.U8(options_.hasL5 && HasL5(s) ? Cn0Byte(s.cn0L5) : kNoCn0); });
  if (id == "DC" || id == "D1")
    return perSatellite([&](const SatelliteState& s) { w.I32(DopplerWord(s.dopplerHz)); });
  if (id == "D2")
    return perSatellite([&](const SatelliteState& s) { w.I32(DopplerWord(s.dopplerHz * kL2Ratio)); });
  if (id == "D3")
    return perSatellite([&](const SatelliteState& s) {
      w.I32(options_.hasL5 && HasL2C(s) ? DopplerWord(s.dopplerHz * kL2Ratio) : kNoDoppler);
    });
  if (id == "D5")
    return perSatellite([&](const SatelliteState& s) {
      w.I32(options_.hasL5 && HasL5(s) ? DopplerWord(s.dopplerHz * kL5Ratio) : kNoDoppler);
    });
  if (id == "SC") return perSatellite([&](const SatelliteState& s) { w.U16(s.lockCounterL1); });
  if (id == "S2") return perSatellite([&](const SatelliteState& s) { w.U16(s.lockCounterL2); });
  if (id == "sc" || id == "s2" || id == "s3")
    return perSatellite([&](const SatelliteState& s) { w.U32(EngineFlagWord(s, id.c_str(), options_.rtkEngines, e.gpsMs)); });
  if (id == "SS") {
    // One byte per satellite, 0 when used and 4 when not, followed by the solution, so the body is
    // one byte longer than the list.
    for (const SatelliteState& s : sats) w.U8(s.used ? 0 : 4);
    w.U8(solution);
    return Frame(id, w.Bytes());
  }
  if (id == "PS") {
    // The counts of listed satellites go out twice, GPS before GLONASS, ahead of the counts of
    // used ones.
    w.U8(solution);
    w.U8(static_cast<unsigned>(e.CountOf(SatelliteSystem::Gps, false)));
    w.U8(static_cast<unsigned>(e.CountOf(SatelliteSystem::Glonass, false)));
    w.U8(static_cast<unsigned>(e.CountOf(SatelliteSystem::Gps, false)));
    w.U8(static_cast<unsigned>(e.CountOf(SatelliteSystem::Glonass, false)));
    w.U8(static_cast<unsigned>(e.CountOf(SatelliteSystem::Gps, true)));
    w.U8(static_cast<unsigned>(e.CountOf(SatelliteSystem::Glonass, true)));
    w.U8(static_cast<unsigned>(e.fixProgressPercent));
    return Frame(id, w.Bytes());
  }
  if (id == "PG") {
    w.F64(Radians(e.latitudeDeg))
        .F64(Radians(e.longitudeDeg))
        .F64(e.heightM)
        .F32(PositionSigma(e))
        .U8(solution);
    return Frame(id, w.Bytes());
  }
  if (id == "VG") {
    w.F32(static_cast<float>(e.velocityNed[0])).F32(static_cast<float>(e.velocityNed[1]));
    // The snapshot stores velocity downwards while this field is upwards, hence the sign change.
    w.F32(static_cast<float>(-e.velocityNed[2])).F32(0.05f).U8(solution);
    return Frame(id, w.Bytes());
  }
  if (id == "PV") {
    w.F64(e.ecef[0]).F64(e.ecef[1]).F64(e.ecef[2]).F32(PositionSigma(e));
    w.F32(static_cast<float>(e.velocityEcef[0])).F32(static_cast<float>(e.velocityEcef[1]));
    w.F32(static_cast<float>(e.velocityEcef[2])).F32(0.05f).U8(solution);
    return Frame(id, w.Bytes());
  }
  if (id == "DO") {
    w.F32(e.clockDrift).F32(0.001f);
    return Frame(id, w.Bytes());
  }
  if (id == "DP") {
    w.F32(static_cast<float>(e.hdop))
        .F32(static_cast<float>(e.vdop))
        .F32(static_cast<float>(e.tdop))
        .U8(solution);
    return Frame(id, w.Bytes());
  }
  if (id == "SG") {
    w.F32(static_cast<float>(e.sigmaHorizontalM)).F32(static_cast<float>(e.sigmaVerticalM));
    w.F32(0.05f).F32(0.08f).U8(solution);
    return Frame(id, w.Bytes());
  }
  if (id == "SP" || id == "SV") {
    // SP describes position and SV velocity. The fixed velocity sigmas match those SG sends, so
    // the two messages agree.
    const double h = id == "SP" ? e.sigmaHorizontalM : 0.05, v = id == "SP" ? e.sigmaVerticalM : 0.08;
    // Variances come first: the horizontal one is split evenly over two axes, so 0.02 m gives
    // 0.0002 each. The six zeros after the variances mean no correlation between components.
    const float values[10] = {static_cast<float>(h * h / 2),
                              static_cast<float>(h * h / 2),
                              static_cast<float>(v * v),
                              static_cast<float>(v * v),
                              0.0f,
                              0.0f,
                              0.0f,
                              0.0f,
                              0.0f,
                              0.0f};
    for (float value : values) w.F32(value);
    w.U8(solution);
    return Frame(id, w.Bytes());
  }
  if (id == "MR") {
    // Sends only the rotation matrix elements needed to recover the three angles. Level and
    // heading east, they are 0, 1, 0 and 0.
    const double h = Radians(e.headingDeg), p = Radians(e.pitchDeg), r = Radians(e.rollDeg);
    w.F32(0.0f)
        .F32(static_cast<float>(std::cos(h) * std::cos(p)))
        .F32(static_cast<float>(std::sin(h) * std::cos(p)));
    // The board's body is 20 bytes (time, r00, r10, r20, r21): no solution byte.
    w.F32(static_cast<float>(-std::sin(p))).F32(static_cast<float>(std::sin(r) * std::cos(p)));
    return Frame(id, w.Bytes());
  }
  if (id == "mu") {
    // One record of 23 bytes per RTK engine ("pos/pd/numeng"): the first follows the solution
    // (0 fixed, 1 float, 2 other), the others always float.
    const unsigned first = solution == 4 ? 0u : solution == 3 ? 1u : 2u;
    const unsigned gps = static_cast<unsigned>(e.CountOf(SatelliteSystem::Gps, true));
    const unsigned glonass = static_cast<unsigned>(e.CountOf(SatelliteSystem::Glonass, true));
    for (int engine = 0; engine < options_.rtkEngines; ++engine) {
      const unsigned state = engine == 0 ? first : 1u;
      w.U8(1).U8(state).U8(gps).U8(glonass).U8(0).U8(0);
      w.I32(static_cast<std::int32_t>(gps + glonass)).I32(state == 0 ? 100 : 2147483647).U32(0);
      // A negative age means no corrections and is sent as 0.
      w.F32(static_cast<float>(e.correctionAgeS < 0 ? 0 : e.correctionAgeS)).U8(0);
    }
    return Frame(id, w.Bytes());
  }
  if (id == "sP") {
    // One message per frequency sample of the sweep that is running.
    std::string frames;
    // The supplier may be empty. Each body becomes a frame of its own with its own check, so one
    // call can return several frames or none.
    if (options_.spectrumBodies)
      for (const std::string& body : options_.spectrumBodies()) frames += Frame(id, body);
    return frames;
  }
  if (id == "DL") {
    // The program reads the count as the third token of the whole message, after the header and
    // one leading token of the list, as in "gs" and "ns".
    if (e.correctionAgeS < 0) return TextList(id, "{1,0}");
    // Four digits are always sent: 7 becomes 0007, and 12345 is reduced to 2345.
    char station[8];
    std::snprintf(station, sizeof station, "%04d", e.baseStationId % 10000);
    // One link: its identifier (port D, where the board takes the corrections in), state,
    // station, age of its last message in whole seconds, messages received, messages lost,
    // quality in percent. The program's action screens show the age of the "D" link.
    const std::string item = std::string("{D,A,") + station + "," +
                             std::to_string(static_cast<int>(e.correctionAgeS)) + "," +
                             std::to_string(e.correctionMessages) + ",0," + Fixed("%.1f", e.linkQualityPercent) + "}";
    // For station 7, age 1 s, 42 messages and quality 95, the list reads
    // {1,1,{D,A,0007,1,42,0,95.0}}.
    return TextList(id, "{1,1," + item + "}");
  }
  if (id == "gs" || id == "ns") {
    const bool glonass = id == "ns";
    std::string items;
    int count = 0;
    for (const SatelliteState& s : sats) {
      // The tracked ones are the index list's; the program would list them twice.
      if (s.tracked || (s.system == SatelliteSystem::Glonass) != glonass) continue;
      // Each item brings its own leading comma, so it can follow the count directly and an empty
      // list still reads {gs,0}. Azimuths that round up to 360 are sent as 0.
      char item[64];
      if (glonass)
        std::snprintf(item, sizeof item, ",{%d,%d,%ld,%ld,%d}", s.prn, SatelliteIndex(s),
                      std::lround(s.elevationDeg), std::lround(s.azimuthDeg) % 360, s.used ? 0 : 4);
      else
        std::snprintf(item, sizeof item, ",{%d,%ld,%ld,%d}", SatelliteIndex(s), std::lround(s.elevationDeg),
                      std::lround(s.azimuthDeg) % 360, s.used ? 0 : 4);
      items += item;
      ++count;
    }
    // Laid out as "DL": the frame's header, one leading token of the list, the count, the items.
    return TextList(id, "{" + id + "," + std::to_string(count) + items + "}");
  }
  // An unknown id gives an empty string instead of an empty frame.
  return {};
}

namespace {
bool IsObservationItem(const MessageItem& item) {
  // The format is tested first because only rtcm3 ids are message numbers; atoi turns other text
  // into 0.
  return item.format == "rtcm3" && IsRtcm3Observation(std::atoi(item.id.c_str()));
}
}  // namespace

std::string EpochWriter::WriteMessage(const EpochSnapshot& epoch, const MessageItem& item,
                                      bool moreObservationsFollow) {
  if (item.format == "bwx") return Binary(epoch, item.id);
  if (item.format == "nmea") {
    // One NMEA item may give several sentences. Each is framed separately, so one can be damaged
    // while the others stay intact.
    std::string out;
    for (const std::string& body : EncodeNmea(item.id, epoch))
      out += FrameSentence(body, corruptNext_ && corruptNext_());
    return out;
  }
  if (item.format == "rtcm3") {
    const std::string payload =
        EncodeRtcm3Payload(std::atoi(item.id.c_str()), epoch, options_.station, moreObservationsFollow);
    // An empty payload sends nothing and does not ask the corruption callback, so a pending
    // corruption waits for a real frame.
    return payload.empty() ? std::string() : FrameRtcm3(payload, corruptNext_ && corruptNext_());
  }
  return {};
}

std::string EpochWriter::Write(const EpochSnapshot& epoch, const std::vector<MessageItem>& due) {
  // Starting past the end means that no item is flagged when the list holds no observations. With
  // observations at positions 0 and 2, only the one at 0 says that more follow. A receiver uses
  // that flag to know when the epoch's observations are complete, so the last one must leave it
  // clear.
  std::size_t lastObservation = due.size();
  for (std::size_t i = 0; i < due.size(); ++i)
    if (IsObservationItem(due[i])) lastObservation = i;
  std::string out;
  for (std::size_t i = 0; i < due.size(); ++i)
    out += WriteMessage(epoch, due[i], IsObservationItem(due[i]) && i < lastObservation);
  return out;
}

}  // namespace GnssSim
