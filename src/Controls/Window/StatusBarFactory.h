#pragma once
// Who builds the main window's status bar. The bar lives with the screens, above the widget set,
// so its module installs the builder while the program's static objects are made and the GUI
// root asks for the bar when it builds the window. Without a builder the window has no bar.

#include <functional>

#include "GuiKit/Object/CGUICompositeObject.h"

class CKP4Window;
namespace StylesGen {
class IStyle;
}

using StatusBarBuilder = std::function<CGUICompositeObject*(CKP4Window& window, const StylesGen::IStyle& style)>;

// True, so that a module can keep the result in a static.
bool SetStatusBarBuilder(StatusBarBuilder builder);
// The built bar, already a child of the window and set on it; null without a builder.
CGUICompositeObject* BuildStatusBar(CKP4Window& window, const StylesGen::IStyle& style);
