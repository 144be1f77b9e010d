#pragma once
// A still camera picture drawn as a GL texture inside the control, scaled by a scaling mode (see
// CameraViewLayout.h). Until a picture is laid out the control shows its placeholder image, or
// a white box with a red cross when it has none. Laying a picture out and drawing exclude each
// other; a draw that finds a layout in progress skips the picture for that frame instead of
// waiting.

#include <memory>
#include <mutex>
#include <string>

#include "Devices/Camera/processing/CameraImage.h"
#include "GuiKit/Object/CGUIObject.h"

namespace OpenGL {
class Texture2D;
}

class CKP4CameraImageControl : public CGUIObject {
 public:
  static constexpr int kDefaultGrabMode = 2;

  CKP4CameraImageControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                         int scalingMode, ImageResource_t placeholder, ObjectHandle_t id = NO_HANDLE);
  ~CKP4CameraImageControl() override;

  // Grabs a frame from the camera (sensor and mode when fixed) and shows it when its frame
  // number is new; false when nothing new was shown.
  bool GrabAndShow();
  // A null picture changes nothing; with `copy` the picture is copied, else it is taken over.
  void SetPicture(CameraImage* picture, bool copy);
  // Saves the picture shown (format 3: JPEG); false without a picture or when the file could not
  // be written completely.
  bool SavePicture(const std::string& path, int format) const;

  void FixSensor(int sensor) { fixedSensor_ = true, sensor_ = sensor; }
  void FixMode(int mode) { fixedMode_ = true, mode_ = mode; }
  bool HasPicture() const;
  bool IsLaidOut() const { return laidOut_; }
  unsigned GetShownWidth() const { return shownWidth_; }
  unsigned GetShownHeight() const { return shownHeight_; }
  int GetScalingMode() const { return scalingMode_; }
  // Tests hold the lock to see a draw skip the picture.
  std::mutex& GetLock() { return lock_; }
  // True when the last draw drew the picture (false: the placeholder, or skipped).
  bool DrewPicture() const { return drewPicture_; }

  bool DoDraw() override;

 private:
  void LayoutPicture();
  void DrawPlaceholder();

  bool laidOut_ = false;
  std::unique_ptr<OpenGL::Texture2D> texture_;
  std::unique_ptr<CameraImage> picture_;
  unsigned shownWidth_ = 0;
  unsigned shownHeight_ = 0;
  float extentU_ = 0;
  float extentV_ = 0;
  int scalingMode_;
  ImageResource_t placeholder_;
  bool fixedSensor_ = false;
  bool fixedMode_ = false;
  int sensor_ = 0;
  int mode_ = kDefaultGrabMode;
  int lastFrameNumber_ = -1;
  bool textureDirty_ = false;
  bool textureWanted_ = false;
  bool drewPicture_ = false;
  mutable std::mutex lock_;
};
