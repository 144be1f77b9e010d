#include "AutoTests/Commands/MapReadCommands.h"

#include "AutoTests/Commands/UiBusyState.h"
#include "Cartavel/IController.h"
#include "Cartavel/ILayer.h"
#include "Cartavel/ILayerManagers.h"
#include "Cartavel/IMapControlCore.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/IRenderCounters.h"
#include "Cartavel/IShapes.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Map/MapModel.h"
#include "Utils/Formats/TextHelpers.h"

namespace AutoTests {

Cartavel::IMapControlCore* GetMapControlCore() {
  ModelStorage* models = GetModelStorage();
  if (!models) return nullptr;
  SCREEN_MODEL::MapModel* const map = models->GetModel<SCREEN_MODEL::MapModel>();
  return map ? map->mapControlCore : nullptr;
}

void MoveToCoordinateCommand::Execute() {
  if (Cartavel::IMapControlCore* core = GetMapControlCore())
    if (Cartavel::IController* controller = core->GetController()) controller->CenterOn(coord_);
}

void GetIsPointSelectedCommand::Execute() {
  Cartavel::IMapControlCore* core = GetMapControlCore();
  Cartavel::ILayersDrawingManager* drawing = core ? core->GetLayersDrawingManager() : nullptr;
  if (!drawing) return;
  Cartavel::ShapeId id{};
  const Cartavel::ShapeId* selected = drawing->GetSelectedShapeId(&id);
  value_ = selected && !selected->IsNil() ? 1 : 0;
}

void GetIsLayerVisibleCommand::Execute() {
  value_ = 0;
  Cartavel::IMapControlCore* core = GetMapControlCore();
  Cartavel::ILayersDrawingManager* drawing = core ? core->GetLayersDrawingManager() : nullptr;
  Cartavel::IStandardVectorLayersManager* layers = drawing ? drawing->GetStandardVectorLayersManager() : nullptr;
  Cartavel::ILayer* layer = layers ? layers->GetLayer(layer_) : nullptr;
  if (layer) value_ = layer->IsVisible() ? 1 : 0;
}

void GetMapCoordCommand::Execute() {
  Cartavel::IMapControlCore* core = GetMapControlCore();
  if (Cartavel::IMapViewer* viewer = core ? core->GetMapViewer() : nullptr) viewer->GetCenter(value_);
}

void GetRenderedPointCountCommand::Execute() {
  Cartavel::IMapControlCore* core = GetMapControlCore();
  if (Cartavel::IRenderCounters* counters = core ? core->GetRenderCounters() : nullptr)
    value_ = unsigned(counters->GetPointCount());
}

void GetPreTransformedPointCoords::Execute() {
  value_.clear();
  Cartavel::IMapControlCore* core = GetMapControlCore();
  Cartavel::IRenderCounters* counters = core ? core->GetRenderCounters() : nullptr;
  if (!counters) return;
  const auto points = counters->GetPoints();
  for (const auto* point = points.min; point && point != points.max; ++point) value_.push_back({point->x, point->y});
}

int ReadIsPointSelected() { return RunAndRead(new GetIsPointSelectedCommand); }
int ReadIsLayerVisible(int layer) { return RunAndRead(new GetIsLayerVisibleCommand(layer)); }
Cartavel::MarshalUnivCoord ReadMapCoord() { return RunAndRead(new GetMapCoordCommand); }
unsigned ReadRenderedPointCount() { return RunAndRead(new GetRenderedPointCountCommand); }
std::vector<OpenGL::Vertex2> ReadPreTransformedPoints() { return RunAndRead(new GetPreTransformedPointCoords); }
void MoveToCoordinate(const Cartavel::MarshalUnivCoord& coord) {
  RunCommandAndWait(CGUICommandPtr(new MoveToCoordinateCommand(coord)));
}

bool IsEvenlySpacedRowOfThree(const std::vector<OpenGL::Vertex2>& points) {
  if (points.size() != 3) return false;
  if (!Util::IsNearlyEqual(double(points[0].y), double(points[1].y)) ||
      !Util::IsNearlyEqual(double(points[1].y), double(points[2].y)))
    return false;
  const float first = points[1].x - points[0].x;
  const float second = points[2].x - points[1].x;
  return Util::IsNearlyEqual(double(first), double(second));
}

}  // namespace AutoTests
