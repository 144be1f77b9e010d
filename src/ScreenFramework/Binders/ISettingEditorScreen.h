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
  virtual ~ISettingEditorScreen() = default;
  virtual void SetCallback(const std::function<void()>& callback) = 0;
  virtual void SetFollowUpCommand(const CGUICommandPtr& command) = 0;
  // The setting and its item-list view; BuildChoices then shows them.
  virtual void SetSetting(const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view) = 0;
  virtual void BuildChoices() = 0;
  // Called with each entry's button and the entry's text as the entries are built, so that an
  // opener can dress them (a colour shown on itself); editors without entries ignore it.
  using EntryDecorator = std::function<void(CKP4ValueButtonControl* entry, const std::wstring& text)>;
  virtual void SetEntryDecorator(const EntryDecorator& decorator) { (void)decorator; }
};
