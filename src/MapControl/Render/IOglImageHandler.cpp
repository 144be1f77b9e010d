/*
 * Counts out picture keys atomically.
 */
#include "IOglImageHandler.h"

#include <atomic>

namespace MapControl {

std::uint64_t IOglImageHandler::NewPictureKey() {
  // Starts at 1, since SetImage records 0 for undrawable images.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}

}  // namespace MapControl
