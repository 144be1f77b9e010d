// The kept map frame on real pixels: libCartavel.so drawing through the kit back end in headless
// EGL. A frame inside the back end's map frame must look exactly as the same frame drawn directly,
// whether it was drawn in full or from the kept pixels, and every change of what the map shows
// must reach the next frame.

#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"
#include "MapControl/Render/CxImageHandle.h"
#include "MapControl/Render/GuilianiRender.h"
#include "PyramidSupport.h"

#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "Utils/OpenGL/OglStateStack.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FrameReleased {
  void operator()(Dll::IObject* object) const { Dll::ReleaseObject(object); }
};
void NoCallback(void*) {}

// The host's height text of a point, which every added point asks for.
class HeightText : public Dll::ITString<wchar_t> {
 public:
  explicit HeightText(double metres) : text(std::to_wstring(metres)) {}
  static Dll::ITString<wchar_t>* Create(const double* metres) { return new HeightText(*metres); }
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};

using Screen = std::vector<std::uint8_t>;

Screen ReadScreen() {
  glFinish();
  Screen pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The alpha channel of the screen is not written by the kit (its write mask), so only colours count.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
  return pixels;
}

// Pixels that differ, for the failure messages.
std::size_t Differences(const Screen& a, const Screen& b) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); i += 4) n += std::memcmp(&a[i], &b[i], 3) != 0 ? 1 : 0;
  return n;
}

class MapFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    if (!gfx->Init()) GTEST_SKIP() << "headless EGL (surfaceless Mesa) is not available";
    auto* fonts = new CFntWrapFreeTypeGL(0);
    CFntWrap::SetInstance(fonts);
    fontLoaded = std::filesystem::exists(kFont) && fonts->LoadFont(FontResource_t{}, kFont, 12, 0);
    stack.SetScreenSize(kWidth, kHeight);
    library = MapRenderTest::LoadRendererFrom(std::wstring(CARTAVEL_LIBRARY_WPATH));
    render.reset(new MapControl::GuilianiRender(stack));
    // Every frame is kept here, however light; the program's choice has its own test.
    render->SetKeepPolicy({0.0, 0});
    cursor.reset(new MapControl::CxImageHandle());
    Load(*cursor, {255, 0, 255});
    core.reset(library->CreateMapControlCore());
    ASSERT_NE(core, nullptr);
    Cartavel::HostRecord host{};
    host.render = render.get();
    host.createImageHandle = &MapControl::CxImageHandle::Create;
    host.createTextObject = &HeightText::Create;
    core->GetRenderConfig()->SetHost(host);
    core->GetRenderConfig()->SetViewport({0, 0, kWidth, kHeight});
    Cartavel::ResourceRecord resources{};
    resources.centerCursor = cursor.get();
    resources.centerCursorSelected = cursor.get();
    core->GetRenderConfig()->SetResources(resources);
    core->GetController()->SetHost(nullptr, NoCallback, NoCallback, NoCallback);
    core->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
    Dll::Result r = Dll::Result::Success();
    layer = core->GetLayersDrawingManager()->GetStandardVectorLayersManager()->AddLayer(Cartavel::ShapeId{});
    ASSERT_NE(layer, nullptr);
    layer->SetOuterCoordSystem(r, Cartavel::CoordSystemInfo{1, {}});
    layer->SetVisible(r, true);
    layer->GetAttributes()->SetShowPointNames(true);
    for (int i = 0; i < 40; ++i) AddPoint(i, 1.0 + (i % 8) * 0.5, 11.0 + (i / 8) * 0.8);
    core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, 2.75, 12.6, 0.0});
    core->GetMapViewer()->SetVisibleWidth(r, 6.0 / 360.0);
  }
  void TearDown() override {
    core.reset();
    cursor.reset();
    render.reset();
    library.reset();
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
  }
  static void Load(MapControl::CxImageHandle& handle, MapControlTest::Rgb colour) {
    const std::vector<std::uint8_t> png = MapControlTest::SolidPng(8, colour);
    handle.LoadFromMemory(reinterpret_cast<const char*>(png.data()), static_cast<int>(png.size()));
  }
  Cartavel::ISimplePointShape* AddPoint(int serial, double lat, double lon) {
    names.push_back(L"P" + std::to_wstring(serial));
    Cartavel::MarshalPointData p{{1, lat, lon, 0}, {}, names.back().c_str(), L'*', L"", 0, 0, 0};
    std::memcpy(p.id.bytes, &serial, sizeof serial);
    p.id.bytes[15] = 1;
    return layer->AddPoint(p);
  }
  void Clear() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // A frame as the map control draws it, over a screen cleared to black.
  Screen MapFrame(MapControl::PixelArea area = {0, 0, kWidth, kHeight}) {
    Clear();
    render->BeginMapFrame(area);
    EXPECT_EQ(core->GetController()->DrawFrame().code, 0);
    EXPECT_EQ(render->EndMapFrame().code, 0);
    return ReadScreen();
  }
  // A map frame over a magenta screen of which the kit redraws the left half only: its clip, which
  // it applies as the scissor box when it draws, or either alone.
  void LeftHalfRedrawn(bool clip = true, bool scissor = true) {
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (clip) CGfxWrap::GetInstance()->SetCliprect({0, 0, kWidth / 2, kHeight});
    if (scissor) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, kWidth / 2, kHeight);
    }
    render->BeginMapFrame({0, 0, kWidth, kHeight});
    EXPECT_EQ(core->GetController()->DrawFrame().code, 0);
    EXPECT_EQ(render->EndMapFrame().code, 0);
    CGfxWrap::GetInstance()->ResetCliprect();
    glDisable(GL_SCISSOR_TEST);
  }
  // The kit's frame texture unbound while it lives: frames land on the surface itself. Only raw GL
  // does: the kit's own drawing (texts among it) binds its frame texture again.
  class OnTheSurface {
   public:
    OnTheSurface() {
      glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &kitFramebuffer_);
      if (bind_ != nullptr) bind_(GL_FRAMEBUFFER_OES, 0);
    }
    ~OnTheSurface() {
      if (bind_ != nullptr) bind_(GL_FRAMEBUFFER_OES, static_cast<GLuint>(kitFramebuffer_));
    }
    OnTheSurface(const OnTheSurface&) = delete;
    OnTheSurface& operator=(const OnTheSurface&) = delete;
    bool Works() const { return bind_ != nullptr; }

   private:
    PFNGLBINDFRAMEBUFFEROESPROC bind_ =
        reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(eglGetProcAddress("glBindFramebufferOES"));
    GLint kitFramebuffer_ = 0;
  };
  // The same frame drawn straight through the back end, nothing kept: the reference picture.
  Screen DirectFrame() {
    Clear();
    EXPECT_EQ(core->GetController()->DrawFrame().code, 0);
    EXPECT_TRUE(render->FlushTexts());
    return ReadScreen();
  }

  bool fontLoaded = false;
  OglStateStack stack;
  std::unique_ptr<MapControl::CartavelLibrary> library;
  std::unique_ptr<MapControl::GuilianiRender, FrameReleased> render;
  std::unique_ptr<MapControl::CxImageHandle, FrameReleased> cursor;
  std::unique_ptr<Cartavel::IMapControlCore, FrameReleased> core;
  Cartavel::ILayer* layer = nullptr;
  std::list<std::wstring> names;
};

TEST_F(MapFrameTest, AnUnchangedFrameIsTheKeptPixelsAndLooksAsDrawnDirectly) {
  const Screen direct = DirectFrame();
  const Screen first = MapFrame();
  EXPECT_EQ(render->ReusedFrames(), 0u);
  const Screen second = MapFrame();
  EXPECT_EQ(render->ReusedFrames(), 1u);
  // The kit draws into its frame texture here, so the pixels went back by a copy.
  EXPECT_EQ(render->CopiedFrames(), 1u);
  EXPECT_EQ(Differences(first, direct), 0u);
  EXPECT_EQ(Differences(second, direct), 0u);
  // The frame drew something besides the map's ground colour: points, names and the cursor.
  EXPECT_GT(Differences(direct, Screen(direct.size(), 0)), 0u);
}

// A frame drawn in full puts its ground down as a clear of the viewport: it stays inside the
// scissor box and inside a viewport smaller than the screen, and looks as the ground drawn as a
// rectangle (the direct frame) does.
TEST_F(MapFrameTest, TheGroundClearStaysInsideTheScissorAndTheViewport) {
  const auto magentaRightAndLeftAs = [&](const Screen& shown, const Screen& expected) {
    std::size_t leftWrong = 0, rightNotMagenta = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        if (x < kWidth / 2)
          leftWrong += std::memcmp(&shown[i], &expected[i], 3) != 0 ? 1 : 0;
        else
          rightNotMagenta += (shown[i] != 255 || shown[i + 1] != 0 || shown[i + 2] != 255) ? 1 : 0;
      }
    EXPECT_EQ(leftWrong, 0u);
    EXPECT_EQ(rightNotMagenta, 0u);
  };
  const Screen direct = DirectFrame();
  render->ForgetMapFrame();
  LeftHalfRedrawn(false, true);
  magentaRightAndLeftAs(ReadScreen(), direct);
  EXPECT_EQ(render->ClearedFills(), 1u);

  // The left half of the screen as the viewport: the 2D bracket squeezes the frame into it.
  const auto squeezed = [&](bool mapFrame) {
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, kWidth / 2, kHeight);
    render->ForgetMapFrame();
    if (mapFrame) render->BeginMapFrame({0, 0, kWidth, kHeight});
    EXPECT_EQ(core->GetController()->DrawFrame().code, 0);
    EXPECT_EQ(mapFrame ? render->EndMapFrame().code : (render->FlushTexts() ? 0 : 3), 0);
    glViewport(0, 0, kWidth, kHeight);
    return ReadScreen();
  };
  const Screen expected = squeezed(false);
  const unsigned cleared = render->ClearedFills();
  magentaRightAndLeftAs(squeezed(true), expected);
  EXPECT_EQ(render->ClearedFills(), cleared + 1);
}

// While the view moves every frame, no frame's pixels are copied for keeping: the first frame that
// repeats the one before is kept instead, and the one after it is drawn from the kept pixels;
// every frame of the way looks as drawn directly.
TEST_F(MapFrameTest, WhileTheViewMovesTheFirstRepeatedFrameIsKept) {
  Dll::Result r = Dll::Result::Success();
  const auto moveTo = [&](double lon) {
    ASSERT_EQ(core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, 2.75, lon, 0.0}).code, 0);
  };
  for (const double lon : {12.6, 12.61, 12.62, 12.63}) {
    moveTo(lon);
    const Screen direct = DirectFrame();
    EXPECT_EQ(Differences(MapFrame(), direct), 0u) << lon;
  }
  EXPECT_EQ(render->ReusedFrames(), 0u);
  // The view stands: the first repeat is drawn in full, since the moving frames were not kept.
  const Screen direct = DirectFrame();
  EXPECT_EQ(Differences(MapFrame(), direct), 0u);
  EXPECT_EQ(render->ReusedFrames(), 0u);
  EXPECT_EQ(Differences(MapFrame(), direct), 0u);
  EXPECT_EQ(render->ReusedFrames(), 1u);
  // One change after standing still is kept at once, as before.
  moveTo(12.5);
  const Screen moved = DirectFrame();
  EXPECT_EQ(Differences(MapFrame(), moved), 0u);
  EXPECT_EQ(Differences(MapFrame(), moved), 0u);
  EXPECT_EQ(render->ReusedFrames(), 2u);
}

// Every kind of change of what the map shows: the frame after it is drawn in full and shows it.
// A frame drawn in full draws the markers of an opaque style unblended, with the screen's alpha
// in the write mask: the same pixels as blended, frame after frame of a moving view; a style
// that is not opaque is still blended.
TEST_F(MapFrameTest, OpaqueMarkersDrawnUnblendedLookAsBlended) {
  struct Case {
    const char* name;
    Cartavel::RgbaColour colour;
    bool unblended;
  };
  const Case cases[] = {
      {"opaque", {0x20, 0x40, 0xC0, 0xFF}, true},
      {"half", {0xC0, 0x30, 0x10, 0x80}, false},
      {"nearly opaque", {0x10, 0xA0, 0x30, 0xFE}, false},
  };
  Dll::Result r = Dll::Result::Success();
  for (const Case& c : cases) {
    Cartavel::LayerStyle style = layer->GetStyle();
    style.colour = c.colour;
    layer->SetStyle(style);
    const unsigned before = render->UnblendedFlats();
    for (const double lon : {12.6, 12.61, 12.62}) {
      ASSERT_EQ(core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, 2.75, lon, 0.0}).code, 0);
      const Screen direct = DirectFrame();
      const Screen mapFrame = MapFrame();
      EXPECT_EQ(Differences(mapFrame, direct), 0u) << c.name << " " << lon;
      // The markers left pixels of their own colour (blended over the ground where not opaque).
      std::size_t marked = 0;
      for (std::size_t i = 0; i < direct.size(); i += 4)
        marked += (c.colour.opacity == 0xFF && direct[i] == c.colour.red && direct[i + 1] == c.colour.green &&
                   direct[i + 2] == c.colour.blue)
                      ? 1
                      : 0;
      if (c.unblended) {
        EXPECT_GT(marked, 40u * 9u) << c.name;
      }
    }
    EXPECT_EQ(render->UnblendedFlats() > before, c.unblended) << c.name;
  }
}

TEST_F(MapFrameTest, EveryChangeReachesTheNextFrame) {
  Cartavel::ISimplePointShape* moved = AddPoint(100, 2.0, 12.0);
  ASSERT_NE(moved, nullptr);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  Dll::Result r = Dll::Result::Success();
  const std::vector<Change> changes = {
      {"layer style", [&] { layer->SetStyle({{0, 160, 0, 255}, 0, 4}); }},
      {"names shown", [&] { layer->GetAttributes()->SetShowPointNames(false); }},
      {"point added", [&] { AddPoint(200, 3.3, 13.1); }},
      {"point moved", [&] {
         Cartavel::MarshalPointData p{{1, 2.4, 12.9, 0}, moved->GetId(), L"Moved", L'*', L"", 0, 0, 0};
         ASSERT_NO_THROW(moved->Update(p));
       }},
      {"view moved", [&] { core->GetMapViewer()->SetCenter(r, Cartavel::MarshalUnivCoord{1, 2.6, 12.4, 0.0}); }},
      {"view zoomed", [&] { core->GetMapViewer()->SetVisibleWidth(r, 3.0 / 360.0); }},
      {"cursor picture reloaded", [&] { Load(*cursor, {0, 255, 255}); }},
      {"layer hidden", [&] { layer->SetVisible(r, false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    MapFrame();
    const Screen before = MapFrame();
    const unsigned reused = render->ReusedFrames();
    change.apply();
    const Screen after = MapFrame();
    EXPECT_EQ(render->ReusedFrames(), reused);
    EXPECT_GT(Differences(after, before), 0u);
    EXPECT_EQ(Differences(after, DirectFrame()), 0u);
  }
  if (!fontLoaded) GTEST_SKIP() << "no DejaVu Sans: the names' row drew no texts";
}

TEST_F(MapFrameTest, AnotherAreaOrAForgottenFrameIsDrawnInFull) {
  MapFrame();
  MapFrame();
  ASSERT_EQ(render->ReusedFrames(), 1u);
  // The map moved on the screen: the same drawing calls, other pixels.
  core->GetRenderConfig()->SetViewport({0, 0, kWidth, kHeight});
  MapFrame({0, 0, kWidth - 100, kHeight});
  EXPECT_EQ(render->ReusedFrames(), 1u);
  MapFrame();
  MapFrame();
  ASSERT_EQ(render->ReusedFrames(), 2u);
  render->ForgetMapFrame();
  EXPECT_EQ(Differences(MapFrame(), DirectFrame()), 0u);
  EXPECT_EQ(render->ReusedFrames(), 2u);
}

// A partial redraw (the kit's clip of a dirty area) leaves old pixels outside its scissor box: they
// must not be kept as the map.
TEST_F(MapFrameTest, AFrameCutByTheScissorIsNotKept) {
  const Screen direct = DirectFrame();
  LeftHalfRedrawn();
  const Screen whole = MapFrame();
  EXPECT_EQ(render->ReusedFrames(), 0u);
  EXPECT_EQ(Differences(whole, direct), 0u);
  // The whole frame was kept and serves the next one.
  EXPECT_EQ(Differences(MapFrame(), direct), 0u);
  EXPECT_EQ(render->ReusedFrames(), 1u);
}

// A partial redraw of an unchanged map puts back only what the kit's clip and the scissor box let
// it draw: outside them the screen keeps what was drawn over the map since (here magenta, as a
// dialog would leave it).
TEST_F(MapFrameTest, AKeptFrameIsPutBackOnlyInsideTheClipAndTheScissor) {
  struct Cut {
    const char* what;
    bool clip, scissor;
  };
  const Screen direct = DirectFrame();
  for (const Cut& cut : {Cut{"kit's clip", true, false}, Cut{"scissor box", false, true}, Cut{"both", true, true}}) {
    SCOPED_TRACE(cut.what);
    MapFrame();
    MapFrame();
    const unsigned reused = render->ReusedFrames();
    LeftHalfRedrawn(cut.clip, cut.scissor);
    EXPECT_EQ(render->ReusedFrames(), reused + 1);
    const Screen shown = ReadScreen();
    std::size_t leftWrong = 0, rightNotMagenta = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        if (x < kWidth / 2)
          leftWrong += std::memcmp(&shown[i], &direct[i], 3) != 0 ? 1 : 0;
        else
          rightNotMagenta += (shown[i] != 255 || shown[i + 1] != 0 || shown[i + 2] != 255) ? 1 : 0;
      }
    }
    EXPECT_EQ(leftWrong, 0u);
    EXPECT_EQ(rightNotMagenta, 0u);
  }
}

// Where the kit draws on the surface itself (no frame texture to copy into), the kept pixels go
// back as a quad and look the same. The names stay hidden (the kit's text drawing).
TEST_F(MapFrameTest, OnTheSurfaceItselfTheKeptFrameIsDrawnAsAQuad) {
  layer->GetAttributes()->SetShowPointNames(false);
  Screen direct, second;
  {
    const OnTheSurface surface;
    ASSERT_TRUE(surface.Works());
    direct = DirectFrame();
    MapFrame();
    second = MapFrame();
  }
  EXPECT_EQ(render->ReusedFrames(), 1u);
  EXPECT_EQ(render->CopiedFrames(), 0u);
  EXPECT_EQ(Differences(second, direct), 0u);
  EXPECT_GT(Differences(direct, Screen(direct.size(), 0)), 0u);
}

// Putting the kept pixels back as a quad costs more than a fill and a few markers: on the surface
// itself such a frame is drawn directly, one with a large picture is kept. Into the kit's frame
// texture the pixels go back by a copy, cheaper than any frame, so the light frame is kept there.
TEST_F(MapFrameTest, TheProgramKeepsOnlyFramesDearerThanTheirPixels) {
  render->SetKeepPolicy({});
  layer->GetAttributes()->SetShowPointNames(false);
  MapFrame();
  EXPECT_EQ(Differences(MapFrame(), DirectFrame()), 0u);
  EXPECT_EQ(render->ReusedFrames(), 1u);
  EXPECT_EQ(render->CopiedFrames(), 1u);
  {
    const OnTheSurface surface;
    ASSERT_TRUE(surface.Works());
    render->ForgetMapFrame();
    MapFrame();
    EXPECT_EQ(Differences(MapFrame(), DirectFrame()), 0u);
    EXPECT_EQ(render->ReusedFrames(), 1u);
    const std::vector<std::uint8_t> large = MapControlTest::SolidPng(512, {0, 128, 255});
    cursor->LoadFromMemory(reinterpret_cast<const char*>(large.data()), static_cast<int>(large.size()));
    MapFrame();
    EXPECT_EQ(Differences(MapFrame(), DirectFrame()), 0u);
  }
  EXPECT_EQ(render->ReusedFrames(), 2u);
  EXPECT_EQ(render->CopiedFrames(), 1u);
}

}  // namespace
