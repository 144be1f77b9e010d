/*
 * Lays out a label and two command buttons in a single column, filled from the point data model
 * when the screen is constructed. The buttons hold commands that read the same model themselves,
 * so the screen passes them no point.
 */
#include "Screens/MapScreens/ViewPointDataScreen.h"

#include "Commands/MapCommands/MapCommandPorts.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/MapScreens/ViewPointDataCommands.h"
#include "Sound/IAudioPlayback.h"

namespace {

// Initialising this constant registers the screen's factory before any code asks for the screen by
// id.
const bool registered = RegisterScreen(ViewPointDataScreen::kScreenId, L"View Point Data", &CreateScreen<ViewPointDataScreen>, 8, 0);

}  // namespace

ViewPointDataScreen::ViewPointDataScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  GridLayout& grid = builder->GetGrid();
  // Applies to all three controls and is popped again before the grid is arranged.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // The title is translated by the model already.
  title_ = builder->AddLabel(Localization::TranslatedText(eC_String(GetModel().GetDateTimeText())));
  grid.NextRow();
  SmartPtr::SharedPtr<Commands::BasicCommand> images(new Commands::ViewPointImages);
  images_ = builder->AddCommandButton(images->GetCaption(), images, nullptr);
  grid.NextRow();
  SmartPtr::SharedPtr<Commands::BasicCommand> audio(new Commands::ListenPointAudio);
  audio_ = builder->AddCommandButton(audio->GetCaption(), audio, nullptr);
  builder->PopColumnWidth();
  grid.Arrange();
}

void ViewPointDataScreen::OnDeactivate() {
  const Commands::MapCommandEnvironment& environment = Commands::GetMapCommandEnvironment();
  // Playback stops before the base class deactivates; without an audio port that step is skipped.
  if (IAudioPlayback* audio = environment.audio ? environment.audio() : nullptr) audio->StopSound();
  CKP4BaseScreen::OnDeactivate();
}
