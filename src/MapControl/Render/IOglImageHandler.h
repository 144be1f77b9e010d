#pragma once
// An image the drawing back end can draw: the OpenGL texture that shows it.

#include <cstdint>

namespace MapControl {

class IOglImageHandler {
 public:
  virtual ~IOglImageHandler() = default;
  // GUI thread only, with the kit's GL context current.
  virtual std::uint32_t GetTexture() = 0;
};

}  // namespace MapControl
