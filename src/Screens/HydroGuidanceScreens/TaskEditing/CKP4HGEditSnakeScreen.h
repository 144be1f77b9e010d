#pragma once
// Screen 136 "Edit Snake"; see the source for what it does.
#include <memory>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/GuardedCommand.h"

class CKP4HGEditSnakeScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGEditSnakeScreen(const ScreenCreateArgs& args);
  ~CKP4HGEditSnakeScreen() override;
  void OnActivate() override;
  void ApplyEdits();

 private:
  std::shared_ptr<HydroGuidanceScreens::ScreenLife> life_ = std::make_shared<HydroGuidanceScreens::ScreenLife>();
  int index_;
};
