/*
 * Carries values between the map commands and the program's screen models, so the commands work
 * with plain records and never touch a screen. For a new point, a command takes the record, fills
 * it and reports it filled; the values then go to the screen, and the screen's apply action brings
 * the edits back and runs the record's own apply. The relative point works through a record kept
 * here, refreshed from its screen at each request. The other methods read or write a model
 * directly, or convert between the two sides' position types.
 */
#include "Platform/kp4_wince/ProgramMapScreenModels.h"

#include <utility>

#include "KeyboardCore/Converters/CKP4NameAndAbbreviationConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "MapAccess/IdentifierForms.h"
#include "MapControl/Controller/AddPointModelSurveySettings.h"
#include "MapControl/Controller/MapControllerCommandPort.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/NameAndAbbreviationModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/MapAddPolyModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "ScreenModel/Points/KP4MapAddPointRelativeModel.h"

namespace AppStartup {

using SCREEN_MODEL::GetProgramScreenModel;

void ProgramMapScreenModels::SetEditedNames(const std::wstring& name, const std::wstring& abbreviation) {
  SCREEN_MODEL::NameAndAbbreviationModel* edited = GetProgramScreenModel<SCREEN_MODEL::NameAndAbbreviationModel>();
  edited->SetName(name);
  edited->SetAbbreviation(abbreviation);
}

std::wstring ProgramMapScreenModels::GetEditedName() {
  return *GetProgramScreenModel<SCREEN_MODEL::NameAndAbbreviationModel>()->GetName();
}

std::wstring ProgramMapScreenModels::GetEditedAbbreviation() {
  return *GetProgramScreenModel<SCREEN_MODEL::NameAndAbbreviationModel>()->GetAbbreviation();
}

// The old names live in a model of their own, so they stay readable through GetOldName while the
// edited pair changes.
void ProgramMapScreenModels::SetOldNames(const std::wstring& name, const std::wstring& abbreviation) {
  SCREEN_MODEL::OldNameAndAbbreviationModel* old = GetProgramScreenModel<SCREEN_MODEL::OldNameAndAbbreviationModel>();
  old->SetName(name);
  old->SetAbbreviation(abbreviation);
}

std::wstring ProgramMapScreenModels::GetOldName() {
  return *GetProgramScreenModel<SCREEN_MODEL::OldNameAndAbbreviationModel>()->GetName();
}

void ProgramMapScreenModels::SetNameKeyboardArgs(const CGUICommandPtr& okCommand) {
  SCREEN_MODEL::NameAndAbbreviationModel* edited = GetProgramScreenModel<SCREEN_MODEL::NameAndAbbreviationModel>();
  auto converter = std::make_shared<KP4Keyboard::CKP4NameAndAbbreviationConverter>();
  // The converter is given what GetName and GetAbbreviation return, not copies of the text.
  // GetEditedName and GetEditedAbbreviation dereference the same two results, so the setting and
  // reading sides meet in this model.
  converter->SetTargets(edited->GetName(), edited->GetAbbreviation());
  // The keyboard's own caption: the converter's "Name:" and "ABBR:" fields say what is typed.
  KeyboardEditorArgs editor;
  editor.converter = converter;
  editor.okCommand = okCommand;
  SetKeyboardEditorArgs(editor);
}

void ProgramMapScreenModels::SetSelectedObject(const GUID& id, const std::array<double, 3>& values) {
  GetProgramScreenModel<SCREEN_MODEL::MapModel>()->SetSelectedObject(id, values);
}

void ProgramMapScreenModels::ClearSelectedObjectId() {
  GetProgramScreenModel<SCREEN_MODEL::MapModel>()->SetSelectedObjectId(GUID{});
}

GUID ProgramMapScreenModels::GetSelectedObject() {
  return GetProgramScreenModel<SCREEN_MODEL::MapModel>()->selectedObjectId;
}

CoordPoint ProgramMapScreenModels::GetCurrentCoordinate() {
  return GetProgramScreenModel<SCREEN_MODEL::MapModel>()->GetCurrentCoordinate();
}

GUID ProgramMapScreenModels::GetEditPointId() {
  return GetProgramScreenModel<SCREEN_MODEL::EditPointModel>()->GetPointId();
}

void ProgramMapScreenModels::SetEditPointId(const GUID& id) {
  GetProgramScreenModel<SCREEN_MODEL::EditPointModel>()->SetPointId(id);
}

// Clears both stake ids together, so no id of an earlier pair remains beside a new one.
void ProgramMapScreenModels::ClearActionScreenObject() {
  SCREEN_MODEL::CActionScreenModel* action = GetProgramScreenModel<SCREEN_MODEL::CActionScreenModel>();
  action->firstStakeObjectId = GUID{};
  action->secondStakeObjectId = GUID{};
}

// Returns a copy, so later changes to the stored list don't reach the caller. Without the memory
// storage the list is empty, and SetCurrentMapName below drops the name in the same case.
std::vector<GUID> ProgramMapScreenModels::GetPointIds() {
  const MemStorage* memory = ::GetMemStorage();
  return memory != nullptr ? memory->pointIds : std::vector<GUID>();
}

void ProgramMapScreenModels::SetCurrentMapName(const std::wstring& name) {
  if (MemStorage* memory = ::GetMemStorage()) memory->currentMapName = name;
}

// Starts a new filling: the record is reset in place, not replaced, so values of the last point
// can't leak into this one. An apply action already given to the screen holds this same record and
// sees the reset too; until a new apply is filled in, that action returns false. Call
// AddPointModelFilled once the values are set.
Commands::AddPointModel* ProgramMapScreenModels::GetAddPointModel() {
  *addPoint_ = Commands::AddPointModel();
  return addPoint_.get();
}

void ProgramMapScreenModels::AddPointModelFilled() {
  SCREEN_MODEL::AddPointModel* screen = GetProgramScreenModel<SCREEN_MODEL::AddPointModel>();
  const Commands::AddPointModel& record = *addPoint_;
  // Text updates are switched off before the values go in and come back on only after the position
  // is set, and only for a record that asks for live coordinate text. Otherwise they stay off,
  // whatever state the previous point left.
  screen->DisableTextUpdates();
  screen->Name.SetValue(record.pointName);
  screen->PositionSource.SetValue(record.coordinateSource);
  screen->SetPosition(record.coordinate);
  if (record.liveCoordinateText) screen->EnableTextUpdates();
  // The record is shared: a later filling replaces the values, the action stays valid.
  std::shared_ptr<Commands::AddPointModel> held = addPoint_;
  // The edits are copied into the record first, so its apply sees what the user typed and not the
  // values it was filled with. A record without an apply reports false.
  screen->SetApplyAction([held](SCREEN_MODEL::AddPointModel& edited) {
    CopyAddPointEdits(edited, *held);
    return held->apply ? held->apply(*held) : false;
  });
}

void CopyAddPointEdits(const SCREEN_MODEL::AddPointModel& edited, Commands::AddPointModel& record) {
  record.pointName = edited.Name.GetValue();
  record.comment = edited.Comment.GetValue();
  record.coordinateSource = edited.PositionSource.GetValue();
  // Has to come before the system id below, which is taken from the first key of this very
  // position; in the other order the id would belong to the position the record held before.
  record.coordinate = edited.GetPosition();
  // The storing step projects a WGS-84 position into the map's system by this id; without it a
  // position taken from a surveyed point would be stored as latitude and longitude in metres.
  record.coordinateSystemId = SCREEN_MODEL::Ids::GuidOfText(record.coordinate.Keys.first);
  record.block = MapControl::PointAttributeBlockOf(edited.GetCodeSettings());
}

// Copies the screen's current input into the kept record and returns a reference to it. Each call
// overwrites these five fields, so a command's changes to them last only if they reach the screen
// through RelativePointModelFilled before the next call; the record's other fields are left as
// they are.
Commands::RelativePointModel& ProgramMapScreenModels::GetRelativePointModel() {
  const SCREEN_MODEL::KP4MapAddPointRelativeModel* screen =
      GetProgramScreenModel<SCREEN_MODEL::KP4MapAddPointRelativeModel>();
  relativePoint_.pointName = screen->Name.GetValue();
  relativePoint_.comment = screen->Comment.GetValue();
  relativePoint_.block = MapControl::PointAttributeBlockOf(screen->GetCodeSettings());
  relativePoint_.originIsLastPoint = screen->UseLastAddedPoint;
  relativePoint_.originIsSelectedObject = screen->ChosenFromList;
  return relativePoint_;
}

// Writes back the name and the two origin flags. Comment and attribute block travel only from the
// screen to the record, so changing them in the record doesn't alter the screen.
void ProgramMapScreenModels::RelativePointModelFilled() {
  SCREEN_MODEL::KP4MapAddPointRelativeModel* screen = GetProgramScreenModel<SCREEN_MODEL::KP4MapAddPointRelativeModel>();
  screen->Name.SetValue(relativePoint_.pointName);
  screen->UseLastAddedPoint = relativePoint_.originIsLastPoint;
  screen->ChosenFromList = relativePoint_.originIsSelectedObject;
  // The screen takes its start values again at its next showing.
  screen->Reinitialise = true;
}

// Turns the record into the screen's form: coordinates 0, 1 and 2 become first, second and third,
// and the system id changes from GUID to UUID. The handler set below makes the opposite
// conversion, so both must keep the same order.
void ProgramMapScreenModels::SetEnterPosition(const Commands::EnterPositionRecord& position) {
  SCREEN_MODEL::PositionWithSystem typed;
  typed.first = position.coordinates[0];
  typed.second = position.coordinates[1];
  typed.third = position.coordinates[2];
  typed.system = _MapAnticorruptionLayer_::ToUuid(position.coordinateSystemId);
  GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>()->SetPosition(typed);
}

void ProgramMapScreenModels::SetEnterPositionApplyHandler(
    std::function<void(const Commands::EnterPositionRecord&)> handler) {
  SCREEN_MODEL::EnterPositionModel* model = GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  // An empty handler is passed on as an empty one. Wrapped in the lambda below it would look like
  // a set handler to the model, and calling it would throw std::bad_function_call.
  if (!handler) {
    model->SetApplyHandler(SCREEN_MODEL::EnterPositionModel::ApplyHandler());
    return;
  }
  // The lambda owns the handler, so it stays callable after this method returns, for as long as
  // the model keeps it.
  model->SetApplyHandler([handler = std::move(handler)](const SCREEN_MODEL::PositionWithSystem& typed) {
    Commands::EnterPositionRecord position;
    position.coordinates = {{typed.first, typed.second, typed.third}};
    position.coordinateSystemId = _MapAnticorruptionLayer_::ToGuid(typed.system);
    handler(position);
  });
}

CoordPoint ProgramMapScreenModels::LoadCoordinateFromEnterPositionSettings() {
  SCREEN_MODEL::EnterPositionModel* model = GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  // The settings are loaded into the screen's own model and read from its fields, so the call also
  // changes what that screen holds. The point returned gets only X, Y and Z here; no coordinate
  // system is set on it.
  model->LoadFromSettings();
  CoordPoint point;
  point.SetX(model->first.GetValue()).SetY(model->second.GetValue()).SetZ(model->third.GetValue());
  return point;
}

void ProgramMapScreenModels::PrepareAddPolyModel(const std::wstring& figureName,
                                                 const std::shared_ptr<Commands::IDrawingRecord>& record) {
  SCREEN_MODEL::MapAddPolyModel* model = GetProgramScreenModel<SCREEN_MODEL::MapAddPolyModel>();
  model->shapeName.SetValue(figureName);
  // The cast gives null for a null record as well as for one of another type. In both cases an
  // empty survey action is set, which replaces the one left from the previous figure.
  const auto* drawing = dynamic_cast<const MapControl::MapControllerDrawingRecord*>(record.get());
  model->SetSurveyAction(drawing != nullptr ? drawing->GetSurveyMode() : std::shared_ptr<SURVEY::ISurveyAction>());
}

}  // namespace AppStartup
