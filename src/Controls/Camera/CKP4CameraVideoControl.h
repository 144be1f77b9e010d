#pragma once
// The area in which the live camera picture is seen. The control computes the preview window
// from its own rectangle and a scaling mode and hands it to the camera. On the device the camera
// driver composes the preview under the GUI through a hole the control clears; here nothing lies
// under the window, so the control composes the preview itself: while the camera runs and the
// clear opacity is 0 it asks for the latest frame every refresh period (grabbed and converted on
// the grabber's thread, taken when finished) and draws it into the preview window over its
// rectangle, cleared to opaque black (only its rectangle); at clear opacity 1 the black covers
// the picture. Its drawing leaves the frame opaque and the GL colour
// write mask as it found it.

#include <memory>

#include "Devices/Camera/processing/CameraImage.h"
#include "Controls/Camera/CameraViewLayout.h"
#include "Controls/Camera/PreviewFrameGrabber.h"
#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Object/CGUIObject.h"

namespace OpenGL {
class Texture2D;
}

class CKP4CameraVideoControl : public CGUIObject {
 public:
  static constexpr unsigned kFramePeriodMs = 100;

  CKP4CameraVideoControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                         int sensor, int scalingMode, ObjectHandle_t id = NO_HANDLE);
  ~CKP4CameraVideoControl() override;

  // Selects the control's sensor and hands the preview window to the camera; without a camera the
  // window is left as it was.
  void UpdatePreviewWindow(int option);
  // The preview window when the camera's sensor is initialised; the clear opacity becomes 0.
  void RefreshPreview();

  bool DoDraw() override;
  // Takes the picture the grabber finished and asks it for the camera's next frame.
  void DoAnimate(const eC_Value& step) override;

  // 0 shows the preview, 1.0 covers it (the run/pause command sets it when it stops the camera).
  float clearOpacity = 1.0f;
  bool markerBoxShown = false;

  const CameraViews::PreviewWindow& GetPreviewWindow() const { return window_; }
  int GetSensor() const { return sensor_; }
  // The sensor the next preview window selects (an owner that switches cameras keeps it in step).
  void SetSensor(int sensor) { sensor_ = sensor; }
  int GetScalingMode() const { return scalingMode_; }
  bool HasFrame() const { return frame_ && frame_->width > 0; }
  // True while the frame asked for last is still being grabbed or converted.
  bool IsGrabbing() const { return grabber_.IsGrabbing(); }

 private:
  void DrawFrame();
  void DrawMarkerBox();
  bool HasDrawablePicture() const;
  // Whether the picture is drawn texel for pixel (scaled by the grabber to the drawn size).
  bool IsTexelPerPixel(const CameraViews::PreviewPicture& frame) const;
  // The screen pixels the picture writes opaquely when drawn; empty when that is not known.
  CGUIRect OpaquePictureArea() const;

  int scalingMode_;
  int sensor_;
  CGUIRect lastRect_{-1, -1, -1, -1};
  CameraViews::PreviewWindow window_;
  std::unique_ptr<CameraViews::PreviewPicture> frame_;
  bool frameDirty_ = false;
  std::unique_ptr<OpenGL::Texture2D> texture_;
  struct TextureShape {
    int width = 0, height = 0, stride = 0, rows = 0;
    bool operator==(const TextureShape& o) const {
      return width == o.width && height == o.height && stride == o.stride && rows == o.rows;
    }
  };
  TextureShape textureShape_;
  int textureFilter_ = 0;  // the store's GL filter; 0 before the first picture
  // Declared last: it goes first, so its thread has ended before the rest of the control.
  CameraViews::PreviewFrameGrabber grabber_;
};
