/*
 * Translates the commands' calls into controller calls and hands out the drawing's action and
 * shape name.
 */
#include "MapControl/Controller/MapControllerCommandPort.h"

namespace MapControl {

std::shared_ptr<SURVEY::ISurveyAction> MapControllerDrawingRecord::GetSurveyMode() const {
  return EngineSurveyAction(controller_.GetDrawContext().action);
}

// The one record is shared with callers and refers to the controller, so the controller must
// outlive every reference to it.
MapControllerCommandPort::MapControllerCommandPort(CMapController& controller)
    : controller_(controller), record_(std::make_shared<MapControllerDrawingRecord>(controller)) {}

Commands::AddedPoint MapControllerCommandPort::AddPoint(const CoordPoint& point) {
  Commands::AddedPoint added;
  added.id = controller_.AddPoint(point);
  // The values are filled in only for a stored point; with a nil id they stay as AddedPoint sets
  // them.
  if (added.id != GUID{}) added.values = {{point.GetX(), point.GetY(), point.GetZ()}};
  return added;
}

std::wstring MapControllerCommandPort::GetDrawingFigureName() {
  return controller_.IsDrawPolyActive() ? controller_.GetDrawPolyState().GetShapeName() : std::wstring();
}

}  // namespace MapControl
