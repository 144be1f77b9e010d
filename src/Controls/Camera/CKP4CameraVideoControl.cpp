#include "Controls/Camera/CKP4CameraVideoControl.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Camera/PreviewScaling.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Utils/OpenGL/GlBatchDrawer.h"
#include "Utils/OpenGL/Texture2D.h"

namespace {

constexpr unsigned kDisplayWidth = 800;
constexpr unsigned kDisplayHeight = 480;

int FrameWidth(const WQCamera& camera) {
  const CameraWindow& window = camera.GetWindow();
  return window.outputRight - window.outputLeft;
}

int FrameHeight(const WQCamera& camera) {
  const CameraWindow& window = camera.GetWindow();
  return window.outputBottom - window.outputTop;
}

// The kit's scissor box and its switch, put back when the scope ends.
class ScissorScope {
 public:
  ScissorScope(int x, int y, int width, int height) {
    enabled_ = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, box_);
    // The box is cut to the kit's own, so the control never clears beyond what the kit draws.
    int x1 = x, y1 = y, x2 = x + width, y2 = y + height;
    if (enabled_) {
      x1 = std::max(x1, box_[0]);
      y1 = std::max(y1, box_[1]);
      x2 = std::min(x2, box_[0] + box_[2]);
      y2 = std::min(y2, box_[1] + box_[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
  }
  ~ScissorScope() {
    glScissor(box_[0], box_[1], box_[2], box_[3]);
    if (!enabled_) glDisable(GL_SCISSOR_TEST);
  }
  ScissorScope(const ScissorScope&) = delete;
  ScissorScope& operator=(const ScissorScope&) = delete;

 private:
  GLboolean enabled_ = GL_FALSE;
  GLint box_[4] = {0, 0, 0, 0};
};

// The colour write mask for the clear and the picture, all four channels, and the one found put
// back when the scope ends: the raw GL drawn after the control must not inherit a mask of the
// control's choosing (an alpha written on the screen stays in the kept frame).
class WriteMaskScope {
 public:
  WriteMaskScope() {
    glGetBooleanv(GL_COLOR_WRITEMASK, mask_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  ~WriteMaskScope() { glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]); }
  WriteMaskScope(const WriteMaskScope&) = delete;
  WriteMaskScope& operator=(const WriteMaskScope&) = delete;

 private:
  GLboolean mask_[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
};

}  // namespace

CKP4CameraVideoControl::CKP4CameraVideoControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                               eC_Value height, int sensor, int scalingMode, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id), scalingMode_(scalingMode), sensor_(sensor) {
  GlBatchDrawer::Instance().SetViewSize(kDisplayWidth, kDisplayHeight);
  CGUITimer::Instance().AddAnimationCallback(this, kFramePeriodMs);
}

CKP4CameraVideoControl::~CKP4CameraVideoControl() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4CameraVideoControl::UpdatePreviewWindow(int option) {
  WQCamera* camera = CameraViews::GetCamera();
  const CGUIRect rect = GetAbsRect();
  lastRect_ = rect;
  // No camera: no frame to scale by and no one to show the window, so none is computed (fit and
  // fill would divide by the zero sides of a frame that is not there).
  if (camera == nullptr) return;
  window_ = CameraViews::ComputePreviewWindow(rect.x1, rect.y1, rect.x2, rect.y2, FrameWidth(*camera),
                                              FrameHeight(*camera), scalingMode_);
  if (camera->GetSensorIndex() != sensor_) camera->SelectSensor(sensor_);
  camera->SetPreviewWindow(window_.x, window_.y, window_.width, window_.height, option != 0);
}

void CKP4CameraVideoControl::RefreshPreview() {
  WQCamera* camera = CameraViews::GetCamera();
  if (camera != nullptr && camera->IsInitialized()) UpdatePreviewWindow(0);
  clearOpacity = 0.0f;
  InvalidateArea();
}

void CKP4CameraVideoControl::DoAnimate(const eC_Value&) {
  if (IsInvisible() || clearOpacity != 0.0f) return;
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr || !camera->IsRunning()) return;
  if (std::unique_ptr<CameraViews::PreviewPicture> picture = grabber_.Take()) {
    frame_ = std::move(picture);
    frameDirty_ = true;
    InvalidateArea();
  }
  grabber_.Request(*camera, CameraViews::DrawnSide(window_.width), CameraViews::DrawnSide(window_.height));
}

bool CKP4CameraVideoControl::DoDraw() {
  const CGUIRect rect = GetAbsRect();
  if (rect.x1 != lastRect_.x1 || rect.y1 != lastRect_.y1) UpdatePreviewWindow(0);
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // The clear and the composed preview are GL work; other back ends (the recording one) see none.
  if (dynamic_cast<CGfxWrapGL*>(gfx) == nullptr) return true;
  const int screenHeight = static_cast<int>(gfx->GetPhysicalScreenHeight());
  const int x = static_cast<int>(rect.x1), width = static_cast<int>(rect.x2) - x;
  const int top = static_cast<int>(rect.y1), height = static_cast<int>(rect.y2) - top;
  {
    // Nothing lies under the window here, so no hole is left for a picture to show through:
    // the rectangle becomes opaque black and the picture is drawn into it, also into a
    // bitmap, whose alpha says where it covers what lies below.
    ScissorScope scissor(x, screenHeight - top - height, width, height);
    WriteMaskScope mask;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The picture drawn texel for pixel is opaque and writes every pixel of its area: only the
    // rest of the rectangle needs the black (a clear under it was a second full-size fill).
    const CGUIRect covered = clearOpacity == 0.0f ? OpaquePictureArea() : CGUIRect{};
    if (covered.IsEmpty()) {
      glClear(GL_COLOR_BUFFER_BIT);
    } else {
      const int cx1 = std::clamp(static_cast<int>(covered.x1), x, x + width);
      const int cx2 = std::clamp(static_cast<int>(covered.x2), x, x + width);
      const int cy1 = std::clamp(static_cast<int>(covered.y1), top, top + height);
      const int cy2 = std::clamp(static_cast<int>(covered.y2), top, top + height);
      const auto clearPart = [&](int px, int py, int pw, int ph) {
        if (pw <= 0 || ph <= 0) return;
        ScissorScope part(px, screenHeight - py - ph, pw, ph);
        glClear(GL_COLOR_BUFFER_BIT);
      };
      clearPart(x, top, width, cy1 - top);
      clearPart(x, cy2, width, top + height - cy2);
      clearPart(x, cy1, cx1 - x, cy2 - cy1);
      clearPart(cx2, cy1, x + width - cx2, cy2 - cy1);
    }
    if (clearOpacity == 0.0f) DrawFrame();
  }
  DrawMarkerBox();
  return true;
}

bool CKP4CameraVideoControl::HasDrawablePicture() const {
  return frame_ && frame_->width > 0 && frame_->height > 0 &&
         frame_->rgba.size() >= static_cast<std::size_t>(frame_->width) * static_cast<std::size_t>(frame_->height) * 4;
}

bool CKP4CameraVideoControl::IsTexelPerPixel(const CameraViews::PreviewPicture& frame) const {
  return frame.width == CameraViews::DrawnSide(window_.width) && frame.height == CameraViews::DrawnSide(window_.height);
}

CGUIRect CKP4CameraVideoControl::OpaquePictureArea() const {
  if (!HasDrawablePicture() || !IsTexelPerPixel(*frame_)) return {};
  return {static_cast<eC_Value>(window_.x), static_cast<eC_Value>(window_.y),
          static_cast<eC_Value>(window_.x + frame_->width), static_cast<eC_Value>(window_.y + frame_->height)};
}

void CKP4CameraVideoControl::DrawFrame() {
  if (!HasDrawablePicture()) return;
  const CameraViews::PreviewPicture& frame = *frame_;
  // A texture of powers of two: GL ES 1.1 takes no other sizes.
  const int stride = NextPowerOfTwo(frame.width), rows = NextPowerOfTwo(frame.height);
  if (!texture_) {
    texture_ = std::make_unique<OpenGL::Texture2D>(true);
    textureShape_ = {};
    textureFilter_ = 0;
    frameDirty_ = true;
  }
  if (frameDirty_) {
    texture_->Bind();
    const TextureShape shape{frame.width, frame.height, stride, rows};
    if (!(shape == textureShape_)) {
      // The store is made only when the picture's shape changes (a new store every frame cost the
      // software renderer an allocation and a clear). Its padding beyond the picture is opaque
      // black, as the linear filter at the picture's edges has always blended it.
      std::vector<std::uint8_t> black(static_cast<std::size_t>(shape.stride) * static_cast<std::size_t>(shape.rows) * 4, 0);
      for (std::size_t i = 3; i < black.size(); i += 4) black[i] = 255;
      texture_->TexImage2D(0, GL_RGBA, shape.stride, shape.rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
      textureShape_ = shape;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    frameDirty_ = false;
  }
  // A picture the grabber scaled to the drawn size meets every pixel at a texel's centre, where
  // the linear filter reads that texel alone: unfiltered it shows the same, at a fraction of the
  // software renderer's work. Any other picture (a frame smaller than the window, one grabbed
  // for an earlier window) is filtered as it always was.
  const GLint filter = IsTexelPerPixel(frame) ? GL_NEAREST : GL_LINEAR;
  if (filter != textureFilter_) {
    texture_->Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, 0);
    textureFilter_ = filter;
  }
  GlBatchDrawer::Instance().DrawTexturedRect(
      texture_->GetId(), static_cast<float>(window_.x), static_cast<float>(window_.y), static_cast<float>(window_.width),
      static_cast<float>(window_.height), static_cast<float>(frame.width) / static_cast<float>(stride),
      static_cast<float>(frame.height) / static_cast<float>(rows));
}

void CKP4CameraVideoControl::DrawMarkerBox() {
  WQCamera* camera = CameraViews::GetCamera();
  if (!markerBoxShown || camera == nullptr || !camera->IsRunning() || camera->GetImageProcessor() == nullptr) return;
  const MarkerResult marker = camera->GetImageProcessor()->SharedMarkerResult();
  const int fw = FrameWidth(*camera), fh = FrameHeight(*camera);
  if (marker.centreX <= 0 || marker.centreY <= 0 || fw <= 0 || fh <= 0) return;
  const double sx = static_cast<double>(window_.width) / fw, sy = static_cast<double>(window_.height) / fh;
  const int cx = static_cast<int>(marker.centreX * sx + window_.x);
  const int cy = static_cast<int>(marker.centreY * sy + window_.y);
  const int halfWidth = static_cast<int>(marker.width * sx) / 2;
  const int halfHeight = static_cast<int>(marker.height * sy) / 2;
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  gfx->SetForegroundColor(255, 85, 85, 255);
  gfx->SetLineWidth(2.0f);
  gfx->Rect(static_cast<eC_Value>(cx - halfWidth), static_cast<eC_Value>(cy - halfHeight),
            static_cast<eC_Value>(cx + halfWidth), static_cast<eC_Value>(cy + halfHeight));
}
