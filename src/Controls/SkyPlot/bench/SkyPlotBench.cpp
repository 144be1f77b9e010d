// Drawing a sky plot of 60 satellites with labels: once through the recording wrappers (the
// plot's own work: projection, grid and symbol calls, label measuring) and once on headless EGL
// (llvmpipe), the whole pass including the GL work.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/SkyPlot/SkyPlot.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Images/CGUIImageLoader.h"
#include "GuiKit/Images/CxImage.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"

namespace {

// Elevation climbs from 0 to 59 degrees while azimuth goes once round in steps of 6, from 0 to
// 354, so the symbols form a spiral from the horizon inwards. Levels cycle through 0 to 3, 15
// satellites each, so every symbol has a colour.
void Fill(SkyPlot& plot) {
  for (int i = 0; i < 60; ++i) {
    plot.AddSatellite(eC_String(("G" + std::to_string(i)).c_str()), static_cast<float>(i % 90),
                      static_cast<float>(i * 6), i % 4);
  }
}

}  // namespace

// The library may call a benchmark function several times while it settles the iteration count, so
// each call installs its own wrappers and deletes them at the end.
static void BM_SkyPlotSixtySatellitesRecorded(benchmark::State& state) {
  auto* gfx = new CGfxWrapRecorder();
  CGfxWrap::SetInstance(gfx);
  auto* fonts = new CFntWrapRecorder(gfx);
  CFntWrap::SetInstance(fonts);
  fonts->LoadFont(FontResource_t{SkyPlot::kLabelFontId}, "label.ttf", 16, 0);
  gfx->SetImageSize(SkyPlot::kSymbolImageId, 24, 24);
  {
    // 323 is 300 plus the 23 pixels above the plot square, so the square is 300 pixels wide and
    // fills the control. The inner block destroys the plot while both wrappers still exist.
    SkyPlot plot(nullptr, 300, 323, DefaultTemplates(), 1);
    Fill(plot);
    for (auto _ : state) {
      // Emptied on every pass, or the list of recorded calls would grow with the iteration count.
      // The clearing is part of the measured time.
      gfx->ClearCalls();
      plot.DoDraw();
      benchmark::DoNotOptimize(gfx->GetCalls().size());
    }
  }
  // The font recorder was built on the graphics recorder, so it goes first.
  CFntWrap::DeleteInstance();
  CGfxWrap::DeleteInstance();
}
BENCHMARK(BM_SkyPlotSixtySatellitesRecorded);

static void BM_SkyPlotSixtySatellitesEgl(benchmark::State& state) {
  auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
  CGfxWrap::SetInstance(gfx);
  // Without a context there is nothing to measure; only the graphics wrapper exists yet, so it is
  // all that needs deleting here.
  if (!gfx->Init()) {
    state.SkipWithError("headless EGL is not available");
    CGfxWrap::DeleteInstance();
    return;
  }
  CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
  CGUIImageLoader::Instance().AddDefaultDecoders();
  std::string pattern = (std::filesystem::temp_directory_path() / "skyplot-XXXXXX").string();
  const std::string folder = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
  std::filesystem::create_directories(folder + "/KP4Resources/Images");
  // An opaque white picture of 24 x 24 pixels at 4 bytes each, the size the recorded run uses too;
  // both runs therefore draw symbols of 12 x 12.
  std::vector<uint8_t> bgra(24 * 24 * 4, 255);
  CxImage symbol;
  symbol.CreateFromArray(bgra.data(), 24, 24, 32, 24 * 4, true);
  symbol.Save(folder + "/KP4Resources/Images/symbol.png", CxImage::FORMAT_PNG);
  CGUIResourceFileHandler::SetResourcePathPrefix(folder);
  CGUIResourceManager::Instance().RegisterImageResource("KP4Resources\\Images\\symbol.png",
                                                        SkyPlot::kSymbolImageId);
  CGUIResourceManager::Instance().RegisterFontResource("KP4Resources/Fonts/arial.ttf",
                                                       FontResource_t{SkyPlot::kLabelFontId}, 16, 0);
  {
    SkyPlot plot(nullptr, 300, 323, DefaultTemplates(), 1);
    Fill(plot);
    for (auto _ : state) {
      plot.DoDraw();
      gfx->Refresh();
    }
  }
  // Resources, path prefix and decoders are shared by the whole process, so they are undone here,
  // while the wrappers still exist.
  CGUIResourceManager::Instance().Clear();
  CGUIResourceFileHandler::SetResourcePathPrefix("");
  CGUIImageLoader::Instance().RemoveAllDecoders();
  CFntWrap::DeleteInstance();
  CGfxWrap::DeleteInstance();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SkyPlotSixtySatellitesEgl);

BENCHMARK_MAIN();
