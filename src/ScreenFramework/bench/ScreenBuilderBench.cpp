// Building and laying out a settings screen of 40 controls with the builder: 20 rows of a bound
// check box and a value-text button in two columns, arranged (positions, links and shapes), then
// destroyed with the screen.

#include <benchmark/benchmark.h>

#include <memory>

#include "Controls/Base/tests/ThemeFixture.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"

namespace {

void BuildSettingsScreen(benchmark::State& state) {
  CGfxWrap::SetInstance(new CGfxWrapRecorder(800, 480));
  {
    CGUI root(0, 0, 800, 480, 5);
    const auto templates = DefaultTemplates();
    ObjectIdGenerator ids;
    KP4Binder binder(ids);
    for (auto _ : state) {
      ids.SetBlock(12);
      auto* screen = new CGUICompositeObject(&root, 0, 0, 800, 480);
      std::unique_ptr<ScreenBuilder> builder = ScreenBuilder::Create();
      builder->SetIdGenerator(&ids);
      builder->SetBinder(&binder);
      builder->PrepareForScreen(screen, templates, 800, 480);
      ColumnsScope columns(*builder);
      columns.Begin(2, 0.0f);
      for (int row = 0; row < 20; ++row) {
        columns.Next().AddBoundCheckBox(eC_String("Option"), "Stng/Bench/Option");
        columns.Next().AddValueTextButton(eC_String("Value"), eC_String("12.5 m"), CGUICommandPtr(), nullptr);
      }
      builder->GetGrid().Arrange();
      benchmark::DoNotOptimize(screen);
      delete screen;
    }
  }
  CGfxWrap::DeleteInstance();
}
BENCHMARK(BuildSettingsScreen)->Unit(benchmark::kMillisecond);

}  // namespace
