#include "Screens/MessageScreen/CKP4MessageScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"

namespace {

eC_String Translated(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Message Screen")).Text;
}

bool HasBackFollowUp(const CGUICommand& command) {
  for (const CGUICommand::FollowUp& followUp : command.GetFollowUps()) {
    if (dynamic_cast<const Commands::BackScreenCommand*>(followUp.command.get())) return true;
  }
  return false;
}

// An empty command goes back; a given one goes back after it ran when the flag asks for it. The
// record is shared by every visit of the screen (history, back), so its command gets the back
// step once, not once per visit.
CGUICommandPtr WithBack(CGUICommandPtr command, bool back) {
  if (!command) return CGUICommandPtr(new Commands::BackScreenCommand());
  if (back && !HasBackFollowUp(*command)) command->AddFollowUp(CGUICommandPtr(new Commands::BackScreenCommand()), false);
  return command;
}

const bool registered = RegisterScreen(CKP4MessageScreen::kScreenId, L"Message Screen", &CreateScreen<CKP4MessageScreen>, 8, 0);

// The gallery's look at a question in place of the default "?".
const bool questionState = ShootStates::Register(CKP4MessageScreen::kScreenId, "question", [](CKP4BaseScreen& screen) {
  if (auto* message = dynamic_cast<CKP4MessageScreen&>(screen).GetMessageLabel())
    message->SetTextAndHint(Translated(L"Delete P1?"), eC_String());
});

}  // namespace

CKP4MessageScreen::CKP4MessageScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  eC_String message = Translated(L"?");
  eC_String firstText = Translated(L"No");
  eC_String secondText = Translated(L"Yes");
  CGUICommandPtr firstCommand;
  CGUICommandPtr secondCommand;
  bool back = false;
  if (const auto* parameters = dynamic_cast<const Commands::MessageParameters*>(GetScreenArgs().get())) {
    title_ = parameters->caption;
    message = parameters->message;
    firstText = parameters->firstButtonText;
    secondText = parameters->secondButtonText;
    firstCommand = parameters->firstCommand;
    secondCommand = parameters->secondCommand;
    back = parameters->back;
  }
  firstCommand = WithBack(firstCommand, back);
  secondCommand = WithBack(secondCommand, back);

  GridLayout& grid = builder->GetGrid();
  builder->AddLabel(Translated(L""));
  grid.NextRow();
  builder->AddLabel(Translated(L""));
  grid.NextRow();
  grid.defaultAlignment = 2;
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  const StylesGen::ILabel bold = controlTemplates.GetLabelBold_Center();
  message_ = builder->AddLabelSized(Localization::TranslatedText(message), &bold.Storage(), false);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->PushRowHeight(layout.GetButtonHeight());
  const StylesGen::IBGContainer buttonTemplate = controlTemplates.GetButtonWithCenteredLabel();
  first_ = builder->AddCommandButton(Localization::TranslatedText(firstText), firstCommand, &buttonTemplate.Storage());
  grid.AddSpacer(20, 0);
  second_ =
      builder->AddCommandButton(Localization::TranslatedText(secondText), secondCommand, &buttonTemplate.Storage());
  grid.Arrange();
}

bool MessageScreenRegistered() { return registered; }
