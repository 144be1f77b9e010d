#include "ScreenModel/Codes/CodeUuid.h"

#include <boost/uuid/random_generator.hpp>

namespace SCREEN_MODEL {

boost::uuids::uuid NewCodeUuid() {
  // Codes and their values travel between receivers and office code lists, so their identities
  // must differ across runs too: each takes its 122 random bits from the system's entropy source.
  // (One engine seeded once with 32 bits gave every run one of only 2^32 sequences, and two runs
  // that drew the same seed made the same codes' identities.) A generator per thread needs no lock.
  thread_local boost::uuids::random_generator generate;
  return generate();
}

}  // namespace SCREEN_MODEL
