#pragma once
// The signal level a satellite is expected to reach at its elevation, per band and system, from a
// table at 5 to 70 degrees in steps of 5 with straight lines between; below and above the table
// the end values hold.

#include <array>
#include <map>
#include <utility>

namespace WQRM {

class ExpectedSignalLevels {
 public:
  static constexpr int kFirstElevation = 5;
  static constexpr int kStep = 5;
  static constexpr int kPoints = 14;

  ExpectedSignalLevels();
  // dB-Hz; 0 for a band without a table.
  double Lookup(int band, int system, double elevationDeg) const;

 private:
  std::map<std::pair<int, int>, std::array<double, kPoints>> tables_;
};

}  // namespace WQRM
