// One full redraw of the main window with a 10-row panel, the bottom line and an open message
// box, through the program's headless EGL wrapper.

#include <benchmark/benchmark.h>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/Window/tests/render/TestFonts.h"
#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"
#include "GuiKit/Loop/CGUI.h"

namespace {

void MainWindowRedraw(benchmark::State& state) {
  if (!StartProgramDrawing() || !CFntWrapFreeTypeGLEx::CreateInstance(0)) {
    // SkipWithError only marks the run as failed, so the return is needed to keep the set-up below
    // from running.
    state.SkipWithError("headless EGL is not available");
    return;
  }
  LoadTestFonts();
  {
    CGUI root(0, 0, 800, 480, 5);
    auto* window = new CKP4Window(&root, DefaultStyle());
    window->SetNavigationMode(Navigation::kNearestObject);
    auto* panel = new CKP4PanelControl(window, 760, 100, DefaultTemplates(), nullptr, 0);
    panel->SetXPos(20);
    panel->SetYPos(50);
    // Five by two gives the 10 rows; the model's 30 rows are three times what fits.
    panel->Build(5, 2, true);
    CGUITableModel model;
    model.AddColumn(eC_String("Name"));
    model.AddColumn(eC_String("Code"));
    for (int r = 0; r < 30; ++r) {
      model.AddRow();
      model.SetItem(r, 0, new CKP4ModelItemText(eC_String(("Point " + std::to_string(r)).c_str())));
      model.SetItem(r, 1, new CKP4ModelItemText(eC_String("TREE")));
    }
    panel->SetNavigator(&window->GetBottomLine()->GetNavigator());
    panel->SetModel(&model);
    MessageBoxParams question;
    question.kind = MessageBoxParams::kNoYes;
    question.text = eC_String("Delete the point?");
    window->GetFirstMessageBox().Show(question);
    // Building the window and the model stays outside the loop and is not timed.
    for (auto _ : state) {
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
    }
    // The window is detached before it is deleted, so the root keeps no pointer to it. It also
    // goes before the model, which the panel points to and which lives until the end of the block.
    root.RemoveObject(window);
    delete window;
  }
  // Resources, fonts and drawing are taken down after the widgets that use them, in the reverse
  // order of their set-up.
  CGUIResourceManager::Instance().Clear();
  CFntWrap::DeleteInstance();
  StopProgramDrawing();
}
BENCHMARK(MainWindowRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
