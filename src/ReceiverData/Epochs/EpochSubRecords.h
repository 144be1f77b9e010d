#pragma once
// The implementations of the five sub-records of an epoch record. Their fields are written by the
// decoders while the record is built (under the raw epoch's lock) and only read afterwards.

#include <array>
#include <atomic>
#include <cstdint>

#include "ReceiverData/Epochs/IEpochRecord.h"

namespace WQRM {

// Which decoder filled which date-time block; the time flags alone cannot tell receiver from NMEA.
enum TimeSource : std::uint32_t {
  kTimeReceiverTimeOfDay = 0x1,
  kTimeReceiverDate = 0x2,
  kTimeGps = 0x4,
  kTimeNmeaTimeOfDay = 0x8,
  kTimeNmeaDate = 0x10,
};

class EpochTimeRecord : public IEpochTime {
 public:
  static constexpr int kBlocks = 6;

  EpochTimeRecord() {
    blocks[0] = SYSTEMTIME{};
    Reset();
  }
  const SYSTEMTIME* GetNmeaTime() const override { return &blocks[1]; }
  const SYSTEMTIME* GetGpsTime() const override { return &blocks[2]; }
  const SYSTEMTIME* GetBlock4() const override { return &blocks[3]; }
  const SYSTEMTIME* GetBlock5() const override { return &blocks[4]; }
  const SYSTEMTIME* GetBlock6() const override { return &blocks[5]; }
  const std::uint32_t* GetClockWords() const override { return clockWords.data(); }
  const SYSTEMTIME* GetReceiverTime() const override { return &blocks[0]; }

  // Blocks 2 to 6 and the clock words; block 1 keeps what the last epoch left in it.
  void Reset();

  std::array<SYSTEMTIME, kBlocks> blocks;
  std::array<std::uint32_t, 2> clockWords{};
  std::uint32_t sources = 0;
};

class EpochPositionRecord : public IEpochPosition {
 public:
  EpochPositionRecord() { Reset(); }
  int GetSolutionType() const override { return solutionType; }
  const double* GetEcef() const override { return ecef.data(); }
  const double* GetGeodetic() const override { return geodetic.data(); }
  double GetSgValue1() const override { return sg[0]; }
  double GetSgValue2() const override { return sg[1]; }
  const std::uint32_t* GetSpWords() const override { return spWords.data(); }
  std::int32_t GetPsByte7() const override { return psByte7; }

  // Doubles to NaN and the words to 0; the solution type and the "PS" byte 7 stay.
  void Reset();

  int solutionType = 0;
  std::array<double, 4> ecef{};      // X, Y, Z, error estimate
  std::array<double, 4> geodetic{};  // latitude, longitude, height, error estimate
  std::array<double, 2> sg{};
  std::array<std::uint32_t, 10> spWords{};
  std::int32_t psByte7 = 0;
};

class EpochVelocityRecord : public IEpochVelocity {
 public:
  EpochVelocityRecord() { Reset(); }
  int GetSolutionType() const override { return solutionType; }
  const double* GetEcefVelocity() const override { return ecef.data(); }
  const double* GetVgValues() const override { return vg.data(); }
  double GetSgValue1() const override { return sg[0]; }
  double GetSgValue2() const override { return sg[1]; }
  const std::uint32_t* GetSvWords() const override { return svWords.data(); }

  void Reset();

  int solutionType = 0;
  std::array<double, 4> ecef{};
  std::array<double, 4> vg{};
  std::array<double, 2> sg{};
  std::array<std::uint32_t, 10> svWords{};
};

class EpochCourseRecord : public IEpochCourse {
 public:
  double GetSpeed() const override { return values[0]; }
  double GetCourse() const override { return values[1]; }
  double GetMagneticVariation() const override { return values[2]; }
  double GetFourthValue() const override { return values[3]; }

  void Reset() { values.fill(0.0); }

  std::array<double, 4> values{};  // speed (km/h), course, magnetic variation, VTG magnetic course
};

// The PDOP and GDOP caches may be filled by readers on several threads, hence atomics.
class EpochDopRecord : public IEpochDop {
 public:
  EpochDopRecord() { Reset(); }
  double GetGdop() override;
  double GetPdop() override;
  double GetHdop() const override { return hdop; }
  double GetVdop() const override { return vdop; }
  double GetTdop() const override { return tdop; }

  void Reset();
  void SetPdop(double value) { pdop.store(value); }

  double hdop = 0.0;
  double vdop = 0.0;
  double tdop = 0.0;

 private:
  std::atomic<double> gdop{0.0};
  std::atomic<double> pdop{0.0};
};

}  // namespace WQRM
