/*
 * Draws 2D shapes, images and off-screen bitmaps with OpenGL ES 1.1 fixed-function calls. Drawing
 * calls pass through Begin2D, which sets up GL from target_, the clip rectangle and the write
 * mask, and DrawVertices then sends the positions in colour_. target_ is the screen's frame or a
 * bitmap plane, switched by BeginBitmapDrawing and EndBitmapDrawing. With framebuffer objects the
 * screen is itself an off-screen frame, which CopyFrameToWindow puts on the window's surface.
 * InitGL has to run first, with a context current, and ReleaseGL before that context goes.
 */
#include "GuiKit/Gles/CGfxWrapGL.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Drawing/DrawnShapes.h"
#include "GuiKit/Images/CGUIImageLoader.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"

namespace {

// Counts the InitGL calls of the whole process. GL names are plain numbers that a later context
// may hand out again, so a name is only good under the serial it was made in.
std::atomic<unsigned> contextSerial{0};

constexpr float kPi = 3.14159265358979f;

float ToUnit(uint8_t value) { return static_cast<float>(value) / 255.0f; }

}  // namespace

// A bitmap whose pixels live in a texture behind a framebuffer. It owns that target and keeps its
// own copy of the framebuffer functions, so its destructor does not need the wrapper.
class CGfxWrapGL::GLBitmapPlane : public CGUIBitmapPlane {
 public:
  GLBitmapPlane(int id, const GlFramebuffers& fbo, GlRenderTarget target)
      : CGUIBitmapPlane(id, target.width, target.height),
        fbo_(fbo),
        target_(target),
        serial_(contextSerial) {}
  ~GLBitmapPlane() override {
    // A plane made under serial 1 and dropped under serial 2 deletes nothing: its numbers could by
    // then name objects of the newer context.
    if (serial_ == contextSerial) target_.Destroy(fbo_);
  }
  unsigned GetTexture() const override { return target_.texture; }
  const GlRenderTarget& GetTarget() const { return target_; }

 private:
  GlFramebuffers fbo_;
  GlRenderTarget target_;
  unsigned serial_;
};

// Zero before the first InitGL. A changed value tells a holder of GL names that they date from an
// earlier initialisation.
unsigned CGfxWrapGL::GetContextSerial() { return contextSerial; }

// Makes no GL calls of its own: the derived class has to call ReleaseGL while its context still
// exists, as it is destroyed before this part.
CGfxWrapGL::~CGfxWrapGL() = default;

// Missing framebuffer objects are no failure: drawing then goes straight to the surface, and the
// answer is true either way.
bool CGfxWrapGL::InitGL(unsigned screenWidth, unsigned screenHeight) {
  ++contextSerial;
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  if (fbo_.Load() && frame_.Create(fbo_, screenWidth, screenHeight)) {
    fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, frame_.framebuffer);
  } else {
    CGUITrace::Instance().Log(
        "CGfxWrapGL::InitGL: no framebuffer objects, drawing on the surface directly.\n");
  }
  // Comes after the frame's creation, because ScreenTarget copies the frame's framebuffer name.
  target_ = ScreenTarget();
  glReady_ = true;

  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Rows are packed without gaps. GL's default alignment of 4 would expect padding after rows
  // whose byte length is no multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glViewport(0, 0, static_cast<GLsizei>(screenWidth), static_cast<GLsizei>(screenHeight));
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  // In a fresh context all channels are writable, so this gives the frame its alpha of 1 before
  // ApplyWriteMask closes the screen's alpha.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ApplyWriteMask();
  ResetCliprect();
  return true;
}

// Frees the GL objects and also the images' pixels, so images must be loaded again after another
// InitGL. A second call returns at once.
void CGfxWrapGL::ReleaseGL() {
  if (!glReady_) return;
  DeleteAllBitmaps();
  for (auto& [id, image] : images_) {
    if (image->texture) glDeleteTextures(1, &image->texture);
    image->texture = 0;
  }
  images_.clear();
  frame_.Destroy(fbo_);
  glReady_ = false;
}

CGfxWrapGL::Target CGfxWrapGL::ScreenTarget() const {
  return {frame_.framebuffer, screenWidth_, screenHeight_, 0, 0};
}

// Follows the current target: while a bitmap is being drawn into, this is the bitmap's width, not
// the screen's.
unsigned CGfxWrapGL::GetPhysicalScreenWidth() const { return target_.width; }

unsigned CGfxWrapGL::GetPhysicalScreenHeight() const { return target_.height; }

// Only stored here; DrawVertices hands it to GL. An alpha below 255 also makes the shape methods
// switch blending on.
void CGfxWrapGL::SetForegroundColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  colour_ = {red, green, blue, alpha};
}

// Sets the state anew on every call instead of relying on what the last drawing left, so other GL
// code may run between two drawing calls.
void CGfxWrapGL::Begin2D(bool textured, bool blend, bool premultiplied) {
  if (fbo_.IsAvailable()) fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, target_.framebuffer);
  glViewport(0, 0, static_cast<GLsizei>(target_.width), static_cast<GLsizei>(target_.height));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are swapped on purpose: y = 0 is the upper edge and y grows downwards, as in
  // the kit's coordinates.
  glOrthof(0, static_cast<float>(target_.width), static_cast<float>(target_.height), 0, -1, 1);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-target_.originX, -target_.originY, 0);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  // With a buffer bound, GL would read the pointers given to glVertexPointer and glTexCoordPointer
  // as offsets into that buffer.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glActiveTexture(GL_TEXTURE0);
  glClientActiveTexture(GL_TEXTURE0);
  if (textured) {
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // Multiplies each texel by the current colour; the tint and opacity of the blits rest on this.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  } else {
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  // The screen stays opaque; bitmaps keep their alpha for drawing them over other content.
  const bool writeAlpha = !IsScreenTarget();
  ApplyWriteMask();
  // On a bitmap with separate blending, white at alpha 0.5 over an empty pixel stores colour 0.5
  // and alpha 0.5, a premultiplied pair that BlitBitmap can draw as it is.
  if (blend) {
    glEnable(GL_BLEND);
    // The source colours already carry their alpha; weighting them once more would darken
    // translucent parts.
    if (premultiplied) {
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (writeAlpha && fbo_.blendFuncSeparate) {
      // Bitmaps hold premultiplied colours: the drawn colour weighted by its alpha, the
      // alpha itself covering what lies below.
      fbo_.blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
  } else {
    glDisable(GL_BLEND);
  }
  ApplyScissor();
}

// Turns the clip rectangle from the kit's coordinates into the target's pixels and cuts it to the
// target's size.
void CGfxWrapGL::ApplyScissor() {
  CGUIRect clip = GetCliprect();
  // Rounds outwards so that partly covered pixels stay drawable: 10.4 to 20.2 becomes 10 to 21.
  float x1 = std::floor(clip.x1 - target_.originX), x2 = std::ceil(clip.x2 - target_.originX);
  float y1 = std::floor(clip.y1 - target_.originY), y2 = std::ceil(clip.y2 - target_.originY);
  x1 = std::max(x1, 0.0f);
  y1 = std::max(y1, 0.0f);
  x2 = std::min(x2, static_cast<float>(target_.width));
  y2 = std::min(y2, static_cast<float>(target_.height));
  glEnable(GL_SCISSOR_TEST);
  // An empty clip must draw nothing. A negative size would be a GL error and leave the previous
  // scissor box in force.
  if (x2 <= x1 || y2 <= y1) {
    glScissor(0, 0, 0, 0);
    return;
  }
  // GL counts scissor rows from the bottom: on a target 480 high, a clip from y 10 to 30 gives a
  // lower edge of 480 - 30 = 450 and a height of 20.
  glScissor(static_cast<GLint>(x1), static_cast<GLint>(static_cast<float>(target_.height) - y2),
            static_cast<GLsizei>(x2 - x1), static_cast<GLsizei>(y2 - y1));
}

void CGfxWrapGL::ApplyWriteMask() const {
  // Plain blending at alpha 0.5 over an opaque pixel would leave alpha 0.25 + 0.5 = 0.75; with
  // alpha closed the screen keeps its 1.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, IsScreenTarget() ? GL_FALSE : GL_TRUE);
}

// The scissor box is not touched here; it follows with the next Begin2D.
void CGfxWrapGL::SetCliprect(const CGUIRect& rect) { CGfxWrap::SetCliprect(rect); }

void CGfxWrapGL::StartFrame(const CGUIRect& area) {
  // A frame draws from the kit's line width, not from the one the last frame's drawer left set
  // (a plot's thick marks would thicken the next screen's table lines).
  lineWidth_ = 1;
  if (!glReady_ || !IsScreenTarget()) return;
  // Only the alpha of the area to redraw: its colours are what the frame's drawing draws over.
  const CGUIRect clip = GetCliprect();
  // glClear obeys the scissor box, so the clip is swapped for the area during the clear and put
  // back afterwards.
  CGfxWrap::SetCliprect(area);
  Begin2D(false, false);
  // Must follow Begin2D, whose ApplyWriteMask closes just the channel that is to be written here.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ApplyWriteMask();
  CGfxWrap::SetCliprect(clip);
  ApplyScissor();
}

// Expects 2 * count floats. GL reads them during glDrawArrays, so callers may pass local arrays.
void CGfxWrapGL::DrawVertices(unsigned mode, const float* xy, int count) {
  glColor4f(ToUnit(colour_.r), ToUnit(colour_.g), ToUnit(colour_.b), ToUnit(colour_.a));
  glVertexPointer(2, GL_FLOAT, 0, xy);
  glDrawArrays(mode, 0, count);
}

namespace {

// Tells a watcher of the frame what was drawn (DrawnShapes.h); nothing while none watches.
void ReportShape(DrawnShape::Kind kind, const CGUIRect& box, bool ellipse, eC_Value lineWidth,
                 const CGUIColor& colour, const CGUIRect& clip) {
  if (!DrawnShapes::IsObserved()) return;
  DrawnShape shape;
  shape.kind = kind;
  shape.box = box;
  shape.ellipse = ellipse;
  shape.lineWidth = lineWidth;
  shape.colour = colour;
  shape.clip = clip;
  DrawnShapes::Report(shape);
}

}  // namespace

void CGfxWrapGL::Line(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) {
  if (!glReady_) return;
  // An opaque colour simply replaces what lies below, so blending is needed only for an alpha
  // under 255.
  Begin2D(false, colour_.a < 255);
  glLineWidth(lineWidth_);
  // Through the pixel centres, so a line from x to x lights the pixels it names.
  const float xy[] = {x1 + 0.5f, y1 + 0.5f, x2 + 0.5f, y2 + 0.5f};
  DrawVertices(GL_LINES, xy, 2);
  ReportShape(DrawnShape::Kind::Line, {x1, y1, x2, y2}, false, lineWidth_, colour_, GetCliprect());
}

void CGfxWrapGL::Rect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) {
  if (!glReady_) return;
  Begin2D(false, colour_.a < 255);
  glLineWidth(lineWidth_);
  // The outline runs on the outermost pixels inside (x1, y1, x2, y2).
  const float l = x1 + 0.5f, t = y1 + 0.5f, r = x2 - 0.5f, b = y2 - 0.5f;
  // At line width 1, a box from 10 to 20 is outlined from 10.5 to 19.5, on pixels 10 to 19.
  const float xy[] = {l, t, r, t, r, b, l, b};
  DrawVertices(GL_LINE_LOOP, xy, 4);
  ReportShape(DrawnShape::Kind::Outline, {x1, y1, x2, y2}, false, lineWidth_, colour_, GetCliprect());
}

void CGfxWrapGL::FilledRect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) {
  if (!glReady_) return;
  Begin2D(false, colour_.a < 255);
  // Strip order, upper pair then lower pair. The right and lower edges are exclusive: a box from
  // 10 to 20 fills pixels 10 to 19.
  const float xy[] = {x1, y1, x2, y1, x1, y2, x2, y2};
  DrawVertices(GL_TRIANGLE_STRIP, xy, 4);
  ReportShape(DrawnShape::Kind::Fill, {x1, y1, x2, y2}, false, lineWidth_, colour_, GetCliprect());
}

namespace {

// An ellipse's vertices: for a filled one the fan's centre, then the rim from angle 0 round to
// angle 0 again.
void EllipseVertices(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2, bool filled, std::vector<float>& xy) {
  const float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  // An outline is pulled in by half a pixel so that its line runs on the pixels inside the box, as
  // in Rect.
  const float inset = filled ? 0.0f : 0.5f;
  const float rx = std::abs(x2 - x1) / 2 - inset, ry = std::abs(y2 - y1) / 2 - inset;
  // More segments for larger ellipses: a filled 100 x 60 box has radii 50 and 30, so (50 + 30) *
  // 0.75 = 60 segments. The limits keep small ones round and large ones affordable.
  const int segments = std::clamp(static_cast<int>((rx + ry) * 0.75f), 16, 256);
  if (filled) xy.insert(xy.end(), {cx, cy});
  // Runs to segments inclusive, repeating the first rim point to close the shape: 60 segments give
  // 61 rim points.
  for (int i = 0; i <= segments; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    xy.push_back(cx + rx * std::cos(angle));
    xy.push_back(cy + ry * std::sin(angle));
  }
}

}  // namespace

void CGfxWrapGL::Ellipse(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2, bool filled) {
  if (!glReady_) return;
  Begin2D(false, colour_.a < 255);
  glLineWidth(lineWidth_);
  std::vector<float> xy;
  EllipseVertices(x1, y1, x2, y2, filled, xy);
  DrawVertices(filled ? GL_TRIANGLE_FAN : GL_LINE_STRIP, xy.data(), static_cast<int>(xy.size() / 2));
  ReportShape(filled ? DrawnShape::Kind::Fill : DrawnShape::Kind::Outline, {x1, y1, x2, y2}, true, lineWidth_,
              colour_, GetCliprect());
}

// Draws all the boxes in a single GL call. Fans and strips of separate ellipses cannot be joined
// in one call, so they are unrolled into independent triangles or lines.
void CGfxWrapGL::Ellipses(const CGUIRect* boxes, std::size_t count, bool filled) {
  if (!glReady_ || count == 0) return;
  Begin2D(false, colour_.a < 255);
  glLineWidth(lineWidth_);
  std::vector<float> one, xy;
  for (std::size_t e = 0; e < count; ++e) {
    one.clear();
    EllipseVertices(boxes[e].x1, boxes[e].y1, boxes[e].x2, boxes[e].y2, filled, one);
    const std::size_t n = one.size() / 2;
    const auto put = [&](std::size_t v) { xy.insert(xy.end(), {one[2 * v], one[2 * v + 1]}); };
    if (filled) {
      // Fan triangle k is (centre, rim k, rim k + 1).
      for (std::size_t v = 1; v + 1 < n; ++v) {
        put(0);
        put(v);
        put(v + 1);
      }
    } else {
      // Each strip segment becomes a line with both its ends: 17 rim points give 16 lines, 32
      // vertices.
      for (std::size_t v = 0; v + 1 < n; ++v) {
        put(v);
        put(v + 1);
      }
    }
  }
  DrawVertices(filled ? GL_TRIANGLES : GL_LINES, xy.data(), static_cast<int>(xy.size() / 2));
  // ReportShape asks this too; asking first spares the loop when nobody watches.
  if (DrawnShapes::IsObserved())
    for (std::size_t e = 0; e < count; ++e)
      ReportShape(filled ? DrawnShape::Kind::Fill : DrawnShape::Kind::Outline, boxes[e], true, lineWidth_,
                  colour_, GetCliprect());
}

// t0 belongs to the upper edge and t1 to the lower one, so passing t0 greater than t1 turns the
// texture upside down.
void CGfxWrapGL::DrawTexture(unsigned texture, const CGUIRect& area, float s0, float t0, float s1, float t1,
                             bool premultiplied) {
  const float xy[] = {area.x1, area.y1, area.x2, area.y1, area.x1, area.y2, area.x2, area.y2};
  const float st[] = {s0, t0, s1, t0, s0, t1, s1, t1};
  DrawTextureVertices(texture, GL_TRIANGLE_STRIP, xy, st, 4, premultiplied);
}

void CGfxWrapGL::DrawTextureVertices(unsigned texture, unsigned mode, const float* xy, const float* st, int count,
                                     bool premultiplied) {
  // Texture 0 stands for no image, so a failed GetTextureID ends here without drawing.
  if (!glReady_ || texture == 0 || count <= 0) return;
  Begin2D(true, true, premultiplied);
  // Bound after Begin2D, which selects the texture unit that this call acts on.
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexCoordPointer(2, GL_FLOAT, 0, st);
  DrawVertices(mode, xy, count);
}

void CGfxWrapGL::BlitImgExt(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                            uint8_t alpha) {
  BlitImgTinted(image, x, y, width, height, {255, 255, 255, alpha});
}

void CGfxWrapGL::BlitImgTinted(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                               const CGUIColor& tint) {
  // Uploads the picture on its first use and fills in the texture sizes used below.
  unsigned texture = GetTextureID(image);
  if (texture == 0) return;
  // A texture other than 0 proves that the record exists, so at() finds it.
  const GLImage& record = *images_.at(image);
  CGUIColor previous = colour_;
  // DrawVertices takes its colour from colour_, so the tint is lent to it and the caller's colour
  // restored after drawing.
  colour_ = tint;
  // At its own size every pixel meets its texel's centre. Stretched, the outermost half texel
  // is left out so that the zero padding beside the picture does not bleed into its edge.
  const float w = static_cast<float>(record.width), h = static_cast<float>(record.height);
  // For a picture 20 wide in a texture 32 wide, s runs from 0 to 20/32 at its own size, but from
  // 0.5/32 to 19.5/32 when stretched.
  const float insetS = width == w ? 0.0f : 0.5f, insetT = height == h ? 0.0f : 0.5f;
  const float tw = static_cast<float>(record.textureWidth), th = static_cast<float>(record.textureHeight);
  DrawTexture(texture, {x, y, x + width, y + height}, insetS / tw, insetT / th, (w - insetS) / tw,
              (h - insetT) / th);
  colour_ = previous;
  if (DrawnShapes::IsObserved()) {
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Image;
    shape.box = {x, y, x + width, y + height};
    shape.colour = tint;
    shape.clip = GetCliprect();
    shape.image = image;
    // Borrowed from images_: the pointer ends with the image's unloading or replacement.
    shape.picture = &record;
    DrawnShapes::Report(shape);
  }
}

unsigned CGfxWrapGL::GetImgWidth(ImageResource_t image) const {
  auto it = images_.find(image);
  return it == images_.end() ? 0 : static_cast<unsigned>(it->second->width);
}

unsigned CGfxWrapGL::GetImgHeight(ImageResource_t image) const {
  auto it = images_.find(image);
  return it == images_.end() ? 0 : static_cast<unsigned>(it->second->height);
}

// Answers 0 for an unknown or empty image and before InitGL. The texture is made at the first
// request and kept in the record; the record's pixels must hold width * height * 4 bytes.
unsigned CGfxWrapGL::GetTextureID(ImageResource_t image) {
  GLImage* record = GetImageSlot(image);
  if (!record || !glReady_ || record->width <= 0 || record->height <= 0) return 0;
  if (record->texture) return record->texture;
  const unsigned w = static_cast<unsigned>(record->width), h = static_cast<unsigned>(record->height);
  record->textureWidth = NextPowerOfTwo(w);
  record->textureHeight = NextPowerOfTwo(h);
  // The picture lies in the upper left of a zeroed, larger texture. Widening to size_t first keeps
  // the product from overflowing unsigned.
  std::vector<uint8_t> texels(std::size_t{record->textureWidth} * record->textureHeight * 4, 0);
  for (std::size_t row = 0; row < h; ++row) {
    // The row lengths differ: with a picture 20 wide in a texture 32 wide, row 1 is read at byte
    // 80 and written at byte 128.
    std::copy_n(record->pixels.begin() + static_cast<std::ptrdiff_t>(row * w * 4), w * 4,
                texels.begin() + static_cast<std::ptrdiff_t>(row * record->textureWidth * 4));
  }
  glGenTextures(1, &record->texture);
  glBindTexture(GL_TEXTURE_2D, record->texture);
  // GL's default filter wants mipmaps; with only level 0 uploaded, the texture would be incomplete
  // and not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(record->textureWidth),
               static_cast<GLsizei>(record->textureHeight), 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return record->texture;
}

// The record stays owned by images_; the pointer is good until the image is unloaded or replaced.
CGfxWrapGL::GLImage* CGfxWrapGL::GetImageSlot(ImageResource_t image) {
  auto it = images_.find(image);
  return it == images_.end() ? nullptr : it->second.get();
}

// Takes over the record and first frees the old one with its texture. A null record just unloads
// the image.
void CGfxWrapGL::SetImageSlot(ImageResource_t image, std::unique_ptr<GLImage> record) {
  UnloadImg(image);
  if (record) images_[image] = std::move(record);
}

void CGfxWrapGL::UnloadImg(const ImageResource_t& image) {
  auto it = images_.find(image);
  if (it == images_.end()) return;
  // Without a ready context only the record goes; ReleaseGL has then already deleted the textures
  // it knew.
  if (it->second->texture && glReady_) glDeleteTextures(1, &it->second->texture);
  images_.erase(it);
}

// Makes no texture yet, so loading a new image works before InitGL too. A failed load also drops
// the picture held under this id before, and the id then draws nothing.
void CGfxWrapGL::LoadImgImpl(const eC_String& path, const ImageResource_t& image) {
  auto record = std::make_unique<GLImage>();
  if (!CGUIImageLoader::Instance().LoadImg(CGUIResourceFileHandler::Resolve(path.ToUtf8()), *record)) {
    CGUITrace::Instance().Error(eC_String(kLoadError) + path + "'\n", __FILE__, __LINE__);
    UnloadImg(image);
    return;
  }
  SetImageSlot(image, std::move(record));
}

// Clears only within the clip rectangle, since Begin2D has set the scissor.
void CGfxWrapGL::ClearRenderTarget(const CGUIColor& colour) {
  if (!glReady_) return;
  Begin2D(false, false);
  const bool screen = IsScreenTarget();
  // Opens alpha after Begin2D closed it for the screen; the screen's alpha is then cleared to 1
  // whatever the given colour says.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(ToUnit(colour.r), ToUnit(colour.g), ToUnit(colour.b), screen ? 1.0f : ToUnit(colour.a));
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ApplyWriteMask();
}

void CGfxWrapGL::BlitBitmap(int id, eC_Value absX, eC_Value absY, uint8_t alpha) {
  auto* plane = dynamic_cast<GLBitmapPlane*>(GetBitmap(id));
  // A bitmap being drawn into is not drawn onto itself: sampling a texture while rendering to it
  // is undefined in GL.
  if (!plane || id == GetActiveBitmap()) return;
  const GlRenderTarget& t = plane->GetTarget();
  CGUIColor previous = colour_;
  colour_ = {alpha, alpha, alpha, alpha};  // premultiplied opacity
  // A framebuffer's first row is the picture's bottom one.
  float s1 = static_cast<float>(t.width) / static_cast<float>(t.textureWidth);
  // For a bitmap 100 high in a texture 128 high this is 100/128 = 0.78125; t falls from there to 0
  // down the picture.
  float tTop = static_cast<float>(t.height) / static_cast<float>(t.textureHeight);
  DrawTexture(t.texture, {absX, absY, absX + plane->GetWidth(), absY + plane->GetHeight()}, 0, tTop, s1, 0,
              true);
  colour_ = previous;
}

// Reads from the current target, bitmap or screen. x and y count from GL's lower left corner and
// the lowest row comes first, so the top row of a target 480 high is y = 479. rgba must have room
// for width * height * 4 bytes.
bool CGfxWrapGL::ReadPixels(int x, int y, int width, int height, uint8_t* rgba) const {
  if (!glReady_ || !rgba || width <= 0 || height <= 0) return false;
  if (fbo_.IsAvailable()) fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, target_.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glFinish();
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return glGetError() == GL_NO_ERROR;
}

// The area is ignored: ShowFrame, supplied by the derived class, shows the whole frame.
void CGfxWrapGL::PresentFrame(const CGUIRect&) {
  if (!glReady_) return;
  ShowFrame();
}

// Without a frame of its own the drawing is already on the surface and nothing needs copying.
// Target, clip and colour are borrowed for the copy and restored, so it may run between other
// drawing calls.
void CGfxWrapGL::CopyFrameToWindow() {
  if (!fbo_.IsAvailable() || frame_.framebuffer == 0) return;
  fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, 0);
  Target kept = target_;
  // Begin2D binds the framebuffer named in target_, so the window has to be the target during the
  // copy.
  target_ = {0, screenWidth_, screenHeight_, 0, 0};
  CGUIRect clip = GetCliprect();
  // The clip left by the last drawing would otherwise cut the copy through the scissor.
  CGfxWrap::SetCliprect({0, 0, static_cast<eC_Value>(screenWidth_), static_cast<eC_Value>(screenHeight_)});
  CGUIColor previous = colour_;
  // White leaves the texels unchanged under GL_MODULATE.
  colour_ = {255, 255, 255, 255};
  Begin2D(true, false);
  glBindTexture(GL_TEXTURE_2D, frame_.texture);
  const float w = static_cast<float>(screenWidth_), h = static_cast<float>(screenHeight_);
  const float s1 = w / static_cast<float>(frame_.textureWidth),
              t1 = h / static_cast<float>(frame_.textureHeight);
  const float xy[] = {0, 0, w, 0, 0, h, w, h};
  // The upper edge takes t1, because the frame's first texture row is its bottom one.
  const float st[] = {0, t1, s1, t1, 0, 0, s1, 0};
  glTexCoordPointer(2, GL_FLOAT, 0, st);
  DrawVertices(GL_TRIANGLE_STRIP, xy, 4);
  colour_ = previous;
  CGfxWrap::SetCliprect(clip);
  target_ = kept;
  fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, target_.framebuffer);
  ApplyWriteMask();
}

std::unique_ptr<CGUIBitmapPlane> CGfxWrapGL::MakeBitmapPlane(int id, unsigned width, unsigned height) {
  GlRenderTarget target;
  if (!glReady_ || !target.Create(fbo_, width, height)) return nullptr;
  // Creating a bitmap does not redirect drawing: the current target is bound again, and only
  // BeginBitmapDrawing switches to the new one.
  fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, target_.framebuffer);
  // The plane takes over the target and destroys it in its destructor.
  return std::make_unique<GLBitmapPlane>(id, fbo_, target);
}

bool CGfxWrapGL::BeginBitmapDrawing(CGUIBitmapPlane& plane) {
  auto* glPlane = dynamic_cast<GLBitmapPlane*>(&plane);
  if (!glPlane) return false;
  const GlRenderTarget& t = glPlane->GetTarget();
  // Drawing into the bitmap keeps absolute coordinates: with a source origin of (100, 50), a point
  // at (110, 70) lands on the bitmap's (10, 20).
  target_ = {t.framebuffer, t.width, t.height, plane.GetSourceX(), plane.GetSourceY()};
  fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, target_.framebuffer);
  glViewport(0, 0, static_cast<GLsizei>(t.width), static_cast<GLsizei>(t.height));
  ApplyWriteMask();
  return true;
}

// Goes back to the screen, not to an earlier bitmap, so bitmap drawings do not nest here. The
// scissor is renewed by the next Begin2D.
void CGfxWrapGL::EndBitmapDrawing(CGUIBitmapPlane&) {
  target_ = ScreenTarget();
  if (fbo_.IsAvailable()) fbo_.bindFramebuffer(GL_FRAMEBUFFER_OES, target_.framebuffer);
  glViewport(0, 0, static_cast<GLsizei>(target_.width), static_cast<GLsizei>(target_.height));
  ApplyWriteMask();
}
