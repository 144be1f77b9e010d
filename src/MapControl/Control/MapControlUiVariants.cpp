#include "MapControl/Control/MapControlUiVariants.h"

#include "Commands/SwitchToScreen.h"
#include "Enumerations/StyleEnumerations.h"
#include "MapControl/Control/MapControl.h"

namespace MapControl {
namespace {

CGUICommandPtr Make(const std::function<CGUICommandPtr()>& make) { return make ? make() : CGUICommandPtr(); }

}  // namespace

void MapControlUiYq::CreateButtons() {
  const int layers = VectorLayerCount();
  SetCounts(layers, 6);
  CreateButtonColumn(Edge::Left, 6, 4, IMG_SMALLICONS_MAP_BACKGROUNDEMPTY, layers, true, 0);
  CreateButtonColumn(Edge::Right, 18, 10, IMG_SMALLICONS_MAP_LAYERS, 6, false, 0);
}

void MapControlUiYq::AssignCommands() {
  const auto n = static_cast<std::size_t>(GetLayerButtonCount());
  const MapUiContext& context = Context();
  SetButtonCommand(n, Make(context.mainCommand));
  SetButtonCommand(n + 1, Make(context.showPoints));
  SetButtonCommand(n + 2, Make(context.editLayers));
  SetButtonCommand(n + 3, Make(context.viewAttributes));
  SetButtonCommand(n + 4, Make(context.editCursorMotion));
  SetButtonCommand(n + 5, CreateAutoScaleCommand());
  for (std::size_t i = 0; i < n; ++i) SetButtonCommand(i, CreateLayerCommand(static_cast<int>(i)));
}

CGUICommandPtr MapControlUiYq::CreateLayerCommand(int layer) {
  const MapUiContext& context = Context();
  return context.layerCommand ? context.layerCommand(layer, IMG_SMALLICONS_MAP_BACKGROUNDEMPTY,
                                                     IMG_SMALLICONS_MAP_BACKGROUNDSELECTED)
                              : CGUICommandPtr();
}

Commands::BasicCommandPtr MapControlUiYq::CreateFitAllCommand() {
  return WithImage(Context().fitAll, IMG_SMALLICONS_MAP_AUTOSCALE);
}
Commands::BasicCommandPtr MapControlUiYq::CreateZoomOneToOneCommand() {
  return WithImage(Context().zoomOneToOne, IMG_SMALLICONS_MAP_ONETOONE);
}
Commands::BasicCommandPtr MapControlUiYq::CreateDisableAutoFitCommand() {
  return WithImage(Context().disableAutoFit, IMG_SMALLICONS_MAP_AUTOSCALE_DISABLE);
}

void MapControlUiQX::CreateButtons() {
  const int layers = VectorLayerCount();
  SetCounts(layers, 2);
  const int right = layers / 2;
  CreateButtonColumn(Edge::Left, 6, 5, IMG_SMALLICONS_MAP_QX_GREEN, layers - right, true, 0);
  CreateButtonColumn(Edge::Right, 6, 5, IMG_SMALLICONS_MAP_QX_GREEN, right, true, layers - right);
  MapControl& control = *Control();
  const float y = control.GetHeight() - Context().bottomLineHeight - ImageHeight(IMG_SMALLICONS_MAP_QX_VIEW) + 3;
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
  const MapUiContext& context = Context();
  return context.layerCommand
             ? context.layerCommand(layer, IMG_SMALLICONS_MAP_QX_GREEN, IMG_SMALLICONS_MAP_QX_GREY)
             : CGUICommandPtr();
}

Commands::BasicCommandPtr MapControlUiQX::CreateFitAllCommand() {
  return WithImage(Context().fitAll, IMG_SMALLICONS_MAP_QX_ZOOM_AUTO);
}
Commands::BasicCommandPtr MapControlUiQX::CreateZoomOneToOneCommand() {
  return WithImage(Context().zoomOneToOne, IMG_SMALLICONS_MAP_QX_ONE_TO_ONE);
}
Commands::BasicCommandPtr MapControlUiQX::CreateDisableAutoFitCommand() {
  return WithImage(Context().disableAutoFit, IMG_SMALLICONS_MAP_QX_ZOOM);
}

std::shared_ptr<MapControlUiBase> CreateMapControlUi(MapUiContext context) {
  const std::wstring style = context.readSetting ? context.readSetting(kUiStyleSetting) : std::wstring();
  if (style == L"QX") return std::make_shared<MapControlUiQX>(std::move(context));
  return std::make_shared<MapControlUiYq>(std::move(context));
}

}  // namespace MapControl
