#pragma once
// Screen 6: the antenna stored with the point the edit point model holds: its height, how the
// height was measured and the antenna's identifier, read once when the screen is built. Nothing
// here changes the point.

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class AntenaScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 6;

  // std::runtime_error("Required point info not found in database") when the point cannot be read.
  explicit AntenaScreen(const ScreenCreateArgs& args);
  ~AntenaScreen() override = default;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }

  // "Height: " and the height with seventeen significant digits (the shortest exact form).
  static std::wstring HeightText(double height);
  // "AHMM_NOT_SET", "AHMM_VERTICAL", "AHMM_LAST" or "AHMM_UNKNOWN".
  static std::wstring HeightModeName(int mode);
};
