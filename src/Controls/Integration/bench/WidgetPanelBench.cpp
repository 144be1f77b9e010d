// One full redraw of an 800 x 480 panel of 40 themed buttons and labels through the program's
// headless EGL wrapper.

#include <benchmark/benchmark.h>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Loop/CGUI.h"

namespace {

void FullPanelRedraw(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    CGUI root(0, 0, 800, 480, 5);
    const auto templates = DefaultTemplates();
    for (int i = 0; i < 40; ++i) {
      const eC_Value x = static_cast<eC_Value>((i % 4) * 200);
      const eC_Value y = static_cast<eC_Value>((i / 4) * 48);
      if (i % 2 == 0) {
        auto* button = new CKP4ButtonControl(&root, 196, 44, templates, nullptr, 1000 + i);
        button->SetXPos(x);
        button->SetYPos(y);
        button->SetCaption("Button");
      } else {
        auto* label = new CKP4LabelControl(&root, x, y, 196, 44, templates, nullptr, 1000 + i);
        label->SetTextIfChanged("Label");
      }
    }
    for (auto _ : state) {
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
    }
  }
  StopProgramDrawing();
}
BENCHMARK(FullPanelRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
