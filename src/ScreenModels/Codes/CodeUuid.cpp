/*
 * Draws random UUIDs from one engine that is seeded on the first call; the lock covers each draw,
 * because drawing changes the engine's state.
 */
#include "ScreenModels/Codes/CodeUuid.h"

#include <mutex>
#include <random>

#include <boost/uuid/random_generator.hpp>

namespace SCREEN_MODEL {

boost::uuids::uuid NewCodeUuid() {
  static std::mutex lock;
  static std::mt19937 engine{std::random_device{}()};
  static boost::uuids::basic_random_generator<std::mt19937> generate(engine);
  std::lock_guard<std::mutex> hold(lock);
  return generate();
}

}  // namespace SCREEN_MODEL
