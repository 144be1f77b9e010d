#pragma once
// Screen 137 "Edit Special Point"; see the source for what it does.
#include <memory>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/GuardedCommand.h"

class CKP4HGEditSpecialPointScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGEditSpecialPointScreen(const ScreenCreateArgs& args);
  ~CKP4HGEditSpecialPointScreen() override;
  void OnActivate() override;
  void ApplyName();

 private:
  std::shared_ptr<HydroGuidanceScreens::ScreenLife> life_ = std::make_shared<HydroGuidanceScreens::ScreenLife>();
  int index_;
  // The guide command's own copy of the index.
  int guided_;
};
