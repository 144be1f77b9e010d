#pragma once
// The learning menu (175 "Learn"), Home's "User Manual": the tutorial from its first page, the
// FAQ, the product information menu and, while the extended mode is on when the menu is built,
// the guidance tutorial.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class LearnScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 175;

  explicit LearnScreen(const ScreenCreateArgs& args);
  ~LearnScreen() override;
};
