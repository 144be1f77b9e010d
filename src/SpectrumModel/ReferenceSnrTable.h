#pragma once
// The C/N0 (dB-Hz) a healthy receiver and antenna reach per GPS and GLONASS signal at a
// satellite's elevation, with the two lower levels below which a measured value counts as
// degraded or poor. Constant after construction.

#include <cstdint>
#include <map>

namespace WQRM {

class ReferenceSnrTable {
 public:
  ReferenceSnrTable();

  // Key 1-10 of (signal, system): GPS 1-5 for signals 1, 2, 3, 4, 6, GLONASS 6-10 (any system
  // other than 1 counts as GLONASS); 0 for every other signal.
  static int KeyOf(int signal, int system);
  // Interpolated between the curve's points, the end values held beyond them; 0 without a curve.
  double GetReferenceSnr(int signal, int system, int elevation) const;
  // 3 for an untracked satellite; 0 without a curve or below the curve's first point; else the
  // level of the curve point at or below the elevation: 0 above N - step, 1 down to N - 2 step,
  // 2 below.
  int GradeSnr(int key, bool tracked, int elevation, std::uint8_t snr) const;

 private:
  using LevelSet = std::map<int, int>;            // threshold -> level; the largest is nominal
  using Curve = std::map<std::int8_t, LevelSet>;  // elevation -> levels
  void AddPoint(int key, int elevation, int nominal);
  static double Nominal(const LevelSet& levels);

  std::map<int, Curve> curves_;
};

}  // namespace WQRM
