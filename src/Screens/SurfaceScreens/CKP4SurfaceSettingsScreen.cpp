/*
 * Edits the 3D surface settings and offers to make the selected surface the target. The controls
 * are tied to settings paths, and the bottom line carries two commands that either have the engine
 * apply the settings or restore the earlier ones. Both leave through the command queue, Apply only
 * on success.
 */
#include "Screens/SurfaceScreens/CKP4SurfaceSettingsScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SurfaceScreens/KitCommands/ModelCommands.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

namespace {

using namespace SurfaceScreens;

const wchar_t* const kContext = L"3D Surface Settings";

// Queued instead of run at once, so the running command finishes before the screen that holds it
// is left.
void QueueBack() { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand())); }

// Fills the shown and the source text with the same string, bypassing the translation lookup.
Localization::TranslatedText Untranslated(const wchar_t* text) {
  Localization::TranslatedText shown;
  shown.Text = eC_String(text);
  shown.SourceText = eC_String(text);
  return shown;
}

}  // namespace

void CancelSurfaceSettingsCommand::Do() {
  // Leaving alone would not be enough, as the controls work on the settings themselves; the engine
  // puts the old values back first.
  engine_.RestoreSurfaceSettings();
  QueueBack();
}

void ApplySurfaceSettingsCommand::Do() {
  // When the engine reports failure the screen stays open, so the user can correct the values or
  // cancel.
  if (engine_.ApplySurfaceSettings()) QueueBack();
}

CKP4SurfaceSettingsScreen::CKP4SurfaceSettingsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  SurfaceEngine& engine = GetSurfaceEngine();
  bottomLine = BottomLineButtons::MakeCancelApply();
  bottomLine.left.SetCommand(CGUICommandPtr(new CancelSurfaceSettingsCommand(engine)));
  bottomLine.right.SetCommand(CGUICommandPtr(new ApplySurfaceSettingsCommand(engine)));
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());

  const float third = layout.GetButtonWidthOneThird();
  builder->PushColumnWidth(third);
  builder->AddLabel(Untranslated(L"Marker:"));
  // The first button of a pair opens a new radio group; the second passes none and follows it.
  // Keep this order, or Marker and Measurement choices could end up in one group.
  builder->AddRadioButton(Text(L"Arrow", kContext), "Stng/Surface/MarkerType/Arrow", nullptr, builder->BeginRadioGroup());
  builder->AddRadioButton(Text(L"Blade", kContext), "Stng/Surface/MarkerType/Blade");
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddLabel(Untranslated(L"Measurement:"));
  builder->AddRadioButton(Text(L"On Request", kContext), "Stng/Surface/Measurement/OnRequest", nullptr,
                          builder->BeginRadioGroup());
  builder->AddRadioButton(Text(L"Continuously", kContext), "Stng/Surface/Measurement/Continuously");
  grid.SetRowGapSmall();
  grid.NextRow();
  // From here on the rows hold two half-width controls instead of three of a third each.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButton(Text(L"Blade Width", kContext), "Stng/Surface/BladeSettings/Width", 0);
  builder->AddValueButton(Text(L"Blade Height", kContext), "Stng/Surface/BladeSettings/Height", 0);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Simulated GPS", kContext), "Stng/Surface/SimulatedGPS");
  builder->AddBoundCheckBox(Text(L"Use RTK Fixed Solution only", kContext), "Stng/Surface/UseOnlyRTKFixedSol");
  grid.SetRowGapSmall();
  grid.NextRow();
  // Kept in a member so that it can be disabled below once it exists.
  target_ = builder->AddCommandButton(Text(L"Set highlighted surface as target", kContext),
                                      CGUICommandPtr(new SurfaceCommands::SetCurrentAsDefaultCommand(engine)));
  // Decided once, as the screen is built.
  if (!engine.HasSingleSelection()) {
    target_->SetGrayedOut(true);
    target_->SetDisabled(true);
  }
  grid.Arrange();
}

namespace {

// Stands in a namespace of its own after the class code; its initialisation registers the screen.
[[maybe_unused]] const bool registered =
    RegisterScreen(kSettingsScreenId, L"3D Surface Settings", &CreateScreen<CKP4SurfaceSettingsScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace
