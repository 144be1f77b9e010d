#pragma once
// New random identities of feature codes and attribute values, from the system's entropy source;
// any thread may ask.

#include <boost/uuid/uuid.hpp>

namespace SCREEN_MODEL {

boost::uuids::uuid NewCodeUuid();

}  // namespace SCREEN_MODEL
