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

// The store hands the points over in batches of this many.
constexpr std::size_t kBatchPoints = 512;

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

struct MapControlDatabaseAdapter::PointRun {
  Cartavel::ILayer* layer = nullptr;
  boost::uuids::uuid layerId{};
  Cartavel::CoordSystemInfo system{};
};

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
    record.StyleID = style->ID.Value;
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
  DrawnPointList previousPoints;
  ShapeList previous[3];
  previousPoints.swap(points_);
  previous[0].swap(trajectories_);
  previous[1].swap(polylines_);
  previous[2].swap(polygons_);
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

void MapControlDatabaseAdapter::TakeReadPoints(_MapAnticorruptionLayer_::DrawnPointBatch& read) {
  using _MapAnticorruptionLayer_::DrawnPointBatch;
  // The store's next batch gets this one's room at once, not by growing point by point.
  const std::size_t names = read.NameUnits();
  auto batch = std::make_shared<DrawnPointBatch>();
  batch->Swap(read);
  points_.Append(std::move(batch));
  read.Clear();
  read.Reserve(progress_.drawnBatchPoints, names + names / 4);
}

void MapControlDatabaseAdapter::LoadAllShapes() {
  Util::ResetLogStopwatch(Util::LogMapScreen);
  progress_.loaded.store(0);
  // The records serve the fill alone, which draws them: the store hands the points over as drawn
  // records, a batch at a time.
  progress_.drawnFieldsOnly = true;
  progress_.drawnBatchPoints = kBatchPoints;
  progress_.onDrawnPoints = [this](_MapAnticorruptionLayer_::DrawnPointBatch& read) { TakeReadPoints(read); };
  struct Unhook {
    _MapAnticorruptionLayer_::LoadProgress& progress;
    ~Unhook() { progress.onDrawnPoints = nullptr; }
  } unhook{progress_};
  points_.clear();
  trajectories_.clear();
  polylines_.clear();
  polygons_.clear();
  // A store that reads no drawn records lists shape objects instead.
  ShapeList listed;
  auto command = MapCommands()->GetShapeCommands()->ReadAllShapes_CurMap(&listed, &trajectories_, &polylines_,
                                                                     &polygons_, &progress_, true, true, false);
  const bool read = MapAccess::ExecuteMapCommand(command);
  points_.Append(listed, kBatchPoints);
  if (!read && !IsCancelRequested()) throw std::runtime_error("Can't get points from db");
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

void MapControlDatabaseAdapter::FillPoints(const DrawnPointList& points) {
  PointRun run;
  for (const auto& batch : points.Batches()) AddToPointRun(run, *batch, 0, batch->Size());
  EndPointRun(run);
}

void MapControlDatabaseAdapter::FillPoints(const ShapeList& points) {
  DrawnPointList drawn;
  drawn.Append(points, kBatchPoints);
  FillPoints(drawn);
}

void MapControlDatabaseAdapter::AddToPointRun(PointRun& run, const _MapAnticorruptionLayer_::DrawnPointBatch& batch,
                                              std::size_t first, std::size_t count) {
  // The records point at the batch's names: the caller keeps the batch until the run has ended.
  Cartavel::IStandardVectorLayersManager& layers = *Manager().GetStandardVectorLayersManager();
  const std::size_t end = std::min(first + count, batch.Size());
  for (std::size_t i = first; i < end; ++i) {
    const _MapAnticorruptionLayer_::DrawnPoint& point = batch[i];
    if (run.layer == nullptr || point.layer != run.layerId) {
      EndPointRun(run);
      run.layer = &FindShapeLayer(layers, point.layer);
      run.layerId = point.layer;
      run.system = run.layer->GetOuterCoordSystem();
    }
    const Cartavel::MarshalPointData record = MakePointRecord(batch, i, run.system, coordSystemCache_);
    // One point the map cannot place (no usable coordinate, or a system that cannot transform it)
    // must not keep the rest of the map from the screen: it is left out.
    if (record.position.kind == 0) {
      ++skipped_;
      continue;
    }
    pointRecords_.push_back(record);
  }
}

void MapControlDatabaseAdapter::EndPointRun(PointRun& run) {
  if (pointRecords_.empty()) return;
  // Emptied however it ends: a refused run is not added again by the next. The points before the
  // refused one stay on the map.
  struct Clear {
    std::vector<Cartavel::MarshalPointData>& records;
    ~Clear() { records.clear(); }
  } clear{pointRecords_};
  for (const Cartavel::MarshalPointData& record : pointRecords_)
    if (run.layer->AddPoint(record) == nullptr) throw std::runtime_error("Can't add point");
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
