#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "AreaOfUse.h"

// What ranks one datum shift among the shifts of the same pair of systems.
struct ShiftCandidate {
  std::optional<double> accuracy;  // metres; none when EPSG gives none
  std::optional<AreaOfUse> area;
};

// The candidates' indices, best first, for coordinates anywhere in `interest` (the area both
// systems are used in), as PROJ ranks operations for an area of interest: the shifts whose area
// of use covers the whole of it first; among those that do not, the one that shares more of it;
// then the more accurate (a known accuracy before none), then the one with the larger area. Equal
// candidates keep their order.
std::vector<std::size_t> rankShifts(const std::vector<ShiftCandidate>& candidates,
                                    const std::optional<AreaOfUse>& interest);
