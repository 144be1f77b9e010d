#include "ReceiverData/Epochs/RtkSatelliteInfo.h"

#include "ReceiverData/Epochs/SatelliteRecord.h"

namespace WQRM {
namespace {

constexpr int kKeySystemFactor = 1000;
constexpr std::uint8_t kNoCn0 = 255;

}  // namespace

bool RtkSatelliteInfo::IsUsable() const {
  return satellite_->IsValid() && satellite_->GetIndex() != SatelliteRecord::kNoIndex &&
         satellite_->IsStatusAccepted();
}

int RtkSatelliteInfo::GetKey() const {
  const int system = satellite_->GetSystem();
  int number = satellite_->GetIndex();
  if (system == kSystemGlonass && satellite_->GetNumber() != SatelliteRecord::kNoSlot)
    number = satellite_->GetNumber();
  return system * kKeySystemFactor + number;
}

void RtkSatelliteInfo::GetSignalPresence(bool out[kSignals]) const {
  const std::uint8_t* cn0 = satellite_->GetCn0();
  for (int i = 0; i < kSignals; ++i) out[i] = cn0[i] != kNoCn0;
}

}  // namespace WQRM
