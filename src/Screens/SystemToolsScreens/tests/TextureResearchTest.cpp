// The texture research frame on a real headless GL context: the green clear around the quad, the
// picture's quarters inside it as the decoder gives them, and a picture that does not decode
// uploaded as the library leaves it.

#include <cstdlib>

#include "GuiKit/Images/CxImage.h"
#include "Screens/SystemToolsScreens/TextureQuadPainter.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/tests/GlContextFixture.h"

namespace {

using SystemToolsScreens::RgbaPicture;
using SystemToolsScreens::TextureQuadPainter;

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 8; shift < 32; shift += 8)
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

TEST(TextureResearchDecode, BadPicturesGiveNothingAndGoodOnesAreOpaque) {
  EXPECT_TRUE(TextureQuadPainter::DecodeJpeg({}).IsEmpty());
  EXPECT_TRUE(TextureQuadPainter::DecodeJpeg({0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3}).IsEmpty());
  std::vector<uint8_t> jpeg = TextureQuadPainter::MakeTestJpeg(64);
  ASSERT_GT(jpeg.size(), 100u);
  jpeg.resize(jpeg.size() / 4);  // a file cut short
  const RgbaPicture truncated = TextureQuadPainter::DecodeJpeg(jpeg);
  // libjpeg may pad a truncated stream; whatever it gives is whole pixels.
  if (!truncated.IsEmpty()) {
    EXPECT_EQ(truncated.rgba.size(), std::size_t{truncated.width} * truncated.height * 4);
  }

  const RgbaPicture picture = TextureQuadPainter::DecodeJpeg(TextureQuadPainter::MakeTestJpeg(64));
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.width, 64u);
  EXPECT_EQ(picture.height, 64u);
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) ASSERT_EQ(picture.rgba[i], 255);
}

class TextureResearchFrame : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    stack_.SetScreenSize(800, 480);
  }
  OglStateStack stack_;
};

TEST_F(TextureResearchFrame, GreenAroundThePictureInside) {
  const std::vector<uint8_t> jpeg = TextureQuadPainter::MakeTestJpeg(256);
  CxImage reference;
  ASSERT_TRUE(reference.Decode(jpeg.data(), static_cast<uint32_t>(jpeg.size())));
  TextureQuadPainter painter;
  painter.Upload(TextureQuadPainter::DecodeJpeg(jpeg));
  painter.Paint(stack_);
  for (auto [x, y] : {std::pair{50, 50}, {99, 200}, {301, 200}, {200, 301}, {700, 400}})
    EXPECT_EQ(Pixel(x, y), 0x00FF00FFu) << x << "," << y;
  // The quarters' centres against the decoder's own pixels (quad 200 wide over a 256 picture).
  struct Probe {
    int x, y;
    unsigned px, py;
  };
  for (const Probe& p : {Probe{150, 150, 64, 64}, Probe{250, 150, 192, 64}, Probe{150, 250, 64, 192},
                         Probe{250, 250, 192, 192}}) {
    const uint32_t expected = reference.GetPixelRGBA(p.px, p.py) | 0xFFu;
    EXPECT_TRUE(Near(Pixel(p.x, p.y), expected, 8))
        << p.x << "," << p.y << ": " << std::hex << Pixel(p.x, p.y) << " vs " << expected;
  }
}

// The library's empty result is uploaded all the same: a texture without pixels, so the quad is
// drawn in its plain colour over the green.
TEST_F(TextureResearchFrame, AFailedDecodeIsUploadedAsTheLibraryLeavesIt) {
  TextureQuadPainter painter;
  painter.Upload(TextureQuadPainter::DecodeJpeg({1, 2, 3}));
  EXPECT_TRUE(painter.HasTexture());
  painter.Paint(stack_);
  EXPECT_EQ(Pixel(200, 200), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(50, 50), 0x00FF00FFu);
}

}  // namespace
