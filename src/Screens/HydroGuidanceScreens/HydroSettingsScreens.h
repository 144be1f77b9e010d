#pragma once
// The hydro guidance settings: the menu 166 "Guidance Settings", the forms 161 to 165 whose rows
// write their settings at once, and 135 "Debug Settings" with its Apply, Cancel and reset.

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4HGSettingsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 166;
  explicit CKP4HGSettingsScreen(const ScreenCreateArgs& args);
  // The test mode adds "Debug"; tests and the gallery set it, the program reads the device.
  static bool& ForcedTestMode();
  // The "Debug" button is placed only in the test mode; `shown` places it on a menu built
  // without it (the gallery's test-mode picture). A placed button stays.
  void ShowDebugButton(bool shown);
  bool DebugButtonShown() const;

 private:
  void AddDebugButton();
  CGUIObject* debug_ = nullptr;
};

// A settings form with its status-bar title.
class HydroSettingsForm : public CKP4BaseScreen {
 public:
  void OnActivate() override;

 protected:
  HydroSettingsForm(const ScreenCreateArgs& args, const wchar_t* context, const wchar_t* statusTitle);
  const wchar_t* context_;
  const wchar_t* statusTitle_;
};

class CKP4HGSettingsBehaviorScreen : public HydroSettingsForm {
 public:
  static constexpr int kScreenId = 161;
  explicit CKP4HGSettingsBehaviorScreen(const ScreenCreateArgs& args);
};

class CKP4HGSettingsBoatSetupScreen : public HydroSettingsForm {
 public:
  static constexpr int kScreenId = 162;
  explicit CKP4HGSettingsBoatSetupScreen(const ScreenCreateArgs& args);
  // Also hands the two antenna offsets to the engine.
  void OnActivate() override;
};

class CKP4HGSettingsDataQualityScreen : public HydroSettingsForm {
 public:
  static constexpr int kScreenId = 163;
  explicit CKP4HGSettingsDataQualityScreen(const ScreenCreateArgs& args);
};

class CKP4HGSettingsHeadingScreen : public HydroSettingsForm {
 public:
  static constexpr int kScreenId = 164;
  explicit CKP4HGSettingsHeadingScreen(const ScreenCreateArgs& args);
};

class CKP4HGSettingsInterfaceScreen : public HydroSettingsForm {
 public:
  static constexpr int kScreenId = 165;
  explicit CKP4HGSettingsInterfaceScreen(const ScreenCreateArgs& args);
};

class CKP4HGDebugScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 135;
  explicit CKP4HGDebugScreen(const ScreenCreateArgs& args);
};

namespace HydroGuidanceCommands {

// A filter depth below 1 is written as 1.
void RaiseHeadingFilterDepth();

class ApplyDebugSettingsCommand : public CGUICommand {
 public:
  void Do() override;
};

class CancelDebugSettingsCommand : public CGUICommand {
 public:
  void Do() override;
};

// The engine's run-time data starts again; the screen stays.
class ResetDebugDataCommand : public CGUICommand {
 public:
  void Do() override;
};

}  // namespace HydroGuidanceCommands
