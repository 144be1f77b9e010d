/*
 * Keeps the latest receiver and baseline messages for a reader on another thread. Each publisher
 * replaces its own fields under the lock, and Copy hands out the whole set by value under the same
 * lock.
 */
#include "Guidance/Hydro/FixRecords.h"

#include <cmath>

namespace HydroGuidance {

FixRecords& FixRecords::Instance() {
  static FixRecords records;
  return records;
}

void FixRecords::PublishPv(const Yt::YVector3d& ecef, int solutionType) {
  std::lock_guard<std::mutex> guard(lock_);
  // The step angle is renewed only when the solution improves, and stays fixed once the best type
  // reaches 4: types 1, 3, 2, 5 leave the best at 1, 3, 3, 5.
  if (records_.bestSolutionType < 4 && solutionType > records_.bestSolutionType) {
    records_.bestSolutionType = solutionType;
    // The angle that 3 m span at the earth's centre, about 4.7e-7 rad for a radius of 6,371,000 m.
    records_.stepAngle3m = std::atan(3.0 / ecef.Length());
  }
  records_.receiver.pv = ecef;
}

void FixRecords::PublishPg(const Yt::YVector3d& geodetic, int solutionType) {
  std::lock_guard<std::mutex> guard(lock_);
  records_.receiver.pg = geodetic;
  records_.receiver.pgSolutionType = solutionType;
}

void FixRecords::PublishVg(const Yt::YVector3f& velocity) {
  std::lock_guard<std::mutex> guard(lock_);
  records_.receiver.vg = velocity;
}

void FixRecords::PublishBl(const Yt::YVector3d& baseline, int solutionType) {
  std::lock_guard<std::mutex> guard(lock_);
  records_.baseline.baseline = baseline;
  records_.baseline.blSolutionType = solutionType;
}

FixSnapshot FixRecords::Copy() const {
  std::lock_guard<std::mutex> guard(lock_);
  return records_;
}

void FixRecords::ClearFix() {
  std::lock_guard<std::mutex> guard(lock_);
  records_.receiver = ReceiverState{};
}

void FixRecords::ClearBaseline() {
  std::lock_guard<std::mutex> guard(lock_);
  records_.baseline = BaselineState{};
}

}  // namespace HydroGuidance
