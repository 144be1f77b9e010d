#pragma once
// One satellite entry of an epoch's solution as the RTK engine statistics read it: a view of the
// epoch's satellite record, valid while the epoch is held.

#include <cstdint>

#include "ReceiverData/Epochs/WQSatellite.h"

namespace WQRM {

class RtkSatelliteInfo {
 public:
  static constexpr int kSignals = 4;

  explicit RtkSatelliteInfo(const WQSatellite* satellite) : satellite_(satellite) {}

  int GetSystem() const { return satellite_->GetSystem(); }
  // A measured satellite with a known index whose status the receiver did not refuse.
  bool IsUsable() const;
  // Stable from epoch to epoch: system times 1000 plus the GLONASS slot (when known) or the index.
  int GetKey() const;
  // Slots 0 to 3 are present when they carry a C/N0 value.
  void GetSignalPresence(bool out[kSignals]) const;
  // "SC" and "S2"; 0xFFFF when not available.
  std::uint16_t GetCounter1() const { return satellite_->GetCycleSlipsL1(); }
  std::uint16_t GetCounter2() const { return satellite_->GetCycleSlipsL2(); }
  // The signal words of slots 0 to 3 ("sc", none, "s3", "s2"); all bits set when there is none.
  const std::int32_t* GetEngineFlagWords() const { return satellite_->GetSignalWords(); }
  const WQSatellite* GetSatellite() const { return satellite_; }

  bool operator<(const RtkSatelliteInfo& other) const { return GetKey() < other.GetKey(); }

 private:
  const WQSatellite* satellite_;
};

}  // namespace WQRM
