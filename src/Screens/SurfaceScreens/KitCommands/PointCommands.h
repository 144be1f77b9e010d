#pragma once
// The buttons that add surveyed points to the model: the layer chosen for surveying, the point
// of the "Get Point" screen and a trajectory's records.
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "Screens/SurfaceScreens/KitCommands/SurfaceCommand.h"
#include "Surface/Map/SurfacePointSources.h"

namespace SurfaceCommands {

class GetPointsFromLayerCommand : public SurfaceCommand {
 public:
  explicit GetPointsFromLayerCommand(SurfaceEngine& engine = GetSurfaceEngine()) : SurfaceCommand(engine) {}
  void Do() override;
};

// What the "Get Point" screen offers: its selection collected into points.
class ISurfacePointList {
 public:
  virtual ~ISurfacePointList() = default;
  // False when the selection could not be collected.
  virtual bool CollectPoints(std::vector<SurfaceListPoint>& points) = 0;
};

// The screen is not owned: its button holds the command.
class GetPointsFromListCommand : public SurfaceCommand {
 public:
  explicit GetPointsFromListCommand(ISurfacePointList& list, SurfaceEngine& engine = GetSurfaceEngine())
      : SurfaceCommand(engine), list_(list) {}
  void Do() override;

 private:
  ISurfacePointList& list_;
};

class GetPointsFromTrajectoryCommand : public SurfaceCommand {
 public:
  explicit GetPointsFromTrajectoryCommand(const boost::uuids::uuid& trajectory,
                                          SurfaceEngine& engine = GetSurfaceEngine())
      : SurfaceCommand(engine), trajectory_(trajectory) {}
  void Do() override;
  const boost::uuids::uuid& GetTrajectory() const { return trajectory_; }
  // Set by the trajectory list; the records always form one object.
  void SetOneObject(bool oneObject) { oneObject_ = oneObject; }
  bool IsOneObject() const { return oneObject_; }

 private:
  boost::uuids::uuid trajectory_;
  bool oneObject_ = true;
};

}  // namespace SurfaceCommands
