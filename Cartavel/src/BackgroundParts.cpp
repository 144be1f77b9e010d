/*
 * Tells whether an image status calls for a redraw: only StatusLoaded does, and an unknown value
 * throws.
 */
#include "BackgroundParts.h"

#include <stdexcept>

namespace Cartavel {

bool ImageCacheManager::IsRedrawStatus(std::int32_t status) {
  switch (status) {
    case StatusNone:
    case StatusLoading: return false;
    case StatusLoaded: return true;
    default: throw std::runtime_error("Invalid loaded image status");
  }
}

}  // namespace Cartavel
