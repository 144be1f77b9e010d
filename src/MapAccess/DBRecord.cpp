#include "MapAccess/DBRecord.h"

#include <random>

#include <boost/uuid/random_generator.hpp>

namespace _MapAnticorruptionLayer_ {

void ObjectID::GenerateNew() {
  // A generator of its own per call: no shared engine, so no lock between the GUI thread and the
  // map loader's thread.
  std::random_device seed;
  std::mt19937 engine(seed());
  boost::uuids::basic_random_generator<std::mt19937> generate(engine);
  Set(generate());
}

}  // namespace _MapAnticorruptionLayer_
