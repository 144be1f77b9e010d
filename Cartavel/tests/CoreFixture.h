#pragma once
// A core on a recording back end with an injected clock and counting host callbacks.

#include "BackgroundParts.h"
#include "Controller.h"
#include "LayersDrawingManager.h"
#include "Library.h"
#include "MapControlCore.h"
#include "MapViewer.h"
#include "RecordingRender.h"
#include "RenderConfig.h"

#include <gtest/gtest.h>

namespace CartavelTest {

struct HostCounters {
  int redraws = 0;
  int timerStarts = 0;
  int timerStops = 0;
};

inline void CountRedraw(void* user) { ++static_cast<HostCounters*>(user)->redraws; }
inline void CountStart(void* user) { ++static_cast<HostCounters*>(user)->timerStarts; }
inline void CountStop(void* user) { ++static_cast<HostCounters*>(user)->timerStops; }

struct CoreDeleter {
  void operator()(Cartavel::MapControlCore* core) const { Dll::ReleaseObject(core); }
};

class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture()
      // The library first, as the host does: the core's layers take its shared systems.
      : cursor(32, 16),
        selectedCursor(24, 24),
        core((Cartavel::Library::Init(), new Cartavel::MapControlCore([this] { return now; }))) {
    Cartavel::HostRecord host{};
    host.render = &render;
    host.createTextObject = MakeHeightTextObject;
    host.textProvider = Untranslating();
    Config().SetHost(host);
    Config().SetViewport({0.0f, 0.0f, 800.0f, 480.0f});
    Cartavel::ResourceRecord resources{};
    resources.centerCursor = &cursor;
    resources.centerCursorSelected = &selectedCursor;
    resources.statisticsFont = 62;
    Config().SetResources(resources);
  }
  ~CoreFixture() override {
    core.reset();
    Cartavel::Library::Uninit();
  }

  void ConnectHost() {
    ASSERT_EQ(Controller().SetHost(&counters, CountRedraw, CountStart, CountStop).code, 0);
  }
  Cartavel::RenderConfig& Config() { return core->GetRenderConfigPart(); }
  Cartavel::Controller& Controller() { return core->GetControllerPart(); }
  Cartavel::MapViewer& Viewer() { return core->GetMapViewerPart(); }
  Cartavel::LayersDrawingManager& Layers() { return core->GetLayersDrawingManagerPart(); }
  Cartavel::BufferedRender& Buffer() { return Config().GetBuffer(); }
  // The background's system, as the host sets it through the pyramid, applied at once.
  void UseBackgroundSystem(int kind) {
    core->GetBackgroundQuadRootPart().coordSystem = Cartavel::CreateOuterCoordSystem(Cartavel::MarshalUnivCoord{kind, 0, 0, 0});
    Layers().ApplyCoordSystem();
  }
  void UseLocalSystem() { UseBackgroundSystem(2); }
  void UseWgsSystem() { UseBackgroundSystem(1); }
  // As the map screen does before it loads a map: the background's system set, not yet applied.
  // Layers given a system while the background has none would fail: the none system cannot say
  // what the view clamps.
  void GiveTheBackgroundSystem(int kind) {
    core->GetBackgroundQuadRootPart().coordSystem = Cartavel::CreateOuterCoordSystem(Cartavel::MarshalUnivCoord{kind, 0, 0, 0});
  }

  double now = 100.0;
  RecordingRender render;
  FakeImage cursor;
  FakeImage selectedCursor;
  HostCounters counters;
  std::unique_ptr<Cartavel::MapControlCore, CoreDeleter> core;
};

}  // namespace CartavelTest
