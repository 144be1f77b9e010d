/*
 * Copies strided vertices into points of its own, so a recorded call does not depend on the
 * caller's buffer.
 */
#include "Guidance/RecordingCanvas.h"

#include <cstring>

namespace Guidance {

void RecordingCanvas::Draw(Primitive primitive, const float* vertices, std::size_t count, std::size_t strideBytes) {
  DrawCall call{primitive, colour_, lineWidth_, {}};
  call.vertices.reserve(count);
  const auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
  for (std::size_t i = 0; i < count; ++i) {
    StripPoint p{};
    // Vertex i starts at byte i * strideBytes; whatever follows the point within a stride is
    // skipped.
    std::memcpy(p.data(), bytes + i * strideBytes, sizeof p);
    call.vertices.push_back(p);
  }
  calls_.push_back(std::move(call));
}

}  // namespace Guidance
