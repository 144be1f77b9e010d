/*
 * Builds the list of ways to end the program and the picture shown while the device goes down. The
 * entries of kChoices become buttons that open a question first, and only the confirming answer
 * runs the EndingCommand, which hands over to ProgramEnding. The screenshot entry skips the
 * question and goes back to the screen before. Both screens register themselves through the
 * constants in this unit.
 */
#include "Screens/StatusScreens/CKP4StatusBarPowerOffScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/StatusScreens/ProgramEnding.h"

namespace {

using ProgramEnding::Ending;

// Keeps only the text for the question's parts; the buttons below take the whole translation, hint
// included.
eC_String Text(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String(L"Power Off")).Text; }

class EndingCommand : public CGUICommand {
 public:
  explicit EndingCommand(Ending ending) : ending_(ending) {}
  void Do() override { ProgramEnding::End(ending_); }

 private:
  Ending ending_;
};

// Back first, so that the screenshot shows the screen the power key was pressed on.
class SwitchBackAndTakeScreenshot : public Commands::BackScreenCommand {
 public:
  void Do() override {
    Commands::BackScreenCommand::Do();
    // Queued rather than run here, so the screenshot is taken after this command has finished and
    // not in the middle of going back.
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ScreenshotCreatingCommand(0, true)));
  }
};

// One way to end: the button's text, the ending itself, then the question's caption, its wording
// and its two answers, the harmless one first.
struct Choice {
  const wchar_t* button;
  Ending ending;
  const wchar_t* caption;
  const wchar_t* question;
  const wchar_t* back;
  const wchar_t* confirm;
};

// The order here is the order of the buttons. The English texts are also what Translate is given,
// so changing one, even in upper or lower case, changes what is looked up.
const Choice kChoices[] = {
    {L"Turn Off", Ending::TurnOff, L"Turn off device", L"Do you really want to turn off?", L"Continue Work",
     L"Turn Off"},
    {L"Restart", Ending::Restart, L"Restart device", L"Do you really want to turn off?", L"Continue Work",
     L"Restart"},
    {L"Exit Program", Ending::Exit, L"Exit to Windows", L"Do you really want to exit?", L"Continue Work", L"Exit"},
    {L"Change Application", Ending::ChangeApplication, L"Change application",
     L"Do you really want to exit and change application?", L"Continue work", L"Change application"},
};

const bool registered[] = {
    RegisterScreen(CKP4StatusBarPowerOffScreen::kScreenId, L"Power Off", &CreateScreen<CKP4StatusBarPowerOffScreen>, 8, 0),
    RegisterScreen(ShutingdownScreen::kScreenId, L"ShutingdownScreen", &CreateScreen<ShutingdownScreen>, 8, 0)};

}  // namespace

CKP4StatusBarPowerOffScreen::CKP4StatusBarPowerOffScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.SetFirstOption(true);
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(0.8f * layout.GetButtonHeightOneAndAHalf());
  grid.NextRow();
  // Adds one button and moves to the next row, so each choice stands on a row of its own. It
  // captures by reference and is used only within this constructor.
  const auto add = [&](const wchar_t* caption, const CGUICommandPtr& command) {
    CKP4ButtonControl* button =
        builder->AddCommandButton(Localization::Translate(eC_String(caption), eC_String(L"Power Off")), command);
    button->SetBackgroundTypeAndRenderingMode(StylesGen::bg_NineParts, StylesGen::rm_DirectOpengGL);
    grid.NextRow();
  };
  // The ending is wrapped in a question command, so pressing the button alone ends nothing.
  for (const Choice& choice : kChoices)
    add(choice.button, Commands::MakeQuestionCommand(CGUICommandPtr(new EndingCommand(choice.ending)),
                                                     Text(choice.caption), Text(choice.question), Text(choice.back),
                                                     Text(choice.confirm), false));
  add(L"Go Back And Take Screenshot", CGUICommandPtr(new SwitchBackAndTakeScreenshot()));
  grid.Arrange();
}

ShutingdownScreen::ShutingdownScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // Should anything still switch away, the switch itself shows the bars again.
  if (CGUICompositeObject* bar = GetStatusBar()) bar->SetInvisible(true);
  // The device is going down: the bar's "Back" leads nowhere.
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.left.command = CGUICommandPtr();
  bottomLine.SetFirstOption(true);
  // No pointer is kept, as the image is created as a child of this screen; from 0, 0 it covers 800
  // by 480.
  new CKP4Image(this, 0, 0, 800, 480, IMG_SCREENSBACKGROUNDS_SHUTDOWN, true);
}

// True only when both registrations succeeded.
bool PowerOffScreensRegistered() { return registered[0] && registered[1]; }
