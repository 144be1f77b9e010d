#pragma once
// An image decoded from memory (the background tiles): PNG by its signature, anything else left to
// the codec to recognise (JPEG). The texture is made on the first draw, on the GUI thread; the
// decoding may run on the tile loader thread.

#include "Cartavel/IRender.h"
#include "MapControl/Render/IOglImageHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/OpenGL/OglHelpers.h"

#include <atomic>
#include <memory>

class CxImage;

namespace MapControl {

class CxImageHandle : public Dll::Object, public Cartavel::IImageHandle, public IOglImageHandler {
 public:
  // Larger pictures are refused: a tile is a few hundred pixels, and a forged size must not make
  // the decoder or the texture upload claim gigabytes.
  static constexpr std::uint32_t kMaxSide = 4096;

  CxImageHandle();

  void LoadFromMemory(const char* bytes, int length) override;
  bool IsEmpty() override { return empty_; }
  std::uint32_t GetWidth() override { return width_; }
  std::uint32_t GetHeight() override { return height_; }
  std::uint32_t GetTexture() override;
  std::uint64_t GetPictureKey() const override { return pictureKey_.load(); }

  // Every pixel its quad draws replaces what lies below at full colour alpha: an opaque picture
  // whose sides are powers of two, so that the texture has no padding for the edges to blend in.
  // GUI thread.
  bool IsOpaque() const;
  // The picture part of the texture (after GetTexture).
  const Ogl::TextureImage& GetTextureImage() const { return texture_; }
  // The host's factory of the renderer.
  static Cartavel::IImageHandle* Create();
  // PNG by signature, else the codec's own recognition, into `image`; false when undecodable or
  // too large.
  static bool Decode(CxImage& image, const char* bytes, int length);
  // A PNG whose header declares a side above kMaxSide (read before any decoder allocates).
  static bool DeclaresTooLargePicture(const char* bytes, int length);

 protected:
  ~CxImageHandle() override;

 private:
  Ogl::TextureImage texture_;
  std::unique_ptr<CxImage> image_;
  // Renewed by a load that decodes (on the tile loader thread), read by the GUI thread's frame.
  std::atomic<std::uint64_t> pictureKey_{NewPictureKey()};
  std::uint64_t textureKey_ = 0;  // the picture the texture was made of
  bool empty_ = true;
  // Whether the picture of `opaqueKey_` is opaque, worked out on the GUI thread when first asked.
  mutable std::uint64_t opaqueKey_ = 0;
  mutable bool opaque_ = false;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
};

}  // namespace MapControl
