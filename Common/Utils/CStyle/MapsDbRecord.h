#pragma once
// The time stamp of a map-database record: a Modified Julian Date with the fraction of the day
// (UTC), 0 while unset. The map-database store builds the rest of the record on it.

namespace Util {

// The wall clock's UTC time as such a value.
double MjdTimeNow();

}  // namespace Util

class MapsDbRecord {
 public:
  double GetTime() const { return time_; }
  void SetTime(double mjd) { time_ = mjd; }
  // Sets the time to the present UTC time.
  void SetTimeNow();

 private:
  double time_ = 0.0;
};
