#include "Platform/kp4_wince/ProgramBuiltInScenario.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>

#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Scenarios/Scenarios.h"
#include "Commands/DelegatedCommand.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace AppStartup {
namespace {

std::string Text(const Cartavel::MarshalUnivCoord& c) {
  std::ostringstream out;
  out << "(" << c.kind << ": " << c.x << ", " << c.y << ", " << c.z << ")";
  return out.str();
}

void Trace(const std::string& text) { Util::Log("Built-in scenario: " + text, true, Util::LogAutoTest); }

// Every step and reading goes to the trace before the program's own form carries it out: a
// failed check then names the step it followed.
class TracedScenarioUi : public AutoTests::IScenarioUi {
 public:
  explicit TracedScenarioUi(std::unique_ptr<AutoTests::IScenarioUi> ui) : ui_(std::move(ui)) {}
  void SwitchToScreen(int screenId) override {
    Trace("switch to " + std::to_string(screenId));
    ui_->SwitchToScreen(screenId);
  }
  void Tap(const std::string& id) override {
    Trace("tap " + id);
    ui_->Tap(id);
  }
  void Press(int keyCode) override {
    Trace("press " + std::to_string(keyCode));
    ui_->Press(keyCode);
  }
  void MoveTo(const Cartavel::MarshalUnivCoord& coord) override {
    Trace("move to " + Text(coord));
    ui_->MoveTo(coord);
  }
  void EnterText(const std::wstring& text) override {
    Trace("enter " + Util::WideToUtf8(text));
    ui_->EnterText(text);
  }
  int ScreenId() override { return Read("screen", ui_->ScreenId()); }
  std::string Value(const std::string& id, const std::string& property) override {
    const std::string value = ui_->Value(id, property);
    Trace("value of " + id + ", " + property + " is \"" + value + "\"");
    return value;
  }
  int IsPointSelected() override { return Read("point selected", ui_->IsPointSelected()); }
  int IsLayerVisible(int layer) override {
    return Read("layer " + std::to_string(layer) + " visible", ui_->IsLayerVisible(layer));
  }
  Cartavel::MarshalUnivCoord MapCoord() override {
    const Cartavel::MarshalUnivCoord coord = ui_->MapCoord();
    Trace("map coordinate is " + Text(coord));
    return coord;
  }
  bool SameCoordinate(const Cartavel::MarshalUnivCoord& a, const Cartavel::MarshalUnivCoord& b) override {
    return ui_->SameCoordinate(a, b);
  }
  unsigned RenderedPointCount() override {
    const unsigned count = ui_->RenderedPointCount();
    // What the view was fit to, for a count that is not the expected one.
    Trace("rendered points " + std::to_string(count) + " (point selected " + std::to_string(ui_->IsPointSelected()) +
          ", centre " + Text(ui_->MapCoord()) + ")");
    return count;
  }
  std::vector<OpenGL::Vertex2> PreTransformedPoints() override {
    std::vector<OpenGL::Vertex2> points = ui_->PreTransformedPoints();
    std::ostringstream out;
    for (const OpenGL::Vertex2& p : points) out << " (" << p.x << ", " << p.y << ")";
    Trace("drawn points" + out.str());
    return points;
  }

 private:
  int Read(const std::string& what, int value) {
    Trace(what + " " + std::to_string(value));
    return value;
  }
  std::unique_ptr<AutoTests::IScenarioUi> ui_;
};

}  // namespace

std::string RunBuiltInScenario(const std::string& name) {
  void (*scenario)(AutoTests::IScenarioUi&) = nullptr;
  if (name == "CreateMap") scenario = &AutoTests::CreateMapScenario;
  if (name == "MapView") scenario = &AutoTests::MapViewScenario;
  if (!scenario) return "failed: no scenario \"" + name + "\"";
  TracedScenarioUi ui(AutoTests::CreateCommandScenarioUi());
  try {
    scenario(ui);
  } catch (const std::exception& error) {
    return std::string("failed: ") + error.what();
  }
  return "passed";
}

ProgramBuiltInScenario::ProgramBuiltInScenario() {
  const char* chosen = std::getenv(kBuiltInScenarioVariable);
  if (!chosen || !*chosen) return;
  const std::string name = chosen;
  run_ = std::thread([name] {
    Trace(name + " starts");
    // The first screen has been drawn and the input is settled before the first step.
    AutoTests::RunCommandAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([] {})));
    const std::string outcome = RunBuiltInScenario(name);
    Util::Log("Built-in scenario outcome: " + name + " " + outcome, true, Util::LogAutoTest);
  });
}

ProgramBuiltInScenario::~ProgramBuiltInScenario() {
  if (!run_.joinable()) return;
  if (AutoTests::UiBusyState* busy = AutoTests::GetCurrentBusyState()) busy->Abandon();
  run_.join();
}

}  // namespace AppStartup
