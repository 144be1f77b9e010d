#pragma once
// The last map frame's pixels, copied from the frame buffer into a texture once the frame is
// drawn, and put back while the frame would draw the same again. GUI thread only, with the kit's
// GL context current.
//
// Where the kit draws into a texture (its kept frame), the pixels go back by a copy from this
// texture into the kit's, through a framebuffer of this texture: llvmpipe copies the rows as they
// are. A textured quad costs it about two plain fills of the area, since the kit's frame has a
// depth buffer and leaves its alpha out of the write mask, which keeps llvmpipe off its blit path.
// The quad stays for a frame buffer of another kind and when the copy is refused.

#include "GuiKit/Gles/GlFramebuffers.h"
#include "Utils/OpenGL/OglHelpers.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cmath>

namespace MapControl {

// Whole pixels of the screen, origin top left.
struct PixelArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  // The whole pixels nearest to a rectangle's edges.
  static PixelArea Around(float left, float top, float right, float bottom) {
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(right)), static_cast<int>(std::lround(bottom))};
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelArea& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

class MapFramePicture {
 public:
  MapFramePicture() = default;
  ~MapFramePicture();
  MapFramePicture(const MapFramePicture&) = delete;
  MapFramePicture& operator=(const MapFramePicture&) = delete;

  // Copies the area of the frame buffer (a screen of the given height). Nothing is kept, and
  // false answered, when the copy would not hold the whole frame: the kit draws into a bitmap,
  // a scissor box (the kit's clip of a partial redraw) cuts the area, or the area leaves the
  // screen. Throws on a GL failure, keeping nothing.
  bool Capture(const PixelArea& area, int screenWidth, int screenHeight);
  bool Holds(const PixelArea& area) const { return valid_ && area == area_; }
  // The kept pixels over their area, exactly (no blending, no filtering), inside the kit's clip
  // and the scissor box; inside a 2D bracket.
  void Draw();
  void Forget() { valid_ = false; }
  // Whether pixels kept now would go back by a copy: the kit draws into a texture and no copy
  // was refused.
  bool CopiesBackHere();
  // How the last Draw put the pixels back: by a copy between textures, or by a textured quad.
  bool LastDrawCopied() const { return lastCopied_; }

 private:
  bool CopyBack();
  void LoadCalls();
  // The texture the bound framebuffer draws into (level 0), 0 for any other target.
  GLuint TargetTexture() const;
  void DrawQuad() const;
  void MakeSource();
  void DropSource();

  Ogl::TextureImage picture_;
  PixelArea area_;
  int screenHeight_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  bool valid_ = false;
  bool lastCopied_ = false;
  // A framebuffer with the picture as its colour, the source of the copy back; 0 without one.
  GLuint source_ = 0;
  bool callsLoaded_ = false;
  bool copyRefused_ = false;
  GlFramebuffers calls_;
  PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVOESPROC attachmentParameter_ = nullptr;
};

}  // namespace MapControl
