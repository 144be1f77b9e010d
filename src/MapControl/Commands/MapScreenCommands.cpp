/*
 * Turns a button press into a command put on the GUI queue (a screen switch or a setting's value
 * list) or into a direct write of the auto-scale setting. The plain commands set image and caption
 * in their constructors; the big-icon ones derive from them and replace only the image. The points
 * command also fills the all-points model before it posts the switch, so the list finds its
 * request in place when it opens.
 */
#include "MapControl/Commands/MapScreenCommands.h"

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingValueReaders.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "Settings/Interfaces/ISettingObject.h"

namespace Commands {

const char* const kAutoScaleSetting = "Stng/Maps/Draw/AutoScale";
const char* const kCursorMotionSetting = "Stng/Common/MapDraw/CursorMotion";

namespace {

// The setting's value list.
constexpr int kValueListViewKind = 8;

// The raw pointer goes straight into a CGUICommandPtr, so callers pass a fresh `new` and neither
// keep nor delete it.
void Post(CGUICommand* command) { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command)); }

void PostSwitch(int screenId) { Post(new SwitchToScreen(screenId, nullptr, kForward)); }

}  // namespace

ShowMapPointsCommand::ShowMapPointsCommand() {
  SetImage(875);
  SetCaption(Localization::Translate("Points List", "Map Screen Commands"));
}

void ShowMapPointsCommand::Execute() {
  // Without a storage the request is skipped, but the switch to the list is still posted.
  if (ModelStorage* storage = GetMapScreenModelStorage()) {
    SCREEN_MODEL::KP4AllPointsScreenModel* points = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>(*storage);
    points->SetSelectionRequest(
        Localization::Translate("Map Points", "Map Screen Commands").Text.ToWide(), kMapScreenId,
        Localization::Translate("To Map", "Map Screen Commands").Text.ToWide(),
        [](const GUID& id) {
          // The storage is looked up again when a point is chosen, not captured, because the one
          // found above may have been replaced or gone by then.
          if (ModelStorage* models = GetMapScreenModelStorage())
            SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::MapModel>(*models)->SetSelectedObjectId(id);
        },
        false, false);
  }
  Post(new SwitchToPointsListCommand(nullptr));
}

// The base constructor has already set image 875 and the caption; this one runs after it and
// changes the image to 887.
ShowMapPointsWithBigIconCommand::ShowMapPointsWithBigIconCommand() { SetImage(887); }

EditLayersCommand::EditLayersCommand() {
  SetImage(874);
  SetCaption(Localization::Translate("Layers", "Map Screen Commands"));
}

void EditLayersCommand::Execute() { PostSwitch(kMapLayersScreenId); }

EditLayersWithBigIconCommand::EditLayersWithBigIconCommand() { SetImage(886); }

ViewAttributesCommand::ViewAttributesCommand() {
  SetImage(878);
  SetCaption(Localization::Translate("View Attributes", "Map Screen Commands"));
}

void ViewAttributesCommand::Execute() { PostSwitch(kViewAttributesScreenId); }

ViewAttributesWithBigIconCommand::ViewAttributesWithBigIconCommand() { SetImage(889); }

EditCursorMotionCommand::EditCursorMotionCommand() {
  SetImage(884);
  SetCaption(Localization::Translate("Cursor Motion", "Map Screen Commands"));
}

void EditCursorMotionCommand::Execute() { Post(new BindingCommand(kCursorMotionSetting, kValueListViewKind)); }

namespace {
// The mode is a change of the screen's settings like any other: stored when they are committed.
void WriteAutoScale(const wchar_t* mode) { Settings::SetValueText(kAutoScaleSetting, mode, Settings::kDeferChange); }
}  // namespace

void FitAllCommand::Execute() {
  WriteAutoScale(L"NoFit");
  WriteAutoScale(L"AutoFit");
}

void ZoomOneToOneCommand::Execute() { WriteAutoScale(L"OneToOne"); }

void DisableAutoFitCommand::Execute() { WriteAutoScale(L"NoFit"); }

}  // namespace Commands
