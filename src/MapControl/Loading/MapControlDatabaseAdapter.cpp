#include "MapControl/Loading/MapControlDatabaseAdapter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Cartavel/ILayerManagers.h"
#include "Cartavel/IMapControlCore.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Loading/ShapeBuilders.h"
#include "MapControl/MapData/MapIdentifiers.h"
#include "MapControl/MapData/DefaultMapStyle.h"
#include "Enumerations/StyleEnumerations.h"
#include "Utils/Colours/NamedColors.h"
#include "Utils/Library/DllResult.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/GuidConversion.h"

namespace MapControl {
namespace {

using _MapAnticorruptionLayer_::LayerObject;
using _MapAnticorruptionLayer_::MapStyleObject;

void LogStep(const char* step) { Util::LogWithTime(step, Util::LogMapScreen); }

FontResource_t FontOf(const std::wstring& name) {
  try {
    return FontResource_t_FromString(name.c_str());
  } catch (const std::exception&) {
    // A style written by another program may name a font this one lacks; the label still shows.
    return FontResource_t_FromString(L"FNT_16");
  }
}

Cartavel::LayerStyle MakeLayerStyle(const MapStyleObject& style) {
  unsigned char rgba[4] = {0, 0, 0, 0};
  Util::WriteArgbAsRgba(style.Color.GetValue(), rgba);
  Cartavel::LayerStyle out{};
  out.colour = Cartavel::RgbaColour{rgba[0], rgba[1], rgba[2], 255};
  out.font = FontOf(style.Font.GetValue());
  out.width = style.LineWidth.GetValue();
  out.showDecorations = style.FlagsBit0.GetValue() ? 1 : 0;
  out.showNames = style.FlagsBit1.GetValue() ? 1 : 0;
  return out;
}

Cartavel::ILayer& FindShapeLayer(Cartavel::IStandardVectorLayersManager& layers, const boost::uuids::uuid& id) {
  Cartavel::ILayer* layer = layers.FindLayerById(ToShapeId(id));
  if (layer == nullptr) throw std::runtime_error("Can't find shape layer");
  return *layer;
}

}  // namespace

MapControlDatabaseAdapter::MapControlDatabaseAdapter(CoordSystemFactory coordSystems)
    : coordSystemCache_(std::move(coordSystems)) {}

MapControlDatabaseAdapter::~MapControlDatabaseAdapter() {
  polygons_.clear();
  polylines_.clear();
  trajectories_.clear();
  points_.clear();
}

void MapControlDatabaseAdapter::Init(IAdapterMapControl* mapControl, MapLoadOutcomeSink sink,
                                     IsUnreferencedLayer unreferenced) {
  mapControl_ = mapControl;
  sink_ = std::move(sink);
  unreferenced_ = std::move(unreferenced);
}

Cartavel::ILayersDrawingManager* MapControlDatabaseAdapter::GetDrawingManager() const {
  Cartavel::IMapControlCore* core = mapControl_ != nullptr ? mapControl_->GetCore() : nullptr;
  return core != nullptr ? core->GetLayersDrawingManager() : nullptr;
}

Cartavel::ILayersDrawingManager& MapControlDatabaseAdapter::Manager() const {
  Cartavel::ILayersDrawingManager* manager = GetDrawingManager();
  if (manager == nullptr || manager->GetStandardVectorLayersManager() == nullptr) {
    throw std::runtime_error("Map control is not initialised");
  }
  return *manager;
}

void MapControlDatabaseAdapter::LoadAndFillLayers() {
  // A cancel belongs to the load it was given for; every load starts here, on the GUI thread, before
  // the loader runs, so a cancel given while this load runs is never lost.
  progress_.cancel.store(0);
  Util::ResetLogStopwatch(Util::LogMapScreen);
  layerSet_.reset();
  LayerSet layers = ReadLayerSet();
  LogStep("LoadAndFillLayers (reading)");
  Util::ResetLogStopwatch(Util::LogMapScreen);
  Cartavel::ILayersDrawingManager& manager = Manager();
  const Cartavel::ShapeId mapShapeId = ToShapeId(ReadMapId());
  manager.SetCurrentMapId(&mapShapeId);

  Cartavel::IStandardVectorLayersManager& renderLayers = *manager.GetStandardVectorLayersManager();
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(renderLayers.RemoveAllLayers(result));
  layerSet_ = layers;
  for (std::size_t i = 0; i < layerSet_->size(); ++i) {
    Cartavel::ILayer* layer = renderLayers.AddLayer(ToShapeId((*layerSet_)[i].ID.Value));
    Dll::ThrowIfFailed(layer->Clear(result));
    FillLayer(i);
  }
  LogStep("LoadAndFillLayers (filling)");
}

LayerSet MapControlDatabaseAdapter::ReadLayerSet() const {
  LayerSet layers;
  // Without a layer set nothing below could be right: the map is refused rather than shown empty.
  // A set read with no layers is the map's own: it is shown with none.
  if (!MapAccess::ExecuteMapCommand(MapCommands()->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) {
    throw std::runtime_error("Can't read layer");
  }
  return layers;
}

boost::uuids::uuid MapControlDatabaseAdapter::ReadMapId() const {
  boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
  if (MapAccess::ExecuteMapCommand(MapCommands()->GetCurMapCommands()->ReadCurMap(&map)) && map) return map->ID.Value;
  return boost::uuids::uuid{};
}

void MapControlDatabaseAdapter::FillLayer(std::size_t index) {
  if (!layerSet_) throw std::runtime_error("Can't read layer");
  const LayerObject& record = layerSet_->at(index);
  FillLayer(index, record.StyleID.Value.is_nil() ? nullptr : ReadMapStyleOrDefault(record.StyleID.Value));
}

void MapControlDatabaseAdapter::FillLayer(std::size_t index, boost::shared_ptr<MapStyleObject> style) {
  if (!layerSet_) throw std::runtime_error("Can't read layer");
  LayerObject& record = layerSet_->at(index);
  Cartavel::ILayer* layer = Manager().GetStandardVectorLayersManager()->GetLayer(static_cast<std::int32_t>(index));
  if (layer == nullptr) throw std::runtime_error("Can't find shape layer");
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(layer->SetOuterCoordSystem(result, MakeLayerCoordSystemRecord(record, unreferenced_)));
  Dll::ThrowIfFailed(layer->SetVisible(result, record.State.GetValue()));

  if (!style) {
    // A layer without a style gets one of its own, written with the layer so the next load reads it.
    CreateDefaultMapStyle(style);
    style->ID.GenerateNew();
    record.StyleID.Set(style->ID.Value);
    auto factory = MapCommands();
    MapAccess::ExecuteMapCommand(factory->GetMapStyleCommands()->AddMapStyle_CurMap(style));
    MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->UpdateLayer_CurMap(record));
  }
  layer->SetStyle(MakeLayerStyle(*style));
}

void MapControlDatabaseAdapter::Post(const MapLoadOutcome& outcome) const {
  if (sink_) sink_(outcome);
}

void MapControlDatabaseAdapter::Run() {
  // The previous read's records are freed once the outcome is posted: freeing 100 000 of them
  // first kept the outcome waiting.
  ShapeList previous[4];
  previous[0].swap(points_);
  previous[1].swap(trajectories_);
  previous[2].swap(polylines_);
  previous[3].swap(polygons_);
  MapLoadOutcome outcome;
  try {
    LoadAllShapes();
    outcome.kind = IsCancelRequested() ? MapLoadOutcome::Kind::AbortByUser : MapLoadOutcome::Kind::ShapesWereLoaded;
  } catch (const std::exception& error) {
    outcome.kind = MapLoadOutcome::Kind::Error;
    outcome.errorText = error.what();
  }
  Post(outcome);
}

void MapControlDatabaseAdapter::RequestCancel() { progress_.cancel.store(1); }

void MapControlDatabaseAdapter::LoadAllShapes() {
  Util::ResetLogStopwatch(Util::LogMapScreen);
  progress_.loaded.store(0);
  points_.clear();
  trajectories_.clear();
  polylines_.clear();
  polygons_.clear();
  auto command = MapCommands()->GetShapeCommands()->ReadAllShapes_CurMap(&points_, &trajectories_, &polylines_,
                                                                     &polygons_, &progress_, true, true, false);
  if (!MapAccess::ExecuteMapCommand(command) && !IsCancelRequested())
    throw std::runtime_error("Can't get points from db");
  LogStep("LoadAllShapes");
}

void MapControlDatabaseAdapter::FillMapControlByShapes() {
  Util::ResetLogStopwatch(Util::LogMapScreen);
  coordSystemCache_.Clear();
  skipped_ = 0;
  FillPoints(points_);
  // Lines find their vertices among the points already filled.
  FillPolyShapes(polylines_);
  FillPolyShapes(polygons_);
  for (const auto& trajectory : trajectories_) FillTrajectory(*trajectory);
  LogStep("FillMapControlByShapes");
}

void MapControlDatabaseAdapter::FillTrajectory(const _MapAnticorruptionLayer_::ShapeObject& trajectory) {
  Cartavel::ILayersDrawingManager& manager = Manager();
  const Cartavel::CoordSystemInfo system =
      FindShapeLayer(*manager.GetStandardVectorLayersManager(), trajectory.Layer.Value).GetOuterCoordSystem();
  Cartavel::ITrajectoryShape* line = AddShapeToMap(manager, trajectory)->AsTrajectoryShape();
  if (line == nullptr) throw std::runtime_error("Shape was not added to map");
  for (const auto& coordinate : trajectory.Coords.GetValue()) {
    const PointData vertex = MakeVertexData(coordinate, system, coordSystemCache_.Factory());
    if (vertex.position.kind == 0) {
      ++skipped_;
      continue;
    }
    Dll::ThrowIfFailed(line->AddVertex(vertex.Record()));
  }
}

void MapControlDatabaseAdapter::FillPoints(const ShapeList& points) {
  Cartavel::IStandardVectorLayersManager& layers = *Manager().GetStandardVectorLayersManager();
  // A map's points come layer by layer: the layer and its system are looked up once a run.
  Cartavel::ILayer* layer = nullptr;
  boost::uuids::uuid layerId{};
  Cartavel::CoordSystemInfo system{};
  for (const auto& point : points) {
    if (layer == nullptr || point->Layer.Value != layerId) {
      layer = &FindShapeLayer(layers, point->Layer.Value);
      layerId = point->Layer.Value;
      system = layer->GetOuterCoordSystem();
    }
    const PointData data = MakePointData(*point, system, coordSystemCache_);
    // One point the map cannot place (no usable coordinate, or a system that cannot transform it)
    // must not keep the rest of the map from the screen: it is left out.
    if (data.position.kind == 0) {
      ++skipped_;
      continue;
    }
    if (layer->AddPoint(data.Record()) == nullptr) throw std::runtime_error("Can't add point");
  }
}

void MapControlDatabaseAdapter::FillPolyShapes(const ShapeList& shapes) {
  for (const auto& shape : shapes) FillPolyShape(*shape);
}

void MapControlDatabaseAdapter::FillPolyShape(const _MapAnticorruptionLayer_::ShapeObject& shape) {
  Cartavel::ILayersDrawingManager& manager = Manager();
  FindShapeLayer(*manager.GetStandardVectorLayersManager(), shape.Layer.Value);
  // A vertex point left out above leaves a gap in its line, not an unloadable map.
  AddShapeToMap(manager, shape, [this](const boost::uuids::uuid&) { ++skipped_; });
}

void MapControlDatabaseAdapter::ReadMapCoordSystemId() {
  boost::uuids::uuid id{};
  if (mapControl_ == nullptr ||
      !MapAccess::ExecuteMapCommand(MapCommands()->GetCoordSysCommands()->GetCoordSysID_CurMap(&id)))
    return;
  mapControl_->SetMapCoordSystemId(Util::UuidToGuidByText(id));
}

}  // namespace MapControl
