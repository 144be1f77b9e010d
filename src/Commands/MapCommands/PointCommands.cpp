/*
 * Turns screen actions into calls on the ports of one shared environment, which is asked for anew
 * at each use. The drawing commands act on the map controller, the stepping commands move the
 * edit-point id through the recorded points, and measuring again prepares map, settings and survey
 * before the action screen opens. Ports may be null, so entry points test them before use, and
 * helpers such as ShowPointAt rely on that test. Most screen changes are queued as commands of
 * their own.
 */
#include "Commands/MapCommands/PointCommands.h"

#include <algorithm>
#include <string>

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/DrawingSteps.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapCommandPorts.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/ShapeObject.h"
#include "Sound/IAudioPlayback.h"
#include "Utils/Logging/Log.h"

namespace Commands {

namespace {

const char kActionType[] = "Stng/Survey/Actions/ActionType";
const char kGetPoint[] = "Stng/Maps/Point/GetPoint";

const MapCommandEnvironment& Env() { return GetMapCommandEnvironment(); }

bool IsDrawingPolyStarted() { return Env().controller != nullptr && Env().controller->IsDrawingPolyStarted(); }

void PostSwitch(int screenId) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new SwitchToScreen(screenId, nullptr, kForward)));
}

void ShowBox(const char* text) {
  if (IScreenServices* services = GetScreenServices()) services->ShowMessageBox(eC_String(text), 0.0f, 1);
}

// Null without a controller; callers hand the raw pointer on to the name and setting steps as it
// is.
std::shared_ptr<IDrawingRecord> DrawingRecord() {
  return Env().controller != nullptr ? Env().controller->GetDrawingRecord() : nullptr;
}

}  // namespace

bool MapControllerAction::CanExecute() { return IsDrawingPolyStarted(); }

// EndDraw takes a kind one below the action: action 2 calls EndDraw(1). Any other number leaves
// the figure alone, yet the map screen is still shown.
void MapControllerAction::Execute() {
  Util::Log("MapControllerAction::Do()", true, Util::LogDefault);
  IMapController* controller = Env().controller;
  if (controller != nullptr) {
    switch (action_) {
      case 1:
        controller->EndDraw(0);
        break;
      case 2:
        controller->EndDraw(1);
        break;
      case 3:
        controller->CancelDraw();
        break;
      default:
        break;
    }
  }
  PostSwitch(kMapScreenId);
}

bool SwitchToAddRelativePointScreen::CanExecute() { return IsDrawingPolyStarted(); }

void SwitchToAddRelativePointScreen::Execute() {
  IMapScreenModels* models = Env().models;
  if (models == nullptr) return;
  RelativePointModel& model = models->GetRelativePointModel();
  model.originIsLastPoint = true;
  model.originIsSelectedObject = false;
  ProposeDrawingPointName(DrawingRecord().get(), model);
  // Announced once origin and proposed name are set, so whoever reads the model on this call finds
  // it filled.
  models->RelativePointModelFilled();
  PostSwitch(kAddRelativePointScreenId);
}

void AddRelativePointCommand::Execute() {
  IMapScreenModels* models = Env().models;
  if (models == nullptr || Env().controller == nullptr) return;
  const RelativePointModel& model = models->GetRelativePointModel();
  const std::shared_ptr<IDrawingRecord> record = DrawingRecord();
  // Name and settings go into the drawing record before AddPoint, so they are there when the
  // controller takes the point.
  StoreDrawingPointName(record.get(), model);
  FillDrawPolySetting(record.get(), model);
  Env().controller->AddPoint(point_);
}

void AddPointCommand::Do() {
  CoordPoint point;
  // Kept so that both ways out put the user's action type back after the add.
  const std::wstring remembered = GetSettingText(kActionType);
  SetSettingText(kActionType, L"PointDraw");
  if (source_) {
    // A source that answers false adds nothing, but the action type is still restored below.
    if (source_(point) && Env().controller != nullptr) Env().controller->AddPoint(point);
    SetSettingText(kActionType, remembered);
    return;
  }
  const std::wstring source = GetSettingText(kGetPoint);
  IMapScreenModels* models = Env().models;
  if (models != nullptr) {
    if (source == L"FromList") {
      if (Env().lookups == nullptr || !Env().lookups->LoadPointCoordinates(models->GetSelectedObject(), point)) {
        // Drops whatever a failed lookup may have left in the point.
        point = CoordPoint();
      }
    } else if (source == L"TypeIN") {
      point = models->LoadCoordinateFromEnterPositionSettings();
    } else if (source == L"FromCurMap") {
      point = models->GetCurrentCoordinate();
    }
  }
  if (Env().controller != nullptr) Env().controller->AddPoint(point);
  SetSettingText(kActionType, remembered);
}

bool FindPoint::FindCurrentPoint() {
  IMapScreenModels* models = Env().models;
  if (models == nullptr) return false;
  // The list is copied afresh at each step, so the position fits the points as they are now.
  points_ = models->GetPointIds();
  if (points_.empty()) return false;
  const GUID shown = models->GetEditPointId();
  // An id that is not found gives the list's size as position, which the range test below turns
  // into false.
  position_ = static_cast<std::size_t>(std::find(points_.begin(), points_.end(), shown) - points_.begin());
  return position_ < points_.size();
}

// Call it after FindCurrentPoint has returned true: neither the models pointer nor the position is
// checked here.
void FindPoint::ShowPointAt() {
  Env().models->SetEditPointId(points_[position_]);
  PostSwitch(kEditPointScreenId);
}

void NextPoint::Do() {
  if (!FindCurrentPoint()) return;
  // Wraps at the end: with 3 points, position 2 gives 3 % 3 = 0.
  position_ = (position_ + 1) % points_.size();
  ShowPointAt();
}

void PreviousPoint::Do() {
  if (!FindCurrentPoint()) return;
  // The position is unsigned, so 0 is replaced by the size before subtracting: with 3 points, 0
  // becomes 3 - 1 = 2.
  position_ = (position_ == 0 ? points_.size() : position_) - 1;
  ShowPointAt();
}

bool SurveyAgain::CanExecute() { return Env().survey != nullptr && Env().survey->GetSurveyActionType() == 1; }

void SurveyAgain::Execute() {
  if (Env().survey == nullptr || Env().models == nullptr) return;
  if (Env().survey->IsSurveyStarted()) {
    ShowBox("Please finish previous action in Action Screen, then return to Survey Again");
    return;
  }
  SurveyPointAgain(Env().models->GetEditPointId());
}

// The order matters: the survey must accept the point, then the point's map becomes current, and
// then its shape is read from that map. A refusal at any of these steps leaves the settings
// unwritten. Survey and models must not be null, as Execute has checked.
void SurveyAgain::SurveyPointAgain(const GUID& id) {
  if (!Env().survey->SetPointToSurveyAgain(id)) return;
  if (!OpenMapOfPoint(id)) return;
  _MapAnticorruptionLayer_::ShapeObject shape;
  if (!ReadShape(id, shape)) {
    ShowBox("Can't GetObjectInfo from database");
    return;
  }
  SetSettingText(kActionType, L"PointSurvey");
  // The keys say which settings receive the name and the code.
  const SURVEY::SurveySettingKeys keys = Env().survey->GetLastSurveyInfo();
  SetSettingText(keys.name, shape.Name.Value);
  SetSettingText(keys.codeName, shape.CodeName.Value);
  if (Env().lookups != nullptr) Env().lookups->WritePointProperties(keys, shape);
  if (IScreenServices* services = GetScreenServices()) services->SwitchToScreen(kActionScreenId, nullptr, kForward);
}

// The survey is ended before the current map changes under it. False means that the map could not
// be chosen, used or read.
bool SurveyAgain::OpenMapOfPoint(const GUID& id) {
  Env().survey->StopAndEndSurvey();
  const std::wstring name = Env().lookups != nullptr ? Env().lookups->GetMapNameOfObject(id) : std::wstring();
  if (!ChooseCurrentMapByName(name)) return false;
  if (!IsCurrentMapUsable()) return false;
  Env().models->ClearActionScreenObject();
  _MapAnticorruptionLayer_::MapObject map;
  if (!ReadCurrentMap(map)) return false;
  Env().models->SetCurrentMapName(map.Name.Value);
  return true;
}

void PlaySoundResource::Execute() {
  _MapAnticorruptionLayer_::ResourceObject resource;
  if (!ReadResource(resourceId, resource)) return;
  const std::wstring path = resource.Path.Value;
  Util::Log("filename=", false, Util::LogDefault);
  Util::Log(path.c_str(), true, Util::LogDefault);
  // Both the getter and the player it returns may be null; then the path is logged and nothing
  // plays.
  IAudioPlayback* audio = Env().audio ? Env().audio() : nullptr;
  if (audio != nullptr) audio->PlaySnd(path);
}

void DeleteResource::Execute() { RemoveResource(resourceId); }

}  // namespace Commands
