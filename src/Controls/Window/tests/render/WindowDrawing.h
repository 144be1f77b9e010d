#pragma once
// The main window drawn headless through the program's EGL wrapper with the generated theme
// pictures and DejaVu fonts under every font id the window's style names.

#include <string>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Window/tests/WindowFixture.h"
#include "Controls/Window/tests/render/TestFonts.h"
#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "StyleAccessors.h"

class WindowDrawingTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    if (!CFntWrapFreeTypeGLEx::Instance()) {
      ASSERT_TRUE(CFntWrapFreeTypeGLEx::CreateInstance(0));
    }
    LoadTestFonts();
    StartKitWorld();
    SetMainWindowHost(&host_);
    window_ = new CKP4Window(root_.get(), DefaultStyle());
    window_->SetNavigationMode(Navigation::kNearestObject);
    host_.screen = new RecordingScreen(window_, &keys_);
  }
  void TearDown() override {
    root_->RemoveObject(window_);
    delete window_;
    SetMainWindowHost(nullptr);
    StopKitWorld();
    CGUIResourceManager::Instance().Clear();
    CFntWrap::DeleteInstance();
    StopProgramDrawing();
  }
  void Turn() {
    for (int i = 0; i < 40 && (source_->GetPendingCount() > 0 || CGUICommandHandler::Instance().HasPendingCommands());
         ++i) {
      root_->RunOnce();
    }
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  static CGUIColor Pixel(int x, int y) { return KitScreenshot::ReadPixel(x, y); }
  CGUIColor Background() const { return window_->GetBackgroundColor().ToKitColor(); }
  // `over` seen through white at opacity 128 (the veil) or black at 128 (the lock).
  static CGUIColor Veiled(const CGUIColor& over, uint8_t veil) {
    auto mix = [veil](uint8_t c) { return static_cast<uint8_t>((c * 127 + veil * 128) / 255); };
    return {mix(over.r), mix(over.g), mix(over.b), 255};
  }
  // Pixels of the rectangle unlike `colour` (text, pictures).
  static int CountUnlike(int x1, int y1, int x2, int y2, const CGUIColor& colour, int tolerance = 24) {
    int count = 0;
    for (int y = y1; y < y2; y += 2) {
      for (int x = x1; x < x2; x += 2) {
        if (!SameColour(Pixel(x, y), colour, tolerance)) ++count;
      }
    }
    return count;
  }

  FakeHost host_;
  std::vector<std::string> keys_;
  CKP4Window* window_ = nullptr;
};
