#pragma once
// An environment test of the receiver: the test, its measurement runs and, per run, one row per
// satellite system and frequency band.

#include <cstdint>
#include <string>
#include <vector>

#include "MapDatabase/Stores/MapsDbRecord.h"

namespace MapsDb {

namespace SpectrumDataFlag {
constexpr int Agc = 1;
constexpr int CodeSignal = 2;
constexpr int PhaseSignal = 4;
}  // namespace SpectrumDataFlag

// Conditions of a run (flags of MapsDbSpectrumMeasRecord), in column order.
namespace SpectrumRunFlag {
constexpr std::uint8_t InbandInt = 1;
constexpr std::uint8_t Uhf = 2;
constexpr std::uint8_t ComBoard = 4;
constexpr std::uint8_t Bluetooth = 8;
constexpr std::uint8_t WiFi = 16;
constexpr std::uint8_t Gsm = 32;
constexpr std::uint8_t All = 63;
}  // namespace SpectrumRunFlag

struct SpectrumMeasData {
  Guid measId;
  int satSys = 0;
  int frqBand = 0;
  double agcNom = 0.0;
  double agcMeas = 0.0;
  double agcRms = 0.0;
  double cSnr = 0.0;
  double cRms = 0.0;
  int cSats = 0;
  double pSnr = 0.0;
  double pRms = 0.0;
  int pSats = 0;
  int dataFlags = 0;  // SpectrumDataFlag bits: which value groups are valid
};

// Antenna connection of a run: 0 to 2; anything else is stored as 0.
constexpr int kMaxAntennaConnection = 2;

class MapsDbSpectrumMeasRecord : public MapsDbRecord {
 public:
  MapsDbSpectrumMeasRecord();
  void Clear() override;

  std::vector<SpectrumMeasData> data;
  std::wstring antId;
  std::wstring cableName;
  double cableLength = 0.0;
  Guid testId;
  int antConnection = 0;
  int elevMask = 0;
  int sampleCount = 0;
  double ags = 0.0;
  std::uint8_t flags = 0;  // SpectrumRunFlag bits
};

class MapsDbSpectrumTestRecord : public MapsDbRecord {
 public:
  MapsDbSpectrumTestRecord();
  void Clear() override;

  std::vector<MapsDbSpectrumMeasRecord> runs;
  Guid objId;  // the geometry object the test belongs to; nil = none
  std::wstring rcvName;
  std::wstring rcvId;
};

}  // namespace MapsDb
