#pragma once
// Screens 83 "Top Camera Test" and 68 "Bottom Camera Test": the live picture of the top (sensor 0)
// or bottom (sensor 1) camera beside the buttons from the screen's opening; Start starts nothing;
// the operator judges the picture. The camera stops when the screen is left. Screen 84 "Video Test" is judged on the external display.

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {
namespace Controls {
class CKP4CameraPreviewControl;
}
namespace Screens {

class CKP4CameraTestScreenBase : public CKP4LocalTestScreenBase {
 public:
  CKP4CameraTestScreenBase(const ScreenCreateArgs& args, int testId, int sensor, const char* instruction, int back,
                           int next);
  ~CKP4CameraTestScreenBase() override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnDeactivate() override;
  // Starts the preview; false when the camera cannot be started.
  bool ShowPicture();
  Controls::CKP4CameraPreviewControl* GetPreview() const { return preview_; }

 private:
  int sensor_;
  Controls::CKP4CameraPreviewControl* preview_ = nullptr;
};

class CKP4TopCameraTestScreen : public CKP4CameraTestScreenBase {
 public:
  static constexpr int kScreenId = 83;
  explicit CKP4TopCameraTestScreen(const ScreenCreateArgs& args);
};

class CKP4BottomCameraTestScreen : public CKP4CameraTestScreenBase {
 public:
  static constexpr int kScreenId = 68;
  explicit CKP4BottomCameraTestScreen(const ScreenCreateArgs& args);
};

class CKP4VideoTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 84;
  explicit CKP4VideoTestScreen(const ScreenCreateArgs& args);
};

}  // namespace Screens
}  // namespace Diagnostics
