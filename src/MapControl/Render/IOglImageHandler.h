#pragma once
// An image the drawing back end can draw: the OpenGL texture that shows it, and the key of the
// picture it shows now.

#include <cstdint>

namespace MapControl {

class IOglImageHandler {
 public:
  virtual ~IOglImageHandler() = default;
  // GUI thread only, with the kit's GL context current.
  virtual std::uint32_t GetTexture() = 0;
  // Changes whenever the picture may have changed (a load) and is never given to two pictures,
  // unlike the handle's address, which a later handle may get: the kept map frame compares it.
  virtual std::uint64_t GetPictureKey() const = 0;

  // A key no picture of the process had before.
  static std::uint64_t NewPictureKey();
};

}  // namespace MapControl
