#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "Devices/Camera/processing/FrameConversion.h"
#include "Devices/Camera/processing/ImageProcessor.h"
#include "Devices/Camera/processing/MarkerFinderFilter.h"

namespace {

CameraImage Grey(int w, int h) {
  CameraImage image(w, h, w, h);
  image.SetDrawingColour({100, 100, 100});
  image.Clear();
  image.SetDrawingColour({220, 20, 20});
  return image;
}

TEST(MarkerFinderTest, MostCompactPatchWins) {
  CMarkerFinderFilter finder;
  CameraImage none = Grey(40, 30);
  EXPECT_EQ(finder.FindMarker(none), 0);
  EXPECT_EQ(finder.Result().width, 0);

  // 100 / 36 against 16 / 12: the 10 x 10 square, wherever it comes in the scan.
  CameraImage two = Grey(60, 40);
  two.FillRect(2, 2, 4, 4);
  two.FillRect(30, 20, 10, 10);
  ASSERT_EQ(finder.FindMarker(two), 1);
  EXPECT_EQ(finder.Result().centreX, 34);
  EXPECT_EQ(finder.Result().centreY, 24);
  EXPECT_EQ(finder.Result().width, 9);
  EXPECT_EQ(finder.Result().height, 9);

  // A failed search keeps the previous result.
  EXPECT_EQ(finder.FindMarker(none), 0);
  EXPECT_EQ(finder.Result().centreX, 34);

  CameraImage one = Grey(20, 20);
  one.SetPixel(7, 3);
  ASSERT_EQ(finder.FindMarker(one), 1);
  EXPECT_EQ(finder.Result().centreX, 7);
  EXPECT_EQ(finder.Result().centreY, 3);
  EXPECT_EQ(finder.Result().width, 0);
}

TEST(MarkerFinderTest, PatchOnTheEdgeCountsEdgePixelsAsBorder) {
  // A 4 x 4 patch in the bottom-right corner has 12 border pixels, its image-edge pixels among
  // them, as many as the 4 x 4 inside that the scan meets first, which therefore stays. Were the
  // edge not a border, the corner patch (7 border pixels) would win.
  CMarkerFinderFilter finder;
  CameraImage image = Grey(30, 30);
  image.FillRect(5, 5, 4, 4);
  image.FillRect(26, 26, 4, 4);
  ASSERT_EQ(finder.FindMarker(image), 1);
  EXPECT_EQ(finder.Result().centreX, 6);
  // Filling the whole image: every pixel on the edge, still one patch.
  CameraImage full(6, 6, 6, 6);
  full.SetDrawingColour({220, 20, 20});
  full.Clear();
  ASSERT_EQ(finder.FindMarker(full), 1);
  EXPECT_EQ(finder.Result().width, 5);
}

// A camera double serving one YUYV frame with a red square and a stamp the test sets.
class FrameDouble : public ICameraFrameSource {
 public:
  bool IsRunning() const override { return running; }
  bool GrabFrame(CameraSnapshot& frame) override {
    ++grabs;
    const int w = 32, h = 24;
    frame.left = 0, frame.top = 0, frame.right = w, frame.bottom = h;
    frame.buffer.assign(static_cast<std::size_t>(w) * h * 2, 0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; x += 2) {
        std::uint8_t* p = frame.buffer.data() + (static_cast<std::size_t>(y) * w + x) * 2;
        const bool red = x >= 10 && x < 18 && y >= 6 && y < 14;
        // Red (81, 90, 240) in YUV; grey (128, 128, 128) otherwise.
        p[0] = red ? 81 : 128, p[1] = red ? 90 : 128, p[2] = red ? 81 : 128, p[3] = red ? 240 : 128;
      }
    }
    frame.data = frame.buffer.data();
    frame.frameNumber = stamp;
    return true;
  }
  bool running = true;
  int stamp = 5;
  std::atomic<int> grabs{0};
};

TEST(MarkerFinderTest, TaskPublishesOncePerFrameStamp) {
  FrameDouble camera;
  CImageProcessor processor(&camera);
  processor.AddMarkerFinderTask(false);
  ASSERT_TRUE(processor.RunOnce(0));
  MarkerResult r = processor.SharedMarkerResult();
  EXPECT_EQ(r.frameStamp, 5);
  EXPECT_EQ(r.centreX, 13);
  EXPECT_EQ(r.centreY, 9);
  EXPECT_EQ(r.width, 7);
  // Marker tasks are discarded: nothing stored.
  EXPECT_EQ(processor.StoredCount(), 0u);

  // The same stamp again publishes nothing new.
  processor.PublishMarker({});
  processor.AddMarkerFinderTask(false);
  ASSERT_TRUE(processor.RunOnce(0));
  EXPECT_EQ(processor.SharedMarkerResult().frameStamp, 0);

  // A stopped camera is not grabbed.
  camera.running = false;
  const int grabs = camera.grabs;
  processor.AddMarkerFinderTask(false);
  processor.RunOnce(0);
  EXPECT_EQ(camera.grabs, grabs);
}

TEST(MarkerFinderTest, ContinuousChainEndsWhenTheFlagGoesOff) {
  FrameDouble camera;
  CImageProcessor processor(&camera);
  processor.AddMarkerFinderTask(true);
  ASSERT_TRUE(processor.RunOnce(0));
  EXPECT_EQ(processor.QueuedCount(), 1u);  // its successor
  camera.stamp = 6;
  ASSERT_TRUE(processor.RunOnce(0));
  EXPECT_EQ(processor.SharedMarkerResult().frameStamp, 6);
  EXPECT_EQ(processor.QueuedCount(), 1u);
  // Switching off: the queued successor and the new task run once each and queue nothing.
  processor.AddMarkerFinderTask(false);
  EXPECT_TRUE(processor.RunOnce(0));
  EXPECT_TRUE(processor.RunOnce(0));
  EXPECT_EQ(processor.QueuedCount(), 0u);
}

}  // namespace
