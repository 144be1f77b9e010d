#pragma once
// One claim of a kit image id at the resource manager, held for as long as the claim lives.
// Id 0 claims nothing.

#include <array>

#include "GuiKit/Core/KitTypes.h"

class ImageClaim {
 public:
  explicit ImageClaim(ImageResource_t id = {}) { Set(id); }
  ImageClaim(const ImageClaim&) = delete;
  ImageClaim& operator=(const ImageClaim&) = delete;
  ~ImageClaim() { Set({}); }

  // Claims the new id before releasing the old one, so setting the same id keeps it loaded.
  void Set(ImageResource_t id);
  ImageResource_t Get() const { return id_; }

 private:
  ImageResource_t id_{};
};

// The five state images of a control, in the kit's order: normal, pressed, highlighted,
// greyed out, focused.
using StateImages = std::array<ImageClaim, 5>;
void SetStateImages(StateImages& claims, const ImageResource_t (&ids)[5]);
