// The GL helpers on a real headless OpenGL ES 1.1 context: state read back with glGet*, pixels
// with glReadPixels.

#include <GLES/gl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "GlContextFixture.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"
#include "Utils/OpenGL/CheckGLError.h"
#include "Utils/OpenGL/GlBatchDrawer.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/TrackPointRing.h"

namespace {

class OglHelpers : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    stack_.SetScreenSize(800, 480);
  }
  OglStateStack stack_;
};

// A picture whose top-left quarter is red, top-right green, bottom-left blue, bottom-right white.
CxImage QuarterPicture(unsigned width, unsigned height, bool alpha) {
  std::vector<uint8_t> rgba;  // B, G, R (, A), top row first
  for (unsigned y = 0; y < height; ++y)
    for (unsigned x = 0; x < width; ++x) {
      const bool right = x >= width / 2, bottom = y >= height / 2;
      const uint8_t r = (!bottom && !right) || (bottom && right) ? 255 : 0;
      const uint8_t g = (!bottom && right) || (bottom && right) ? 255 : 0;
      const uint8_t b = bottom ? 255 : 0;
      rgba.insert(rgba.end(), {b, g, r});
      if (alpha) rgba.push_back(200);
    }
  CxImage picture;
  const uint32_t bytesPerPixel = alpha ? 4 : 3;
  picture.CreateFromArray(rgba.data(), width, height, bytesPerPixel * 8, width * bytesPerPixel, true);
  return picture;
}

TEST(NextPowerOfTwo, RoundsUpToAPowerOfTwo) {
  const std::pair<uint32_t, uint32_t> cases[] = {{0, 0},   {1, 1},     {2, 2},     {3, 4},          {4, 4},
                                                 {800, 1024}, {480, 512}, {1025, 2048}, {1u << 31, 1u << 31}};
  for (const auto& [in, out] : cases) EXPECT_EQ(Ogl::NextPowerOfTwo(in), out) << in;
}

TEST_F(OglHelpers, WrappersSetTheirStateAndErrorsThrow) {
  Ogl::SetColor(0x80FF0000u);
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 1.0f);
  EXPECT_FLOAT_EQ(colour[1], 0.0f);
  EXPECT_NEAR(colour[3], 128.0f / 255.0f, 1e-6);
  glDisable(GL_BLEND);
  Ogl::SetPointSize(1);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  Ogl::SetPointSize(2);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint source = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  glEnable(0xFFFF);  // an invalid enum leaves an error behind
  EXPECT_THROW(CheckGLError(), std::runtime_error);
  EXPECT_NO_THROW(CheckGLError());  // consumed by the read
  OpenGL::Texture2D none(false);
  EXPECT_THROW(none.Bind(), std::runtime_error);
}

// A failed check is the developer's note on the debugger output, never a line of the program's
// log or trace file; a release build only throws.
TEST_F(OglHelpers, AFailedCheckGoesToTheDebuggerOutputOnly) {
  std::wstring debugText;
  Util::SetDebugOutputSink([&](const std::wstring& text) { debugText += text; });
  const unsigned outputs = Util::Logger::Instance().GetOutputs();
  Util::Logger::Instance().SetOutput(false, outputs);
  Util::Logger::Instance().SetOutput(true, Util::LogOutput::Statistics);
  glEnable(0xFFFF);
  EXPECT_THROW(CheckGLError(), std::runtime_error);
  Util::Logger::Instance().SetOutput(true, outputs);
  Util::SetDebugOutputSink(nullptr);
#ifndef NDEBUG
  EXPECT_EQ(debugText, L"OpenGL check failed: GL error 1280\n");
#else
  EXPECT_EQ(debugText, L"");
#endif
}

TEST_F(OglHelpers, ATextureDestructorNeverThrowsAndClearsThePendingError) {
  std::string reported;
  Ogl::SetFailureReporter([&](const std::string& what) { reported = what; });
  {
    OpenGL::Texture2D texture(true);
    glEnable(0xFFFF);
  }
  Ogl::SetFailureReporter(nullptr);
  EXPECT_NE(reported.find("pending when a texture was deleted"), std::string::npos);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OglHelpers, APairRestoresWhatItSaved) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
  glLineWidth(3);
  glColor4f(1, 0, 0, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  const float dummy[8] = {};
  glVertexPointer(2, GL_FLOAT, 8, dummy);
  stack_.Begin2D();
  stack_.Begin2D();  // nested
  glDisable(GL_BLEND);
  glLineWidth(1);
  Ogl::SetColor(0xFF00FF00u);
  stack_.End2D();
  stack_.End2D();
  EXPECT_EQ(stack_.Depth(), 0u);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_EQ(source, GL_ONE);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_COLOR);
  GLfloat width = 0, colour[4];
  glGetFloatv(GL_LINE_WIDTH, &width);
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(width, 3.0f);
  EXPECT_EQ(colour[0], 1.0f);
  EXPECT_EQ(colour[1], 0.0f);
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  void* pointer = nullptr;
  glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
  EXPECT_EQ(pointer, dummy);
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_EQ(projection[0], 1.0f);  // identity again
  EXPECT_THROW(stack_.End2D(), std::logic_error);  // unmatched: refused, nothing popped
}

TEST_F(OglHelpers, PixelCoordinatesStartTopLeft) {
  {
    OglStateStack::Scope scope(&stack_);
    Ogl::SetColor(0xFFFFFFFFu);
    const float topLeft[] = {0, 0, 10, 0, 0, 10, 10, 10};
    Ogl::DrawTriangleStrip(topLeft, 4);
    const float bottomRight[] = {790, 470, 800, 470, 790, 480, 800, 480};
    Ogl::DrawTriangleStrip(bottomRight, 4);
    Ogl::DrawTriangleStrip(nullptr, 0);  // no GL call at all
  }
  EXPECT_EQ(Pixel(2, 2), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(797, 477), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(400, 240), 0x000000FFu);
}

TEST_F(OglHelpers, PoolsGrowBeyondTheirFirstBlockAndNestingHoldsToThirtyOne) {
  std::vector<OglStatePtr> held;
  const std::size_t before = BlendOglState::PoolCapacity();
  // The pool is the process's and keeps the blocks of earlier tests: as many objects as its next
  // block holds are more than all its blocks so far, so a new block is taken in any order.
  const std::size_t wanted = std::max<std::size_t>(40, before + 1);
  for (std::size_t i = 0; i < wanted; ++i) held.push_back(MakeOglStatePtr(BlendOglState::Create()));
  EXPECT_GT(BlendOglState::PoolCapacity(), before);  // a second block was taken
  held.clear();
  for (int i = 0; i < 31; ++i) stack_.Begin2D();
  EXPECT_EQ(stack_.Depth(), 31u);
  EXPECT_THROW(stack_.Begin2D(), std::runtime_error);  // Mesa's projection stack holds 32
  EXPECT_EQ(stack_.Depth(), 31u);                      // the failed Begin2D undid its pushes
  for (int i = 0; i < 31; ++i) stack_.End2D();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OglHelpers, PicturesUploadPaddedAndDrawUpright) {
  CxImage picture = QuarterPicture(6, 4, false);
  Ogl::TextureImage image;
  image.texture = std::make_shared<OpenGL::Texture2D>(true);
  Ogl::UploadImage(image, picture);
  EXPECT_EQ(image.width, 6);
  EXPECT_EQ(image.height, 4);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), image.texture->GetId());
  {
    OglStateStack::Scope scope(&stack_);
    Ogl::SetColor(0xFFFFFFFFu);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    Ogl::DrawTextureImage(image, 100, 100, 160, 140);  // 10 x 10 screen pixels per picture pixel
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));          // put back as it was
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
  }
  EXPECT_EQ(Pixel(105, 105), 0xFF0000FFu);  // top left red
  EXPECT_EQ(Pixel(150, 105), 0x00FF00FFu);  // top right green
  EXPECT_EQ(Pixel(105, 135), 0x0000FFFFu);  // bottom left blue
  EXPECT_EQ(Pixel(150, 135), 0xFFFFFFFFu);  // bottom right white
  EXPECT_EQ(Pixel(165, 120), 0x000000FFu);  // none of the padding
}

TEST_F(OglHelpers, TheBatchDrawerDrawsUprightAndLeavesTheStateAsItFoundIt) {
  CxImage picture = QuarterPicture(8, 8, true);
  Ogl::TextureImage image;
  image.texture = std::make_shared<OpenGL::Texture2D>(true);
  Ogl::UploadImage(image, picture);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  glColor4f(0.5f, 0.25f, 1, 1);
  GlBatchDrawer::Instance().SetViewSize(800, 480);
  GlBatchDrawer::Instance().DrawTexturedQuad(image.texture->GetId(), 300, 100, 380, 100, 380, 180, 300, 180, 1, 1);
  EXPECT_EQ(Pixel(310, 110) >> 8, 0xFF0000u);  // the picture's top-left, upright
  EXPECT_EQ(Pixel(370, 170) >> 8, 0xFFFFFFu);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint destination = 0;
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_EQ(destination, GL_ZERO);
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[1], 0.25f);
  // The rectangle form puts texture row 0 at the top: the same texture shows upside down.
  GlBatchDrawer::Instance().DrawTexturedRect(image.texture->GetId(), 500, 100, 80, 80, 1, 1);
  EXPECT_EQ(Pixel(510, 110) >> 8, 0x0000FFu);
  EXPECT_EQ(Pixel(575, 175) >> 8, 0x00FF00u);
  EXPECT_EQ(Pixel(579, 150) >> 8, 0x000000u);  // far edges at x + width - 1: column 579 is not covered
}

TEST(TrackPointRing, TakesFarEnoughPointsAndWraps) {
  MinTrackPointDistance = 1.0f;
  EXPECT_THROW(TrackPointRing(0), std::invalid_argument);
  TrackPointRing ring(3);
  EXPECT_TRUE(ring.Push({0, 0}));
  EXPECT_EQ(ring.Head(), 0);
  EXPECT_EQ(ring.GetRelative(-1).x, 0.0f);  // the last slot, never written
  EXPECT_FALSE(ring.Push({0.5f, 0.5f}));   // too close: nothing changes
  EXPECT_EQ(ring.Count(), 1);
  EXPECT_TRUE(ring.Push({1, 0}));           // exactly at the distance
  EXPECT_EQ(ring.Head(), 1);
  EXPECT_FALSE(ring.Push({std::nanf(""), 0}));
  EXPECT_FALSE(ring.IsFull());
  EXPECT_TRUE(ring.Push({2, 0}));
  EXPECT_TRUE(ring.IsFull());
  EXPECT_TRUE(ring.Push({3, 0}));           // overwrites the oldest
  EXPECT_EQ(ring.Count(), 3);
  EXPECT_EQ(ring.GetRelative(0).x, 3.0f);
  EXPECT_EQ(ring.GetRelative(-1).x, 2.0f);
  EXPECT_EQ(ring.GetRelative(-2).x, 1.0f);
  EXPECT_EQ(ring.GetRelative(-3).x, 3.0f);
}

}  // namespace

namespace {

TEST_F(OglHelpers, AThemeBackgroundPictureDrawsWithItsOwnPixelsUpright) {
  CxImage picture;
  ASSERT_TRUE(picture.Load(PROGRAM_TREE "/KP4Resources/Images/Corners/Buttons/LightGray/LeftTop.png"));
  Ogl::TextureImage image;
  image.texture = std::make_shared<OpenGL::Texture2D>(true);
  Ogl::UploadImage(image, picture);
  {
    OglStateStack::Scope scope(&stack_);
    Ogl::SetColor(0xFFFFFFFFu);
    Ogl::DrawTextureImageAt(image, 200, 100);
  }
  GlBatchDrawer::Instance().SetViewSize(800, 480);
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  const float s = w / static_cast<float>(Ogl::NextPowerOfTwo(image.width));
  const float t = h / static_cast<float>(Ogl::NextPowerOfTwo(image.height));
  GlBatchDrawer::Instance().DrawTexturedQuad(image.texture->GetId(), 300, 100, 300 + w, 100, 300 + w, 100 + h, 300,
                                             100 + h, s, t);
  for (int left : {200, 300}) {
    for (unsigned y = 0; y < picture.GetHeight(); y += 3) {
      for (unsigned x = 0; x < picture.GetWidth(); x += 3) {
        const uint32_t own = picture.GetPixelRGBA(x, y);  // 0xRRGGBBAA, y from the top
        const uint32_t alpha = own & 0xff;
        if (alpha != 0 && alpha != 255) continue;  // the anti-aliased edge blends with the black screen
        // Colours only: the batch drawer replaces (no blending), so its transparent texels keep alpha 0.
        const uint32_t expected = alpha == 0 ? 0u : own >> 8;
        EXPECT_EQ(Pixel(left + static_cast<int>(x), 100 + static_cast<int>(y)) >> 8, expected)
            << left << ": " << x << "," << y;
      }
    }
  }
}

}  // namespace
