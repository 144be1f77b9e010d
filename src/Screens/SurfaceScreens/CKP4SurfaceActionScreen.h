#pragma once
// Screen 393 "3D Surface": the model column on the left, the 3D view, the view column on the
// right and "Hide" / "Restore" on the bottom line. Reached as the action screen while the survey
// action type is "Surface". Held keys pick how a drag on the view moves the camera: Right
// rotates, Left pans, Up zooms; Down adds the highlighted object to the selection or takes it out.
#include <memory>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SurfaceScreens/CKP4SurfaceControlPanel.h"
#include "Surface/SurfaceEngine.h"

class CKP4SurfaceFieldControl;

class CKP4SurfaceActionScreen : public CKP4BaseScreen {
 public:
  enum Keys { kDown = 2, kUp = 3, kLeft = 4, kRight = 5, kHideKey = 22, kRestoreKey = 23 };

  explicit CKP4SurfaceActionScreen(const ScreenCreateArgs& args);
  ~CKP4SurfaceActionScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool OnKeyDown(int key) override;
  bool OnKeyUp(int key) override;
  // The current model's file name without ".yq3d"; empty without an existing model file.
  eC_String GetTitle() const override;

  CKP4SurfaceFieldControl* GetView() const { return view_; }
  CKP4SurfaceControlPanel* GetRightPanel() const { return right_.get(); }
  CKP4SurfaceLeftControlPanel* GetLeftPanel() const { return left_.get(); }

 private:
  SurfaceEngine& engine_;
  std::unique_ptr<CKP4SurfaceControlPanel> right_;
  std::unique_ptr<CKP4SurfaceLeftControlPanel> left_;
  CKP4SurfaceFieldControl* view_ = nullptr;
};
