#include "Screens/CoGoScreens/CoGoMovePointsScreen.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "Commands/DelegatedCommand.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Enumerations/StyleEnumerations.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Ids/ObjectIds.h"

namespace {

using _MapAnticorruptionLayer_::CoordObject;
using _MapAnticorruptionLayer_::ShapeObject;

template <int Id>
CKP4BaseScreen* CreateTaskScreen(ScreenCreateArgs& args) {
  return new CoGoMovePointsScreen(args, *CoGoMovePointsScreen::FindTask(Id));
}

template <int Id>
bool Register() {
  return RegisterScreen(Id, CoGoMovePointsScreen::FindTask(Id)->title, &CreateTaskScreen<Id>, 8, 0);
}

const bool registered[] = {Register<50>(), Register<52>()};

// The shape through the shape group's update, as the map's listeners hear of any edited shape.
bool WriteShape(const boost::shared_ptr<ShapeObject>& shape) {
  auto factory = MapAccess::GetMapCommandFactory();
  return factory && MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->UpdateShape(shape, true, false, false));
}

// A copy of the shape whose record k holds the position.
boost::shared_ptr<ShapeObject> WithPosition(const ShapeObject& shape, std::size_t record, double r1, double r2,
                                            double r3) {
  auto copy = boost::make_shared<ShapeObject>(shape);
  auto coords = copy->Coords.GetValue();
  CoordObject& c = coords.at(record);
  c.R1.Set(r1);
  c.R2.Set(r2);
  c.R3.Set(r3);
  copy->Coords.Set(coords);
  return copy;
}

}  // namespace

const std::array<CoGoMovePointsScreen::Task, 2>& CoGoMovePointsScreen::Tasks() {
  static const std::array<Task, 2> tasks{{
      {50, L"Rotate", IMG_CONTROLS_COGO_BIG_ROTATE, L"Rotate all %1% points of this layer", {L"B", L"D", L"dH"},
       {"Stng/Cogo/Rotate/Bearing", "Stng/Cogo/Rotate/Distance", "Stng/Cogo/Rotate/dHeight"}, true, 17},
      {52, L"Shift", IMG_CONTROLS_COGO_BIG_SHIFT, L"Move all %1% points of this layer", {L"dN", L"dE", L"dH"},
       {"Stng/Cogo/Shift/dNorth", "Stng/Cogo/Shift/dEast", "Stng/Cogo/Shift/dHeight"}, false, 16},
  }};
  return tasks;
}

const CoGoMovePointsScreen::Task* CoGoMovePointsScreen::FindTask(int screenId) {
  for (const Task& task : Tasks())
    if (task.screenId == screenId) return &task;
  return nullptr;
}

CoGoMovePointsScreen::CoGoMovePointsScreen(const ScreenCreateArgs& args, const Task& task)
    : BaseCoGoScreen(args), task_(task) {
  context_ = eC_String(task.title);
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(task.chart);
  ReadLayer();
  eC_String status;
  if (count_ > 0) {
    status = CountText(task.countText, count_);
  } else {
    bottomLine = BottomLineButtons::MakeBackApply();
    status = Text(L"Selected layer is empty").Text;
  }
  // The count names no row: it stands from the caption column on.
  builder->AddLabel(Localization::TranslatedText(status));
  grid.NextRow();
  for (int i = 0; i < 3; ++i) {
    AddValueRow(task.captions[i], task.settings[i], true);
    grid.NextRow();
  }
  // Below the rows: Rotate's empty row takes no room; Shift's empty label takes a row.
  if (!task.alongBearing) {
    builder->AddLabel(Localization::TranslatedText(L""));
    grid.NextRow();
  }
  AddCreateButton(count_ > 0 && IsFiniteOffset(ReadOffset()));
  grid.Arrange();
}

CoGoScreens::PlaneOffset CoGoMovePointsScreen::ReadOffset() const {
  const double first = ReadDoubleSetting(task_.settings[0]);
  const double second = ReadDoubleSetting(task_.settings[1]);
  const double height = ReadDoubleSetting(task_.settings[2]);
  if (task_.alongBearing) return CoGoScreens::OffsetAlongBearing(first, second, height);
  return {first, second, height};
}

void CoGoMovePointsScreen::OnLayerShapeLoaded(const ShapeObject& shape, std::size_t record, const CoordPoint& point) {
  LayerPoint& kept = points_.emplace_back();
  kept.name = shape.Name.Value;
  kept.point = point;
  const auto& coords = shape.Coords.Value;
  if (record >= coords.size()) return;
  kept.hasRecord = true;
  kept.shape = boost::make_shared<ShapeObject>(shape);
  kept.record = record;
  kept.system = SCREEN_MODEL::Ids::FromStorageOrder(coords[record].CoordSysID.Value);
}

void CoGoMovePointsScreen::ReadLayer() {
  points_.clear();
  LoadLayerPoints();
  count_ = static_cast<int>(points_.size());
}

void CoGoMovePointsScreen::MovePoint(const LayerPoint& point, MapControl::MapSelection& selection, bool create) {
  selection.second.push_back({point.name, point.point});
  CoordPoint moved = point.point;
  CS::ICWSConverter& converter = GetConverter();
  if (!converter.ToLocalPlane(moved)) {
    failed_ = true;
    return;
  }
  moved.SetNorth(moved.GetNorth() + offset_.north)
      .SetEast(moved.GetEast() + offset_.east)
      .SetElevation(moved.GetElevation() + offset_.height);
  if (!converter.ToGeodetic(moved)) {
    failed_ = true;
    return;
  }
  selection.first.push_back({point.name, moved});
  if (!create) return;
  // The moved position goes into the record it was read from, in that record's own system.
  if (!point.hasRecord) {
    failed_ = true;
    return;
  }
  double x = moved.GetLatitude(), y = moved.GetLongitude(), z = moved.GetHeight();
  // A record in the layer's own system takes the position as it stands (a conversion would read
  // both system descriptions for every point).
  const GUID& own = point.system;
  if (!(own == GetLayerSystemId() && !(own == GUID{})) &&
      !ConvertCoordinates(moved.GetLatitude(), moved.GetLongitude(), moved.GetHeight(), GetLayerSystemId(), own, x, y,
                          z)) {
    failed_ = true;
    return;
  }
  // The shape's own list with record k changed, the other records as read; the way back sets the
  // record's values as read (an update writes only what is marked as set).
  const CoordObject& read = point.shape->Coords.Value.at(point.record);
  updates_.push_back({WithPosition(*point.shape, point.record, read.R1.Value, read.R2.Value, read.R3.Value),
                      WithPosition(*point.shape, point.record, x, y, z)});
}

bool CoGoMovePointsScreen::Pass(MapControl::MapSelection& selection, bool create) {
  selection.taskCode = task_.taskCode;
  offset_ = ReadOffset();
  if (!IsFiniteOffset(offset_)) return false;
  // Each pass reads the layer afresh: a write moves what the map holds now, never an older copy.
  ReadLayer();
  GetConverter().ResetOrigin();
  failed_ = false;
  updates_.clear();
  selection.first.reserve(points_.size());
  selection.second.reserve(points_.size());
  if (create) updates_.reserve(points_.size());
  for (const LayerPoint& point : points_) MovePoint(point, selection, create);
  // An empty layer moves nothing and fails nothing: the chart still shows the map.
  return !failed_;
}

bool CoGoMovePointsScreen::WriteUpdates() {
  // Shape by shape: a refused update puts the shapes written before it back as they were read.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    if (WriteShape(updates_[i].moved)) continue;
    for (std::size_t j = 0; j < i; ++j) WriteShape(updates_[j].original);
    return false;
  }
  return true;
}

bool CoGoMovePointsScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Each "Create" is a fresh pass: pressed again, it moves the points again.
  if (!Pass(selection, create)) {
    if (create) ShowMessageBox(Text(L"The points could not be moved").Text, 0, 1);
    return false;
  }
  if (create) {
    if (!WriteUpdates()) {
      ShowMessageBox(Text(L"The points could not be moved").Text, 0, 1);
      return false;
    }
  }
  showOnMap = true;
  return true;
}

