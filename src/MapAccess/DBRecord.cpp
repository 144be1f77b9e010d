#include "MapAccess/DBRecord.h"

#include <boost/uuid/random_generator.hpp>

namespace _MapAnticorruptionLayer_ {

void ObjectID::GenerateNew() {
  // Each identifier takes its 122 random bits from the system's entropy source, with a generator
  // per thread, so no lock between the GUI thread and the map loader's. (An engine seeded anew
  // with 32 bits for every identifier could make only 2^32 of them: a map of some 50 000 points
  // and their coordinates met a repeated identifier, and its insert failed.)
  thread_local boost::uuids::random_generator generate;
  Set(generate());
}

}  // namespace _MapAnticorruptionLayer_
