#pragma once
// What the screen manager asks of the main window's top status bar when a screen becomes
// current: its title and, when the screen's style differs from the previous one, the style. A
// status bar that does not implement it is left as it is.

#include "GuiKit/Core/eC_String.h"

namespace StylesGen {
class IStyle;
}

class IScreenStatusBar {
 public:
  virtual void SetTitle(const eC_String& title) = 0;
  virtual void ApplyStyle(const StylesGen::IStyle& style) = 0;
  // The title the bar shows.
  virtual eC_String GetTitle() const = 0;

 protected:
  ~IScreenStatusBar() = default;
};
