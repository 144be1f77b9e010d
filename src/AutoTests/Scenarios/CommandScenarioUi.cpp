#include "AutoTests/Commands/HardwareKeys.h"
#include "AutoTests/Commands/KeyboardCommands.h"
#include "AutoTests/Commands/MapReadCommands.h"
#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Scenarios/Scenarios.h"
#include "Commands/SwitchToScreen.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/MapRendererSlot.h"

namespace AutoTests {
namespace {

class CommandScenarioUi : public IScenarioUi {
 public:
  void SwitchToScreen(int screenId) override {
    RunCommandAndWait(CGUICommandPtr(new ::Commands::SwitchToScreen(screenId, ScreenArgsPtr(), 1)));
  }
  void Tap(const std::string& id) override { RunCommandAndWait(CGUICommandPtr(new ClickOnControlCommand(id))); }
  void Press(int keyCode) override { RunCommandAndWait(CGUICommandPtr(new PressKeyCommand(keyCode))); }
  void MoveTo(const Cartavel::MarshalUnivCoord& coord) override { MoveToCoordinate(coord); }
  void EnterText(const std::wstring& text) override {
    RunCommandAndWait(CGUICommandPtr(new KeyboardDataSetCommand(text)));
    RunCommandAndWait(CGUICommandPtr(new KeyboardDoneCommand));
  }
  int ScreenId() override { return ReadCurrentScreenId(); }
  std::string Value(const std::string& id, const std::string& property) override {
    return ReadControlValue(id, PropertyKey(property));
  }
  int IsPointSelected() override { return ReadIsPointSelected(); }
  int IsLayerVisible(int layer) override { return ReadIsLayerVisible(layer); }
  Cartavel::MarshalUnivCoord MapCoord() override { return ReadMapCoord(); }
  bool SameCoordinate(const Cartavel::MarshalUnivCoord& a, const Cartavel::MarshalUnivCoord& b) override {
    MapControl::CartavelLibrary* renderer = MapControl::GetMapRenderer();
    return renderer && renderer->AreEqual(a, b);
  }
  unsigned RenderedPointCount() override { return ReadRenderedPointCount(); }
  std::vector<OpenGL::Vertex2> PreTransformedPoints() override { return ReadPreTransformedPoints(); }
};

}  // namespace

std::unique_ptr<IScenarioUi> CreateCommandScenarioUi() { return std::make_unique<CommandScenarioUi>(); }

void CreateMapScenario() {
  const auto ui = CreateCommandScenarioUi();
  CreateMapScenario(*ui);
}

void MapViewScenario() {
  const auto ui = CreateCommandScenarioUi();
  MapViewScenario(*ui);
}

}  // namespace AutoTests
