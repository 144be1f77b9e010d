// The keyboard screen drawn through the program's headless EGL wrapper: its first show (built,
// switched to, first frame) and the work of one key (applied, checked, and with the frame drawn
// again).

#include <benchmark/benchmark.h>

#include <functional>

#include "GuiKit/Loop/CGUI.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "Screens/Keyboard/Screens/CKP4KeyBoardScreen1.h"

namespace {

using namespace KP4Keyboard;

void Request() {
  KeyboardEditorArgs args;
  auto converter = std::make_shared<CKP4TextConverter<CKP4StringConverter, CKP4PointerSource>>();
  converter->GetSource().SetTarget(std::make_shared<std::wstring>(L"Station 12"));
  converter->SetLabelAndSuffix(L"Name", L"");
  args.converter = converter;
  args.insertMode = 1;
  SetKeyboardEditorArgs(args);
}

void KeyboardFirstShow(benchmark::State& state) {
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    for (auto _ : state) {
      Request();
      world.Manager().SwitchToScreen(CKP4KeyBoardScreen1::kScreenId, nullptr, 0);
      DrawWholeFrame(root);
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  });
}
BENCHMARK(KeyboardFirstShow)->Unit(benchmark::kMillisecond);

// Argument 0: the key's work alone (edit, check, disabled keys); 1: with the frame drawn again.
void KeyboardKeyPress(benchmark::State& state) {
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    Request();
    world.Manager().SwitchToScreen(CKP4KeyBoardScreen1::kScreenId, nullptr, 0);
    auto* keyboard = dynamic_cast<CKP4KeyBoardScreen1*>(world.Manager().GetCurrentScreen());
    if (!keyboard) return state.SkipWithError("the keyboard did not open");
    const bool redraw = state.range(0) != 0;
    bool type = true;
    for (auto _ : state) {
      // Typing and deleting in turn keeps the text the same length.
      keyboard->OnKeyboardKeyUp(type ? L"a" : L"delete", CKP4KeySwitch());
      type = !type;
      if (redraw) DrawWholeFrame(root);
    }
  });
}
BENCHMARK(KeyboardKeyPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
