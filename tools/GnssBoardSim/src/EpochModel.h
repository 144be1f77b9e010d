#pragma once
// Computes the epoch the board reports at a given time of the scenario: the position on the
// track with noise of the scenario's accuracy, the tracked satellites with their geometry, the
// dilutions of precision of the used ones, and the solution type.

#include "EpochSnapshot.h"
#include "Scenario.h"

#include <cstdint>

namespace GnssSim {

class EpochModel {
 public:
  explicit EpochModel(const Scenario& scenario);

  // The first epoch instant (GPS ms) at or after the scenario start, on the epoch grid.
  std::int64_t FirstEpochGpsMs(int intervalMs) const;
  std::int64_t StartGpsMs() const { return startGpsMs_; }

  // The epoch at a GPS instant (normally on the epoch grid).
  EpochSnapshot At(std::int64_t gpsMs) const;
  // A held track ("hold-track") moves from the scenario's second `elapsedS` on, as from its start;
  // false when the track is not held or was released already.
  bool ReleaseTrack(double elapsedS);
  // The board's clock reads `utc` at the GPS instant `gpsMs` of the scenario's own clock, to the
  // whole second (so that epochs stay on their grid); the scenario's track, accuracy and
  // satellites keep counting from its start. A "clock-unset" board tells its time from then on.
  void SetClock(std::int64_t gpsMs, const CalendarTime& utc);

 private:
  void FillPosition(double elapsedS, std::uint64_t noiseIndex, EpochSnapshot& epoch) const;
  void FillSatellites(double elapsedS, EpochSnapshot& epoch) const;
  const AccuracyStep& AccuracyAt(double elapsedS) const;
  // When the run of steps with corrections that holds `elapsedS` began.
  double CorrectedSince(double elapsedS) const;
  static bool HasCorrections(SolutionType solution);

  const Scenario& scenario_;
  std::int64_t startGpsMs_;
  double trackReleasedAtS_ = -1;  // below 0 while a held track still stands
  std::int64_t clockShiftMs_ = 0;  // what the told time adds to the scenario's own
  bool clockSet_ = false;
};

// WGS-84 geodetic (degrees, metres) to earth-centred coordinates.
void GeodeticToEcef(double latitudeDeg, double longitudeDeg, double heightM, double ecef[3]);

}  // namespace GnssSim
