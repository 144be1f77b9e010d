#pragma once
// What the opener of a setting's editor hands to an editor screen (the list editor and the
// other setting-editor screens implement it).

#include <functional>

#include "GuiKit/Commands/CGUICommand.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingViewModel.h"

class ISettingEditorScreen {
 public:
  virtual ~ISettingEditorScreen() = default;
  virtual void SetCallback(const std::function<void()>& callback) = 0;
  virtual void SetFollowUpCommand(const CGUICommandPtr& command) = 0;
  // The setting and its item-list view; Rebuild then shows them.
  virtual void SetSetting(const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view) = 0;
  virtual void Rebuild() = 0;
};
