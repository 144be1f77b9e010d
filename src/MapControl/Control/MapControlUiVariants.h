#pragma once
// The two layouts of the buttons over the map. "YQ": one numbered column of layer buttons at the
// left and six command buttons at the right (the controller's mode command, points, layers, view
// attributes, cursor motion, auto scale). "QX": the layer buttons in two numbered columns at the
// left and right edges and a bottom row with the "Map View" screen and the auto scale.

#include <memory>

#include "MapControl/Control/MapControlUiCommon.h"

namespace MapControl {

class MapControlUiYq : public MapControlUiCommon {
 public:
  using MapControlUiCommon::MapControlUiCommon;
  std::wstring GetStyleName() const override { return L"YQ"; }

 protected:
  void AssignCommands() override;
  void CreateButtons() override;
  CGUICommandPtr CreateLayerCommand(int layer) override;
  AutoScaleImages GetAutoScaleImages() const override;
};

class MapControlUiQX : public MapControlUiCommon {
 public:
  static constexpr int kMapViewScreenId = 206;

  using MapControlUiCommon::MapControlUiCommon;
  std::wstring GetStyleName() const override { return L"QX"; }

 protected:
  void AssignCommands() override;
  // An odd layer count puts the extra layer at the bottom of the left column.
  void CreateButtons() override;
  CGUICommandPtr CreateLayerCommand(int layer) override;
  AutoScaleImages GetAutoScaleImages() const override;
};

constexpr const char* kUiStyleSetting = "Stng/Maps/Draw/DebugParameters/UiStyle";

// The variant "Stng/Maps/Draw/DebugParameters/UiStyle" names; any text but "QX" gives "YQ".
std::shared_ptr<MapControlUiCommon> CreateMapControlUi(MapUiContext context);

}  // namespace MapControl
