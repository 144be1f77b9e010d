#pragma once
// New positions of many coordinate records of the current map, each record's three values and
// nothing else, through one prepared statement: a task that moves a whole layer would otherwise
// read and rewrite every record's 36 columns with a statement of its own.

#include <vector>

#include <boost/uuid/uuid.hpp>

namespace MapAccess {

struct CoordPosition {
  boost::uuids::uuid coordinate{};  // the record written
  boost::uuids::uuid shape{};       // its shape, the parent of the change event
  double r1 = 0, r2 = 0, r3 = 0;
};

enum class PositionWrite {
  Written,      // every record took its position; one change event each
  Refused,      // a record is unknown, a value is not a number, or the store refused a write
  Unavailable,  // the map is not kept in an SQL store (the domain model): write record by record
};

// Stops at the first refusal; records written before it stay written.
PositionWrite UpdateCoordPositions(const std::vector<CoordPosition>& positions);

}  // namespace MapAccess
