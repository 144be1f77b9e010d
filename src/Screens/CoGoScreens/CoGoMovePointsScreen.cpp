#include "Screens/CoGoScreens/CoGoMovePointsScreen.h"

#include <algorithm>

#include "Commands/DelegatedCommand.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Enumerations/StyleEnumerations.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CurrentMapTransaction.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModels/Ids/ObjectIds.h"

namespace {

using _MapAnticorruptionLayer_::CoordObject;
using _MapAnticorruptionLayer_::ShapeObject;

template <int Id>
CKP4BaseScreen* CreateScreen(ScreenCreateArgs& args) {
  return new CoGoMovePointsScreen(args, *CoGoMovePointsScreen::FindTask(Id));
}

template <int Id>
bool Register() {
  return RegisterScreen(Id, CoGoMovePointsScreen::FindTask(Id)->title, &CreateScreen<Id>, 8, 0);
}

const bool registered[] = {Register<50>(), Register<52>()};

// The layers moved in this run: "Create" moves again each time it is pressed, so a second move
// of one layer is asked for.
std::vector<GUID>& MovedLayers() {
  static std::vector<GUID> layers;
  return layers;
}

bool WasMoved(const GUID& layer) {
  const auto& layers = MovedLayers();
  return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool WriteCoord(const CoordObject& position) {
  auto factory = MapAccess::GetMapCommandFactory();
  CoordObject record = position;
  return factory && MapAccess::ExecuteMapCommand(factory->GetCoordCommands()->UpdateCoord_CurMap(&record));
}

CoordObject PositionRecord(const CoordObject& stored, double r1, double r2, double r3) {
  CoordObject position;
  position.ID.Load(stored.ID.Value);
  position.R1 = r1;
  position.R2 = r2;
  position.R3 = r3;
  return position;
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

void CoGoMovePointsScreen::ForgetMovedLayers() { MovedLayers().clear(); }

CoGoMovePointsScreen::CoGoMovePointsScreen(const ScreenCreateArgs& args, const Task& task)
    : BaseCoGoScreen(args), task_(task) {
  context_ = eC_String(task.title);
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(task.chart);
  LoadLayerPoints();
  eC_String status;
  if (count_ > 0) {
    status = CountText(task.countText, count_);
  } else {
    bottomLine = BottomLineRecords::MakeBackApply();
    status = Text(L"Selected layer is empty").Text;
  }
  AddRowCaption(Localization::TranslatedText(L""));
  builder->AddLabel(Localization::TranslatedText(status));
  grid.NextRow();
  for (int i = 0; i < 3; ++i) {
    AddValueRow(task.captions[i], task.settings[i], true);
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
  ++count_;
  if (!target_) return;
  target_->second.push_back({shape.Name.Value, point});
  CoordPoint moved = point;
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
  target_->first.push_back({shape.Name.Value, moved});
  if (!collect_) return;
  // The moved position goes into the record it was read from, in that record's own system.
  const auto& coords = shape.Coords.Value;
  if (record >= coords.size()) {
    failed_ = true;
    return;
  }
  const CoordObject& c = coords[record];
  double x = moved.GetLatitude(), y = moved.GetLongitude(), z = moved.GetHeight();
  // A record in the layer's own system takes the position as it stands (a conversion would read
  // both system descriptions for every point).
  const GUID own = SCREEN_MODEL::Ids::FromStorageOrder(c.CoordSysID.Value);
  if (!(own == GetLayerSystemId() && !(own == GUID{})) &&
      !ConvertCoordinates(moved.GetLatitude(), moved.GetLongitude(), moved.GetHeight(), GetLayerSystemId(), own, x, y,
                          z)) {
    failed_ = true;
    return;
  }
  updates_.push_back({PositionRecord(c, c.R1.Value, c.R2.Value, c.R3.Value), PositionRecord(c, x, y, z)});
}

bool CoGoMovePointsScreen::Pass(MapControl::MapSelection& selection, bool create) {
  selection.taskCode = task_.taskCode;
  offset_ = ReadOffset();
  if (!IsFiniteOffset(offset_)) return false;
  count_ = 0;
  failed_ = false;
  updates_.clear();
  target_ = &selection;
  collect_ = create;
  LoadLayerPoints();
  target_ = nullptr;
  collect_ = false;
  return !failed_ && count_ > 0;
}

bool CoGoMovePointsScreen::WriteUpdates() {
  const auto writeAll = [this] {
    for (const Update& update : updates_)
      if (!WriteCoord(update.moved)) return false;
    return true;
  };
  switch (MapAccess::ExecuteInCurrentMapTransaction(writeAll)) {
    case MapAccess::TransactionOutcome::Committed:
      return true;
    case MapAccess::TransactionOutcome::RolledBack:
      return false;
    case MapAccess::TransactionOutcome::Unavailable:
      break;
  }
  // No transaction to be had: a refused update puts the positions written before it back.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    if (WriteCoord(updates_[i].moved)) continue;
    for (std::size_t j = 0; j < i; ++j) WriteCoord(updates_[j].original);
    return false;
  }
  return true;
}

bool CoGoMovePointsScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  const GUID layer = GetTargetLayerId();
  if (create && !confirmed_ && WasMoved(layer)) {
    ShowMessageBoxWithCommands(
        Text(L"The points of this layer were moved already. Move them again?").Text, CGUICommandPtr(),
        // The screen shown when "Yes" is pressed, not this one: the box may outlive it.
        CGUICommandPtr(new Commands::DelegatedCommand([] {
          if (auto* screen = dynamic_cast<CoGoMovePointsScreen*>(GetCurrentScreen())) screen->MoveConfirmed();
        })));
    return false;
  }
  confirmed_ = false;
  if (!Pass(selection, create)) {
    if (create) ShowMessageBox(Text(L"The points could not be moved").Text, 0, 1);
    return false;
  }
  if (create) {
    if (!WriteUpdates()) {
      ShowMessageBox(Text(L"The points could not be moved").Text, 0, 1);
      return false;
    }
    MovedLayers().push_back(layer);
  }
  showOnMap = true;
  return true;
}

void CoGoMovePointsScreen::MoveConfirmed() {
  confirmed_ = true;
  OnCreate();
}
