#pragma once
// Puts the current map database into one map control: the renderer's layers made on the GUI
// thread, the shapes read on the map screen's loader thread ("Map Database Loader"), and made in
// the renderer on the GUI thread after the loader's outcome has been posted back.

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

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
class IMapControlCore;
class ITrajectoryShape;
}

namespace MapControl {

// The map control an adapter fills, as the adapter reaches it: its renderer core, and where the
// current map's coordinate system is kept. The kit's map control is one.
class IAdapterMapControl {
 public:
  virtual Cartavel::IMapControlCore* GetCore() const = 0;
  virtual void SetMapCoordSystemId(const GUID& id) = 0;

 protected:
  ~IAdapterMapControl() = default;
};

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

  explicit MapControlDatabaseAdapter(CoordSystemFactory coordSystems = ReadCurrentMapCoordSystem);
  ~MapControlDatabaseAdapter() override;
  MapControlDatabaseAdapter(const MapControlDatabaseAdapter&) = delete;
  MapControlDatabaseAdapter& operator=(const MapControlDatabaseAdapter&) = delete;

  // The map control (not owned), where outcomes go, and which layers are drawn in local
  // coordinates.
  void Init(IAdapterMapControl* mapControl, MapLoadOutcomeSink sink, IsUnreferencedLayer unreferenced);

  // GUI thread, before the loader runs: reads the layer set and makes the renderer's layers anew
  // (their shapes go with the old ones), each with its system, visibility and style.
  // std::runtime_error("Can't read layer") when the set cannot be read. Starts the load
  // uncancelled.
  void LoadAndFillLayers();
  // Loader thread: reads the shapes and posts the outcome; every std::exception becomes an Error.
  void Run() override;
  // Reads the four shape lists; std::runtime_error("Can't get points from db") on a failed read
  // that was not cancelled.
  void LoadAllShapes();
  // GUI thread, after ShapesWereLoaded: points, then polylines and polygons, trajectories last.
  // A point or trajectory vertex that cannot be placed, and a line's vertex that is thus not on
  // the map, is left out; the rest is filled.
  void FillMapControlByShapes();
  // What the last fill left out.
  std::size_t SkippedCount() const { return skipped_; }
  void FillLayer(std::size_t index);
  // Each point made with MakePointData and added to its layer, in the list's order.
  void FillPoints(const ShapeList& points);
  void FillPolyShapes(const ShapeList& shapes);
  // Stores the current map's coordinate system in the map control; nothing is stored when it
  // cannot be read.
  void ReadMapCoordSystemId();

  // Any thread: stops the running load. LoadAndFillLayers starts each load uncancelled.
  void RequestCancel();
  bool IsCancelRequested() const { return progress_.cancel.load() != 0; }
  long LoadedCount() const { return progress_.loaded.load(); }

  // What Init was given (the layer buttons toggle layers and fit the view through it); null before
  // Init.
  IAdapterMapControl* GetMapControl() const { return mapControl_; }
  // The layers drawing manager of the map control's core; null before Init.
  Cartavel::ILayersDrawingManager* GetDrawingManager() const;
  const IsUnreferencedLayer& GetUnreferencedRule() const { return unreferenced_; }

  const LayerSet& Layers() const { return layerSet_; }
  // The shapes of the last read, kept until the next one.
  const ShapeList& Points() const { return points_; }
  const ShapeList& Trajectories() const { return trajectories_; }
  const ShapeList& Polylines() const { return polylines_; }
  const ShapeList& Polygons() const { return polygons_; }

 private:
  // std::runtime_error("Can't read layer") when the set cannot be read.
  LayerSet ReadLayerSet() const;
  boost::uuids::uuid ReadMapId() const;
  void FillLayer(std::size_t index, boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject> style);
  Cartavel::ILayersDrawingManager& Manager() const;
  void Post(const MapLoadOutcome& outcome) const;
  void FillPolyShape(const _MapAnticorruptionLayer_::ShapeObject& shape);
  void FillTrajectory(const _MapAnticorruptionLayer_::ShapeObject& trajectory);

  IAdapterMapControl* mapControl_ = nullptr;
  MapLoadOutcomeSink sink_;
  IsUnreferencedLayer unreferenced_;
  LayerSet layerSet_;
  _MapAnticorruptionLayer_::LoadProgress progress_;
  CoordSystemCache coordSystemCache_;
  ShapeList points_, trajectories_, polylines_, polygons_;
  std::size_t skipped_ = 0;
};

}  // namespace MapControl
