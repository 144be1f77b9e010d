// The main window's status bar: built with the window's own width and the style's status-bar
// height, styled at once (the screen manager restyles it on every switch).

#include "Controls/Window/CKP4Window.h"
#include "Controls/Window/StatusBarFactory.h"
#include "Screens/StatusScreens/CKP4StatusBar.h"
#include "Styles.h"

namespace {

CGUICompositeObject* BuildMainWindowBar(CKP4Window& window, const StylesGen::IStyle& style) {
  const eC_Value height = style.Root().GetControlTemplates().GetLayout().GetStatusBarHeight();
  auto* bar = new CKP4StatusBar(CKP4StatusBar::MainWindowEntries(), &window, 0, 0, window.GetWidth(), height);
  bar->ApplyStyle(style);
  return bar;
}

const bool installed = SetStatusBarBuilder(&BuildMainWindowBar);

}  // namespace

bool StatusBarInstalled() { return installed; }
