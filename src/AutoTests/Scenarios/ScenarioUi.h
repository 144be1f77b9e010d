#pragma once
// What the built-in scenarios do to the interface and read back from it, one step at a time.
// The program's form runs every step as a kit command through the host's busy state; tests
// hand in a screen set of their own.

#include <memory>
#include <string>
#include <vector>

#include "Cartavel/ValueTypes.h"

namespace AutoTests {

class IScenarioUi {
 public:
  virtual ~IScenarioUi() = default;
  virtual void SwitchToScreen(int screenId) = 0;
  virtual void Tap(const std::string& id) = 0;
  virtual void Press(int keyCode) = 0;
  virtual void MoveTo(const Cartavel::MarshalUnivCoord& coord) = 0;
  // The keyboard's text, then its OK.
  virtual void EnterText(const std::wstring& text) = 0;
  virtual int ScreenId() = 0;
  virtual std::string Value(const std::string& id, const std::string& property) = 0;
  virtual int IsPointSelected() = 0;
  virtual int IsLayerVisible(int layer) = 0;
  virtual Cartavel::MarshalUnivCoord MapCoord() = 0;
  virtual bool SameCoordinate(const Cartavel::MarshalUnivCoord& a, const Cartavel::MarshalUnivCoord& b) = 0;
  virtual unsigned RenderedPointCount() = 0;
  virtual std::vector<OpenGL::Vertex2> PreTransformedPoints() = 0;
};

// Over the automation commands and the application's renderer binding; run it on a thread other
// than the GUI thread.
std::unique_ptr<IScenarioUi> CreateCommandScenarioUi();

}  // namespace AutoTests
