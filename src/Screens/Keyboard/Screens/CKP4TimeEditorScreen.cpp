/*
 * Builds a row of headings over a row of value buttons, then binds the buttons to the setting ids
 * carried in the screen's arguments. The buttons start without text or command, and the binding
 * ties them to their settings. The grid is arranged before the arguments are checked, so an early
 * return still leaves a laid-out screen.
 */
#include "Screens/Keyboard/Screens/CKP4TimeEditorScreen.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "Screens/Bases/KeyboardCommands/TimeEditorCommand.h"

namespace {

const wchar_t* const kContext = L"Time Of Day";
constexpr float kSeparatorWidth = 20.0f;

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String(kContext)); }

}  // namespace

CKP4TimeEditorScreen::CKP4TimeEditorScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;  // centred
  // An empty first row keeps the headings below the status bar.
  grid.AddSpacer(layout.GetButtonWidthWhole(), layout.GetStatusBarHeight());
  grid.NextRow();
  const float buttonWidth = layout.GetButtonWidthQuarter();
  builder->PushRowHeight(layout.GetLabelHeight());
  builder->PushColumnWidth(buttonWidth);
  builder->AddLabel(Text(L"Hours"));
  // As wide as the colon's column below, so each heading stands over its button.
  grid.AddSpacer(kSeparatorWidth, layout.GetLabelHeight());
  builder->AddLabel(Text(L"Minutes"));
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeight());
  const StylesGen::StyleGroup* valueStyle = &controlTemplates.GetValueButton().Storage();
  hours_ = builder->AddValueTextButton(Text(L""), eC_String(), CGUICommandPtr(), valueStyle);
  // Only the colon is narrow; the pop brings back the quarter width for the minutes button.
  builder->PushColumnWidth(kSeparatorWidth);
  builder->AddLabel(Text(L":"));
  builder->PopColumnWidth();
  minutes_ = builder->AddValueTextButton(Text(L""), eC_String(), CGUICommandPtr(), valueStyle);
  grid.Arrange();

  // The settings are the editing state: each button shows its setting and opens its editor.
  const auto* time = dynamic_cast<const KP4Keyboard::TimeParameters*>(args.args.get());
  KP4Binder* binder = builder->GetBinder() ? builder->GetBinder() : GetBinder();
  if (!time || !binder) return;
  binder->BindValueEditor(hours_, time->hoursSettingId);
  binder->BindValueEditor(minutes_, time->minutesSettingId);
}

CKP4TimeEditorScreen::~CKP4TimeEditorScreen() { DetachAll(); }
