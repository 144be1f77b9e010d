#pragma once
// Puts the current map database into one map control: the records read on the map screen's loader
// thread ("Map Database Loader"), the renderer's layers and shapes made on the GUI thread after the
// loader's outcome has been posted back. (`LoadAndFillLayers` still reads and makes the layers in
// one go on the calling thread.)

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "MapAccess/DrawnPoints.h"
#include "MapAccess/ICommandGroups.h"
#include "MapAccess/MapStyleObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "MapControl/Loading/CoordSystemCache.h"
#include "MapControl/MapData/LayerVisibility.h"
#include "Utils/Text/Guid.h"
#include "Utils/Threads/IRunnable.h"
#include "Cartavel/IShapes.h"

namespace Cartavel {
class ILayersDrawingManager;
class ITrajectoryShape;
}

namespace MapControl {

// How a load on the loader thread ended.
struct MapLoadOutcome {
  enum class Kind { ShapesWereLoaded, AbortByUser, Error };
  Kind kind = Kind::ShapesWereLoaded;
  std::string errorText;  // for Error
};
// Hands the outcome to the GUI thread (the map screen posts it to the kit's queue).
using MapLoadOutcomeSink = std::function<void(const MapLoadOutcome&)>;

class MapControlDatabaseAdapter : public IRunnable {
 public:
  using ShapeList = _MapAnticorruptionLayer_::ShapeList;
  using DrawnPointList = _MapAnticorruptionLayer_::DrawnPointList;

  explicit MapControlDatabaseAdapter(CoordSystemFactory coordSystems = ReadCurrentMapCoordSystem);
  ~MapControlDatabaseAdapter() override;
  MapControlDatabaseAdapter(const MapControlDatabaseAdapter&) = delete;
  MapControlDatabaseAdapter& operator=(const MapControlDatabaseAdapter&) = delete;

  // The drawing manager of the map control's core, where outcomes go, and which layers are drawn in
  // local coordinates.
  void Init(Cartavel::ILayersDrawingManager* manager, MapLoadOutcomeSink sink, IsUnreferencedLayer unreferenced);
  // Before the first load, for a caller that reads the map again after every fill given up (the
  // map screen): the points handed over while they are read never join `Points()`, their records'
  // storage goes back to the loader for the next points once they are in the renderer, and the
  // read waits while too many wait to be filled, so a first show of a million points does not
  // hold a copy of the map in records. A fill given up then cannot be filled again from the same
  // read. Off by default: the list keeps every record for a whole next fill.
  // `mostWaiting` bounds the records handed over and not filled yet.
  void SetDropsRecordsOnceFilled(bool drops, std::size_t mostWaiting = kMostWaiting) {
    dropsRecords_ = drops;
    mostWaiting_ = std::max<std::size_t>(mostWaiting, 1);
  }

  // GUI thread: reads the layer set and creates the renderer layers with their systems,
  // visibility and styles. std::runtime_error("Can't read layer") when the set cannot be read.
  void LoadAndFillLayers();
  // GUI thread, before the loader runs: the next `Run` reads the layer records too, and the
  // renderer's layers stay as they are until `ApplyReadLayers`. Starts the load uncancelled.
  // The points the last fill put in are kept by id for `TakeDownSlice`.
  void BeginLoadWithLayers();
  // GUI thread, before `ApplyReadLayers`: removes up to `count` of the points the last fill put
  // in (those gone meanwhile are passed over); true once none is left. Taking the previous map
  // down in steps keeps the GUI thread answering, where the removal inside `ApplyReadLayers`
  // is one step (a quarter of a second for 100 000 points); it removes what is left.
  bool TakeDownSlice(std::size_t count);
  // GUI thread, after ShapesWereLoaded of such a load: replaces the renderer's layers by the read
  // ones (the records become `Layers()`); when they were made the renderer's while the points
  // were read (`FillHandedOver`), writes the new styles of those that had none and nothing else.
  void ApplyReadLayers();
  // GUI thread, after `BeginLoadWithLayers` and before the loader runs, for a renderer that holds
  // no map (`HoldsShapes` false: a cancel has nothing to keep whole). The loader hands the points
  // over as it reads them, a batch of drawn records at a time under one lock (the first of 256,
  // then up to 512), and calls `ready` (on the loader thread, once until the next
  // `FillHandedOver`) whenever `batch` of them wait (the first time already at 256), so that the
  // map is drawn before the rest is read. A point whose position needs a stored system ends the
  // hand-over within its batch (the look-up would wait for the read): the points before it are
  // handed over, it and the rest wait for the fill after the read, which starts behind the points
  // filled so far, so the map is the same. A layer without a style is drawn with its new one from
  // the first point; the style is written by `ApplyReadLayers`.
  void HandOverWhileReading(std::size_t batch, std::function<void()> ready);
  // GUI thread, while the loader reads: the read layers made the renderer's the first time, then
  // every batch handed over taken under one lock and up to `budget` of the points waiting added
  // in list order. How many wait after it (those taken and not filled yet among them).
  std::size_t FillHandedOver(std::size_t budget);
  // The renderer's layers were replaced and points put in while the points were read.
  bool HasEarlyShapes() const { return earlyLayersApplied_; }
  // The renderer holds a map of this adapter's making (a fill ended, or points came early); a
  // fill given up (`ClearFilledShapes`) and a new set of layers leave it without.
  bool HoldsShapes() const { return holdsShapes_; }
  // Loader thread: reads the shapes and posts the outcome; every std::exception becomes an Error.
  void Run() override;
  // Reads the four shape lists; std::runtime_error("Can't get points from db") on a failed read
  // that was not cancelled.
  void LoadAllShapes();
  // GUI thread, after ShapesWereLoaded: points, then polylines and polygons, trajectories last.
  // A point or trajectory vertex that cannot be placed, and a line's vertex that is thus not on
  // the map, is left out; the rest is filled. The whole fill in one call.
  void FillMapControlByShapes();
  // The same fill in steps, so that the GUI thread answers keys and "Cancel" between them:
  // `BeginFill` starts at the first shape, each `FillSlice` adds shapes in the same order until
  // `budget` units are spent (a point or a trajectory vertex is one, a polyline or polygon one
  // and one per vertex; at least one shape a slice) and answers true once everything is in.
  void BeginFill();
  bool FillSlice(std::size_t budget);
  bool IsFilling() const { return fill_.phase != kFillPhases; }
  // GUI thread: removes every shape from the renderer's vector layers (a fill given up half way);
  // the layers keep their systems, visibility and styles.
  void ClearFilledShapes();
  // What the last fill left out.
  std::size_t SkippedCount() const { return skipped_; }
  void FillLayer(std::size_t index);
  void FillPoints(const DrawnPointList& points);
  // Shape objects' points, made drawn records first.
  void FillPoints(const ShapeList& points);
  void FillPolyShapes(const ShapeList& shapes);
  // Hands the current map's coordinate system to `store` (the map control keeps it); nothing is
  // handed on when it cannot be read.
  void ReadMapCoordSystemId(const std::function<void(const GUID&)>& store);

  // Any thread: stops the running load. LoadAndFillLayers starts each load uncancelled.
  void RequestCancel();
  bool IsCancelRequested() const { return progress_.cancel.load() != 0; }
  long LoadedCount() const { return progress_.loaded.load(); }

  // What Init was given (the layer buttons toggle layers through them); null before Init.
  Cartavel::ILayersDrawingManager* GetDrawingManager() const { return manager_; }
  const IsUnreferencedLayer& GetUnreferencedRule() const { return unreferenced_; }

  const LayerSet& Layers() const { return layerSet_; }
  // The points as the read gave them, drawn records (what the fill draws and nothing else).
  const DrawnPointList& Points() const { return points_; }
  const ShapeList& Trajectories() const { return trajectories_; }
  const ShapeList& Polylines() const { return polylines_; }
  const ShapeList& Polygons() const { return polygons_; }

 private:
  // What the layer step reads of the database: any thread.
  struct LayerRecords {
    LayerSet layers;
    boost::uuids::uuid mapId{};
    // Each layer's style, null for a layer without one (one is made when the layer is filled).
    std::vector<boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject>> styles;
  };
  // std::runtime_error("Can't read layer") when the set cannot be read.
  LayerSet ReadLayerSet() const;
  // The map's id and the style of each layer of `records.layers`.
  void ReadMapAndStyles(LayerRecords& records) const;
  // GUI thread: the renderer's layers from the records, which become `Layers()`.
  void ApplyLayerRecords(LayerRecords records);
  void FillLayer(std::size_t index, boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject> style);
  // The new style of a layer that had none, and the layer's record naming it, into the map.
  void WriteLayerStyle(std::size_t index, const boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject>& style);
  Cartavel::ILayersDrawingManager& Manager() const;
  void Post(const MapLoadOutcome& outcome) const;
  // The records of the points a step adds: each layer's run goes in point by point with
  // `ILayer::AddPoint`, the layer and its system looked up once a run (nothing changes them while
  // the GUI thread fills).
  struct PointRun;
  // The batch's points from `first` on, `count` of them, into the run in their order; a point that
  // cannot be placed is left out.
  void AddToPointRun(PointRun& run, const _MapAnticorruptionLayer_::DrawnPointBatch& batch, std::size_t first,
                     std::size_t count);
  // The run's last layer's records into it.
  void EndPointRun(PointRun& run);
  void FillPolyShape(const _MapAnticorruptionLayer_::ShapeObject& shape);
  // Adds the trajectory's next vertices, up to `budget`; the units spent.
  std::size_t FillTrajectory(const _MapAnticorruptionLayer_::ShapeObject& trajectory, std::size_t budget);

  // Loader thread, inside the read: the next batch of points read (`LoadProgress::onDrawnPoints`),
  // handed over or put in the list; the points are taken out of `read`.
  void TakeReadPoints(_MapAnticorruptionLayer_::DrawnPointBatch& read);
  // Any of the read's threads: the store knows how many points are still to come. While they are
  // handed over, the GUI thread is woken to make room for them in the renderer while the store
  // scans (`FillHandedOver`): a million points' index grown as they came was a tenth of the fill.
  void PointsToCome(std::size_t count);
  void EndHandOver();

  using DrawnBatch = DrawnPointList::Batch;
  // The hand-over of the points as they are read. The lock guards the hand-over's words and
  // `readLayers_` while the loader runs; it is taken once a batch on each side, never a point. The
  // points handed over are the first of the read, in its order; with `dropsRecords_` they stay out
  // of `points_` and each batch's storage is given back to the loader once filled, so a large map
  // never holds every record at once, and those still waiting when the read ends go first in the
  // fill after it (else they are the first `earlyFilled_` of `points_`).
  std::mutex handOverLock_;
  bool handOver_ = false;
  bool signalled_ = false;
  std::size_t handOverBatch_ = 0;
  std::function<void()> handOverReady_;
  // Handed over, not taken by the GUI thread yet; how many points they hold.
  std::deque<DrawnBatch> handed_;
  std::size_t handedPoints_ = 0;
  // Handed over and not filled yet (those the GUI thread took and has not filled among them).
  std::size_t unfilled_ = 0;
  // Filled since the hand-over began: the loader's wait sees a fill that stopped taking.
  std::size_t handedTaken_ = 0;
  // How many more points the store said the read hands over, not passed to the renderer yet.
  std::size_t pointsToCome_ = 0;
  bool dropsRecords_ = false;
  // Where records are dropped once filled, the loader waits while this many are handed over and
  // not filled yet (the read outruns the fill; a million points would otherwise wait as records)
  // until half of them are in; a cancel and the hand-over's end wake it. The GUI thread wakes it
  // only when it waits (`loaderWaits_`) and that level (`wakeAt_`) is reached: a wake-up from
  // thread to thread is dear on this machine, and the GUI thread paid one per slice.
  static constexpr std::size_t kMostWaiting = 32768;
  std::size_t mostWaiting_ = kMostWaiting;
  bool loaderWaits_ = false;
  std::size_t wakeAt_ = 0;
  // Set when the fill took nothing for two seconds while the loader waited: the read goes on
  // without waiting again.
  bool fillStalled_ = false;
  std::condition_variable handOverTaken_;
  // Filled batches, emptied, whose storage the loader fills with the next points.
  std::vector<DrawnBatch> spare_;
  // Loader thread: whether this read still hands over as far as it knows (the list path takes no
  // lock), and the batch the next handed points go into.
  bool handsOver_ = false;
  DrawnBatch nextBatch_;
  // GUI thread: the batches taken and not filled yet, the first filled up to `takenAt_`.
  std::deque<DrawnBatch> taken_;
  std::size_t takenAt_ = 0;
  std::vector<Cartavel::MarshalPointData> pointRecords_;
  // GUI thread.
  bool earlyLayersApplied_ = false;
  std::size_t earlyFilled_ = 0;
  // The layers made while the points are read keep their new styles here until the read ends.
  bool stylesWaitForTheRead_ = false;
  std::vector<std::pair<std::size_t, boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject>>> unwrittenStyles_;
  bool holdsShapes_ = false;

  // The points of the last fill, by id, still to be taken down before the next one; and the ids
  // of the points this fill put in so far (their records are dropped once they are in).
  std::vector<Cartavel::ShapeId> shownPoints_;
  std::vector<Cartavel::ShapeId> filledIds_;

  // Where a fill in steps stands: the list (points, polylines, polygons, trajectories), the shape
  // in it (for the points their batch), and within a trajectory its line and next vertex (within
  // a batch of points its next point).
  static constexpr int kFillPhases = 4;
  struct FillCursor {
    int phase = kFillPhases;
    std::size_t shape = 0;
    std::size_t vertex = 0;
    Cartavel::ITrajectoryShape* line = nullptr;
  };
  FillCursor fill_;

  // Set on the GUI thread before the loader starts and read by it; the read records are handed
  // back with the loader's outcome, through the queue that posts it.
  bool readsLayers_ = false;
  boost::optional<LayerRecords> readLayers_;

  Cartavel::ILayersDrawingManager* manager_ = nullptr;
  MapLoadOutcomeSink sink_;
  IsUnreferencedLayer unreferenced_;
  LayerSet layerSet_;
  _MapAnticorruptionLayer_::LoadProgress progress_;
  CoordSystemCache coordSystemCache_;
  DrawnPointList points_;
  ShapeList trajectories_, polylines_, polygons_;
  std::size_t skipped_ = 0;
};

}  // namespace MapControl
