#include "MapControl/Loading/MapControlDatabaseAdapter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "Cartavel/ILayerManagers.h"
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

void LogSkipped(const char* what, const boost::uuids::uuid& id, const std::wstring& name) {
  Util::Log(std::string("Map load: ") + what + " left out, " + Util::UuidToString(id), false, Util::LogMapScreen);
  Util::Log(L" \"" + name + L"\"", true, Util::LogMapScreen);
}

// The point's position is read without a stored system: none, WGS-84, or no usable coordinate
// at all (the fill leaves such a point out). The same choice of record as the fill's.
bool PlacedWithoutStoredSystem(const _MapAnticorruptionLayer_::ShapeObject& point) {
  const _MapAnticorruptionLayer_::CoordObject* target = nullptr;
  for (const auto& c : point.Coords.GetValue()) {
    if (c.CoordsType.GetValue() == _DB_Specs_::e_Survey) {
      target = &c;
      break;
    }
    if (c.CoordsType.GetValue() == _DB_Specs_::e_Target && target == nullptr) target = &c;
  }
  return target == nullptr || target->CoordSysID.Value.is_nil() || target->CoordSysID.Value == Wgs84CoordSystemId();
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
  EndHandOver();
  readLayers_.reset();
  unwrittenStyles_.clear();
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
  EndHandOver();
  readLayers_.reset();
  // A load given up before its read ended leaves its layers' new styles unwritten: this load
  // makes its own.
  unwrittenStyles_.clear();
  readsLayers_ = true;
  // Read here, on the GUI thread, before the loader replaces the lists. A renderer emptied since
  // has none to take down (the same ids may come back early).
  shownPoints_.clear();
  // A copy: a read given up leaves the shown map, whose points the next reload takes down.
  if (holdsShapes_) shownPoints_ = filledIds_;
}

bool MapControlDatabaseAdapter::TakeDownSlice(std::size_t count) {
  Cartavel::ILayersDrawingManager& manager = Manager();
  Dll::Result result = Dll::Result::Success();
  for (std::size_t i = 0; i < std::max<std::size_t>(count, 1) && !shownPoints_.empty(); ++i) {
    const Cartavel::ShapeId id = shownPoints_.back();
    shownPoints_.pop_back();
    Cartavel::IAbstractShape* found = manager.FindShapeById(&id);
    if (Cartavel::ISimplePointShape* point = found ? found->AsSimplePointShape() : nullptr)
      Dll::ThrowIfFailed(manager.RemovePointShape(result, point));
  }
  return shownPoints_.empty();
}

void MapControlDatabaseAdapter::ApplyReadLayers() {
  readsLayers_ = false;
  // The styles of the layers made while the points were read, now that the read is over.
  for (const auto& unwritten : unwrittenStyles_) WriteLayerStyle(unwritten.first, unwritten.second);
  unwrittenStyles_.clear();
  boost::optional<LayerRecords> read;
  {
    std::lock_guard<std::mutex> lock(handOverLock_);
    read.swap(readLayers_);
  }
  if (!read) return;
  LayerRecords records = std::move(*read);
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
  holdsShapes_ = false;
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
    if (stylesWaitForTheRead_) {
      unwrittenStyles_.emplace_back(index, style);
    } else {
      WriteLayerStyle(index, style);
    }
  }
  layer->SetStyle(MakeLayerStyle(*style));
}

void MapControlDatabaseAdapter::WriteLayerStyle(std::size_t index,
                                                const boost::shared_ptr<MapStyleObject>& style) {
  LayerObject& record = layerSet_->at(index);
  record.StyleID = style->ID.Value;
  auto factory = MapCommands();
  MapAccess::ExecuteMapCommand(factory->GetMapStyleCommands()->AddMapStyle_CurMap(style));
  MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->UpdateLayer_CurMap(record));
}

void MapControlDatabaseAdapter::Post(const MapLoadOutcome& outcome) const {
  if (sink_) sink_(outcome);
}

void MapControlDatabaseAdapter::Run() {
  // The previous read's records are freed once the outcome is posted: freeing 100 000 of them
  // first kept the first points, and the first picture, waiting.
  ShapeList previous[5];
  {
    std::lock_guard<std::mutex> lock(handOverLock_);
    previous[4].swap(spent_);
  }
  previous[0].swap(points_);
  previous[1].swap(trajectories_);
  previous[2].swap(polylines_);
  previous[3].swap(polygons_);
  MapLoadOutcome outcome;
  try {
    if (readsLayers_) {
      Util::ResetLogStopwatch(Util::LogMapScreen);
      LayerRecords records = ReadLayerRecords();
      std::lock_guard<std::mutex> lock(handOverLock_);
      readLayers_ = std::move(records);
      LogStep("ReadLayerRecords");
    }
    bool handOver = false;
    {
      std::lock_guard<std::mutex> lock(handOverLock_);
      handOver = handOver_;
    }
    if (handOver) progress_.onPointRead = [this](const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& point) {
      return HandOver(point);
    };
    struct Unhook {
      _MapAnticorruptionLayer_::LoadProgress& progress;
      ~Unhook() { progress.onPointRead = nullptr; }
    } unhook{progress_};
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

void MapControlDatabaseAdapter::HandOverWhileReading(std::size_t batch, std::function<void()> ready) {
  std::lock_guard<std::mutex> lock(handOverLock_);
  handOver_ = true;
  fillStalled_ = false;
  signalled_ = false;
  handOverBatch_ = std::max<std::size_t>(batch, 1);
  handOverReady_ = std::move(ready);
  handed_.clear();
  handedTaken_ = 0;
}

void MapControlDatabaseAdapter::EndHandOver() {
  std::lock_guard<std::mutex> lock(handOverLock_);
  handOver_ = false;
  signalled_ = false;
  handOverReady_ = nullptr;
  handed_.clear();
  handedTaken_ = 0;
  earlyLayersApplied_ = false;
  earlyFilled_ = 0;
  handOverTaken_.notify_all();
}

void MapControlDatabaseAdapter::RequestCancel() {
  progress_.cancel.store(1);
  // A loader waiting for the fill to take its points sees the cancel at once.
  std::lock_guard<std::mutex> lock(handOverLock_);
  handOverTaken_.notify_all();
}

bool MapControlDatabaseAdapter::HandOver(const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& point) {
  std::function<void()> ready;
  // Freed here, outside the lock, once it is left.
  ShapeList spent;
  {
    std::unique_lock<std::mutex> lock(handOverLock_);
    if (spent_.size() >= 4096) spent.swap(spent_);
    // Only while the fill goes on taking them: a hand-over nobody fills from (the screen in its
    // error state) must not hold the read.
    if (dropsRecords_ && handOver_ && !fillStalled_ && handed_.size() >= mostWaiting_) {
      const auto drained = [&] {
        return !handOver_ || handed_.size() <= mostWaiting_ / 2 || progress_.cancel.load() != 0;
      };
      std::size_t taken = handedTaken_;
      auto lastTake = std::chrono::steady_clock::now();
      // The wait ends on every change of these; the time-out bounds a wake-up missed and sees a
      // fill that stopped taking.
      while (!drained()) {
        handOverTaken_.wait_for(lock, std::chrono::milliseconds(100));
        const auto now = std::chrono::steady_clock::now();
        if (handedTaken_ != taken) {
          taken = handedTaken_;
          lastTake = now;
        } else if (now - lastTake >= std::chrono::seconds(2)) {
          fillStalled_ = true;
          break;
        }
      }
    }
    if (!handOver_) return false;
    if (!point || !PlacedWithoutStoredSystem(*point)) {
      // The points after it wait for the fill after the read, which keeps the list's order.
      handOver_ = false;
      return false;
    }
    handed_.push_back(point);
    // The first picture needs a few points, not a whole batch: the first call comes early.
    constexpr std::size_t kFirstPicturePoints = 256;
    const std::size_t due = handedTaken_ == 0 ? std::min(handOverBatch_, kFirstPicturePoints) : handOverBatch_;
    if (!signalled_ && handed_.size() >= due) {
      signalled_ = true;
      ready = handOverReady_;
    }
  }
  if (ready) ready();
  return dropsRecords_;
}

std::size_t MapControlDatabaseAdapter::FillHandedOver(std::size_t budget) {
  boost::optional<LayerRecords> layers;
  ShapeList taken;
  std::size_t waiting = 0;
  {
    std::lock_guard<std::mutex> lock(handOverLock_);
    signalled_ = false;
    if (!earlyLayersApplied_) {
      if (!readLayers_) return handed_.size();
      layers.swap(readLayers_);
    }
    const std::size_t n = std::min(std::max<std::size_t>(budget, 1), handed_.size());
    const auto end = handed_.begin() + static_cast<std::ptrdiff_t>(n);
    taken.assign(std::make_move_iterator(handed_.begin()), std::make_move_iterator(end));
    handed_.erase(handed_.begin(), end);
    handedTaken_ += n;
    waiting = handed_.size();
    handOverTaken_.notify_all();
  }
  if (layers) {
    Util::ResetLogStopwatch(Util::LogMapScreen);
    // A layer without a style is drawn with its new one at once; the style is written once the
    // read has ended (`ApplyReadLayers`), since the loader holds the map's commands until then.
    stylesWaitForTheRead_ = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{stylesWaitForTheRead_};
    ApplyLayerRecords(std::move(*layers));
    filledIds_.clear();
    earlyLayersApplied_ = true;
    holdsShapes_ = true;
    coordSystemCache_.Clear();
    skipped_ = 0;
    earlyFilled_ = 0;
  }
  FillPointRun(taken.data(), taken.size());
  earlyFilled_ += taken.size();
  if (dropsRecords_) {
    // The last holder of these records: the loader frees them, off the GUI thread.
    std::lock_guard<std::mutex> lock(handOverLock_);
    spent_.insert(spent_.end(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
  }
  return waiting;
}

void MapControlDatabaseAdapter::LoadAllShapes() {
  Util::ResetLogStopwatch(Util::LogMapScreen);
  progress_.loaded.store(0);
  // The records serve the fill alone, which draws them.
  progress_.drawnFieldsOnly = true;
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
  BeginFill();
  while (!FillSlice(std::numeric_limits<std::size_t>::max())) {
  }
}

void MapControlDatabaseAdapter::BeginFill() {
  fill_ = FillCursor{};
  fill_.phase = 0;
  if (dropsRecords_) {
    // The points handed over are not in the list: those not filled yet (all of them where none
    // was drawn early) come first, then the list, in the read's order.
    std::lock_guard<std::mutex> lock(handOverLock_);
    points_.insert(points_.begin(), std::make_move_iterator(handed_.begin()), std::make_move_iterator(handed_.end()));
    handed_.clear();
  }
  if (earlyLayersApplied_) {
    // Else the points filled while the list was read are its first ones, in its order.
    if (!dropsRecords_) fill_.shape = std::min(earlyFilled_, points_.size());
  } else {
    Util::ResetLogStopwatch(Util::LogMapScreen);
    coordSystemCache_.Clear();
    skipped_ = 0;
    filledIds_.clear();
  }
  holdsShapes_ = true;
  const bool early = earlyLayersApplied_;
  EndHandOver();
  earlyLayersApplied_ = early;
}

bool MapControlDatabaseAdapter::FillSlice(std::size_t budget) {
  // Lines find their vertices among the points already filled, so the order of the lists holds
  // across slices as in one go.
  const ShapeList* const lists[kFillPhases] = {&points_, &polylines_, &polygons_, &trajectories_};
  const auto skipDone = [&] {
    while (fill_.phase < kFillPhases && fill_.shape >= lists[fill_.phase]->size()) {
      ++fill_.phase;
      fill_.shape = 0;
    }
  };
  budget = std::max<std::size_t>(budget, 1);
  std::size_t spent = 0;
  for (skipDone(); spent < budget && fill_.phase < kFillPhases; skipDone()) {
    const auto& shape = *(*lists[fill_.phase])[fill_.shape];
    switch (fill_.phase) {
      case 0: {
        // The slice's points go in together.
        const std::size_t n = std::min(budget - spent, points_.size() - fill_.shape);
        FillPointRun(points_.data() + fill_.shape, n);
        spent += n;
        fill_.shape += n;
        break;
      }
      case 1:
      case 2:
        FillPolyShape(shape);
        spent += 1 + shape.Components.GetValue().size();
        ++fill_.shape;
        break;
      default:
        spent += FillTrajectory(shape, budget - spent);
        if (fill_.line == nullptr) ++fill_.shape;
        break;
    }
  }
  if (IsFilling()) return false;
  LogStep("FillMapControlByShapes");
  return true;
}

std::size_t MapControlDatabaseAdapter::FillTrajectory(const _MapAnticorruptionLayer_::ShapeObject& trajectory,
                                                      std::size_t budget) {
  std::size_t spent = 0;
  if (fill_.line == nullptr) {
    Cartavel::ILayersDrawingManager& manager = Manager();
    FindShapeLayer(*manager.GetStandardVectorLayersManager(), trajectory.Layer.Value);
    fill_.line = AddShapeToMap(manager, trajectory)->AsTrajectoryShape();
    if (fill_.line == nullptr) throw std::runtime_error("Shape was not added to map");
    fill_.vertex = 0;
    ++spent;
  }
  const Cartavel::CoordSystemInfo system =
      FindShapeLayer(*Manager().GetStandardVectorLayersManager(), trajectory.Layer.Value).GetOuterCoordSystem();
  const auto& coordinates = trajectory.Coords.GetValue();
  for (; fill_.vertex < coordinates.size() && spent < budget; ++fill_.vertex, ++spent) {
    const auto& coordinate = coordinates[fill_.vertex];
    const PointData vertex = MakeVertexData(coordinate, system, coordSystemCache_.Factory());
    if (vertex.position.kind == 0) {
      ++skipped_;
      LogSkipped("trajectory vertex", coordinate.ID.Value, trajectory.Name.GetValue());
      continue;
    }
    Dll::ThrowIfFailed(fill_.line->AddVertex(vertex.Record()));
  }
  if (fill_.vertex >= coordinates.size()) fill_.line = nullptr;
  return spent;
}

void MapControlDatabaseAdapter::ClearFilledShapes() {
  fill_ = FillCursor{};
  EndHandOver();
  holdsShapes_ = false;
  shownPoints_.clear();
  filledIds_.clear();
  Cartavel::IStandardVectorLayersManager& layers = *Manager().GetStandardVectorLayersManager();
  Dll::Result result = Dll::Result::Success();
  for (std::int32_t i = 0; i < layers.GetLayerCount(); ++i)
    if (Cartavel::ILayer* layer = layers.GetLayer(i)) Dll::ThrowIfFailed(layer->Clear(result));
}

void MapControlDatabaseAdapter::FillPoints(const ShapeList& points) { FillPointRun(points.data(), points.size()); }

void MapControlDatabaseAdapter::FillPointRun(const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>* points,
                                             std::size_t count) {
  // The points of one layer in a row go to it together, so the renderer adds them at once; the
  // records point at the shape objects' own texts. The layer and its system are looked up once a
  // run: nothing changes them while the GUI thread fills.
  Cartavel::IStandardVectorLayersManager& layers = *Manager().GetStandardVectorLayersManager();
  std::vector<Cartavel::MarshalPointData> records;
  records.reserve(count);
  Cartavel::ILayer* layer = nullptr;
  boost::uuids::uuid layerId{};
  Cartavel::CoordSystemInfo system{};
  const auto add = [&] {
    if (records.empty()) return;
    const std::size_t wanted = records.size();
    const std::size_t added = layer->AddPoints(records.data(), wanted);
    records.clear();
    if (added != wanted) throw std::runtime_error("Can't add point");
  };
  // The records lie anywhere in memory: the next ones are asked for while this one is read.
  constexpr std::size_t kAhead = 4;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(points[i + kAhead].get());
    const _MapAnticorruptionLayer_::ShapeObject& point = *points[i];
    filledIds_.push_back(ToShapeId(point.ID.Value));
    if (layer == nullptr || point.Layer.Value != layerId) {
      add();
      layer = &FindShapeLayer(layers, point.Layer.Value);
      layerId = point.Layer.Value;
      system = layer->GetOuterCoordSystem();
    }
    const Cartavel::MarshalPointData record = MakePointRecord(point, system, coordSystemCache_);
    // One point the map cannot place (no usable coordinate, or a system that cannot transform it)
    // must not keep the rest of the map from the screen: it is left out and logged.
    if (record.position.kind == 0) {
      ++skipped_;
      LogSkipped("point without a usable coordinate", point.ID.Value, point.Name.GetValue());
      continue;
    }
    records.push_back(record);
  }
  add();
}

void MapControlDatabaseAdapter::FillPolyShapes(const ShapeList& shapes) {
  for (const auto& shape : shapes) FillPolyShape(*shape);
}

void MapControlDatabaseAdapter::FillPolyShape(const _MapAnticorruptionLayer_::ShapeObject& shape) {
  Cartavel::ILayersDrawingManager& manager = Manager();
  FindShapeLayer(*manager.GetStandardVectorLayersManager(), shape.Layer.Value);
  // A vertex point left out above leaves a gap in its line, not an unloadable map.
  AddShapeToMap(manager, shape, [this, &shape](const boost::uuids::uuid& vertex) {
    ++skipped_;
    LogSkipped("vertex not on the map", vertex, shape.Name.GetValue());
  });
}

boost::optional<GUID> MapControlDatabaseAdapter::ReadMapCoordSystemId() {
  boost::uuids::uuid id{};
  if (!MapAccess::ExecuteMapCommand(MapCommands()->GetCoordSysCommands()->GetCoordSysID_CurMap(&id))) return boost::none;
  return _MapAnticorruptionLayer_::ToGuid(id);
}

}  // namespace MapControl
