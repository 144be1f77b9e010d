#pragma once
// Screen 182: two switches against accidental input in the field, bound to their settings (written
// at once): the function buttons on the top, and keys and touch pad while the device is tilted.
// The key handling and the user-input controller read the same settings.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class KP4LocksScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 182;
  static constexpr const char* kLockFn = "Stng/Common/System/LockFn";
  static constexpr const char* kLockUserInput = "Stng/Common/System/LockUserInput";

  explicit KP4LocksScreen(const ScreenCreateArgs& args);
  ~KP4LocksScreen() override = default;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
};
