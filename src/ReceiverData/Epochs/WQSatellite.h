#pragma once
// What one epoch says about one satellite: identity (index, system, number, GLONASS frequency
// channel), elevation and azimuth, navigation status and five signal slots. A field no message
// filled keeps its no-data value (127, 255, 65535, -1, NaN).
//
// Signal slots, always in this order (the id letter is the last character of the receiver message
// that fills the slot; the band decides the carrier frequency):
//   0 "C" L1, 1 "1" L1, 2 "3" L2, 3 "2" L2, 4 "5" L5.
//
// System codes: 0 none, 1 GPS, 2 GLONASS, 3 Galileo, 4/6/7 SBAS, 8 QZSS (5 is never given to a
// satellite; the epoch record reports the SBAS codes together under 5).

#include <cstdint>
#include <string>

namespace WQRM {

constexpr int kSignalSlots = 5;

enum SatelliteSystem : int {
  kSystemNone = 0,
  kSystemGps = 1,
  kSystemGlonass = 2,
  kSystemGalileo = 3,
  kSystemSbas = 4,
  kSystemSbasGroup = 5,
  kSystemSbasB = 6,
  kSystemSbasA = 7,
  kSystemQzss = 8,
};

struct SignalValueWithFlag {
  float value;
  std::uint8_t flag;
};

class WQSatellite {
 public:
  virtual int GetSystem() const = 0;
  virtual bool IsSbas() const = 0;
  virtual std::int16_t GetIndex() const = 0;
  // GLONASS: the slot number (255 when none came); any other system: the satellite number.
  virtual std::int16_t GetNumber() const = 0;
  // GLONASS: the frequency channel; any other system: 0.
  virtual std::int16_t GetFrequencyChannel() const = 0;
  // Carrier frequencies of the L1, L2 and L5 bands in Hz; NaN for a band the satellite lacks.
  virtual const double* GetFrequencies() const = 0;
  virtual int GetSolutionType() const = 0;
  virtual std::uint8_t GetStatus() const = 0;
  // False for the statuses 6 and 10.
  virtual bool IsStatusAccepted() const = 0;
  // 1 for a measured satellite, 0 for one that only a satellite list named.
  virtual std::uint8_t GetKind() const = 0;
  // Status 0 to 3 or 45 to 62.
  virtual bool IsUsed() const = 0;
  virtual bool* GetUsedSignals(bool flags[kSignalSlots]) const = 0;
  virtual const std::string& GetName() const = 0;
  virtual std::int8_t GetElevation() const = 0;
  virtual std::uint16_t GetAzimuth() const = 0;
  virtual std::uint16_t GetCycleSlipsL1() const = 0;
  virtual std::uint16_t GetCycleSlipsL2() const = 0;
  virtual const std::int32_t* GetSignalWords() const = 0;
  virtual const double* GetSignalDoublesA() const = 0;
  virtual const SignalValueWithFlag* GetSignalValuesWithFlags() const = 0;
  virtual const double* GetSignalDoublesB() const = 0;
  // Hz, per slot.
  virtual const double* GetDopplers() const = 0;
  // The Doppler values less the receiver clock drift times each slot's carrier frequency.
  virtual const double* GetCorrectedDopplers() const = 0;
  // dB-Hz, per slot; 255 none.
  virtual const std::uint8_t* GetCn0() const = 0;

  // The names the satellite lists of the screens read (see the folder's README).
  // A measured satellite (kind 1); satellites that only a sky list named are not valid.
  bool IsValid() const { return GetKind() != 0; }
  // GLONASS by slot number, every other system by its satellite number.
  std::int16_t GetOrderNumber() const { return GetNumber(); }
  std::uint16_t GetLockCounterSC() const { return GetCycleSlipsL1(); }
  std::uint16_t GetLockCounterS2() const { return GetCycleSlipsL2(); }
  const std::uint8_t* GetSnrValues() const { return GetCn0(); }

 protected:
  virtual ~WQSatellite() = default;
};

using GnssSatellite = WQSatellite;

}  // namespace WQRM
