#pragma once
// The right button column of the hydro action screen: task options, settings, re-capture, tap
// re-capture, snake inversion, path clearing, special point and object editing.

#include <array>

#include "Screens/Bases/GuidancePanels/GuidancePanelBase.h"

class CKP4BaseScreen;

class CKP4HGControlPanel : public GuidancePanelBase {
 public:
  static constexpr int kTaskOptionsScreenId = 167;
  static constexpr int kSettingsScreenId = 166;
  // Adds the eight buttons to the builder's grid, right-aligned, and arranges it.
  void Init(CKP4BaseScreen& owner, ScreenBuilder& screenBuilder);
  // Every button back to its normal background, neither greyed out nor disabled.
  void ResetButtonColors();
  void EnableAll() { ResetButtonColors(); }
  // True while one of the panel's toggles is on. The hydro buttons are one-shot commands, so
  // nothing here sets one; the tractor panel's flags have the same meaning.
  bool IsPanelBusy() const;

 private:
  std::array<bool, 4> toggles_{};
};
