/*
 * Builds the two button layouts and wires commands to their buttons by index. CreateButtons
 * records the layer and command counts and then adds the columns, and AssignCommands reads the
 * layer count back and fills the list in that same creation order, so it has to run second. The
 * order of the columns and the index arithmetic must therefore change together. The small
 * factories supply the icons in which the two layouts differ, and CreateMapControlUi picks the
 * layout from a setting.
 */
#include "MapControl/Control/MapControlUiVariants.h"

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/SwitchToScreen.h"
#include "Enumerations/StyleEnumerations.h"
#include "MapControl/Commands/MapScreenCommands.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Controller/CMapController.h"

namespace MapControl {
namespace {

// The controller's command for a tap on an empty place of the map, in its current mode.
CGUICommandPtr MainCommand() {
  // Without a controller the result is an empty command pointer, so the button keeps its place in
  // the list and the indexes after it do not shift.
  CMapController* controller = GetMapController();
  return controller ? controller->GetMainCommand() : CGUICommandPtr();
}

}  // namespace

void MapControlUiYq::CreateButtons() {
  const int layers = VectorLayerCount();
  // The 6 has to agree with the length of the right column below and with indexes n to n + 5 in
  // AssignCommands.
  SetCounts(layers, 6);
  CreateButtonColumn(Edge::Left, 6, 4, IMG_SMALLICONS_MAP_BACKGROUNDEMPTY, layers, true, 0);
  CreateButtonColumn(Edge::Right, 18, 10, IMG_SMALLICONS_MAP_LAYERS, 6, false, 0);
}

void MapControlUiYq::AssignCommands() {
  const auto n = static_cast<std::size_t>(GetLayerButtonCount());
  // Command buttons follow the layer buttons: with 3 layers n is 3, and the right column takes
  // indexes 3 to 8 from top to bottom. An index past the created buttons throws std::out_of_range.
  SetButtonCommand(n, MainCommand());
  // The column over the map carries the large icons; the small ones are the map view screen's.
  SetButtonCommand(n + 1, CGUICommandPtr(new Commands::ShowMapPointsWithBigIconCommand));
  SetButtonCommand(n + 2, CGUICommandPtr(new Commands::EditLayersWithBigIconCommand));
  SetButtonCommand(n + 3, CGUICommandPtr(new Commands::ViewAttributesWithBigIconCommand));
  SetButtonCommand(n + 4, CGUICommandPtr(new Commands::EditCursorMotionCommand));
  SetButtonCommand(n + 5, CreateAutoScaleCommand());
  for (std::size_t i = 0; i < n; ++i) SetButtonCommand(i, CreateLayerCommand(static_cast<int>(i)));
}

CGUICommandPtr MapControlUiYq::CreateLayerCommand(int layer) {
  return MakeLayerCommand(layer, IMG_SMALLICONS_MAP_BACKGROUNDEMPTY, IMG_SMALLICONS_MAP_BACKGROUNDSELECTED);
}

Commands::BasicCommandPtr MapControlUiYq::CreateFitAllCommand() {
  return WithImage(new Commands::FitAllCommand, IMG_SMALLICONS_MAP_AUTOSCALE);
}
Commands::BasicCommandPtr MapControlUiYq::CreateZoomOneToOneCommand() {
  return WithImage(new Commands::ZoomOneToOneCommand, IMG_SMALLICONS_MAP_ONETOONE);
}
Commands::BasicCommandPtr MapControlUiYq::CreateDisableAutoFitCommand() {
  return WithImage(new Commands::DisableAutoFitCommand, IMG_SMALLICONS_MAP_AUTOSCALE_DISABLE);
}

void MapControlUiQX::CreateButtons() {
  const int layers = VectorLayerCount();
  SetCounts(layers, 2);
  // Integer division rounds the right column down: 5 layers give 2 at the right and 3 at the left.
  // The left column is numbered 0 to 2 and the right one continues with 3 and 4, so a button's
  // number equals its layer index.
  const int right = layers / 2;
  CreateButtonColumn(Edge::Left, 6, 5, IMG_SMALLICONS_MAP_QX_GREEN, layers - right, true, 0);
  CreateButtonColumn(Edge::Right, 6, 5, IMG_SMALLICONS_MAP_QX_GREEN, right, true, layers - right);
  // The control must still exist here, because the bottom row is placed from its height.
  MapControl& control = *Control();
  // Top of the bottom row. With a control 400 high, a bottom line of 30 and an image of 48, y is
  // 400 - 30 - 48 + 3 = 325.
  const float y = control.GetHeight() - BottomLineHeight() - ImageHeight(IMG_SMALLICONS_MAP_QX_VIEW) + 3;
  // Left before right: this button becomes index n and the next one n + 1, which AssignCommands
  // relies on.
  CreateButtonColumn(Edge::Left, y, 0, IMG_SMALLICONS_MAP_QX_VIEW, 1, false, 0);
  CreateButtonColumn(Edge::Right, y, 0, IMG_SMALLICONS_MAP_QX_VIEW, 1, false, 0);
}

void MapControlUiQX::AssignCommands() {
  const auto n = static_cast<std::size_t>(GetLayerButtonCount());
  for (std::size_t i = 0; i < n; ++i) SetButtonCommand(i, CreateLayerCommand(static_cast<int>(i)));
  Commands::BasicCommandPtr mapView(new Commands::SwitchToScreenCommand(Commands::HistoryEntry{kMapViewScreenId, {}},
                                                                        Commands::kForward));
  mapView->SetImage(IMG_SMALLICONS_MAP_QX_VIEW);
  SetButtonCommand(n, mapView);
  SetButtonCommand(n + 1, CreateAutoScaleCommand());
}

CGUICommandPtr MapControlUiQX::CreateLayerCommand(int layer) {
  return MakeLayerCommand(layer, IMG_SMALLICONS_MAP_QX_GREEN, IMG_SMALLICONS_MAP_QX_GREY);
}

Commands::BasicCommandPtr MapControlUiQX::CreateFitAllCommand() {
  return WithImage(new Commands::FitAllCommand, IMG_SMALLICONS_MAP_QX_ZOOM_AUTO);
}
Commands::BasicCommandPtr MapControlUiQX::CreateZoomOneToOneCommand() {
  return WithImage(new Commands::ZoomOneToOneCommand, IMG_SMALLICONS_MAP_QX_ONE_TO_ONE);
}
Commands::BasicCommandPtr MapControlUiQX::CreateDisableAutoFitCommand() {
  return WithImage(new Commands::DisableAutoFitCommand, IMG_SMALLICONS_MAP_QX_ZOOM);
}

std::shared_ptr<MapControlUiBase> CreateMapControlUi() {
  // The comparison is exact, so "qx" also gives the YQ layout. The setting is read on each call,
  // and a variant that already exists keeps its layout.
  if (Commands::GetSettingText(kUiStyleSetting) == L"QX") return std::make_shared<MapControlUiQX>();
  return std::make_shared<MapControlUiYq>();
}

}  // namespace MapControl
