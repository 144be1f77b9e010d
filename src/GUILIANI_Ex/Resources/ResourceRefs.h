#pragma once
// Handles that hold one claim on a kit image or font for as long as they live, and the claims of
// all fonts at once. GUI thread only (the kit's resource manager lives there).

#include <utility>

#include "GuiKit/Core/KitTypes.h"

namespace Detail {

struct ImageClaims {
  using Id = ImageResource_t;
  static void Request(Id id);
  static void Free(Id id);
};
struct FontClaims {
  using Id = FontResource_t;
  static void Request(Id id);
  static void Free(Id id);
};

// One outstanding request of a kit id while the id is not 0.
template <class Claims>
class ResourceRef {
 public:
  using Id = typename Claims::Id;

  ResourceRef() = default;
  explicit ResourceRef(Id id) : id_(id) { Claims::Request(id_); }
  ResourceRef(const ResourceRef& other) : id_(other.id_) { Claims::Request(id_); }
  ~ResourceRef() {
    if (id_ != 0) Claims::Free(id_);
  }
  // The new id is claimed before the old one is released, so an image shared by both stays.
  ResourceRef& operator=(const ResourceRef& other) {
    if (this == &other || id_ == other.id_) return *this;
    if (other.id_ != 0) Claims::Request(other.id_);
    if (id_ != 0) Claims::Free(id_);
    id_ = other.id_;
    return *this;
  }
  void Reset(Id id) {
    if (id == id_) return;
    if (id_ != 0) Claims::Free(id_);
    id_ = id;
    if (id_ != 0) Claims::Request(id_);
  }
  Id Get() const { return id_; }

 private:
  Id id_{};
};

}  // namespace Detail

using ImageResourceRef = Detail::ResourceRef<Detail::ImageClaims>;
using FontResourceRef = Detail::ResourceRef<Detail::FontClaims>;

// One claim of each font id 1 to 105, in ascending order (the default font -1 is not claimed).
void RequestAllFonts();
void FreeAllFonts();

// The image's width and height from the graphics wrapper, with the image claimed while they are
// read; 0, 0 without a wrapper.
std::pair<unsigned, unsigned> GetImageSize(ImageResource_t id);
