#pragma once
// The common form of "3D Models" (397) and "Trajectories" (400): the selected-row view with one
// command button beside it, and below it a list panel over one column. The screens fill the
// rows; the button works on the selected row (or on none).
#include <functional>

#include "ScreenFramework/Manager/BaseListScreen.h"

class CKP4ButtonControl;

class SurfaceListScreen : public BaseListScreen {
 public:
  CKP4ButtonControl* GetButton() const { return button_; }
  // The selected row, or -1.
  int GetSelectedRow() const;

 protected:
  enum ButtonWidth { kEighth, kQuarter };
  // onPress runs with the selected row, or -1 when none is selected.
  SurfaceListScreen(const ScreenCreateArgs& args, const Localization::TranslatedText& caption, ButtonWidth width,
                    std::function<void(int)> onPress);

 private:
  CKP4ButtonControl* button_ = nullptr;
};
