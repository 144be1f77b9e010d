#pragma once
// What the hydro listeners publish on the receiver data thread and the guidance step reads on the
// GUI thread. One lock guards every record, so a copy never mixes two messages.

#include <cstdint>
#include <mutex>

#include "Coordinates/YVector.h"

namespace HydroGuidance {

struct ReceiverState {
  std::int32_t pgSolutionType = 0;
  Yt::YVector3d pg;  // latitude, longitude (radians), height
  Yt::YVector3d pv;  // earth-centred X, Y, Z
  Yt::YVector3f vg;  // along latitude, along longitude, up (m/s)
};

struct BaselineState {
  std::int32_t blSolutionType = 0;
  Yt::YVector3d baseline;
};

// A consistent copy of all four records.
struct FixSnapshot {
  ReceiverState receiver;
  BaselineState baseline;
  std::int32_t bestSolutionType = 0;
  double stepAngle3m = 0;
};

class FixRecords {
 public:
  // The process-wide records; a default-constructed one serves tests.
  static FixRecords& Instance();

  void PublishPv(const Yt::YVector3d& ecef, int solutionType);
  void PublishPg(const Yt::YVector3d& geodetic, int solutionType);
  void PublishVg(const Yt::YVector3f& velocity);
  void PublishBl(const Yt::YVector3d& baseline, int solutionType);

  FixSnapshot Copy() const;
  // The position and velocity records (the best solution and its step angle stay).
  void ClearFix();
  void ClearBaseline();

 private:
  mutable std::mutex lock_;
  FixSnapshot records_;
};

}  // namespace HydroGuidance
