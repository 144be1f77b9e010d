// The program's graphics and font wrappers drawing headless (surfaceless Mesa, 800 x 480), read
// back by pixels.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>
#include <string>
#include <stdexcept>

#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Images/ImageCodec.h"
#include "ProgramWrapperFixture.h"

namespace {

// Exercises the program's graphics and font wrappers without a window: image decoding, decoder
// order and failure, replacement of the wrapper, and the fixed font mode. PngBytes makes
// single-colour images in memory, and Painter draws one beside a blue rectangle on black. After
// RedrawAll a single pixel at (110, 110) therefore tells which image was drawn, if one was, and
// (310, 110) tells whether rectangles still work. The extra decoders join the PNG decoder that the
// fixture adds, and they answer to marker bytes so that a test can choose which one succeeds.
std::vector<unsigned char> PngBytes(unsigned width, unsigned height, CGUIColor colour) {
  ImageCodec::RgbaPixels pixels{width, height, {}, true};
  for (unsigned i = 0; i < width * height; ++i) pixels.rgba.insert(pixels.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
  std::vector<uint8_t> png;
  ImageCodec::EncodePng(pixels, true, png);
  return png;
}

// Reads only bytes that start with "FAKE": a second format for the decoder order.
class FakeDecoder : public CGUIImageDecoder {
 public:
  bool LoadImg(CGUIImageData& image, CGUIMemoryStream& stream) override {
    ++calls;
    // The size is tested first, so a shorter buffer is refused before four bytes are read from it.
    // Returning false passes the bytes on to another decoder.
    if (stream.GetSize() < 4 || std::string(reinterpret_cast<const char*>(stream.GetData()), 4) != "FAKE") return false;
    image.width = 2;
    image.height = 2;
    // 2 x 2 pixels of 4 bytes each make 16 bytes, all 255: opaque white.
    image.pixels.assign(16, 255);
    return true;
  }
  int calls = 0;
};

// Draws one image and one filled rectangle.
class Painter : public CGUICompositeObject {
 public:
  Painter(CGUICompositeObject* parent, int image) : CGUICompositeObject(parent, 0, 0, 800, 480), image_(image) {}
  bool DoDraw() override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    // Painting the whole area black first makes a missing image show up as black instead of
    // leaving the previous frame's colour in place.
    gfx->SetForegroundColor(0, 0, 0);
    gfx->FilledRect(0, 0, 800, 480);
    gfx->BlitImgExt(ImageResource_t{image_}, 100, 100, 20, 20);
    gfx->SetForegroundColor(0, 0, 255);
    gfx->FilledRect(300, 100, 320, 120);
    return true;
  }

 private:
  int image_;
};

class ProgramWrappers : public ProgramWrapperTest {
 protected:
  CGUIResourceManager& resources_ = CGUIResourceManager::Instance();
};

// Plain TEST is used here because the fixture would create the wrapper whose absence matters.
// AddImageDecoder takes ownership even then, so the caller must not delete or use the decoder
// afterwards.
TEST(ProgramWrapperAbsent, ADecoderHandedOverWithoutAWrapperIsDestroyed) {
  struct Tracked : CGUIImageDecoder {
    // The flag lives outside the object, since it is read after the decoder has been destroyed.
    explicit Tracked(bool& destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { destroyed_ = true; }
    bool LoadImg(CGUIImageData&, CGUIMemoryStream&) override { return false; }
    bool& destroyed_;
  };
  ASSERT_EQ(CGfxWrapEGL_Kelvo::Instance(), nullptr);
  bool destroyed = false;
  CGfxWrapEGL_Kelvo::AddImageDecoder(new Tracked(destroyed));
  EXPECT_TRUE(destroyed);
}

TEST_F(ProgramWrappers, OneInstanceIsTheKitsCurrentWrapper) {
  // The fixture has already created the instance, so a second creation is refused and the existing
  // wrapper stays current.
  EXPECT_FALSE(CGfxWrapEGL_Kelvo::CreateInstance(nullptr, nullptr));
  EXPECT_EQ(CGfxWrap::GetInstance(), CGfxWrapEGL_Kelvo::Instance());
  EXPECT_NE(CFntWrapFreeTypeGLEx::Instance(), nullptr);
}

TEST_F(ProgramWrappers, MemoryImagesAreDecodedOnceByNameAndTheFirstBytesWin) {
  CGfxWrapEGL_Kelvo::AddMemoryImageFile(L"map:tile", PngBytes(4, 4, {250, 0, 0, 255}));
  CGfxWrapEGL_Kelvo::AddMemoryImageFile(L"map:tile", PngBytes(4, 4, {0, 250, 0, 255}));
  // The image is registered under the same text as the memory file, and that name is what joins
  // the two when the image is requested.
  const int id = resources_.RegisterDynamicImage("map:tile");
  resources_.RequestImageResource(ImageResource_t{id});
  EXPECT_TRUE(CGfxWrapEGL_Kelvo::GetMemoryImageFiles().empty());  // used once
  new Painter(root_.get(), id);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(110, 110), {250, 0, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(310, 110), {0, 0, 255, 255}));

  // The switch affects drawing alone. The image stays loaded, which is why turning it back on
  // brings the red square back with nothing but a redraw.
  CGfxWrapEGL_Kelvo::Instance()->SetImageBlitsDisabled(true);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(110, 110), {0, 0, 0, 255}));      // no image
  EXPECT_TRUE(SameColour(Pixel(310, 110), {0, 0, 255, 255}));    // rectangles still drawn
  CGfxWrapEGL_Kelvo::Instance()->SetImageBlitsDisabled(false);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(110, 110), {250, 0, 0, 255}));    // back without reloading

  // This was the image's one claim, so it is unloaded. The new request finds no stored bytes for
  // the name, and no file called map:tile was put in the temporary folder.
  resources_.FreeImageResource(ImageResource_t{id});
  resources_.RequestImageResource(ImageResource_t{id});  // the bytes are gone: the kit's file loading answers
  EXPECT_FALSE(CGfxWrap::GetInstance()->IsImgLoaded(ImageResource_t{id}));
}

TEST_F(ProgramWrappers, TheDecoderThatSucceededLastIsTriedFirst) {
  auto* fake = new FakeDecoder;
  CGfxWrapEGL_Kelvo::AddImageDecoder(fake);
  CGfxWrapEGL_Kelvo* gfx = CGfxWrapEGL_Kelvo::Instance();
  const std::string magic = "FAKE....";
  gfx->LoadImageFromByteBuffer({magic.begin(), magic.end()}, ImageResource_t{7});
  // A success moves its decoder to the front. The PNG bytes below are refused by the fake one, so
  // the PNG decoder succeeds and takes the front place in turn.
  EXPECT_EQ(CGfxWrapEGL_Kelvo::GetImageDecoders().front().get(), fake);
  EXPECT_EQ(gfx->GetImgWidth(ImageResource_t{7}), 2u);
  gfx->LoadImageFromByteBuffer(PngBytes(3, 3, {1, 2, 3, 255}), ImageResource_t{8});
  EXPECT_NE(CGfxWrapEGL_Kelvo::GetImageDecoders().front().get(), fake);
  EXPECT_EQ(gfx->GetImgWidth(ImageResource_t{8}), 3u);
  gfx->LoadImageFromByteBuffer({}, ImageResource_t{8});  // nothing to read: the slot stays
  EXPECT_EQ(gfx->GetImgWidth(ImageResource_t{8}), 3u);
  const std::string junk = "neither";
  // No decoder accepts these bytes, and slot 8 keeps its 3-pixel image. A refusal differs from an
  // exception, which empties the slot, as a later test shows.
  gfx->LoadImageFromByteBuffer({junk.begin(), junk.end()}, ImageResource_t{8});
  EXPECT_EQ(gfx->GetImgWidth(ImageResource_t{8}), 3u);
}

// Throws for bytes that start with "BOOM".
class ThrowingDecoder : public CGUIImageDecoder {
 public:
  bool LoadImg(CGUIImageData&, CGUIMemoryStream& stream) override {
    if (stream.GetSize() >= 4 && std::string(reinterpret_cast<const char*>(stream.GetData()), 4) == "BOOM")
      throw std::runtime_error("broken");
    // Other bytes are refused normally, so PNG images still load while this decoder is in the
    // list.
    return false;
  }
};

class TraceEntries : public ITraceObserver {
 public:
  void Write(const std::string& entry) override { entries.push_back(entry); }
  std::vector<std::string> entries;
};

TEST_F(ProgramWrappers, ADecoderThatThrowsEmptiesTheSlotAndLeavesOneTraceEntry) {
  CGfxWrapEGL_Kelvo::AddImageDecoder(new ThrowingDecoder);
  CGfxWrapEGL_Kelvo* gfx = CGfxWrapEGL_Kelvo::Instance();
  // A good image is loaded first, so that the empty slot at the end is the result of the exception
  // and not of a slot that was never filled.
  gfx->LoadImageFromByteBuffer(PngBytes(3, 3, {1, 2, 3, 255}), ImageResource_t{9});
  ASSERT_TRUE(gfx->IsImgLoaded(ImageResource_t{9}));
  auto trace = std::make_shared<TraceEntries>();
  // The observer is attached for the one failing call, which keeps trace entries from other work
  // out of the exact comparison.
  CGUITrace::Instance().AddObserver(trace);
  const std::string boom = "BOOM....";
  gfx->LoadImageFromByteBuffer({boom.begin(), boom.end()}, ImageResource_t{9});
  CGUITrace::Instance().RemoveObserver(trace);
  EXPECT_FALSE(gfx->IsImgLoaded(ImageResource_t{9}));
  // The text is compared whole, including the source position in its second line, so changing the
  // wrapper's message means changing this too.
  EXPECT_EQ(trace->entries, (std::vector<std::string>{
                                "ERROR: CGfxWrapEGL_Kelvo::LoadImageFromByteBuffer: Problem while loading image.\n"
                                " (src\\GUILIANI_Ex\\GfxWrapEGL_Kelvo:151)\n"}));
}

TEST_F(ProgramWrappers, AWrapperChangeKeepsTheClaimedImages) {
  const std::vector<unsigned char> png = PngBytes(5, 5, {0, 200, 0, 255});
  std::ofstream(folder_.Path() + "/kept.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                      static_cast<std::streamsize>(png.size()));
  // Here the image comes from a file through CGUIImageLoader, which needs decoders of its own. The
  // fixture's tear-down removes them again.
  CGUIImageLoader::Instance().AddDefaultDecoders();
  resources_.RegisterImageResource("kept.png", ImageResource_t{12});
  resources_.RequestImageResource(ImageResource_t{12});
  ASSERT_EQ(CGfxWrap::GetInstance()->GetImgWidth(ImageResource_t{12}), 5u);
  CGfxWrapEGL_Kelvo::DeleteInstance();
  ASSERT_TRUE(CGfxWrapEGL_Kelvo::CreateInstance(nullptr, nullptr));
  // No request is made after the change. The claim is held by the resource manager, which outlives
  // the wrapper, and the new wrapper has the image from the start.
  EXPECT_EQ(CGfxWrap::GetInstance()->GetImgWidth(ImageResource_t{12}), 5u);
  new Painter(root_.get(), 12);
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(110, 110), {0, 200, 0, 255}));
}

TEST_F(ProgramWrappers, FixedFontModeDrawsEveryFontAsFontThirtyTwo) {
  // These are absolute system paths, so the test needs the DejaVu fonts installed there.
  const std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  resources_.RegisterFontResource(regular.c_str(), FontResource_t{32}, 16, 0);
  resources_.RegisterFontResource("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", FontResource_t{50},
                                  40, 0);
  resources_.RequestFontResource(FontResource_t{32});
  resources_.RequestFontResource(FontResource_t{50});
  CFntWrapFreeTypeGLEx* fonts = CFntWrapFreeTypeGLEx::Instance();
  auto width = [&](FontResource_t font) {
    fonts->SetFont(font);
    eC_Value w = 0, h = 0;
    fonts->GetTextExtent("Measure me", w, h);
    return std::make_pair(w, h);
  };
  const auto small = width(FontResource_t{32});
  const auto large = width(FontResource_t{50});
  // Shows first that the two fonts measure differently. Without that, the equality in fixed mode
  // would prove nothing.
  EXPECT_GT(large.first, small.first);
  fonts->SetFixedFont(true);
  // Width and height are compared as a pair: font 50, registered at size 40, now measures exactly
  // like font 32 at size 16.
  EXPECT_EQ(width(FontResource_t{50}), small);
  EXPECT_EQ(fonts->GetCurrentFont(), 32);
  EXPECT_THROW(fonts->SetFont(FontResource_t{}), CGUIException);  // 0 passes through, and the kit refuses it
  fonts->SetFixedFont(false);
  EXPECT_EQ(width(FontResource_t{50}), large);
}

}  // namespace
