#include "MapControl/Loading/MapControlDatabaseAdapter.h"

#include <stdexcept>

#include "Cartavel/ILayerManagers.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Loading/ShapeBuilders.h"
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

void LogSkipped(const char* what, const boost::uuids::uuid& id, const std::wstring& name) {
  Util::Log(std::string("Map load: ") + what + " left out, " + Util::UuidToString(id), false, Util::LogMapScreen);
  Util::Log(L" \"" + name + L"\"", true, Util::LogMapScreen);
}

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

void MapControlDatabaseAdapter::Init(Cartavel::ILayersDrawingManager* manager, MapLoadOutcomeSink sink,
                                     IsUnreferencedLayer unreferenced) {
  manager_ = manager;
  sink_ = std::move(sink);
  unreferenced_ = std::move(unreferenced);
}

Cartavel::ILayersDrawingManager& MapControlDatabaseAdapter::Manager() const {
  if (manager_ == nullptr || manager_->GetStandardVectorLayersManager() == nullptr) {
    throw std::runtime_error("Map control is not initialised");
  }
  return *manager_;
}

void MapControlDatabaseAdapter::LoadAndFillLayers() {
  // A cancel belongs to the load it was given for; every load starts here, on the GUI thread, before
  // the loader runs, so a cancel given while this load runs is never lost.
  progress_.cancel.store(0);
  readsLayers_ = false;
  readLayers_.reset();
  Util::ResetLogStopwatch(Util::LogMapScreen);
  layerSet_.reset();
  LayerRecords records = ReadLayerRecords();
  LogStep("LoadAndFillLayers (reading)");
  Util::ResetLogStopwatch(Util::LogMapScreen);
  ApplyLayerRecords(std::move(records));
  LogStep("LoadAndFillLayers (filling)");
}

void MapControlDatabaseAdapter::BeginLoadWithLayers() {
  progress_.cancel.store(0);
  readLayers_.reset();
  readsLayers_ = true;
}

void MapControlDatabaseAdapter::ApplyReadLayers() {
  readsLayers_ = false;
  if (!readLayers_) return;
  LayerRecords records = std::move(*readLayers_);
  readLayers_.reset();
  Util::ResetLogStopwatch(Util::LogMapScreen);
  ApplyLayerRecords(std::move(records));
  LogStep("ApplyReadLayers");
}

MapControlDatabaseAdapter::LayerRecords MapControlDatabaseAdapter::ReadLayerRecords() const {
  auto factory = MapCommands();
  LayerRecords records;
  // Without a layer set nothing below could be right: the map is refused rather than shown empty.
  if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&records.layers)) ||
      !records.layers || records.layers->empty()) {
    throw std::runtime_error("Can't read layer");
  }
  boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
  if (MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map)) && map) records.mapId = map->ID.Value;
  for (const LayerObject& layer : *records.layers) {
    records.styles.push_back(layer.StyleID.IsNil() ? nullptr : ReadMapStyleOrDefault(layer.StyleID.Value));
  }
  return records;
}

void MapControlDatabaseAdapter::ApplyLayerRecords(LayerRecords records) {
  layerSet_ = records.layers;
  Cartavel::ILayersDrawingManager& manager = Manager();
  const Cartavel::ShapeId mapShapeId = ToShapeId(records.mapId);
  manager.SetCurrentMapId(&mapShapeId);

  Cartavel::IStandardVectorLayersManager& layers = *manager.GetStandardVectorLayersManager();
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(layers.RemoveAllLayers(result));
  for (std::size_t i = 0; i < layerSet_->size(); ++i) {
    Cartavel::ILayer* layer = layers.AddLayer(ToShapeId((*layerSet_)[i].ID.Value));
    if (layer == nullptr) throw std::runtime_error("Can't create layer");
    Dll::ThrowIfFailed(layer->Clear(result));
    FillLayer(i, records.styles[i]);
  }
}

void MapControlDatabaseAdapter::FillLayer(std::size_t index) {
  if (!layerSet_) throw std::runtime_error("Can't read layer");
  const LayerObject& record = layerSet_->at(index);
  FillLayer(index, record.StyleID.IsNil() ? nullptr : ReadMapStyleOrDefault(record.StyleID.Value));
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
  MapLoadOutcome outcome;
  try {
    if (readsLayers_) {
      Util::ResetLogStopwatch(Util::LogMapScreen);
      readLayers_ = ReadLayerRecords();
      LogStep("ReadLayerRecords");
    }
    LoadAllShapes();
    outcome.kind = IsCancelRequested() ? MapLoadOutcome::Kind::AbortByUser : MapLoadOutcome::Kind::ShapesWereLoaded;
  } catch (const std::exception& error) {
    outcome.kind = MapLoadOutcome::Kind::Error;
    outcome.errorText = error.what();
  } catch (...) {
    // Nothing may leave the loader thread: the map screen would wait for an outcome for ever.
    outcome.kind = MapLoadOutcome::Kind::Error;
    outcome.errorText = "Unknown error";
  }
  Post(outcome);
}

void MapControlDatabaseAdapter::LoadAllShapes() {
  Util::ResetLogStopwatch(Util::LogMapScreen);
  progress_.loaded.store(0);
  points_.clear();
  trajectories_.clear();
  polylines_.clear();
  polygons_.clear();
  auto command = MapCommands()->GetShapeCommands()->ReadAllShapes_CurMap(&points_, &trajectories_, &polylines_,
                                                                     &polygons_, &progress_, true, true, false);
  const bool read = MapAccess::ExecuteMapCommand(command);
  if (!read && !IsCancelRequested()) throw std::runtime_error("Can't get points from db");
  LogStep("LoadAllShapes");
}

void MapControlDatabaseAdapter::FillMapControlByShapes() {
  Util::ResetLogStopwatch(Util::LogMapScreen);
  coordSystemCache_.Clear();
  skipped_ = 0;
  FillPoints(points_);
  FillPolyShapes(polylines_);
  FillPolyShapes(polygons_);
  Cartavel::ILayersDrawingManager& manager = Manager();
  Cartavel::IStandardVectorLayersManager& layers = *manager.GetStandardVectorLayersManager();
  for (const auto& trajectory : trajectories_) {
    Cartavel::ILayer& layer = FindShapeLayer(layers, trajectory->Layer.Value);
    Cartavel::ITrajectoryShape* line = AddShapeToMap(manager, *trajectory)->AsTrajectoryShape();
    if (line == nullptr) throw std::runtime_error("Shape was not added to map");
    const Cartavel::CoordSystemInfo system = layer.GetOuterCoordSystem();
    for (const auto& coordinate : trajectory->Coords.GetValue()) {
      const PointData vertex = MakeVertexData(coordinate, system, coordSystemCache_.Factory());
      if (vertex.position.kind == 0) {
        ++skipped_;
        LogSkipped("trajectory vertex", coordinate.ID.Value, trajectory->Name.GetValue());
        continue;
      }
      Dll::ThrowIfFailed(line->AddVertex(vertex.Record()));
    }
  }
  LogStep("FillMapControlByShapes");
}

void MapControlDatabaseAdapter::FillPoints(const ShapeList& points) {
  Cartavel::IStandardVectorLayersManager& layers = *Manager().GetStandardVectorLayersManager();
  for (const auto& point : points) {
    Cartavel::ILayer& layer = FindShapeLayer(layers, point->Layer.Value);
    const PointData data = MakePointData(*point, layer.GetOuterCoordSystem(), coordSystemCache_);
    // One point the map cannot place (no usable coordinate, or a system that cannot transform it)
    // must not keep the rest of the map from the screen: it is left out and logged.
    if (data.position.kind == 0) {
      ++skipped_;
      LogSkipped("point without a usable coordinate", point->ID.Value, point->Name.GetValue());
      continue;
    }
    if (layer.AddPoint(data.Record()) == nullptr) throw std::runtime_error("Can't add point");
  }
}

void MapControlDatabaseAdapter::FillPolyShapes(const ShapeList& shapes) {
  Cartavel::ILayersDrawingManager& manager = Manager();
  for (const auto& shape : shapes) {
    FindShapeLayer(*manager.GetStandardVectorLayersManager(), shape->Layer.Value);
    // A vertex point left out above leaves a gap in its line, not an unloadable map.
    AddShapeToMap(manager, *shape, [this, &shape](const boost::uuids::uuid& vertex) {
      ++skipped_;
      LogSkipped("vertex not on the map", vertex, shape->Name.GetValue());
    });
  }
}

boost::optional<GUID> MapControlDatabaseAdapter::ReadMapCoordSystemId() {
  boost::uuids::uuid id{};
  if (!MapAccess::ExecuteMapCommand(MapCommands()->GetCoordSysCommands()->GetCoordSysID_CurMap(&id))) return boost::none;
  return _MapAnticorruptionLayer_::ToGuid(id);
}

}  // namespace MapControl
