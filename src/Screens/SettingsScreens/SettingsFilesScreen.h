#pragma once
// The common part of "Recall Settings" (309) and "Save Settings" (314): the selected-row display
// with the screen's buttons, and a ten-row list of the settings files. Selecting a row writes its
// name into the selected-name setting; the list is built afresh each time the screen is shown,
// and the row the panel then holds is written as the selection.

#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/BaseListScreen.h"
#include "Screens/SettingsScreens/SettingsFiles.h"

class CKP4ButtonControl;

class SettingsFilesScreen : public BaseListScreen {
 public:
  struct ButtonEntry {
    const wchar_t* caption;
    CGUICommandPtr command;
  };

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  const std::vector<CKP4ButtonControl*>& GetButtons() const { return buttons_; }

 protected:
  // `buttonWidth` gives each button's width from the list layout.
  using ButtonWidth = float (*)(const StylesGen::ILayout& layout);
  SettingsFilesScreen(const ScreenCreateArgs& args, const wchar_t* context, ButtonWidth buttonWidth,
                      std::vector<ButtonEntry> buttons);

  // The row's name becomes the selected-name setting.
  void OnRowSelected(int row) override;

 private:
  std::vector<CKP4ButtonControl*> buttons_;
};

namespace SettingsScreens {

// The question and the name on its own line: "...\n(\"<name>\")".
eC_String QuestionWithName(const wchar_t* question, const wchar_t* context, const std::wstring& name);
// A switch to the screen, run after the current event.
void PostSwitch(int screenId);
// The keyboard's text editor on the setting, refusing names of existing files, with `followUp`
// as its OK command: it runs once the accepted text is stored and takes the keyboard on itself.
CGUICommandPtr MakeNameEditorCommand(const char* settingId, const CGUICommandPtr& followUp);

}  // namespace SettingsScreens
