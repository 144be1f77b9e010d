#include "Commands/MapCommands/AddPointCommands.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/DrawingSteps.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Utils/Time/UniqueTimeStamp.h"

namespace Commands {

namespace {

const MapCommandEnvironment& Env() { return GetMapCommandEnvironment(); }

std::shared_ptr<IDrawingRecord> DrawingRecord() {
  return Env().controller != nullptr ? Env().controller->GetDrawingRecord() : nullptr;
}

constexpr double kPi = 3.14159265358979323846;

bool IsAllZero(const GUID& id) { return id == GUID{}; }

void SwitchNow(int screenId) {
  SmartPtr::SharedPtr<SwitchToScreen> command(new SwitchToScreen(screenId, nullptr, kForward));
  command->Do();
}

}  // namespace

void PrepareAddPointModel() {
  IMapScreenModels* models = Env().models;
  AddPointModel* model = models != nullptr ? models->GetAddPointModel() : nullptr;
  if (model == nullptr) return;
  model->liveCoordinateText = false;
  model->pointName = ProposeDrawingPointName(DrawingRecord().get());
  model->coordinateSource = L"FromCurMap";
  model->coordinate = models->GetCurrentCoordinate();
  model->liveCoordinateText = true;
  model->apply = &AddPointToMap;
  models->AddPointModelFilled();
}

bool AddPointToMap(AddPointModel& model) {
  const std::shared_ptr<IDrawingRecord> record = DrawingRecord();
  StoreDrawingPointName(record.get(), model.pointName);
  FillDrawPolySetting(record.get(), PointAttributes{model.pointName, model.comment, &model.block});

  double values[3] = {model.coordinate.GetX(), model.coordinate.GetY(), model.coordinate.GetZ()};
  IMapCoordSysPort* systems = Env().coordSystems;
  if (systems != nullptr && systems->IsWgs84GeographicId(model.coordinateSystemId)) {
    if (const CoordinateSystem* system = systems->GetCurrentMapSystem()) {
      double out[3];
      system->Forward(values[0] * kPi / 180.0, values[1] * kPi / 180.0, values[2], out[0], out[1], out[2]);
      if (system->GetType() == CS::kGeodeticSystemType) {
        out[0] = out[0] * 180.0 / kPi;
        out[1] = out[1] * 180.0 / kPi;
      }
      for (int i = 0; i < 3; ++i) values[i] = out[i];
    }
  }

  CoordPoint point;
  point.SetX(values[0]).SetY(values[1]).SetZ(values[2]);
  if (systems != nullptr) point.Keys = CS::SplitCompoundKey(systems->GetCurrentMapCompoundKey());
  if (Env().controller == nullptr) return false;
  const AddedPoint added = Env().controller->AddPoint(point);
  // The controller has shown its own message; the screen must not close as if the point was
  // stored.
  if (IsAllZero(added.id)) return false;
  if (Env().models != nullptr) Env().models->SetSelectedObject(added.id, added.values);
  return true;
}

void SwitchToAddPointScreeenCommand::Do() {
  PrepareAddPointModel();
  SwitchToScreen::Do();
}

void SwitchToAddAbsolutePointCommand::Execute() {
  PrepareAddPointModel();
  SwitchNow(kAddAbsolutePointScreenId);
}

void SwitchToAddPolyScreenCommand::Execute() {
  IMapController* controller = Env().controller;
  if (controller == nullptr || !controller->StartDraw(1)) throw std::runtime_error("Error adding polygon to the map");
  if (!controller->IsDrawingPoly()) throw std::runtime_error("Invalid controller mode");
  if (Env().models != nullptr) {
    Env().models->PrepareAddPolyModel(controller->GetDrawingFigureName(), controller->GetDrawingRecord());
  }
  SwitchNow(kPolygonScreenId);
}

void SwitchToCreateMapScreenCommand::Do() {
  wchar_t stamp[32];
  std::wstring text;
  if (Util::UniqueTimeStamp::Instance().Format(stamp, 32)) text = stamp;
  SetSettingText("Stng/Maps/DbName", L"Map." + text);
  SetSettingText("Stng/Maps/DbAbrv", L"Map");
  SwitchToScreen::Do();
}

void SwitchToPointsListCommand::Execute() {
  DelegatedCommand::Execute();
  SwitchNow(kAllPointsScreenId);
}

SmartPtr::SharedPtr<SwitchToScreen> MakeEnterPositionCommand(const EnterPositionRecord& position) {
  SmartPtr::SharedPtr<SwitchToScreen> command(new SwitchToScreen(kEnterPositionScreenId, nullptr, kForward));
  command->SetPreSwitchCallback([position](ScreenArgs*) {
    if (Env().models != nullptr) Env().models->SetEnterPosition(position);
  });
  return command;
}

SmartPtr::SharedPtr<SwitchToScreen> MakeEnterPositionCommand(PositionProvider provider, PositionApplyHandler handler) {
  SmartPtr::SharedPtr<SwitchToScreen> command(new SwitchToScreen(kEnterPositionScreenId, nullptr, kForward));
  command->SetPreSwitchCallback([provider, handler](ScreenArgs*) {
    IMapScreenModels* models = Env().models;
    if (models == nullptr) return;
    if (provider) models->SetEnterPosition(provider());
    models->SetEnterPositionApplyHandler(handler);
  });
  return command;
}

}  // namespace Commands
