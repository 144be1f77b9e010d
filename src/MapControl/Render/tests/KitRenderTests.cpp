#include "MapControl/Render/CxImageHandle.h"
#include "MapControl/Render/GuilianiImageHandle.h"
#include "MapControl/Render/GuilianiRender.h"

#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/OpenGL/OglStateStack.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using MapControl::CxImageHandle;
using MapControl::GuilianiRender;

// A PNG whose four quarters are red, green, blue and white (top left, top right, bottom left,
// bottom right).
std::vector<std::uint8_t> QuarterPng(unsigned side) {
  std::vector<std::uint8_t> bgra;
  for (unsigned y = 0; y < side; ++y)
    for (unsigned x = 0; x < side; ++x) {
      const bool right = x >= side / 2, bottom = y >= side / 2;
      const std::uint8_t r = (!right && !bottom) || (right && bottom) ? 255 : 0;
      const std::uint8_t g = (right && !bottom) || (right && bottom) ? 255 : 0;
      const std::uint8_t b = (!right && bottom) || (right && bottom) ? 255 : 0;
      bgra.insert(bgra.end(), {b, g, r, 255});
    }
  CxImage image;
  EXPECT_TRUE(image.CreateFromArray(bgra.data(), side, side, 32, side * 4, true));
  std::vector<std::uint8_t> png;
  EXPECT_TRUE(image.Encode(png, CxImage::FORMAT_PNG));
  return png;
}

struct Released {
  void operator()(Dll::IObject* object) const { Dll::ReleaseObject(object); }
};

class KitRenderTest : public ::testing::Test {
 protected:
  // The program's graphics wrapper, with its PNG decoder counted.
  struct CountingPngDecoder : CGUIImageDecoderPNG {
    bool LoadImg(CGUIImageData& image, CGUIMemoryStream& stream) override {
      ++decoded;
      return CGUIImageDecoderPNG::LoadImg(image, stream);
    }
    static inline int decoded = 0;
  };
  void SetUp() override {
    if (!CGfxWrapEGL_Kelvo::CreateInstance(nullptr, nullptr)) GTEST_SKIP() << "headless EGL (surfaceless Mesa) is not available";
    CountingPngDecoder::decoded = 0;
    CGfxWrapEGL_Kelvo::AddImageDecoder(new CountingPngDecoder);
    stack.SetScreenSize(800, 480);
    render.reset(new GuilianiRender(stack));
  }
  void TearDown() override {
    render.reset();
    CGfxWrapEGL_Kelvo::DeleteInstance();
  }
  static ::testing::AssertionResult Near(const CGUIColor& c, int r, int g, int b) {
    if (std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
  OglStateStack stack;
  std::unique_ptr<GuilianiRender, Released> render;
};

TEST_F(KitRenderTest, TrianglesAndATileLandOnTheirPixels) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(render->BeginFrame());
  ASSERT_TRUE(render->SetColor(0xFFFFFF00));  // opaque yellow
  const OpenGL::Vertex2 strip[] = {{600, 300}, {700, 300}, {600, 400}, {700, 400}};
  ASSERT_TRUE(render->DrawPrimitives(5, strip, 4));
  EXPECT_FALSE(render->DrawPrimitives(7, strip, 4));

  const std::vector<std::uint8_t> png = QuarterPng(64);
  std::unique_ptr<CxImageHandle, Released> tile(new CxImageHandle());
  tile->LoadFromMemory(reinterpret_cast<const char*>(png.data()), static_cast<int>(png.size()));
  ASSERT_FALSE(tile->IsEmpty());
  EXPECT_EQ(tile->GetWidth(), 64u);
  ASSERT_TRUE(render->SetColor(0xFFFFFFFF));
  render->SetImage(tile.get());
  ASSERT_EQ(render->DrawImage(100, 100, 300, 300).code, 0);
  const std::uint32_t texture = tile->GetTexture();
  EXPECT_EQ(tile->GetTexture(), texture);  // uploaded once
  ASSERT_TRUE(render->EndFrame());
  glFinish();

  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(650, 350), 255, 255, 0));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(150, 150), 255, 0, 0));    // top left of the tile
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(250, 150), 0, 255, 0));    // top right
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(150, 250), 0, 0, 255));    // bottom left
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(250, 250), 255, 255, 255));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(50, 50), 0, 0, 0));
}

// A flat primitive drawn after a picture is its own colour, whatever texture and arrays the
// drawing before it left enabled; a decoded picture whose sides are no powers of two shows its
// own pixels over the rectangle, not the padding of its texture.
TEST_F(KitRenderTest, PrimitivesAfterAPictureAndAnUnevenTileLookAsTheyShould) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(render->BeginFrame());
  const std::vector<std::uint8_t> png = QuarterPng(48);
  std::unique_ptr<CxImageHandle, Released> tile(new CxImageHandle());
  tile->LoadFromMemory(reinterpret_cast<const char*>(png.data()), static_cast<int>(png.size()));
  ASSERT_EQ(tile->GetWidth(), 48u);
  ASSERT_TRUE(render->SetColor(0xFFFFFFFF));
  render->SetImage(tile.get());
  ASSERT_EQ(render->DrawImage(100, 100, 292, 292).code, 0);
  // What a text or kit image may leave behind: the picture's texture bound and enabled.
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tile->GetTexture()));
  ASSERT_TRUE(render->SetColor(0xFFFFFF00));
  const OpenGL::Vertex2 strip[] = {{600, 300}, {700, 300}, {600, 400}, {700, 400}};
  ASSERT_TRUE(render->DrawPrimitives(5, strip, 4));
  ASSERT_TRUE(render->EndFrame());
  glFinish();

  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(650, 350), 255, 255, 0));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(120, 120), 255, 0, 0));    // top left of the picture
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(270, 120), 0, 255, 0));    // top right, not padding
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(120, 270), 0, 0, 255));    // bottom left
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(270, 270), 255, 255, 255));
}

// Also inside a map frame, where the calls are written down and drawn later: what the drawing
// would refuse is refused at once.
TEST_F(KitRenderTest, ImagesWithoutTextureAreRefused) {
  struct Plain : Dll::Object, Cartavel::IImageHandle {
    void LoadFromMemory(const char*, int) override {}
    bool IsEmpty() override { return false; }
    std::uint32_t GetWidth() override { return 1; }
    std::uint32_t GetHeight() override { return 1; }
  };
  std::unique_ptr<Plain, Released> plain(new Plain());
  for (const bool mapFrame : {false, true}) {
    SCOPED_TRACE(mapFrame ? "inside a map frame" : "drawn at once");
    if (mapFrame) render->BeginMapFrame({0, 0, 800, 480});
    render->SetImage(nullptr);
    const Dll::Result none = render->DrawImage(0, 0, 1, 1);
    EXPECT_EQ(none.code, 1);
    EXPECT_STREQ(none.message, "Can't draw NULL texture");
    render->SetImage(plain.get());
    const Dll::Result unknown = render->DrawImage(0, 0, 1, 1);
    EXPECT_EQ(unknown.code, 1);
    EXPECT_STREQ(unknown.message, "Unknown image object class");
    const OpenGL::Vertex2 v[1] = {{1, 1}};
    EXPECT_FALSE(render->DrawPrimitives(7, v, 1));
    if (mapFrame) {
      EXPECT_EQ(render->EndMapFrame().code, 0);
    }
  }
}

TEST(CxImageHandle, DecodesPngAndRefusesTheRest) {
  std::unique_ptr<CxImageHandle, Released> handle(new CxImageHandle());
  handle->LoadFromMemory("abc", 3);
  EXPECT_TRUE(handle->IsEmpty());
  std::vector<std::uint8_t> png = QuarterPng(16);
  handle->LoadFromMemory(reinterpret_cast<const char*>(png.data()), static_cast<int>(png.size()));
  EXPECT_FALSE(handle->IsEmpty());
  EXPECT_EQ(handle->GetHeight(), 16u);
  // A load that does not decode leaves a loaded handle as it was.
  handle->LoadFromMemory("abc", 3);
  EXPECT_FALSE(handle->IsEmpty());
  EXPECT_EQ(handle->GetHeight(), 16u);
  // A header that claims a picture of 100 000 px a side is refused before decoding.
  png[16] = 0x00;
  png[17] = 0x01;
  png[18] = 0x86;
  png[19] = 0xA0;
  std::unique_ptr<CxImageHandle, Released> forged(new CxImageHandle());
  forged->LoadFromMemory(reinterpret_cast<const char*>(png.data()), static_cast<int>(png.size()));
  EXPECT_TRUE(forged->IsEmpty());
  EXPECT_EQ(forged->GetWidth(), 0u);
}

}  // namespace

namespace {

// A kit image by id, and one loaded from memory: named in order, drawn by the kit's blit.
TEST_F(KitRenderTest, KitImagesAreNamedInOrderAndDrawn) {
  const std::string first = MapControl::GuilianiImageHandle::NextImageName();
  const unsigned n = static_cast<unsigned>(std::stoul(first.substr(first.find(':') + 1)));
  EXPECT_EQ(MapControl::GuilianiImageHandle::NextImageName(), "MapStorage:" + std::to_string(n + 1));

  std::unique_ptr<MapControl::GuilianiImageHandle, Released> empty(new MapControl::GuilianiImageHandle());
  EXPECT_TRUE(empty->IsEmpty());
  const std::vector<std::uint8_t> png = QuarterPng(32);
  std::unique_ptr<MapControl::GuilianiImageHandle, Released> loaded(new MapControl::GuilianiImageHandle());
  loaded->LoadFromMemory(reinterpret_cast<const char*>(png.data()), static_cast<int>(png.size()));
  ASSERT_FALSE(loaded->IsEmpty());
  EXPECT_EQ(loaded->GetWidth(), 32u);
  // Decoded by the program's wrapper from the bytes it was handed, which it then let go.
  EXPECT_EQ(CountingPngDecoder::decoded, 1);
  EXPECT_TRUE(CGfxWrapEGL_Kelvo::GetMemoryImageFiles().empty());
  EXPECT_NE(loaded->GetTexture(), 0u);
  {
    // Another handle of the same kit image shares it.
    std::unique_ptr<MapControl::GuilianiImageHandle, Released> byId(new MapControl::GuilianiImageHandle(loaded->GetImageId()));
    EXPECT_EQ(byId->GetHeight(), 32u);
  }

  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(render->BeginFrame());
  render->SetImage(loaded.get());
  ASSERT_EQ(render->DrawImage(400, 100, 528, 228).code, 0);
  ASSERT_TRUE(render->EndFrame());
  glFinish();
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(420, 120), 255, 0, 0));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(508, 208), 255, 255, 255));

  // Under the current colour, as the receiver marker is drawn in its solution's colour at half
  // opacity: the white quarter takes the colour, blended half over the black below; the red
  // quarter keeps only the colour's red.
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(render->BeginFrame());
  ASSERT_TRUE(render->SetColor(0x80F59120));
  render->SetImage(loaded.get());
  ASSERT_EQ(render->DrawImage(400, 100, 528, 228).code, 0);
  ASSERT_TRUE(render->EndFrame());
  glFinish();
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(508, 208), 123, 73, 16));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(420, 120), 123, 0, 0));
}

}  // namespace

#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"

#include <filesystem>

namespace {

const char* const kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class KitLabelRenderTest : public KitRenderTest {
 protected:
  void SetUp() override {
    KitRenderTest::SetUp();
    if (IsSkipped()) return;
    if (!std::filesystem::exists(kLabelFont)) GTEST_SKIP() << "DejaVu Sans is not installed";
    auto* fonts = new CFntWrapFreeTypeGL(0);
    CFntWrap::SetInstance(fonts);
    ASSERT_TRUE(fonts->LoadFont(FontResource_t{}, kLabelFont, 24, 0));
  }
  void TearDown() override {
    CFntWrap::DeleteInstance();
    KitRenderTest::TearDown();
  }
  static bool SameRows(int x, int y, int width, int height, int otherY) {
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column) {
        const CGUIColor a = KitScreenshot::ReadPixel(x + column, y + row);
        const CGUIColor b = KitScreenshot::ReadPixel(x + column, otherY + row);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return false;
      }
    return true;
  }
};

// Labels are gathered from the glyph atlas and drawn in one batch a colour: in the order of the
// frame (a later OpenGL stretch covers them, a later colour lies over an earlier one), and pixel
// for pixel as the font wrapper draws the same text.
TEST_F(KitLabelRenderTest, BatchedLabelsKeepTheirPictureAndOrder) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const wchar_t blocks[] = L"\u2588\u2588\u2588";
  ASSERT_TRUE(render->SetFont(0));
  ASSERT_TRUE(render->SetTextColor(0xFFFF0000));
  ASSERT_TRUE(render->DrawText(100.2f, 100.0f, blocks));
  ASSERT_TRUE(render->DrawText(100.0f, 200.4f, L"Label 42 \u00c5g"));
  ASSERT_TRUE(render->SetTextColor(0xFF00FF00));
  ASSERT_TRUE(render->DrawText(300.0f, 100.0f, blocks));
  // Over the right part of the green blocks.
  ASSERT_TRUE(render->BeginFrame());
  ASSERT_TRUE(render->SetColor(0xFF0000FF));
  const OpenGL::Vertex2 strip[] = {{330, 90}, {400, 90}, {330, 140}, {400, 140}};
  ASSERT_TRUE(render->DrawPrimitives(5, strip, 4));
  ASSERT_TRUE(render->EndFrame());
  ASSERT_TRUE(render->SetTextColor(0xFFFFFF00));
  ASSERT_TRUE(render->DrawText(500.0f, 100.0f, blocks));
  // Nothing of the last batch is drawn before the flush.
  glFinish();
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(515, 112), 0, 0, 0));
  ASSERT_TRUE(render->FlushTexts());
  glFinish();

  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(115, 112), 255, 0, 0));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(312, 112), 0, 255, 0));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(345, 112), 0, 0, 255));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(515, 112), 255, 255, 0));
  EXPECT_TRUE(Near(KitScreenshot::ReadPixel(115, 160), 0, 0, 0));

  // The reference: the font wrapper's own drawing of the same text 100 px lower.
  CGfxWrap::GetInstance()->SetForegroundColor(255, 0, 0, 255);
  CFntWrap::GetInstance()->Text(100, 300, eC_String(L"Label 42 \u00c5g"));
  glFinish();
  EXPECT_FALSE(Near(KitScreenshot::ReadPixel(0, 0), 255, 0, 0));
  EXPECT_TRUE(SameRows(95, 195, 160, 34, 295));
  EXPECT_FALSE(SameRows(95, 195, 160, 34, 395));  // the comparison sees the text at all
}

}  // namespace
