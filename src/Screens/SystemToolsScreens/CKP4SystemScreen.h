#pragma once
// Screen 402 "System": icon buttons, two a row, to the device's system functions. The
// calibrations need the controller to drive the communication board itself (controlling
// mode 1); the service entries need the extended mode; "Delete Files" is shown greyed out.
// Both conditions are read when the screen is built.

#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4IconButtonControl;

class CKP4SystemScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 402;
  static constexpr int kDeleteFilesScreenId = 187;

  explicit CKP4SystemScreen(const ScreenCreateArgs& args);

  const std::vector<CKP4IconButtonControl*>& GetButtons() const { return buttons_; }

 private:
  std::vector<CKP4IconButtonControl*> buttons_;
};
