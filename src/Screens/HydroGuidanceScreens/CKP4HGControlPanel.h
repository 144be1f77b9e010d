#pragma once
// The right button column of the hydro action screen: task options, settings, re-capture, tap
// re-capture, snake inversion, path clearing, special point and object editing.

#include "Screens/GuidanceScreens/Screens/GuidancePanelBase.h"

class CKP4BaseScreen;

class CKP4HGControlPanel : public GuidancePanelBase {
 public:
  static constexpr int kTaskOptionsScreenId = 167;
  static constexpr int kSettingsScreenId = 166;
  void Init(CKP4BaseScreen& owner, float left, float top, float size);
};
