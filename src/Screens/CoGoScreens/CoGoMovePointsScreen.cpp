#include "Screens/CoGoScreens/CoGoMovePointsScreen.h"

#include <algorithm>

#include "Commands/DelegatedCommand.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Enumerations/StyleEnumerations.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CurrentMapMark.h"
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

// One record through the generic update, for the store that cannot take a batch of positions.
bool WriteCoord(const MapAccess::CoordPosition& position) {
  auto factory = MapAccess::GetMapCommandFactory();
  CoordObject record;
  record.ID.Load(position.coordinate);
  record.R1 = position.r1;
  record.R2 = position.r2;
  record.R3 = position.r3;
  return factory && MapAccess::ExecuteMapCommand(factory->GetCoordCommands()->UpdateCoord_CurMap(&record));
}

MapAccess::CoordPosition PositionRecord(const ShapeObject& shape, const CoordObject& stored, double r1, double r2,
                                        double r3) {
  return {stored.ID.Value, shape.ID.Value, r1, r2, r3};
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
  const CoordObject& c = coords[record];
  kept.hasRecord = true;
  kept.stored = PositionRecord(shape, c, c.R1.Value, c.R2.Value, c.R3.Value);
  kept.system = SCREEN_MODEL::Ids::FromStorageOrder(c.CoordSysID.Value);
}

void CoGoMovePointsScreen::ReadLayer() {
  points_.clear();
  // Taken before the read: a change while reading leaves a mark that no later one equals.
  markRead_ = MapAccess::ReadCurrentMapMark(mark_);
  LoadLayerPoints();
  count_ = static_cast<int>(points_.size());
}

bool CoGoMovePointsScreen::LayerUnchanged() const {
  MapAccess::CurrentMapMark now;
  return markRead_ && MapAccess::ReadCurrentMapMark(now) && now == mark_;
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
  MapAccess::CoordPosition target = point.stored;
  target.r1 = x;
  target.r2 = y;
  target.r3 = z;
  updates_.push_back({point.stored, target});
}

bool CoGoMovePointsScreen::Pass(MapControl::MapSelection& selection, bool create) {
  selection.taskCode = task_.taskCode;
  offset_ = ReadOffset();
  if (!IsFiniteOffset(offset_)) return false;
  // The points read when the screen was built serve as long as the map has not changed since;
  // a write moves what the map holds now, never an older copy.
  if (!LayerUnchanged()) ReadLayer();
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
  std::vector<MapAccess::CoordPosition> moved;
  moved.reserve(updates_.size());
  for (const Update& update : updates_) moved.push_back(update.moved);
  switch (MapAccess::UpdateCoordPositions(moved)) {
    case MapAccess::PositionWrite::Written:
      return true;
    case MapAccess::PositionWrite::Refused:
      // The positions written before the refusal are put back.
      for (const Update& update : updates_) WriteCoord(update.original);
      return false;
    case MapAccess::PositionWrite::Unavailable:
      break;
  }
  // Record by record: a refused update puts the positions written before it back.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    if (WriteCoord(updates_[i].moved)) continue;
    for (std::size_t j = 0; j < i; ++j) WriteCoord(updates_[j].original);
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

