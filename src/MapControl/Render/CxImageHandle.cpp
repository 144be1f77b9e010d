#include "CxImageHandle.h"

#include "GuiKit/Images/CxImage.h"

#include <cstring>

namespace MapControl {
namespace {

bool IsPng(const char* bytes, int length) {
  static const unsigned char kSignature[4] = {0x89, 0x50, 0x4E, 0x47};
  return bytes != nullptr && length >= 4 && std::memcmp(bytes, kSignature, 4) == 0;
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

std::unique_ptr<CxImage> CxImageHandle::Decode(const char* bytes, int length) {
  if (bytes == nullptr || length <= 0) return nullptr;
  const std::uint32_t format = IsPng(bytes, length) ? CxImage::FORMAT_PNG : CxImage::FORMAT_UNKNOWN;
  if (format == CxImage::FORMAT_PNG && PngHeaderTooLarge(bytes, length)) return nullptr;
  auto image = std::make_unique<CxImage>();
  if (!image->Decode(reinterpret_cast<const std::uint8_t*>(bytes), static_cast<std::uint32_t>(length), format))
    return nullptr;
  if (!image->IsValid() || image->GetWidth() > kMaxSide || image->GetHeight() > kMaxSide) return nullptr;
  return image;
}

void CxImageHandle::LoadFromMemory(const char* bytes, int length) {
  pictureKey_ = NewPictureKey();
  opaque_ = false;
  empty_ = true;
  width_ = height_ = 0;
  image_ = Decode(bytes, length);
  if (!image_) return;
  width_ = image_->GetWidth();
  height_ = image_->GetHeight();
  const auto powerOfTwo = [](std::uint32_t side) { return (side & (side - 1)) == 0; };
  opaque_ = powerOfTwo(width_) && powerOfTwo(height_) && image_->IsOpaque();
  empty_ = false;
}

std::uint32_t CxImageHandle::GetTexture() {
  // A handle loaded again shows its new picture, not the texture of the one before.
  const std::uint64_t key = pictureKey_.load();
  if (texture_.texture && textureKey_ != key) texture_ = Ogl::TextureImage{};
  if (!texture_.texture && image_ && !empty_) {
    textureKey_ = key;
    Ogl::TextureImage made;
    made.texture = std::make_shared<OpenGL::Texture2D>(true);
    Ogl::UploadImage(made, *image_);
    texture_ = made;
  }
  return texture_.texture ? texture_.texture->GetId() : 0;
}

}  // namespace MapControl
