/*
 * Decodes seven kinds of NMEA sentence into records. Each public method passes its sentence, a
 * separator set and a matching decoder to Decode, which splits the bytes into a Fields object and
 * runs the decoder on it. A decoder checks the field count, then converts by position, with field
 * 0 being the sentence's address. The answer is 1 for success and 0 for failure; after a 0 the
 * record may be partly overwritten, because values are stored as they are read.
 */
#include "ReceiverData/Nmea/NmeaParser.h"

#include <exception>
#include <string>

#include "ReceiverData/Nmea/NmeaFields.h"

namespace WQRM {
namespace {

constexpr const char* kSeparators = ",*";
// GLL keeps "*" inside its last field: its mode is the first character of "A*hh".
constexpr const char* kGllSeparators = ",";

// The field counts include the address in front and the checksum behind "*": GGA has 14 data
// fields, hence 16.
constexpr std::size_t kGgaFields = 16;
// Holds for the split at commas only, where mode and checksum share field 7; splitting at "*" too
// would give 9.
constexpr std::size_t kGllFields = 8;
constexpr std::size_t kGsaFields = 19;
constexpr std::size_t kGsvMinimumFields = 3;
constexpr std::size_t kRmcFields = 14;
constexpr std::size_t kVtgFields = 11;
constexpr std::size_t kZdaFields = 8;
constexpr std::size_t kGsaFirstSatellite = 3;
constexpr std::size_t kGsaSatelliteFields = 12;
constexpr std::size_t kGsvFirstBlock = 4;
constexpr std::size_t kGsvBlockFields = 4;
constexpr int kLatitudeDigits = 2;
constexpr int kLongitudeDigits = 3;

// Field access by number with the conversions of one sentence; a field beyond the end reads as
// empty.
class Fields {
 public:
  Fields(const NmeaParser::Sentence& sentence, const char* separators) {
    SplitNmeaFields(std::string(sentence.begin(), sentence.end()), separators, fields_);
  }

  std::size_t Count() const { return fields_.size(); }
  // Returns a reference into fields_, or to a shared empty string, so an index past the end needs
  // no check by the caller. The reference must not outlive this object.
  const NmeaField& At(std::size_t i) const {
    static const NmeaField empty;
    return i < fields_.size() ? fields_[i] : empty;
  }
  int Int(std::size_t i) const { return NmeaFieldToInt(At(i)); }
  double Real(std::size_t i) const { return NmeaFieldToReal(At(i)); }
  bool Time(std::size_t i, SYSTEMTIME& out) const { return ParseNmeaTime(At(i), out); }
  bool Date(std::size_t i, SYSTEMTIME& out) const {
    bool ok = false;
    ParseNmeaDate(At(i), out, ok);
    return ok;
  }
  // Writes out even on failure, then with 0. An empty field counts as success and also gives 0.
  bool Angle(std::size_t i, int digits, double& out) const {
    bool ok = false;
    out = ParseNmeaAngle(At(i), digits, ok);
    return ok;
  }
  // Demands exactly one character, so an empty field fails; out is then left unchanged. The letter
  // itself is not compared with anything.
  bool Char(std::size_t i, char& out) const {
    if (At(i).size() != 1) return false;
    out = At(i)[0];
    return true;
  }
  bool FirstChar(std::size_t i, char& out) const {
    if (At(i).empty()) return false;
    out = At(i)[0];
    return true;
  }

 private:
  NmeaFieldList fields_;
};

// Empty number fields do not reject the sentence: integers become 0 and reals NaN, for instance a
// missing correction age. An empty time, hemisphere or unit does reject it.
int DecodeGga(const Fields& f, NmeaGgaData& out) {
  if (f.Count() != kGgaFields) return 0;
  if (!f.Time(1, out.time)) return 0;
  if (!f.Angle(2, kLatitudeDigits, out.latitude)) return 0;
  if (!f.Char(3, out.latitudeHemisphere)) return 0;
  if (!f.Angle(4, kLongitudeDigits, out.longitude)) return 0;
  if (!f.Char(5, out.longitudeHemisphere)) return 0;
  out.fixQuality = f.Int(6);
  out.satellitesUsed = f.Int(7);
  out.hdop = f.Real(8);
  out.altitude = f.Real(9);
  if (!f.Char(10, out.altitudeUnit)) return 0;
  out.geoidSeparation = f.Real(11);
  if (!f.Char(12, out.separationUnit)) return 0;
  out.correctionAge = f.Real(13);
  out.stationId = f.Int(14);
  return 1;
}

int DecodeGll(const Fields& f, NmeaGllData& out) {
  if (f.Count() != kGllFields) return 0;
  if (!f.Angle(1, kLatitudeDigits, out.latitude)) return 0;
  if (!f.Char(2, out.latitudeHemisphere)) return 0;
  if (!f.Angle(3, kLongitudeDigits, out.longitude)) return 0;
  if (!f.Char(4, out.longitudeHemisphere)) return 0;
  if (!f.Time(5, out.time)) return 0;
  if (!f.Char(6, out.status)) return 0;
  // Field 7 looks like "A*hh", longer than one character, so Char would refuse it.
  if (!f.FirstChar(7, out.mode)) return 0;
  return 1;
}

int DecodeGsa(const Fields& f, NmeaGsaData& out) {
  if (f.Count() != kGsaFields) return 0;
  if (!f.Char(1, out.selectionMode)) return 0;
  out.fixType = static_cast<std::uint8_t>(f.Int(2));
  // Cleared first, so a reused record ends up with exactly 12 entries; unused slots stay in the
  // list as 0.
  out.satellites.clear();
  for (std::size_t i = 0; i < kGsaSatelliteFields; ++i)
    out.satellites.push_back(f.Int(kGsaFirstSatellite + i));
  // The dilution values follow directly on the satellites, which fill fields 3 to 14.
  out.pdop = f.Real(15);
  out.hdop = f.Real(16);
  out.vdop = f.Real(17);
  return 1;
}

// The number of fields varies with the satellites listed, so only a minimum is required. Blocks
// are appended to out.satellites without clearing it: a record passed in for several sentences
// collects the satellites of all of them.
int DecodeGsv(const Fields& f, NmeaGsvData& out) {
  if (f.Count() < kGsvMinimumFields) return 0;
  out.sentenceCount = f.Int(1);
  out.sentenceNumber = f.Int(2);
  out.satellitesInView = f.Int(3);
  // The checksum field follows the last block; a trailing signal id of newer versions is no block.
  const std::size_t blocks = f.Count() < 5 ? 0 : (f.Count() - 5) / kGsvBlockFields;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t first = kGsvFirstBlock + b * kGsvBlockFields;
    GsvSatellite satellite;
    satellite.number = f.Int(first);
    satellite.elevation = f.Int(first + 1);
    satellite.azimuth = f.Int(first + 2);
    satellite.snr = f.Int(first + 3);
    out.satellites.push_back(satellite);
  }
  return 1;
}

int DecodeRmc(const Fields& f, NmeaRmcData& out) {
  if (f.Count() != kRmcFields) return 0;
  if (!f.Time(1, out.time)) return 0;
  if (!f.Char(2, out.status)) return 0;
  if (!f.Angle(3, kLatitudeDigits, out.latitude)) return 0;
  if (!f.Char(4, out.latitudeHemisphere)) return 0;
  if (!f.Angle(5, kLongitudeDigits, out.longitude)) return 0;
  if (!f.Char(6, out.longitudeHemisphere)) return 0;
  out.speed = f.Real(7);
  out.course = f.Real(8);
  // Goes into the same SYSTEMTIME as field 1; the date parser sets day, month and year and leaves
  // the clock values in place.
  if (!f.Date(9, out.time)) return 0;
  out.magneticVariation = f.Real(10);
  if (!f.Char(11, out.variationDirection)) return 0;
  if (!f.Char(12, out.mode)) return 0;
  return 1;
}

// Course and speed may be empty and then become NaN, but each unit or reference letter and the
// mode must be present.
int DecodeVtg(const Fields& f, NmeaVtgData& out) {
  if (f.Count() != kVtgFields) return 0;
  out.trueCourse = f.Real(1);
  if (!f.Char(2, out.trueReference)) return 0;
  out.magneticCourse = f.Real(3);
  if (!f.Char(4, out.magneticReference)) return 0;
  out.speedKnots = f.Real(5);
  if (!f.Char(6, out.knotsUnit)) return 0;
  out.speedKmh = f.Real(7);
  if (!f.Char(8, out.kmhUnit)) return 0;
  if (!f.Char(9, out.mode)) return 0;
  return 1;
}

int DecodeZda(const Fields& f, NmeaZdaData& out) {
  if (f.Count() != kZdaFields) return 0;
  if (!f.Time(1, out.time)) return 0;
  // Day, month and year are separate fields here, and the year is taken as written, so
  // ParseNmeaDate with its fixed century does not apply. Empty fields give 0.
  out.time.wDay = static_cast<std::uint16_t>(f.Int(2));
  out.time.wMonth = static_cast<std::uint16_t>(f.Int(3));
  out.time.wYear = static_cast<std::uint16_t>(f.Int(4));
  // atoi accepts a sign, so a zone of "-05" is stored as -5.
  out.zoneHours = f.Int(5);
  out.zoneMinutes = f.Int(6);
  return 1;
}

// Record is deduced from both out and the decoder, so a decoder paired with the wrong record type
// does not compile.
template <class Record>
int Decode(const NmeaParser::Sentence& sentence, const char* separators, Record& out,
           int (*decoder)(const Fields&, Record&)) {
  try {
    // The temporary Fields lives until the decoder has returned, which keeps the references from
    // At valid. It is built inside the try because copying and splitting allocate memory; such a
    // failure is answered with 0 like a malformed sentence.
    return decoder(Fields(sentence, separators), out);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

int NmeaParser::ParseGga(const Sentence& sentence, NmeaGgaData& out) {
  return Decode(sentence, kSeparators, out, &DecodeGga);
}
int NmeaParser::ParseGll(const Sentence& sentence, NmeaGllData& out) {
  // Separator set and decoder belong together: DecodeGll relies on the comma-only split for its
  // field count and for the mode.
  return Decode(sentence, kGllSeparators, out, &DecodeGll);
}
int NmeaParser::ParseGsa(const Sentence& sentence, NmeaGsaData& out) {
  return Decode(sentence, kSeparators, out, &DecodeGsa);
}
// Handles one sentence per call. Putting a group together is up to the caller, who has
// sentenceCount and sentenceNumber for it.
int NmeaParser::ParseGsv(const Sentence& sentence, NmeaGsvData& out) {
  return Decode(sentence, kSeparators, out, &DecodeGsv);
}
int NmeaParser::ParseRmc(const Sentence& sentence, NmeaRmcData& out) {
  return Decode(sentence, kSeparators, out, &DecodeRmc);
}
int NmeaParser::ParseVtg(const Sentence& sentence, NmeaVtgData& out) {
  return Decode(sentence, kSeparators, out, &DecodeVtg);
}
int NmeaParser::ParseZda(const Sentence& sentence, NmeaZdaData& out) {
  return Decode(sentence, kSeparators, out, &DecodeZda);
}

}  // namespace WQRM
