/*
 * Takes a picture from the camera or from a caller, lays it out and draws it as a texture.
 * GrabAndShow and SetPicture store it in picture_ under lock_, then LayoutPicture works out the
 * shown size and the used part of the texture and marks the texture for upload. InvalidateArea
 * asks for the redraw, and DoDraw makes and fills the texture once per layout. lastFrameNumber_
 * links both ways in: a grab that returns the frame already held is ignored.
 */
#include "Controls/Camera/CKP4CameraImageControl.h"

#include <GLES/gl.h>

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/ImageFileWriter.h"
#include "Controls/Camera/CameraViewLayout.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "Utils/OpenGL/GlBatchDrawer.h"
#include "Utils/OpenGL/Texture2D.h"

namespace {

constexpr unsigned kDisplayWidth = 800;
constexpr unsigned kDisplayHeight = 480;

}  // namespace

CKP4CameraImageControl::CKP4CameraImageControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                               eC_Value height, int scalingMode, ImageResource_t placeholder,
                                               ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id), scalingMode_(scalingMode), placeholder_(placeholder) {
  // The batch drawer is a shared instance, so this view size holds for its other users too.
  GlBatchDrawer::Instance().SetViewSize(kDisplayWidth, kDisplayHeight);
}

// Defined here because the header only declares Texture2D, and the unique_ptr needs the whole type
// to delete it.
CKP4CameraImageControl::~CKP4CameraImageControl() = default;

bool CKP4CameraImageControl::HasPicture() const {
  std::lock_guard<std::mutex> guard(lock_);
  return picture_ && picture_->Width() > 0 && picture_->Height() > 0;
}

bool CKP4CameraImageControl::GrabAndShow() {
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr) return false;
  CameraSnapshot frame;
  CameraModeRequest request;
  request.mode = mode_;
  bool grabbed = false;
  // Sensor and mode are fixed independently, hence four calls; the request counts only when the
  // mode is fixed.
  if (fixedSensor_ && fixedMode_)
    grabbed = camera->GrabFrameFromSensorInMode(frame, sensor_, request);
  else if (fixedSensor_)
    grabbed = camera->GrabFrameFromSensor(frame, sensor_);
  else if (fixedMode_)
    grabbed = camera->GrabFrameInMode(frame, request);
  else
    grabbed = camera->GrabFrame(frame);
  // Checked before the conversion, so a repeated frame costs no work and keeps the texture already
  // uploaded.
  if (!grabbed || frame.frameNumber == lastFrameNumber_) return false;
  lastFrameNumber_ = frame.frameNumber;
  {
    // The scope ends before LayoutPicture, which takes the same lock: std::mutex is not recursive,
    // and holding it across the call would deadlock.
    std::lock_guard<std::mutex> guard(lock_);
    if (!picture_) picture_ = std::make_unique<CameraImage>();
    WQCamera::FrameToImage(frame, true, picture_.get());
    picture_->SetFrameNumber(frame.frameNumber);
    picture_->SetSensorFlag(frame.sensorIndex == 1);
  }
  LayoutPicture();
  InvalidateArea();
  return true;
}

void CKP4CameraImageControl::SetPicture(CameraImage* picture, bool copy) {
  if (picture == nullptr) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (copy) {
      if (!picture_) picture_ = std::make_unique<CameraImage>();
      *picture_ = *picture;
    } else {
      // Takes ownership and deletes the picture held before, so the caller must pass one made with
      // new and not delete it.
      picture_.reset(picture);
    }
    lastFrameNumber_ = picture_->FrameNumber();
  }
  LayoutPicture();
  InvalidateArea();
}

bool CKP4CameraImageControl::SavePicture(const std::string& path, int format) const {
  // Held until the file is written, so a draw in that time skips the picture. HasPicture takes
  // this lock too, so the size is tested here directly.
  std::lock_guard<std::mutex> guard(lock_);
  if (!picture_ || picture_->Width() <= 0 || picture_->Height() <= 0) return false;
  return SaveImageFile(path, *picture_, format, false);
}

void CKP4CameraImageControl::LayoutPicture() {
  std::lock_guard<std::mutex> guard(lock_);
  const int width = picture_ ? picture_->Width() : 0;
  const int height = picture_ ? picture_->Height() : 0;
  const int textureWidth = picture_ ? picture_->Stride() : 0;
  const int textureHeight = picture_ ? picture_->Rows() : 0;
  // The picture's own size, with negatives as 0; it stands only if the layout stops below,
  // otherwise the scaled size replaces it.
  shownWidth_ = static_cast<unsigned>(width > 0 ? width : 0);
  shownHeight_ = static_cast<unsigned>(height > 0 ? height : 0);
  // A picture of size 0 keeps the placeholder.
  if (width <= 0 || height <= 0 || textureWidth <= 0 || textureHeight <= 0) {
    laidOut_ = false;
    return;
  }
  // The share of the texture that holds the picture: 640 pixels in a stride of 1024 give 0.625, so
  // the padding is not shown.
  extentU_ = static_cast<float>(width) / static_cast<float>(textureWidth);
  extentV_ = static_cast<float>(height) / static_cast<float>(textureHeight);
  const CameraViews::ShownSize shown = CameraViews::LayoutPictureSize(
      static_cast<unsigned>(width), static_cast<unsigned>(height), GetWidth(), GetHeight(), scalingMode_);
  shownWidth_ = shown.width;
  shownHeight_ = shown.height;
  laidOut_ = true;
  // The texture is made again at the next draw, where the GL context is current.
  texture_.reset();
  textureWanted_ = true;
  textureDirty_ = true;
}

void CKP4CameraImageControl::DrawPlaceholder() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return;
  const eC_Value x1 = GetAbsXPos(), y1 = GetAbsYPos();
  const eC_Value x2 = x1 + GetWidth(), y2 = y1 + GetHeight();
  if (placeholder_ != 0) {
    gfx->BlitImgExt(placeholder_, x1, y1, GetWidth(), GetHeight(), 255);
    return;
  }
  // The box comes first, as it would cover the cross.
  gfx->SetForegroundColor(255, 255, 255, 255);
  gfx->FilledRect(x1, y1, x2, y2);
  gfx->SetForegroundColor(255, 0, 0, 255);
  gfx->SetLineWidth(1.0f);
  gfx->Line(x1, y1, x2, y2);
  gfx->Line(x2, y1, x1, y2);
}

bool CKP4CameraImageControl::DoDraw() {
  // Cleared first, so each early return below reports that no picture was drawn.
  drewPicture_ = false;
  if (!laidOut_) {
    DrawPlaceholder();
    return true;
  }
  std::unique_lock<std::mutex> guard(lock_, std::try_to_lock);
  if (!guard.owns_lock() || !picture_) return true;
  // Only the program's GL back end draws textures; others (the recording wrapper) see the box.
  if (dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance()) == nullptr) {
    drewPicture_ = true;
    return true;
  }
  if (textureWanted_ && !texture_) texture_ = std::make_unique<OpenGL::Texture2D>(true);
  if (textureDirty_) {
    texture_->Bind();
    // GL's default minifying filter expects mipmaps, and only level 0 is uploaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rows are stride * 3 bytes without padding. With GL's default alignment of 4, a stride of 321
    // (963 bytes) would be read in steps of 964 and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    texture_->TexImage2D(0, GL_RGB, picture_->Stride(), picture_->Rows(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                         picture_->Pixels());
    glBindTexture(GL_TEXTURE_2D, 0);
    textureDirty_ = false;
  }
  // Drawn from the control's top left corner at the laid out size.
  GlBatchDrawer::Instance().DrawTexturedRect(texture_->GetId(), GetAbsXPos(), GetAbsYPos(),
                                             static_cast<float>(shownWidth_), static_cast<float>(shownHeight_),
                                             extentU_, extentV_);
  drewPicture_ = true;
  return true;
}
