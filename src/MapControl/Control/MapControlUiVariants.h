#pragma once
// The two layouts of the buttons over the map. "YQ": one numbered column of layer buttons at the
// left and six command buttons at the right (the controller's mode command, points, layers, view
// attributes, cursor motion, auto scale). "QX": the layer buttons in two numbered columns at the
// left and right edges and a bottom row with the "Map View" screen and the auto scale.

#include <memory>

#include "MapControl/Control/MapControlUiBase.h"

namespace MapControl {

class MapControlUiYq : public MapControlUiBase {
 public:
  void AssignCommands() override;
  void CreateButtons() override;
  CGUICommandPtr CreateLayerCommand(int layer) override;
  Commands::BasicCommandPtr CreateFitAllCommand() override;
  Commands::BasicCommandPtr CreateZoomOneToOneCommand() override;
  Commands::BasicCommandPtr CreateDisableAutoFitCommand() override;
  std::wstring GetStyleName() const override { return L"YQ"; }
};

class MapControlUiQX : public MapControlUiBase {
 public:
  static constexpr int kMapViewScreenId = 206;

  void AssignCommands() override;
  // An odd layer count puts the extra layer at the bottom of the left column.
  void CreateButtons() override;
  CGUICommandPtr CreateLayerCommand(int layer) override;
  Commands::BasicCommandPtr CreateFitAllCommand() override;
  Commands::BasicCommandPtr CreateZoomOneToOneCommand() override;
  Commands::BasicCommandPtr CreateDisableAutoFitCommand() override;
  std::wstring GetStyleName() const override { return L"QX"; }
};

constexpr const char* kUiStyleSetting = "Stng/Maps/Draw/DebugParameters/UiStyle";

// The variant "Stng/Maps/Draw/DebugParameters/UiStyle" names; any text but "QX" gives "YQ".
std::shared_ptr<MapControlUiBase> CreateMapControlUi();

}  // namespace MapControl
