#include "ReceiverData/Epochs/NmeaSatelliteNumbering.h"

#include "ReceiverData/Epochs/SatelliteRecord.h"

namespace WQRM {
namespace {

constexpr int kLastGps = 32;
constexpr int kLastNmeaSbas = 64;
constexpr int kSbasPrnOffset = 87;
constexpr int kLastGlonass = 96;
constexpr int kGlonassSlotOffset = 64;
constexpr int kFirstSbasPrn = 120;
constexpr int kLastSbasPrn = 158;
constexpr int kFirstQzss = 193;
constexpr int kLastQzss = 197;

// SBAS by PRN; the receiver's index table names 120-138, later PRNs are plain SBAS.
void SetSbasPrn(SatelliteRecord& satellite, int prn) {
  satellite.SetIndex(prn);
  if (satellite.GetSystem() == kSystemNone) satellite.SetSystem(kSystemSbas);
}

}  // namespace

void SetNmeaSatelliteNumber(SatelliteRecord& satellite, int number) {
  if (number >= 1 && number <= kLastGps) {
    satellite.SetIndex(number);
    return;
  }
  if (number > kLastGps && number <= kLastNmeaSbas) {
    SetSbasPrn(satellite, number + kSbasPrnOffset);
    return;
  }
  if (number > kLastNmeaSbas && number <= kLastGlonass) {
    satellite.SetRawIndex(static_cast<std::int16_t>(number));
    satellite.SetSystem(kSystemGlonass);
    satellite.SetSlotNumber(static_cast<std::uint8_t>(number - kGlonassSlotOffset));
    satellite.SetNumberOrChannel(SatelliteRecord::kNoIndex);
    return;
  }
  if (number >= kFirstSbasPrn && number <= kLastSbasPrn) {
    SetSbasPrn(satellite, number);
    return;
  }
  if (number >= kFirstQzss && number <= kLastQzss) {
    satellite.SetIndex(number);
    return;
  }
  satellite.SetRawIndex(static_cast<std::int16_t>(number));
  satellite.SetNumberOrChannel(static_cast<std::int16_t>(number));
  satellite.SetSystem(kSystemNone);
}

}  // namespace WQRM
