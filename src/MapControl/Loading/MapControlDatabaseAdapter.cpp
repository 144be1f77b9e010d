#include "MapControl/Loading/MapControlDatabaseAdapter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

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

// The first batch handed over is a first picture's worth, the next ones this many: one lock and
// one look at the waiting words a batch on the loader.
constexpr std::size_t kFirstPicturePoints = 256;
constexpr std::size_t kBatchPoints = 512;
// Filled batches kept for the loader to fill again, at most.
constexpr std::size_t kSpareBatches = 16;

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
  LayerRecords records;
  records.layers = ReadLayerSet();
  LogStep("LoadAndFillLayers (reading)");
  Util::ResetLogStopwatch(Util::LogMapScreen);
  ReadMapAndStyles(records);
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

void MapControlDatabaseAdapter::ReadMapAndStyles(LayerRecords& records) const {
  auto factory = MapCommands();
  boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
  if (MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map)) && map) records.mapId = map->ID.Value;
  for (const LayerObject& layer : *records.layers) {
    records.styles.push_back(layer.StyleID.IsNil() ? nullptr : ReadMapStyleOrDefault(layer.StyleID.Value));
  }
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
  DrawnPointList previousPoints;
  ShapeList previous[3];
  previousPoints.swap(points_);
  previous[0].swap(trajectories_);
  previous[1].swap(polylines_);
  previous[2].swap(polygons_);
  MapLoadOutcome outcome;
  try {
    if (readsLayers_) {
      Util::ResetLogStopwatch(Util::LogMapScreen);
      LayerRecords records;
      records.layers = ReadLayerSet();
      LogStep("LoadAndFillLayers (reading)");
      ReadMapAndStyles(records);
      std::lock_guard<std::mutex> lock(handOverLock_);
      readLayers_ = std::move(records);
    }
    {
      std::lock_guard<std::mutex> lock(handOverLock_);
      handsOver_ = handOver_;
    }
    struct Unhook {
      bool& handsOver;
      ~Unhook() { handsOver = false; }
    } unhook{handsOver_};
    LoadAllShapes();
    outcome.kind = IsCancelRequested() ? MapLoadOutcome::Kind::AbortByUser : MapLoadOutcome::Kind::ShapesWereLoaded;
  } catch (const std::exception& error) {
    outcome.kind = MapLoadOutcome::Kind::Error;
    outcome.errorText = error.what();
  }
  Post(outcome);
}

void MapControlDatabaseAdapter::HandOverWhileReading(std::size_t batch, std::function<void()> ready) {
  taken_.clear();
  takenAt_ = 0;
  std::lock_guard<std::mutex> lock(handOverLock_);
  handOver_ = true;
  fillStalled_ = false;
  signalled_ = false;
  handOverBatch_ = std::max<std::size_t>(batch, 1);
  handOverReady_ = std::move(ready);
  handed_.clear();
  handedPoints_ = 0;
  unfilled_ = 0;
  handedTaken_ = 0;
  pointsToCome_ = 0;
}

void MapControlDatabaseAdapter::EndHandOver() {
  taken_.clear();
  takenAt_ = 0;
  std::lock_guard<std::mutex> lock(handOverLock_);
  handOver_ = false;
  signalled_ = false;
  handOverReady_ = nullptr;
  handed_.clear();
  handedPoints_ = 0;
  unfilled_ = 0;
  handedTaken_ = 0;
  pointsToCome_ = 0;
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

void MapControlDatabaseAdapter::PointsToCome(std::size_t count) {
  std::function<void()> ready;
  {
    std::lock_guard<std::mutex> lock(handOverLock_);
    if (!handOver_ || count == 0) return;
    pointsToCome_ = count;
    if (!signalled_) {
      signalled_ = true;
      ready = handOverReady_;
    }
  }
  if (ready) ready();
}

void MapControlDatabaseAdapter::TakeReadPoints(_MapAnticorruptionLayer_::DrawnPointBatch& read) {
  using _MapAnticorruptionLayer_::DrawnPointBatch;
  const std::size_t count = read.Size();
  // The store's next batch gets this one's room at once, not by growing point by point.
  const std::size_t names = read.NameUnits();
  const auto keepRoom = [&] { read.Reserve(progress_.drawnBatchPoints, names + names / 4); };
  // Nothing read after a cancel is drawn: the list keeps it, behind the points handed over.
  if (!handsOver_ || IsCancelRequested()) {
    auto batch = std::make_shared<DrawnPointBatch>();
    batch->Swap(read);
    progress_.drawnBatchPoints = kBatchPoints;
    keepRoom();
    points_.Append(std::move(batch));
    return;
  }
  // The first point whose position needs a stored system ends the hand-over: it and the points
  // after it wait for the fill after the read, which keeps the list's order.
  std::size_t cut = 0;
  while (cut < count && PlacedWithoutStoredSystem(read[cut])) ++cut;
  DrawnBatch rest;
  if (cut < count) {
    rest = std::make_shared<DrawnPointBatch>(read.Tail(cut));
    read.Truncate(cut);
  }
  if (!nextBatch_) nextBatch_ = std::make_shared<DrawnPointBatch>();
  DrawnBatch handed;
  std::function<void()> ready;
  {
    std::unique_lock<std::mutex> lock(handOverLock_);
    // Only while the fill goes on taking them: a hand-over nobody fills from (the screen in its
    // error state) must not hold the read.
    if (dropsRecords_ && handOver_ && !fillStalled_ && cut > 0 && unfilled_ + cut > mostWaiting_) {
      // Half of the bound, and room for this batch.
      wakeAt_ = std::min(mostWaiting_ / 2, mostWaiting_ - std::min(cut, mostWaiting_));
      const auto drained = [&] { return !handOver_ || unfilled_ <= wakeAt_ || progress_.cancel.load() != 0; };
      std::size_t taken = handedTaken_;
      auto lastTake = std::chrono::steady_clock::now();
      loaderWaits_ = true;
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
      loaderWaits_ = false;
    }
    if (handOver_ && cut > 0 && progress_.cancel.load() == 0) {
      nextBatch_->Swap(read);
      handed = std::move(nextBatch_);
      handed_.push_back(handed);
      handedPoints_ += cut;
      unfilled_ += cut;
      if (!spare_.empty()) {
        nextBatch_ = std::move(spare_.back());
        spare_.pop_back();
      }
      // The first picture needs a few points, not a whole batch: the first call comes early.
      const std::size_t due =
          handedTaken_ == 0 ? std::min(handOverBatch_, kFirstPicturePoints) : handOverBatch_;
      if (!signalled_ && handedPoints_ >= due) {
        signalled_ = true;
        ready = handOverReady_;
      }
    }
    if (cut < count) handOver_ = false;
    handsOver_ = handOver_;
  }
  // Within the bound however small it is (the loader waits before a batch that passes it).
  progress_.drawnBatchPoints = handsOver_ && dropsRecords_ ? std::min(kBatchPoints, mostWaiting_) : kBatchPoints;
  if (handed) {
    // The list holds every point unless the records are dropped once filled.
    if (!dropsRecords_) points_.Append(std::move(handed));
  } else if (!read.Empty()) {
    // The hand-over had ended (the fill was given up) or the read was cancelled while it waited:
    // the list keeps them.
    auto batch = std::make_shared<DrawnPointBatch>();
    batch->Swap(read);
    points_.Append(std::move(batch));
  }
  points_.Append(std::move(rest));
  read.Clear();
  keepRoom();
  if (ready) ready();
}

std::size_t MapControlDatabaseAdapter::FillHandedOver(std::size_t budget) {
  boost::optional<LayerRecords> layers;
  std::size_t waiting = 0;
  {
    std::lock_guard<std::mutex> lock(handOverLock_);
    signalled_ = false;
    if (!earlyLayersApplied_) {
      if (!readLayers_) return unfilled_;
      layers.swap(readLayers_);
    }
    // Every batch that waits, whole: the next lock is at the end of this step.
    for (DrawnBatch& batch : handed_) taken_.push_back(std::move(batch));
    handed_.clear();
    handedPoints_ = 0;
    waiting = unfilled_;
    pointsToCome_ = 0;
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
    LogStep("LoadAndFillLayers (filling)");
    filledIds_.clear();
    earlyLayersApplied_ = true;
    holdsShapes_ = true;
    coordSystemCache_.Clear();
    skipped_ = 0;
    earlyFilled_ = 0;
  }
  const std::size_t wanted = std::min(std::max<std::size_t>(budget, 1), waiting);
  std::size_t filled = 0;
  std::vector<DrawnBatch> done;
  // What was filled is told to the loader however the step ends: its wait counts on it.
  struct Account {
    MapControlDatabaseAdapter& adapter;
    std::size_t& filled;
    std::vector<DrawnBatch>& done;
    ~Account() {
      if (adapter.dropsRecords_) {
        // The last holder of these records: their storage goes back to the loader, the rest is
        // freed here (a batch is two blocks).
        for (DrawnBatch& batch : done) batch->Clear();
      }
      std::lock_guard<std::mutex> lock(adapter.handOverLock_);
      adapter.unfilled_ -= std::min(filled, adapter.unfilled_);
      adapter.handedTaken_ += filled;
      if (adapter.dropsRecords_) {
        for (DrawnBatch& batch : done)
          if (adapter.spare_.size() < kSpareBatches) adapter.spare_.push_back(std::move(batch));
      }
      if (adapter.loaderWaits_ && adapter.unfilled_ <= adapter.wakeAt_) adapter.handOverTaken_.notify_one();
    }
  } account{*this, filled, done};
  PointRun run;
  while (filled < wanted && !taken_.empty()) {
    const DrawnBatch& batch = taken_.front();
    const std::size_t n = std::min(wanted - filled, batch->Size() - takenAt_);
    AddToPointRun(run, *batch, takenAt_, n);
    takenAt_ += n;
    filled += n;
    if (takenAt_ >= batch->Size()) {
      // Kept until the run is in: its records point at the batch's names.
      done.push_back(std::move(taken_.front()));
      taken_.pop_front();
      takenAt_ = 0;
    }
  }
  EndPointRun(run);
  earlyFilled_ += filled;
  return waiting - filled;
}

void MapControlDatabaseAdapter::LoadAllShapes() {
  Util::ResetLogStopwatch(Util::LogMapScreen);
  progress_.loaded.store(0);
  // The records serve the fill alone, which draws them: the store hands the points over as drawn
  // records, a batch at a time.
  progress_.drawnFieldsOnly = true;
  progress_.drawnBatchPoints =
      handsOver_ ? std::min(kFirstPicturePoints, dropsRecords_ ? mostWaiting_ : kFirstPicturePoints) : kBatchPoints;
  progress_.onDrawnPoints = [this](_MapAnticorruptionLayer_::DrawnPointBatch& read) { TakeReadPoints(read); };
  progress_.onPointsToCome = [this](std::size_t count) { PointsToCome(count); };
  struct Unhook {
    _MapAnticorruptionLayer_::LoadProgress& progress;
    ~Unhook() {
      progress.onDrawnPoints = nullptr;
      progress.onPointsToCome = nullptr;
    }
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
  BeginFill();
  while (!FillSlice(std::numeric_limits<std::size_t>::max())) {
  }
}

void MapControlDatabaseAdapter::BeginFill() {
  fill_ = FillCursor{};
  fill_.phase = 0;
  if (dropsRecords_) {
    // The points handed over are not in the list: those not filled yet (all of them where none
    // was drawn early) come first, the rest of a batch half filled, then the list, in the read's
    // order.
    std::vector<DrawnBatch> waiting;
    if (!taken_.empty() && takenAt_ > 0) {
      waiting.push_back(std::make_shared<_MapAnticorruptionLayer_::DrawnPointBatch>(taken_.front()->Tail(takenAt_)));
      taken_.pop_front();
    }
    for (DrawnBatch& batch : taken_) waiting.push_back(std::move(batch));
    taken_.clear();
    takenAt_ = 0;
    std::lock_guard<std::mutex> lock(handOverLock_);
    for (DrawnBatch& batch : handed_) waiting.push_back(std::move(batch));
    handed_.clear();
    points_.Prepend(std::move(waiting));
  }
  if (earlyLayersApplied_) {
    // Else the points filled while the list was read are its first ones, in its order.
    if (!dropsRecords_) {
      std::size_t skip = std::min(earlyFilled_, points_.size());
      const auto& batches = points_.Batches();
      while (fill_.shape < batches.size() && skip >= batches[fill_.shape]->Size()) skip -= batches[fill_.shape++]->Size();
      fill_.vertex = skip;
    }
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
  const ShapeList* const lists[kFillPhases] = {nullptr, &polylines_, &polygons_, &trajectories_};
  const auto count = [&](int phase) { return phase == 0 ? points_.Batches().size() : lists[phase]->size(); };
  const auto skipDone = [&] {
    while (fill_.phase < kFillPhases && fill_.shape >= count(fill_.phase)) {
      ++fill_.phase;
      fill_.shape = 0;
      fill_.vertex = 0;
    }
  };
  budget = std::max<std::size_t>(budget, 1);
  std::size_t spent = 0;
  for (skipDone(); spent < budget && fill_.phase < kFillPhases; skipDone()) {
    if (fill_.phase == 0) {
      // The slice's points go in together; the cursor moves once they are in, so a slice that
      // throws leaves it at the slice's first point.
      const auto& batches = points_.Batches();
      FillCursor at = fill_;
      PointRun run;
      while (spent < budget && at.shape < batches.size()) {
        const auto& batch = *batches[at.shape];
        const std::size_t n = std::min(budget - spent, batch.Size() - std::min(at.vertex, batch.Size()));
        AddToPointRun(run, batch, at.vertex, n);
        spent += n;
        at.vertex += n;
        if (at.vertex >= batch.Size()) {
          ++at.shape;
          at.vertex = 0;
        }
      }
      EndPointRun(run);
      fill_ = at;
      continue;
    }
    const auto& shape = *(*lists[fill_.phase])[fill_.shape];
    if (fill_.phase == 3) {
      spent += FillTrajectory(shape, budget - spent);
      if (fill_.line == nullptr) ++fill_.shape;
      continue;
    }
    FillPolyShape(shape);
    spent += 1 + shape.Components.GetValue().size();
    ++fill_.shape;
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

void MapControlDatabaseAdapter::FillPoints(const DrawnPointList& points) {
  PointRun run;
  for (const DrawnBatch& batch : points.Batches()) AddToPointRun(run, *batch, 0, batch->Size());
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
    filledIds_.push_back(ToShapeId(point.id));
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

void MapControlDatabaseAdapter::ReadMapCoordSystemId(const std::function<void(const GUID&)>& store) {
  boost::uuids::uuid id{};
  if (!MapAccess::ExecuteMapCommand(MapCommands()->GetCoordSysCommands()->GetCoordSysID_CurMap(&id))) return;
  store(Util::UuidToGuidByText(id));
}

}  // namespace MapControl
