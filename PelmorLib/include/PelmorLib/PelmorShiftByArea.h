#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Several datum shifts between the same two datums, one of them chosen for each point, as PROJ's
// cs2cs chooses among the operations it found. Where every area carries an accuracy, candidates
// are taken in the order they were appended (PROJ's order: the larger part of the request's area
// first): the first whose area holds the point is chosen, and a later one holding it replaces the
// choice when it is more accurate, or equally accurate with its area within the chosen one's,
// unless its area is offshore. Otherwise the first candidate whose area holds the point is
// chosen. One without an area holds every point: the last one is usually the shift preferred for
// the whole region and catches what no area holds.
//
// The point's place is read from the input of the call: the source end for forward, the target
// end for inverse. On earth-centred ends latitude and longitude are worked out on the WGS 84
// ellipsoid, which places a point well within the metres that area boundaries are drawn to. A
// point no candidate holds (or any point of an empty choice) fails with the inputs in the outputs.
class PELMORLIB_API PelmorShiftByArea : public PelmorBase {
 public:
  // A box in radians; a west bound east of the east bound crosses the antimeridian.
  struct Area {
    double south, north, west, east;
    // Metres; negative when unknown.
    double accuracy = -1.0;
    bool offshore = false;
    bool holds(double latitude, double longitude) const;
    // Whether the box lies within `other`, edges included.
    bool within(const Area& other) const;
  };

  explicit PelmorShiftByArea(bool earthCentred = false) : earthCentred_(earthCentred) {}
  PelmorShiftByArea(const PelmorShiftByArea& other);
  ~PelmorShiftByArea() override;

  // Takes over the candidate: the caller must not use it afterwards.
  void append(PelmorBase* candidate, bool forwardFlag, const std::optional<Area>& area);
  // The index of the candidate used for a point given at the source (forward) or target end.
  std::optional<std::size_t> chosen(double x1, double x2, double x3) const;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorShiftByArea* clone() const override;
  PelmorShiftByArea* create() const override;

 private:
  struct Candidate {
    std::optional<Area> area;
    std::unique_ptr<PelmorBase> steps;
    bool forward;
  };
  bool run(bool forwardCall, double x1, double x2, double x3, double& y1, double& y2, double& y3) const;

  bool earthCentred_;
  std::vector<Candidate> candidates_;
};

}  // namespace SpacialReferencing
