// Screen 290 "Reset": the factory reset of every setting and the clearing of the GNSS receiver's
// NVRAM, each behind a question on the message screen.

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"
#include "Settings/Interfaces/ISettingObjectModel.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"Reset";

eC_String Translated(const wchar_t* text) { return Text(text, kContext).Text; }

CGUICommandPtr Question(void (*handler)(), const wchar_t* caption, const wchar_t* question,
                        const wchar_t* keep, const wchar_t* act) {
  return Commands::MakeQuestionCommand(CGUICommandPtr(new Commands::CommandWithHandler(handler)),
                                       Translated(caption), Translated(question), Translated(keep),
                                       Translated(act), true);
}

// The buttons draw the nine-part background of their style.
void UseNinePartBackground(CKP4ButtonControl* button) {
  if (button) button->SetBackgroundTypeAndRenderingMode(StylesGen::bg_NineParts, button->GetRenderingMode());
}

class CKP4GeneralResetScreen : public CKP4BaseScreen {
 public:
  explicit CKP4GeneralResetScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    bottomLine = BottomLineButtons::MakeBackApply();
    GridLayout& grid = builder->GetGrid();
    grid.UseNormalGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeightOneAndAHalf());
    grid.AddSpacer(0, layout.GetButtonHeight());
    grid.NextRow();
    grid.defaultAlignment = 2;
    UseNinePartBackground(
        builder->AddCommandButton(Text(L"Reset to Factory Settings", kContext),
                                  Question(&ResetToFactorySettings, L"Reset to Factory Settings Confirmation",
                                           L"Do you really want to reset?", L"Do Not Reset", L"Reset")));
    grid.NextRow();
    UseNinePartBackground(builder->AddCommandButton(
        Text(L"Clean GNSS Receiver NVRAM", kContext),
        Question(&CleanReceiverNvram, L"Clean GNSS Receiver NVRAM Confirmation",
                 L"Do you really want to Clean GNSS Receiver NVRAM?", L"Do Not clean", L"Clean")));
    grid.Arrange();
  }

  // The two actions use nothing of the screen, so they stay sound whatever the framework does
  // with it while the question shows.
  static void ResetToFactorySettings() {
    SettingsScreens::GetDeviceFacts().stopAndEndSurvey();
    if (Settings::ISettingObjectModel* model = Settings::GetObjectModel()) model->ResetToDefaults(0);
  }
  // The receiver is disconnected whether or not it took the command; nothing is left to report.
  static void CleanReceiverNvram() { SettingsScreens::GetDeviceFacts().cleanNvram(); }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(290, L"Reset", &CreateScreen<CKP4GeneralResetScreen>, ScreenStyles::kSettings, 0);

}  // namespace
