#pragma once
// Screen 139 "Edit Curve"; see the source for what it does.
#include <memory>
#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/GuardedCommand.h"

class CKP4HGEditTrackScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGEditTrackScreen(const ScreenCreateArgs& args);
  ~CKP4HGEditTrackScreen() override;
  // Untranslated, by kind: "Edit Track", "Edit Comm Line" or "Edit Border Line".
  // What activation puts into the status bar: the kind's own title, as it stands.
  std::wstring StatusTitle() const;
  void OnActivate() override;
  // The name field into the curve, for a curve that is still there.
  void ApplyName();

 private:
  std::shared_ptr<HydroGuidanceScreens::ScreenLife> life_ = std::make_shared<HydroGuidanceScreens::ScreenLife>();
  int kind_;
  int index_;
};
