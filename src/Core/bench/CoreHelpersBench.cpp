// The PNG save of one screenshot of the headless frame, and distance and angle texts per call.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Core/Media/Screenshots.h"
#include "Core/Units/MeasurementTexts.h"
#include "Core/Units/NumberTexts.h"
#include "Core/DataFormats/DigitTexts.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Images/CxImage.h"

namespace {

void ScreenshotPngSave(benchmark::State& state) {
  auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
  CGfxWrap::SetInstance(gfx);
  if (!gfx->Init()) {
    state.SkipWithError("headless EGL is not available");
    CGfxWrap::DeleteInstance();
    return;
  }
  for (int band = 0; band < 8; ++band) {
    gfx->SetForegroundColor(static_cast<unsigned char>(band * 30), 90, static_cast<unsigned char>(255 - band * 30), 255);
    gfx->FilledRect(0, band * 60, 800, band * 60 + 60);
  }
  const boost::shared_ptr<CxImage> image = CaptureScreenImage();
  char folder[] = "/tmp/yq-core-bench-XXXXXX";
  const std::string path = std::string(::mkdtemp(folder)) + "/shot.png";
  const std::wstring widePath(path.begin(), path.end());
  for (auto _ : state) benchmark::DoNotOptimize(SaveImageFile(*image, widePath, kScreenshotFormat, false));
  std::remove(path.c_str());
  ::rmdir(folder);
  CGfxWrap::DeleteInstance();
}
BENCHMARK(ScreenshotPngSave)->Unit(benchmark::kMillisecond);

// Without a settings model the unit settings read as their defaults' fallbacks (metres; the
// angle text of an unknown unit is empty), so these measure the formatting itself.
void DistanceText(benchmark::State& state) {
  std::wstring number;
  std::wstring unit;
  double value = 0.01;
  for (auto _ : state) {
    FormatDistanceWithPrecision(value, number, unit);
    value = value < 1e6 ? value * 1.7 : 0.01;
    benchmark::DoNotOptimize(number);
  }
}
BENCHMARK(DistanceText);

void NumberText(benchmark::State& state) {
  std::wstring text;
  double value = -1234.5678;
  for (auto _ : state) {
    FormatNumberText(value, L"VER01:+########0.0##", text);
    value += 0.37;
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(NumberText);

// The degrees, minutes and seconds of an angle text with their paddings.
void AngleDigits(benchmark::State& state) {
  std::wstring d, m, s, f;
  double value = 0.0001;
  for (auto _ : state) {
    DataFormats::FormatDegrees(value, d, m, s, f);
    DataFormats::PadLeft(L'0', 3, d);
    DataFormats::PadRight(L'0', 5, f);
    value = value < 360 ? value + 0.7331 : 0.0001;
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(AngleDigits);

}  // namespace
