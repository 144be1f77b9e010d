#pragma once
// The consumers' reading of one epoch record (IEpochSolution), summarised once at the end of the
// record's build and reset with it. It lives inside its record and shares its reference count.

#include <array>

#include "ReceiverData/Epochs/IEpochSolution.h"

namespace WQRM {

class EpochRecord;

class EpochSolution : public IEpochSolution, public ISatelliteCollection {
 public:
  explicit EpochSolution(EpochRecord& owner) : owner_(owner) { Reset(); }
  EpochSolution(const EpochSolution&) = delete;
  EpochSolution& operator=(const EpochSolution&) = delete;

  int AddRef() override;
  int Release() override;
  bool HasData(int kind) const override;
  bool HasPosition() const override { return hasPosition_; }
  const SYSTEMTIME* GetTime() const override { return &time_; }
  const PositionSolution& GetPositionSolution() const override { return position_; }
  const double* GetVelocity() const override { return velocity_.data(); }
  const double* GetTilt() const override;
  DopRecord& GetDop() override;
  int GetGpsSatelliteCount() const override { return gpsCount_; }
  int GetGlonassSatelliteCount() const override { return glonassCount_; }
  ISatelliteCollection& GetSatellites() override { return *this; }
  void CollectRtkSatellites(bool includeGps, bool includeGlonass,
                            std::vector<RtkSatelliteInfo>& out) const override;
  const std::vector<DataLinkRecord>& GetDataLinks() const override;
  IEpochRecord& GetRecord() override;

  // ISatelliteCollection
  int GetCount() const override;
  const GnssSatellite* GetItem(int index) const override;

  // Reads the finished record.
  void Summarise();
  void Reset();

 private:
  void SummarisePosition();
  void SummariseTime();
  void SummariseVelocity();
  void SummariseCounts();

  EpochRecord& owner_;
  bool hasPosition_ = false;
  PositionSolution position_;
  SYSTEMTIME time_{};
  std::array<double, 3> velocity_{};
  int gpsCount_ = 0;
  int glonassCount_ = 0;
};

// The solution type on the consumers' scale for a GGA quality indicator.
int SolutionTypeFromGgaQuality(int quality);

}  // namespace WQRM
