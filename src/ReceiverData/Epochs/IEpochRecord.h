#pragma once
// The decoded summary of one measurement epoch and its five sub-records. Every group a decoder
// filled has its validity flag set (EpochFlags); an unset double is a quiet NaN.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ReceiverData/Epochs/WQSatellite.h"
#include "Utils/Time/SystemTime.h"

namespace WQRM {

// Bits of the validity flags.
enum EpochFlags : std::uint32_t {
  kFlagGeodeticPosition = 0x1,
  kFlagGgaQuality = 0x2,
  kFlagDop = 0x4,
  kFlagPvErrors = 0x8,
  kFlagSatellites = 0x10,
  kFlagTimeOfDay = 0x20,
  kFlagDate = 0x40,
  kFlagDateAndTime = 0x60,
  kFlagCourse = 0x80,
  kFlagGeodeticVelocity = 0x100,
  kFlagClock = 0x200,
  kFlagMagneticCourse = 0x400,
  kFlagRms = 0x800,
  kFlagDataLinks = 0x1000,
  kFlagAttitude = 0x2000,
  kFlagEcefPosition = 0x4000,
  kFlagEcefVelocity = 0x8000,
};

// One entry of the data-link list ("DL").
struct DataLinkRecord {
  char first = 0;
  char second = 0;
  std::string identifier;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  double value = std::numeric_limits<double>::quiet_NaN();  // until parsed
};

// Six date-time blocks: 1 receiver ("RD", "~~"), 2 NMEA, 3 GPS week time ("GT"), 4-6 unused;
// and the two words of the "DO" body.
class IEpochTime {
 public:
  virtual const SYSTEMTIME* GetNmeaTime() const = 0;
  virtual const SYSTEMTIME* GetGpsTime() const = 0;
  virtual const SYSTEMTIME* GetBlock4() const = 0;
  virtual const SYSTEMTIME* GetBlock5() const = 0;
  virtual const SYSTEMTIME* GetBlock6() const = 0;
  virtual const std::uint32_t* GetClockWords() const = 0;
  virtual ~IEpochTime() = default;
  virtual const SYSTEMTIME* GetReceiverTime() const = 0;
};

class IEpochPosition {
 public:
  // The receiver's solution code (0 none, 1 stand-alone, 2 code differential, 3 RTK float,
  // 4 RTK fixed, 5 entered position).
  virtual int GetSolutionType() const = 0;
  // X, Y, Z (metres) and their error estimate.
  virtual const double* GetEcef() const = 0;
  // Latitude, longitude (degrees), height (metres) and their error estimate.
  virtual const double* GetGeodetic() const = 0;
  // "SG": horizontal and vertical position RMS.
  virtual double GetSgValue1() const = 0;
  virtual double GetSgValue2() const = 0;
  // The ten words of the "SP" body as they came.
  virtual const std::uint32_t* GetSpWords() const = 0;
  virtual std::int32_t GetPsByte7() const = 0;
  virtual ~IEpochPosition() = default;
};

class IEpochVelocity {
 public:
  virtual int GetSolutionType() const = 0;
  // X, Y, Z (m/s) and their error estimate.
  virtual const double* GetEcefVelocity() const = 0;
  // The four "VG" values: three components and their error estimate.
  virtual const double* GetVgValues() const = 0;
  // "SG": horizontal and vertical velocity RMS.
  virtual double GetSgValue1() const = 0;
  virtual double GetSgValue2() const = 0;
  virtual const std::uint32_t* GetSvWords() const = 0;
  virtual ~IEpochVelocity() = default;
};

class IEpochCourse {
 public:
  virtual double GetSpeed() const = 0;  // km/h
  virtual double GetCourse() const = 0;
  virtual double GetMagneticVariation() const = 0;  // east positive
  virtual double GetFourthValue() const = 0;        // VTG course to magnetic north
  virtual ~IEpochCourse() = default;
};

// PDOP and GDOP are computed from the others on demand when no decoder set them.
class IEpochDop {
 public:
  virtual double GetGdop() = 0;
  virtual double GetPdop() = 0;
  virtual double GetHdop() const = 0;
  virtual double GetVdop() const = 0;
  virtual double GetTdop() const = 0;
  virtual ~IEpochDop() = default;
};

using DopRecord = IEpochDop;

class IEpochRecord {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  virtual bool HasFlags(std::uint32_t mask) const = 0;
  virtual const IEpochTime& GetTime() const = 0;
  virtual const IEpochPosition& GetPosition() const = 0;
  virtual const IEpochVelocity& GetVelocity() const = 0;
  virtual const IEpochCourse& GetCourse() const = 0;
  // Pitch, roll, heading in degrees.
  virtual const double* GetAttitude() const = 0;
  virtual IEpochDop& GetDop() = 0;
  virtual double GetCorrectionAge() const = 0;
  virtual std::int32_t GetBaseStationId() const = 0;
  virtual int GetSatelliteCount() const = 0;
  // Codes 0 to 8; 5 sums the three SBAS codes. 0 for any other code.
  virtual int GetTrackedBySystem(int code) const = 0;
  virtual int GetUsedBySystem(int code) const = 0;
  // No reference taken; null out of range.
  virtual const WQSatellite* GetSatelliteAt(int position) const = 0;
  virtual const WQSatellite* FindSatellite(std::int16_t index) const = 0;
  virtual int GetInViewCount1() const = 0;
  virtual int GetInViewCount2() const = 0;
  virtual int GetCountB1() const = 0;
  virtual int GetCountB2() const = 0;
  virtual int GetInUseCount1() const = 0;
  virtual int GetInUseCount2() const = 0;
  virtual int GetGgaQuality() const = 0;
  virtual const std::vector<DataLinkRecord>& GetDataLinks() const = 0;

 protected:
  virtual ~IEpochRecord() = default;
};

inline void intrusive_ptr_add_ref(IEpochRecord* r) { r->AddRef(); }
inline void intrusive_ptr_release(IEpochRecord* r) { r->Release(); }

}  // namespace WQRM
