#pragma once
// Rotate (50) and Shift (52), one class over a table of the two tasks: every point of the target
// layer moved by one common offset in the plane of the layer's system, typed as a bearing and a
// distance (Rotate; the points are carried along the bearing, not turned about a pivot) or as
// north and east differences (Shift), with a height difference. The chart previews the points as
// stored and as moved; "Create" writes the moved positions back into the map, each point's shape
// through the shape group's update with the record it was read from moved (in that record's own
// system). The moves are written all or nothing: a refused update puts the shapes written before
// it back, and the refusal is reported. Each "Create" moves the points again from where they
// stand.

#include <array>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

class CoGoMovePointsScreen : public BaseCoGoScreen {
 public:
  struct Task {
    int screenId;
    const wchar_t* title;
    ImageResource_t chart;
    const wchar_t* countText;  // "... all %1% points of this layer"
    const wchar_t* captions[3];
    const char* settings[3];
    bool alongBearing;  // the first two settings are bearing and distance
    int taskCode;
  };
  static const std::array<Task, 2>& Tasks();
  static const Task* FindTask(int screenId);

  CoGoMovePointsScreen(const ScreenCreateArgs& args, const Task& task);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  void OnLayerShapeLoaded(const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t record,
                          const CoordPoint& point) override;
  int GetPointCount() const { return count_; }
  // The offset of the settings in the plane.
  CoGoScreens::PlaneOffset ReadOffset() const;

 private:
  // One point's shape as read and with its record moved.
  struct Update {
    boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> original;
    boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> moved;
  };
  // One point of the layer as read: its name, its position in the layer's system, its shape, and
  // the index and own system of the coordinate record the position came from.
  struct LayerPoint {
    std::wstring name;
    CoordPoint point;
    bool hasRecord = false;
    boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
    std::size_t record = 0;
    GUID system{};
  };
  // The layer's points read again.
  void ReadLayer();
  void MovePoint(const LayerPoint& point, MapControl::MapSelection& selection, bool create);
  // One pass over the layer's points, read afresh; with `create` the updates are collected, not
  // yet written.
  bool Pass(MapControl::MapSelection& selection, bool create);
  // Every collected update written, or none: false after a refusal (nothing is left moved).
  bool WriteUpdates();

  const Task& task_;
  int count_ = 0;
  std::vector<LayerPoint> points_;
  bool failed_ = false;
  CoGoScreens::PlaneOffset offset_;
  std::vector<Update> updates_;
};
