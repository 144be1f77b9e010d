/*
 * Picks one of several transformations by where the point lies and runs it. append fills the list,
 * chosen finds the index for a point, and run calls that candidate in the wanted direction.
 * Earth-centred input is first turned into latitude and longitude, for the choice only; the
 * candidate gets the original coordinates. When no candidate fits, the input comes back with
 * false.
 */
#include "PelmorLib/PelmorShiftByArea.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace SpacialReferencing {
namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84F = 1.0 / 298.257223563;

// One step of Bowring's formula: far below the metre at any height a survey point has.
void placeOfEarthCentred(double x, double y, double z, double& latitude, double& longitude) {
  const double e2 = kWgs84F * (2.0 - kWgs84F);
  const double b = kWgs84A * (1.0 - kWgs84F);
  const double ep2 = e2 / (1.0 - e2);
  const double p = std::hypot(x, y);
  const double theta = std::atan2(z * kWgs84A, p * b);
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  latitude = std::atan2(z + ep2 * b * s * s * s, p - e2 * kWgs84A * c * c * c);
  longitude = std::atan2(y, x);
}

}  // namespace

// Edges belong to the area, and the negated test also rejects a NaN latitude. An area with west
// greater than east crosses the 180 degree meridian: from 3.0 to -3.0 radians, 3.1 passes the
// first test and -3.1 the second.
bool PelmorShiftByArea::Area::holds(double latitude, double longitude) const {
  if (!(latitude >= south && latitude <= north)) return false;
  if (west <= east) return longitude >= west && longitude <= east;
  return longitude >= west || longitude <= east;
}

bool PelmorShiftByArea::Area::within(const Area& other) const {
  if (south < other.south || north > other.north) return false;
  // An area across the 180 degree meridian is split there, since plain comparisons would fail on
  // it. From 3.0 to -3.0 gives 3.0 to pi and -pi to -3.0, and each piece must fit inside one piece
  // of the other area.
  const auto intervals = [](const Area& a) {
    std::vector<std::pair<double, double>> result;
    if (a.west <= a.east) {
      result.emplace_back(a.west, a.east);
    } else {
      result.emplace_back(a.west, M_PI);
      result.emplace_back(-M_PI, a.east);
    }
    return result;
  };
  const auto outer = intervals(other);
  for (const auto& interval : intervals(*this)) {
    // Named copies: a lambda may not capture a structured binding before C++20.
    const double w = interval.first;
    const double e = interval.second;
    const bool held = std::any_of(outer.begin(), outer.end(),
                                  [&](const std::pair<double, double>& o) { return o.first <= w && e <= o.second; });
    if (!held) return false;
  }
  return true;
}

PelmorShiftByArea::PelmorShiftByArea(const PelmorShiftByArea& other)
    : PelmorBase(other), earthCentred_(other.earthCentred_) {
  for (const Candidate& c : other.candidates_)
    candidates_.push_back(Candidate{c.area, std::unique_ptr<PelmorBase>(c.steps->clone()), c.forward});
}

PelmorShiftByArea::~PelmorShiftByArea() = default;

// Keeps the given object itself and owns it from here on; a null is dropped. The order of calls
// matters, because chosen goes through the list from the front.
void PelmorShiftByArea::append(PelmorBase* candidate, bool forwardFlag, const std::optional<Area>& area) {
  std::unique_ptr<PelmorBase> steps(candidate);
  if (steps) candidates_.push_back(Candidate{area, std::move(steps), forwardFlag});
}

std::optional<std::size_t> PelmorShiftByArea::chosen(double x1, double x2, double x3) const {
  double latitude = x1;
  double longitude = x2;
  if (earthCentred_) placeOfEarthCentred(x1, x2, x3, latitude, longitude);
  // One area with a negative or NaN accuracy turns ranking off for the whole list, and the first
  // fitting candidate is taken. There a candidate without an area fits any point, so those behind
  // it are not reached.
  const bool ranked = std::all_of(candidates_.begin(), candidates_.end(),
                                  [](const Candidate& c) { return !c.area || c.area->accuracy >= 0.0; });
  if (!ranked) {
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      if (!candidates_[i].area || candidates_[i].area->holds(latitude, longitude)) return i;
    }
    return std::nullopt;
  }
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const std::optional<Area>& area = candidates_[i].area;
    if (!area || !area->holds(latitude, longitude)) continue;
    // The first area that holds the point is taken even when it is offshore; later offshore areas
    // cannot replace it.
    if (!best) {
      best = i;
      continue;
    }
    const Area& chosen = *candidates_[*best].area;
    // The smaller accuracy value wins. On a tie an area lying inside the current one wins, and of
    // two identical areas the later one.
    const bool better = area->accuracy < chosen.accuracy || (area->accuracy == chosen.accuracy && area->within(chosen));
    if (better && !area->offshore) best = i;
  }
  if (best) return best;
  // Candidates without an area are the fallback when no area holds the point.
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    if (!candidates_[i].area) return i;
  }
  return std::nullopt;
}

bool PelmorShiftByArea::run(bool forwardCall, double x1, double x2, double x3, double& y1, double& y2,
                            double& y3) const {
  const std::optional<std::size_t> index = chosen(x1, x2, x3);
  if (!index) {
    y1 = x1;
    y2 = x2;
    y3 = x3;
    return false;
  }
  const Candidate& c = candidates_[*index];
  // A candidate stored with forward false runs backwards on a forward call and forwards on an
  // inverse call.
  return forwardCall == c.forward ? c.steps->forward(x1, x2, x3, y1, y2, y3)
                                  : c.steps->inverse(x1, x2, x3, y1, y2, y3);
}

bool PelmorShiftByArea::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  return run(true, x1, x2, x3, y1, y2, y3);
}

bool PelmorShiftByArea::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  return run(false, x1, x2, x3, y1, y2, y3);
}

PelmorShiftByArea* PelmorShiftByArea::clone() const { return new PelmorShiftByArea(*this); }

// The new object keeps the kind of input but has no candidates, so it returns false until append
// is called.
PelmorShiftByArea* PelmorShiftByArea::create() const { return new PelmorShiftByArea(earthCentred_); }

}  // namespace SpacialReferencing
