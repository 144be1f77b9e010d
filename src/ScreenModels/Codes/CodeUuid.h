#pragma once
// New random identities of feature codes and attribute values: one engine for the process, seeded
// once from the system's entropy, behind a lock so any thread may ask.

#include <boost/uuid/uuid.hpp>

namespace SCREEN_MODEL {

boost::uuids::uuid NewCodeUuid();

}  // namespace SCREEN_MODEL
