#include "CxImageHandle.h"

#include "GuiKit/Images/CxImage.h"

#include <cstring>

namespace MapControl {
namespace {

bool IsPng(const char* bytes, int length) {
  static const unsigned char kSignature[4] = {0x89, 0x50, 0x4E, 0x47};
  return length >= 4 && std::memcmp(bytes, kSignature, 4) == 0;
}

// The size a PNG header declares, read before the decoder allocates for it.
bool PngHeaderTooLarge(const char* bytes, int length) {
  if (length < 24) return false;
  const auto be32 = [&](int at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes + at);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
  };
  return be32(16) > CxImageHandle::kMaxSide || be32(20) > CxImageHandle::kMaxSide;
}

}  // namespace

CxImageHandle::CxImageHandle() = default;
CxImageHandle::~CxImageHandle() = default;

Cartavel::IImageHandle* CxImageHandle::Create() { return new CxImageHandle(); }

bool CxImageHandle::DeclaresTooLargePicture(const char* bytes, int length) {
  return IsPng(bytes, length) && PngHeaderTooLarge(bytes, length);
}

bool CxImageHandle::Decode(CxImage& image, const char* bytes, int length) {
  const std::uint32_t format = IsPng(bytes, length) ? CxImage::FORMAT_PNG : CxImage::FORMAT_UNKNOWN;
  if (format == CxImage::FORMAT_PNG && PngHeaderTooLarge(bytes, length)) return false;
  if (!image.Decode(reinterpret_cast<const std::uint8_t*>(bytes), static_cast<std::uint32_t>(length), format))
    return false;
  return image.IsValid() && image.GetWidth() <= kMaxSide && image.GetHeight() <= kMaxSide;
}

void CxImageHandle::LoadFromMemory(const char* bytes, int length) {
  image_ = std::make_unique<CxImage>();
  // A failed decode leaves the handle as it was: the renderer loads each handle once, right after
  // the factory made it.
  if (!Decode(*image_, bytes, length)) return;
  width_ = image_->GetWidth();
  height_ = image_->GetHeight();
  empty_ = false;
  // The next draw makes the texture of this picture.
  pictureKey_ = NewPictureKey();
}

bool CxImageHandle::IsOpaque() const {
  const std::uint64_t key = pictureKey_.load();
  if (opaqueKey_ != key && !empty_ && image_ && image_->IsValid()) {
    opaqueKey_ = key;
    const auto powerOfTwo = [](std::uint32_t side) { return (side & (side - 1)) == 0; };
    opaque_ = powerOfTwo(width_) && powerOfTwo(height_) && image_->IsOpaque();
  }
  return opaque_ && opaqueKey_ == key;
}

std::uint32_t CxImageHandle::GetTexture() {
  // A handle loaded again shows its new picture, not the texture of the one before.
  const std::uint64_t key = pictureKey_.load();
  if (texture_.texture && textureKey_ != key) texture_ = Ogl::TextureImage{};
  if (!texture_.texture && !empty_) {
    textureKey_ = key;
    Ogl::TextureImage made;
    made.texture = std::make_shared<OpenGL::Texture2D>(true);
    Ogl::UploadImage(made, *image_);
    texture_ = made;
  }
  return texture_.texture ? texture_.texture->GetId() : 0;
}

}  // namespace MapControl
