#pragma once
// What the opener of a setting's editor hands to an editor screen (the list editor and the
// other setting-editor screens implement it).

#include <functional>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingViewModel.h"

class CKP4ValueButtonControl;

class ISettingEditorScreen {
 public:
  // Called with each choice's button and the choice's name as the choices are built, so that an
  // opener can dress them (a colour shown on itself); may be empty.
  using ButtonCallback = std::function<void(CKP4ValueButtonControl* button, const std::wstring& name)>;

  virtual ~ISettingEditorScreen() = default;
  virtual void SetCallback(const ButtonCallback& callback) = 0;
  virtual void SetFollowUpCommand(const CGUICommandPtr& command) = 0;
  // The setting and its item-list view; BuildChoices then shows them.
  virtual void SetSetting(const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view) = 0;
  virtual void BuildChoices() = 0;
};
