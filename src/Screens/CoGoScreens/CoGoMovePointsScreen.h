#pragma once
// Rotate (50) and Shift (52), one class over a table of the two tasks: every point of the target
// layer moved by one common offset in the plane of the layer's system, typed as a bearing and a
// distance (Rotate; the points are carried along the bearing, not turned about a pivot) or as
// north and east differences (Shift), with a height difference. The chart previews the points as
// stored and as moved; "Create" writes the moved positions back into the map. The moves are
// written all or nothing, in one transaction of the map (where the store has none, a refused
// update puts the points written before it back), and a refusal is reported. Moving a layer a
// second time in one run is asked for first.

#include <array>
#include <vector>

#include "MapAccess/CoordObject.h"
#include "Screens/CoGoScreens/BaseCoGoScreen.h"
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
  // Forgets which layers were moved in this run (for tests).
  static void ForgetMovedLayers();
  // "Yes" to moving a layer again: moves it.
  void MoveConfirmed();

 private:
  // The position of one coordinate record as stored and as moved: the record's identifier and
  // its three values, nothing else, so that an update writes the position alone.
  struct Update {
    _MapAnticorruptionLayer_::CoordObject original;
    _MapAnticorruptionLayer_::CoordObject moved;
  };
  // One pass over the layer; with `create` the updates are collected, not yet written.
  bool Pass(MapControl::MapSelection& selection, bool create);
  // Every collected update written, or none: false after a refusal (nothing is left moved).
  bool WriteUpdates();

  const Task& task_;
  int count_ = 0;
  MapControl::MapSelection* target_ = nullptr;
  bool collect_ = false;
  bool failed_ = false;
  bool confirmed_ = false;
  CoGoScreens::PlaneOffset offset_;
  std::vector<Update> updates_;
};
