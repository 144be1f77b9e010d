#pragma once
// The field screens reached from the guidance panel: 121 "Open Field" (a menu of the ways to a
// field), 122 "Save Field as" (the name, then save) and 118 "Erase Field" (swaths, coverage or all).

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4GuidanceOpenField : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 121;
  explicit CKP4GuidanceOpenField(const ScreenCreateArgs& args);
};

class CKP4GuidanceSaveField : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 122;
  explicit CKP4GuidanceSaveField(const ScreenCreateArgs& args);
};

class CKP4GuidanceEraseFieldScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 118;
  explicit CKP4GuidanceEraseFieldScreen(const ScreenCreateArgs& args);
};

namespace GuidanceCommands {
// The three buttons of 118: the screen stays; each is followed by the panel's refresh.
// Clears the covered area (kept while a coverage run is open).
class EraseCoveredCommand : public CGUICommand {
 public:
  void Do() override;
};
// Clears the planned swaths; the boundary stays.
class EraseSwathsCommand : public CGUICommand {
 public:
  void Do() override;
};
// Clears the whole field.
class EraseAllCommand : public CGUICommand {
 public:
  void Do() override;
};

// The save button's command: the open field's name becomes the name to edit, then screen 122.
CGUICommandPtr MakeSaveFieldAsCommand();
}  // namespace GuidanceCommands
