#pragma once
// How a piece's own arc length ("local") relates to the running parameter of its chain.

#include <utility>

namespace traj {

using ParamRange = std::pair<double, double>;

struct ParamMapping {
  double localFrom = 0;
  double localTo = 1;
  double paramFrom = 0;
  double paramTo = 1;
  double scale = 1;
  double offset = 0;

  // An empty slice (a = b, a zero-length straight run of a turn) keeps scale 1 instead of 0/0,
  // so that projecting on it gives a number and never a NaN that would spread into tracking.
  void SetParamRange(double a, double b) {
    paramFrom = a;
    paramTo = b;
    scale = (b != a) ? (localTo - localFrom) / (b - a) : 1.0;
    offset = localFrom - scale * a;
  }
  double ToLocal(double p) const { return scale * p + offset; }
  double ToParam(double s) const { return (s - offset) / scale; }
  ParamRange Range() const { return {paramFrom, paramTo}; }
};

inline double Length(const ParamRange& r) { return r.second - r.first; }
// Half-open: the end belongs to the next piece.
inline bool InRange(const ParamRange& r, double x) { return r.first <= x && x < r.second; }

}  // namespace traj
