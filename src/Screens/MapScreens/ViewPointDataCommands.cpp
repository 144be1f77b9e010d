/*
 * These commands share the program's one point data model: the opening command loads a point into
 * it, and the photo and voice commands read their file paths from whatever point was loaded last.
 * Screen changes are queued on the command handler instead of being made inside Execute.
 */
#include "Screens/MapScreens/ViewPointDataCommands.h"

#include "Commands/MapCommands/MapCommandPorts.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "ScreenModel/Points/ViewPointDataModel.h"
#include "Sound/IAudioPlayback.h"

namespace Commands {

namespace {

using SCREEN_MODEL::GetProgramScreenModel;
using SCREEN_MODEL::ViewPointDataModel;

const Localization::ContextTexts Caption(L"No name group");

void Post(int screenId) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new SwitchToScreen(screenId, ScreenArgsPtr(), kForward)));
}

}  // namespace

void SwitchToViewPointDataScreenCommand::Execute() {
  // The load comes before the switch is queued because the screen's constructor reads its title
  // from the model.
  GetProgramScreenModel<ViewPointDataModel>()->Load(pointId_);
  Post(kScreenId);
}

ViewPointImages::ViewPointImages() { SetCaption(Caption(L"View Images")); }

bool ViewPointImages::CanExecute() { return !GetProgramScreenModel<ViewPointDataModel>()->GetPhotoPaths().empty(); }

void ViewPointImages::Execute() {
  const ViewPointDataModel& model = *GetProgramScreenModel<ViewPointDataModel>();
  const auto& photos = model.GetPhotoPaths();
  // Checked here as well as in CanExecute, because front() on an empty list is undefined.
  if (photos.empty()) return;
  // Handed to the viewer as its way back: select the point, then, as a follow-up, switch to the
  // map screen.
  CGUICommandPtr back(new SelectPointOnMap(model.GetPointId()));
  back->AddFollowUp(CGUICommandPtr(new SwitchToScreen(kMapScreenId, ScreenArgsPtr(), kForward)));
  GetProgramScreenModel<SCREEN_MODEL::ImageViewerModel>()->Setup(photos.front(), photos, back);
  Post(kImageViewerScreenId);
}

ListenPointAudio::ListenPointAudio() { SetCaption(Caption(L"Listen Audio")); }

bool ListenPointAudio::CanExecute() { return !GetProgramScreenModel<ViewPointDataModel>()->GetVoicePaths().empty(); }

void ListenPointAudio::Execute() {
  const auto& voices = GetProgramScreenModel<ViewPointDataModel>()->GetVoicePaths();
  if (voices.empty()) return;
  const MapCommandEnvironment& environment = GetMapCommandEnvironment();
  // The audio port may be unset or may return null; in both cases nothing is played.
  if (IAudioPlayback* audio = environment.audio ? environment.audio() : nullptr) audio->PlaySnd(voices.front());
}

}  // namespace Commands
