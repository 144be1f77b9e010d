#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "crsdb/CrsRecords.h"

namespace SpacialReferencing {
class PelmorFactoryExtension;
}

namespace SpacialReferencing::Scripts {

// One stored seven-parameter shift between the two ends of a connection, as the list writes it.
struct ShiftByAreaCandidate {
  CrsAdapters::TransformationRecord row;
  std::string element;  // the script of the step, in the connection's direction
};

// The SHIFT_BY_AREA step that picks among the shifts per point as PROJ's cs2cs does. Taken are
// the shifts whose area of use meets `requestArea` (the area the request's two systems share;
// all when unknown), whose accuracy is known and that EPSG has not replaced by another shift the
// catalogue holds ("PAR_SUPERSEDED"), in PROJ's order (the larger part of `requestArea` first),
// each with its accuracy and whether PROJ takes its area for offshore ("PAR_OFFSHORE"), so that
// the choice at a point is the one cs2cs makes there (see PelmorShiftByArea); where no area holds
// the point, the pair's preferable shift. Empty when there are fewer than two shifts to choose from, or when
// the preferable shift is not one of them (a grid shift, which is then the better choice for the
// whole region).
std::string writeShiftByArea(PelmorFactoryExtension& holder, const std::vector<ShiftByAreaCandidate>& candidates,
                             bool earthCentred, const std::optional<CrsAdapters::GeographicAreaRecord>& requestArea);

// The index of the candidate the choice falls back on: the preferable one.
std::optional<std::size_t> fallbackShift(const std::vector<ShiftByAreaCandidate>& candidates);

}  // namespace SpacialReferencing::Scripts
