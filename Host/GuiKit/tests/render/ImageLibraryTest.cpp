// The image library and the kit's decoders, without drawing.

#include <gtest/gtest.h>

#include <cstdlib>

#include "GuiKit/Images/CGUIImageDecoderJPG.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"
#include "GuiKit/Images/CxImage.h"

namespace {

// 3 x 2, B G R A rows with the bottom row first: bottom row blue-ish, top row red-ish.
const uint8_t kBottomUp[] = {
    255, 0, 0,   255, 200, 0, 0,   128, 150, 0, 0,   0,    // bottom: blues, alpha 255/128/0
    0,   0, 255, 255, 0,   0, 200, 255, 0,   0, 150, 255,  // top: reds
};

// EXPECT is used because ASSERT needs a function returning void, so a failed encode is recorded
// and the bytes still go back to the caller.
std::vector<uint8_t> Encoded(const CxImage& image, uint32_t format) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(image.Encode(bytes, format));
  return bytes;
}

}  // namespace

// GetPixelRGBA counts y from the top and packs red into the highest byte and alpha into the
// lowest, so the stored bytes 0, 0, 255, 255 (B G R A) read as 0xFF0000FF.
TEST(ImageLibraryTest, ArraysAreBottomRowFirstUnlessFlipped) {
  CxImage image;
  // The row length is 3 pixels x 4 bytes = 12, and the last argument says whether the first row of
  // the array is the top one.
  ASSERT_TRUE(image.CreateFromArray(kBottomUp, 3, 2, 32, 12, false));
  EXPECT_EQ(32u, image.GetBpp());
  EXPECT_EQ(0xFF0000FFu, image.GetPixelRGBA(0, 0));  // top-left is the last row's red
  EXPECT_EQ(0x0000FFFFu, image.GetPixelRGBA(0, 1));
  // Blue 200 is 0xC8 and alpha 128 is 0x80.
  EXPECT_EQ(0x0000C880u, image.GetPixelRGBA(1, 1));
  ASSERT_TRUE(image.CreateFromArray(kBottomUp, 3, 2, 32, 12, true));
  EXPECT_EQ(0x0000FFFFu, image.GetPixelRGBA(0, 0));

  uint8_t* rgba = nullptr;
  int32_t size = 0;
  // The call allocates the buffer and the caller frees it with FreeMemory, which has to happen
  // before the pointer is used for the second call. The last argument swaps red and blue: the blue
  // pixel has its 255 at index 2 here and at index 0 below.
  ASSERT_TRUE(image.Encode2RGBA(rgba, size, false));
  ASSERT_EQ(24, size);
  EXPECT_EQ(0, rgba[0]);  // R, G, B, A of the top-left pixel
  EXPECT_EQ(255, rgba[2]);
  CxImage::FreeMemory(rgba);
  ASSERT_TRUE(image.Encode2RGBA(rgba, size, true));
  EXPECT_EQ(255, rgba[0]);
  CxImage::FreeMemory(rgba);
}

// The fixture includes a pixel with alpha 0 and blue 150. It must come back as 0x00009600, so
// neither direction may multiply the colour by alpha or drop the colour of transparent pixels.
TEST(ImageLibraryTest, PngRoundTripKeepsEveryPixelAndAlpha) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(kBottomUp, 3, 2, 32, 12, false));
  for (uint32_t format : {uint32_t{CxImage::FORMAT_PNG}, uint32_t{CxImage::FORMAT_SCREENSHOT_PNG}}) {
    std::vector<uint8_t> png = Encoded(image, format);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(0x89, png[0]);
    CxImage decoded;
    ASSERT_TRUE(decoded.Decode(png.data(), static_cast<uint32_t>(png.size())));  // format from the signature
    EXPECT_EQ(3u, decoded.GetWidth());
    EXPECT_EQ(2u, decoded.GetHeight());
    EXPECT_TRUE(decoded.AlphaIsValid());
    for (uint32_t y = 0; y < 2; ++y) {
      for (uint32_t x = 0; x < 3; ++x) EXPECT_EQ(image.GetPixelRGBA(x, y), decoded.GetPixelRGBA(x, y));
    }
  }
}

TEST(ImageLibraryTest, RgbImagesStayOpaqueAndJpegRoundTripsApproximately) {
  std::vector<uint8_t> bgr(16 * 16 * 3);
  // The rows are B G R, so index i + 1 is green; 180 is 0xB4 in the packed value checked below.
  for (std::size_t i = 0; i < bgr.size(); i += 3) bgr[i + 1] = 180;  // green
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(bgr.data(), 16, 16, 24, 48, false));
  EXPECT_EQ(24u, image.GetBpp());
  EXPECT_EQ(CxImage::COLORTYPE_COLOR, image.GetColorType());

  CxImage png;
  std::vector<uint8_t> pngBytes = Encoded(image, CxImage::FORMAT_PNG);
  ASSERT_TRUE(png.Decode(pngBytes.data(), static_cast<uint32_t>(pngBytes.size()), CxImage::FORMAT_PNG));
  EXPECT_FALSE(png.AlphaIsValid());
  // Without an alpha channel the pixel still reads with alpha 255.
  EXPECT_EQ(0x00B400FFu, png.GetPixelRGBA(5, 5));

  std::vector<uint8_t> jpeg = Encoded(image, CxImage::FORMAT_JPG);
  EXPECT_EQ(0xFF, jpeg[0]);
  EXPECT_EQ(0xD8, jpeg[1]);
  CxImage decoded;
  ASSERT_TRUE(decoded.Decode(jpeg.data(), static_cast<uint32_t>(jpeg.size())));
  // JPEG loses detail, so green may differ by 4 and red only has to stay near zero.
  uint32_t pixel = decoded.GetPixelRGBA(8, 8);
  EXPECT_NEAR(180, static_cast<int>((pixel >> 16) & 0xFF), 4);
  EXPECT_LT(static_cast<int>(pixel >> 24), 8);
}

TEST(ImageLibraryTest, RefusesBadInput) {
  const uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The full eight-byte PNG signature is there, so the format is recognised and the refusal has to
  // come from reading the rest.
  const uint8_t truncatedPng[] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0};
  const uint8_t truncatedJpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
  CxImage image;
  EXPECT_FALSE(image.Decode(garbage, sizeof garbage));
  EXPECT_FALSE(image.Decode(truncatedPng, sizeof truncatedPng));
  EXPECT_FALSE(image.Decode(truncatedJpeg, sizeof truncatedJpeg));
  EXPECT_FALSE(image.IsValid());
  std::vector<uint8_t> out;
  EXPECT_FALSE(image.Encode(out, CxImage::FORMAT_PNG));  // nothing to encode
  // A row of 12 bytes would hold three 16-bit pixels, so it is the depth that is refused.
  EXPECT_FALSE(image.CreateFromArray(kBottomUp, 3, 2, 16, 12, false));
  EXPECT_FALSE(image.CreateFromArray(kBottomUp, 3, 2, 32, 8, false));  // rows shorter than the pixels
  EXPECT_FALSE(image.Load("/nonexistent/file.png"));
}

TEST(ImageDecoderTest, DecodersFillTheRecordTopRowFirstAndRefuseOtherFormats) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(kBottomUp, 3, 2, 32, 12, false));
  std::vector<uint8_t> png = Encoded(image, CxImage::FORMAT_PNG);
  CGUIMemoryStream stream(png.data(), png.size());
  CGUIImageData record;
  CGUIImageDecoderJPG jpg;
  // The same stream goes to the PNG decoder next, so a refusal must leave both the record and the
  // stream fit for another decoder.
  EXPECT_FALSE(jpg.LoadImg(record, stream));
  EXPECT_EQ(0, record.width);
  CGUIImageDecoderPNG decoder;
  ASSERT_TRUE(decoder.LoadImg(record, stream));
  EXPECT_EQ(3, record.width);
  EXPECT_EQ(2, record.height);
  ASSERT_EQ(24u, record.pixels.size());
  // The first four bytes are the red top-left pixel in R G B A order, although the source array
  // began with the bottom row.
  EXPECT_EQ((std::vector<uint8_t>{255, 0, 0, 255}),
            std::vector<uint8_t>(record.pixels.begin(), record.pixels.begin() + 4));
}
