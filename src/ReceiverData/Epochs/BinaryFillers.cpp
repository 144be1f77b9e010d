/*
 * Copies values from an epoch's binary messages into the shared EpochRecord, reading little-endian
 * fields at fixed offsets, and raises flags that tell readers which groups were filled. The steps
 * take no lock themselves; Epoch builds its record under its own lock. Their order matters where
 * they share fields: FillErrorsFromPv writes error slots that FillPositionFromBinary also fills
 * from "PG" and "VG", and ApplyPoleTilt replaces coordinates stored earlier. A step's return value
 * says whether its messages supplied data, which is not always the same as a flag being raised.
 */
#include "ReceiverData/Epochs/BinaryFillers.h"

#include <cmath>
#include <limits>

#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/EpochMessageViews.h"
#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverData/Epochs/PoleCorrection.h"
#include "ReceiverData/Epochs/TextLists.h"
#include "ReceiverData/Messages/MessageBody.h"
#include "ReceiverData/Views/LittleEndian.h"
#include "Utils/Time/Mjd.h"

namespace WQRM {
namespace {

// 180 / pi. "PG" carries latitude and longitude in radians, the record holds degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t kMsPerSecond = 1000;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kSecondsPerMinute = 60;

// One NaN among the three is enough to withhold a group's flag.
bool AllNumbers(double a, double b, double c) { return !std::isnan(a) && !std::isnan(b) && !std::isnan(c); }

// Narrows to the 16-bit SYSTEMTIME fields. Nothing is lost: even the largest 32-bit millisecond
// count gives hour 1193.
std::uint16_t U16(std::uint32_t value) { return static_cast<std::uint16_t>(value); }

// Splits milliseconds into clock fields. For example 45296789 gives 45296 s and 789 ms, then hour
// 12, minute 34, second 56.
void FillTimeOfDay(const unsigned char* body, EpochRecord& record) {
  const std::uint32_t t = ReadU4(body, 0);
  const std::uint32_t seconds = t / kMsPerSecond;
  SYSTEMTIME& block = record.TimeRecord().blocks[0];
  block.wHour = U16(seconds / kSecondsPerHour);
  block.wMinute = U16((seconds % kSecondsPerHour) / kSecondsPerMinute);
  block.wSecond = U16(seconds % kSecondsPerMinute);
  block.wMilliseconds = U16(t % kMsPerSecond);
  record.TimeRecord().sources |= kTimeReceiverTimeOfDay;
  record.SetFlags(kFlagTimeOfDay);
}

// Writes only the date fields of the block whose time fields FillTimeOfDay sets, so the two
// complete one SYSTEMTIME in either order.
void FillDate(const unsigned char* body, EpochRecord& record) {
  SYSTEMTIME& block = record.TimeRecord().blocks[0];
  block.wYear = ReadU2(body, 0);
  block.wMonth = ReadU1(body, 2);
  block.wDay = ReadU1(body, 3);
  record.TimeRecord().sources |= kTimeReceiverDate;
  record.SetFlags(kFlagDate);
}

// The body holds the time within the week first and the week number at offset 4, the reverse of
// the argument order. Block 2 keeps GPS time apart from the receiver time in block 0.
void FillGpsTime(const unsigned char* body, EpochRecord& record) {
  // Weeks count from 1999-08-22 (after the first rollover), in the library's own conversion.
  Util::WeekTimeToSystemTime(ReadU2(body, 4), ReadU4(body, 0), record.TimeRecord().blocks[2]);
  record.TimeRecord().sources |= kTimeGps;
  record.SetFlags(kFlagDateAndTime);
}

// The values and the solution type are stored even when a coordinate is NaN; only the flag is then
// withheld, so readers must test the flag. The height at offset 16 is not an angle and is not
// scaled.
void FillFromPg(const unsigned char* pg, EpochRecord& record) {
  EpochPositionRecord& position = record.PositionRecord();
  position.geodetic[0] = ReadF8(pg, 0) * kDegreesPerRadian;
  position.geodetic[1] = ReadF8(pg, 8) * kDegreesPerRadian;
  position.geodetic[2] = ReadF8(pg, 16);
  position.geodetic[3] = ReadF4(pg, 24);
  position.solutionType = ReadU1(pg, 28);
  if (AllNumbers(position.geodetic[0], position.geodetic[1], position.geodetic[2])) {
    record.SetFlags(kFlagGeodeticPosition);
  }
}

void FillFromVg(const unsigned char* vg, EpochRecord& record) {
  auto& values = record.VelocityRecord().vg;
  for (int i = 0; i < 4; ++i) values[static_cast<std::size_t>(i)] = ReadF4(vg, 4 * i);
  // The fourth value, the error estimate, has no say in the flag.
  if (AllNumbers(values[0], values[1], values[2])) record.SetFlags(kFlagGeodeticVelocity);
}

// The layout is three doubles (0-23), a float at 24, three floats (28-39), a float at 40 and the
// solution type at 44, 45 bytes in all, as declared for the "PV" element. Position and velocity
// are flagged separately, so a NaN in one does not hide the other.
void FillFromPv(const unsigned char* pv, EpochRecord& record) {
  EpochPositionRecord& position = record.PositionRecord();
  EpochVelocityRecord& velocity = record.VelocityRecord();
  for (int i = 0; i < 3; ++i) position.ecef[static_cast<std::size_t>(i)] = ReadF8(pv, 8 * i);
  position.ecef[3] = ReadF4(pv, 24);
  for (int i = 0; i < 3; ++i) velocity.ecef[static_cast<std::size_t>(i)] = ReadF4(pv, 28 + 4 * i);
  velocity.ecef[3] = ReadF4(pv, 40);
  const int solutionType = ReadU1(pv, 44);
  velocity.solutionType = solutionType;
  position.solutionType = solutionType;
  if (AllNumbers(position.ecef[0], position.ecef[1], position.ecef[2])) record.SetFlags(kFlagEcefPosition);
  if (AllNumbers(velocity.ecef[0], velocity.ecef[1], velocity.ecef[2])) record.SetFlags(kFlagEcefVelocity);
}

// Keeps the 32-bit patterns as they are, without converting them to float; ten words take 40 of
// the element's 41 bytes.
void CopyWords(const unsigned char* body, std::array<std::uint32_t, 10>& words) {
  for (int i = 0; i < 10; ++i) words[static_cast<std::size_t>(i)] = ReadU4(body, 4 * i);
}

}  // namespace

int FillTimeFromBinary(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  // The clock words get a flag of their own but do not affect the result, which reports only time
  // or date.
  if (const unsigned char* clock = FirstElement(GetView<MessageIdTraits::DO>(set))) {
    record.TimeRecord().clockWords[0] = ReadU4(clock, 0);
    record.TimeRecord().clockWords[1] = ReadU4(clock, 4);
    record.SetFlags(kFlagClock);
  }
  int found = 0;
  if (const unsigned char* tod = FirstElement(GetView<MessageIdTraits::TimeOfDay>(set))) {
    FillTimeOfDay(tod, record);
    found = 1;
  }
  if (const unsigned char* date = FirstElement(GetView<MessageIdTraits::RD>(set))) {
    FillDate(date, record);
    found = 1;
  }
  if (const unsigned char* gt = FirstElement(GetView<MessageIdTraits::GT>(set))) {
    FillGpsTime(gt, record);
    found = 1;
  }
  return found;
}

int FillPositionFromBinary(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  int found = 0;
  if (const unsigned char* pg = FirstElement(GetView<MessageIdTraits::PG>(set))) {
    FillFromPg(pg, record);
    found = 1;
  }
  if (const unsigned char* vg = FirstElement(GetView<MessageIdTraits::VG>(set))) {
    FillFromVg(vg, record);
    found = 1;
  }
  // Comes after "PG" so that, when both are present, the solution type from "PV" is the one that
  // stays.
  if (const unsigned char* pv = FirstElement(GetView<MessageIdTraits::PV>(set))) {
    FillFromPv(pv, record);
    found = 1;
  }
  // Set as soon as one of the messages is present, even if its values were NaN; the source alone
  // does not prove a usable position.
  if (found) record.SetPositionSource(PositionSource::Receiver);
  return found;
}

int FillDopFromBinary(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const unsigned char* dp = FirstElement(GetView<MessageIdTraits::DP>(set));
  if (!dp) return 0;
  EpochDopRecord& dop = record.DopRecordImpl();
  dop.hdop = ReadF4(dp, 0);
  dop.vdop = ReadF4(dp, 4);
  dop.tdop = ReadF4(dp, 8);
  record.SetFlags(kFlagDop);
  return 1;
}

// One message serves two records: the first two floats go to the position, the next two to the
// velocity.
int FillRmsFromBinary(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const unsigned char* sg = FirstElement(GetView<MessageIdTraits::SG>(set));
  if (!sg) return 0;
  record.PositionRecord().sg = {ReadF4(sg, 0), ReadF4(sg, 4)};
  record.VelocityRecord().sg = {ReadF4(sg, 8), ReadF4(sg, 12)};
  record.SetFlags(kFlagRms);
  return 1;
}

// Puts the "PV" estimates into the fourth geodetic and velocity slots, replacing what "PG" or "VG"
// left there if this step runs later. FillFromPv stores the same two floats in the ECEF slots.
int FillErrorsFromPv(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const unsigned char* pv = FirstElement(GetView<MessageIdTraits::PV>(set));
  if (!pv) return 0;
  record.PositionRecord().geodetic[3] = ReadF4(pv, 24);
  record.VelocityRecord().vg[3] = ReadF4(pv, 40);
  record.SetFlags(kFlagPvErrors);
  return 1;
}

// Raises no flag; only the return value tells that words were copied.
int FillCovariances(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  int found = 0;
  if (const unsigned char* sp = FirstElement(GetView<MessageIdTraits::SP>(set))) {
    CopyWords(sp, record.PositionRecord().spWords);
    found = 1;
  }
  if (const unsigned char* sv = FirstElement(GetView<MessageIdTraits::SV>(set))) {
    CopyWords(sv, record.VelocityRecord().svWords);
    found = 1;
  }
  return found;
}

int FillDataLinks(Epoch& epoch, MessageSet& set, EpochRecord& record) {
  int found = 0;
  if (IGnssMessage* dl = set.FindMessage("DL")) {
    // The epoch's own buffer is reused, so its capacity serves later lists; it is cleared first
    // because it may still hold an earlier one.
    std::vector<char>& buffer = epoch.GetByteBuffer();
    buffer.clear();
    dl->GetData(buffer);
    if (!buffer.empty() && ParseDataLinkList(buffer, record.DataLinks())) {
      record.SetFlags(kFlagDataLinks);
      found = 1;
    }
  }
  if (const NmeaGgaData* gga = set.GetGga()) record.SetCorrectionAge(gga->correctionAge);
  return found;
}

int FillAttitude(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  auto& attitude = record.Attitude();
  // Starts from the record's present angles, so an angle that a helper leaves alone keeps its
  // value when the triple is written back.
  AttitudeTriple triple{attitude[0], attitude[1], attitude[2]};
  bool filled = false;
  if (const unsigned char* mr = FirstElement(GetView<MessageIdTraits::MR>(set))) {
    filled = AttitudeFromRotation(reinterpret_cast<const char*>(mr), triple);
  }
  // Also reached when "MR" is present but gave no attitude, not just when it is missing.
  if (!filled) {
    if (const unsigned char* vg = FirstElement(GetView<MessageIdTraits::VG>(set))) {
      filled = HeadingFromVelocity(reinterpret_cast<const char*>(vg), triple);
    }
  }
  attitude = {triple.pitch, triple.roll, triple.heading};
  if (filled) record.SetFlags(kFlagAttitude);
  return filled ? 1 : 0;
}

// Takes "PG" from the message again because the correction works in radians, while the record
// already holds degrees. Without "PG" the input stays NaN. Both the settings and the "MR" pointer
// may be null here, so ApplyPoleCorrection has to accept null for either.
int ApplyPoleTilt(Epoch& epoch, MessageSet& set, EpochRecord& record) {
  const unsigned char* mr = FirstElement(GetView<MessageIdTraits::MR>(set));
  Triple geodetic{kNaN, kNaN, kNaN};
  if (const unsigned char* pg = FirstElement(GetView<MessageIdTraits::PG>(set))) {
    geodetic = {ReadF8(pg, 0), ReadF8(pg, 8), ReadF8(pg, 16)};
  }
  EpochPositionRecord& position = record.PositionRecord();
  Triple ecef{position.ecef[0], position.ecef[1], position.ecef[2]};
  const EpochSource* source = epoch.GetSource();
  const IPoleSettings* settings = source ? source->GetPoleSettings() : nullptr;
  const bool corrected = ApplyPoleCorrection(settings, reinterpret_cast<const char*>(mr), &geodetic, &ecef);
  position.ecef[0] = ecef[0];
  position.ecef[1] = ecef[1];
  position.ecef[2] = ecef[2];
  // Leaving here keeps the geodetic values already in the record, which the NaN placeholders would
  // otherwise overwrite.
  if (!corrected) return 0;
  position.geodetic[0] = geodetic[0] * kDegreesPerRadian;
  position.geodetic[1] = geodetic[1] * kDegreesPerRadian;
  position.geodetic[2] = geodetic[2];
  return 1;
}

}  // namespace WQRM
