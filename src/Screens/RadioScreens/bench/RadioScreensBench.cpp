// The analyzer's redraw of a full sweep: the points parsed from the radio's text, and the grid
// and trace drawn through a canvas that only counts (the picture's own work, not the GPU's).
// The frequency list's first show (built, switched to, first frame) through the program's
// headless EGL wrapper.

#include <benchmark/benchmark.h>

#include <string>

#include "GuiKit/Loop/CGUI.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Screens/RadioScreens/AnalyzerDrawing.h"
#include "Screens/RadioScreens/AnalyzerSweep.h"

namespace {

class CountingCanvas : public RadioScreens::IAnalyzerCanvas {
 public:
  void Colour(int, int, int, int) override { ++calls; }
  void Fill(float, float, float, float) override { ++calls; }
  void Line(float, float, float, float) override { ++calls; }
  void Text(float, float, const std::wstring&) override { ++calls; }
  long calls = 0;
};

// 10 000 points: 400-410 MHz at 1 kHz, as the radio prints them.
std::string SweepText() {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += std::to_string(400000000 + 1000 * i) + " RSSI -" + std::to_string(60 + i % 50) + "\r\n";
  return text;
}

RadioScreens::AnalyzerRange Range() { return RadioScreens::MakeAnalyzerRange(4, L"400000000", L"410000000", L"1000"); }

void RedrawOfAFullSweep(benchmark::State& state) {
  RadioScreens::AnalyzerSweep sweep(4, Range());
  sweep.Feed(SweepText());
  const RadioScreens::AnalyzerPicture picture;
  for (auto _ : state) {
    CountingCanvas canvas;
    RadioScreens::DrawAnalyzer(canvas, picture, sweep);
    benchmark::DoNotOptimize(canvas.calls);
  }
  state.SetLabel(std::to_string(sweep.Points().size()) + " points");
}
BENCHMARK(RedrawOfAFullSweep)->Unit(benchmark::kMillisecond);

void ParseOfAFullSweep(benchmark::State& state) {
  const std::string text = SweepText();
  for (auto _ : state) {
    RadioScreens::AnalyzerSweep sweep(4, Range());
    sweep.Feed(text);
    benchmark::DoNotOptimize(sweep.Points().size());
  }
  state.SetLabel(std::to_string(text.size()) + " bytes of text");
}
BENCHMARK(ParseOfAFullSweep)->Unit(benchmark::kMillisecond);

// 326 with its 24 default frequencies and the current one: the list loaded and checked, the
// table filled, the first frame drawn.
void FrequencyListFirstShow(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    for (auto _ : state) {
      world.Manager().SwitchToScreen(326, nullptr, 0);
      DrawWholeFrame(root);
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  }
  StopProgramDrawing();
}
BENCHMARK(FrequencyListFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
