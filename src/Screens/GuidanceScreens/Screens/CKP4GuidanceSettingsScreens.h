#pragma once
// The tractor guidance settings: the menu 123 "Guidance Settings" and the screens 413 "Tractor",
// 177 "Lightbar" and 117 "Debug Settings". Their controls write the settings at once; "Apply"
// hands them to the engine through the range-checking appliers and goes back only when they were
// accepted (a refusal shows every violation and puts the engine's values back); "Cancel" writes
// the engine's values back and goes back.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4GuidanceSettingsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 123;
  explicit CKP4GuidanceSettingsScreen(const ScreenCreateArgs& args);
};

class CKP4TractorScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 413;
  explicit CKP4TractorScreen(const ScreenCreateArgs& args);
};

class CKP4LightbarScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 177;
  explicit CKP4LightbarScreen(const ScreenCreateArgs& args);
};

class CKP4GuidanceDebugScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 117;
  explicit CKP4GuidanceDebugScreen(const ScreenCreateArgs& args);
};

namespace GuidanceCommands {

enum class SettingsGroup { Tractor, LightBar, Debug };

// Runs the group's applier; goes back (queued) only when it accepted the values.
class ApplySettingsCommand : public CGUICommand {
 public:
  explicit ApplySettingsCommand(SettingsGroup group) : group_(group) {}
  void Do() override;
  bool Accepted() const { return accepted_; }

 private:
  SettingsGroup group_;
  bool accepted_ = false;
};

// Writes the engine's values back into the group's settings and goes back.
class CancelSettingsCommand : public CGUICommand {
 public:
  explicit CancelSettingsCommand(SettingsGroup group) : group_(group) {}
  void Do() override;

 private:
  SettingsGroup group_;
};

// The commands of the three screens' bottom lines.
class CancelTractorSettingsCommand : public CancelSettingsCommand {
 public:
  CancelTractorSettingsCommand() : CancelSettingsCommand(SettingsGroup::Tractor) {}
};
class ApplyTractorSettingsCommand : public ApplySettingsCommand {
 public:
  ApplyTractorSettingsCommand() : ApplySettingsCommand(SettingsGroup::Tractor) {}
};
class CancelLightBarSettingsCommand : public CancelSettingsCommand {
 public:
  CancelLightBarSettingsCommand() : CancelSettingsCommand(SettingsGroup::LightBar) {}
};
class ApplyLightBarSettingsCommand : public ApplySettingsCommand {
 public:
  ApplyLightBarSettingsCommand() : ApplySettingsCommand(SettingsGroup::LightBar) {}
};
class CancelDebugSettingsCommand : public CancelSettingsCommand {
 public:
  CancelDebugSettingsCommand() : CancelSettingsCommand(SettingsGroup::Debug) {}
};
// The debug appliers accept every value: it always goes back.
class ApplyDebugSettingsCommand : public ApplySettingsCommand {
 public:
  ApplyDebugSettingsCommand() : ApplySettingsCommand(SettingsGroup::Debug) {}
};

}  // namespace GuidanceCommands
