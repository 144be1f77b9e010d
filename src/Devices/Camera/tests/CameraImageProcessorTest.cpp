#include <gtest/gtest.h>

#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"

namespace {

// The processor slot: empty unless given one; a marker search on the camera's newest frame; the
// camera takes the processor down first, with its worker still running.
TEST(CameraImageProcessorTest, MarkerSearchOnTheCamerasFrames) {
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  auto camera = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
  EXPECT_EQ(camera->GetImageProcessor(), nullptr);
  WQCameraFrameSource frames(*camera);
  camera->SetImageProcessor(std::make_unique<CImageProcessor>(&frames));
  CImageProcessor& processor = *camera->GetImageProcessor();

  // A stopped camera is not grabbed: nothing is published.
  processor.AddMarkerFinderTask(false);
  ASSERT_TRUE(processor.RunOnce(0));
  EXPECT_EQ(processor.SharedMarkerResult().frameStamp, 0);

  ASSERT_TRUE(camera->Initialize(0));
  ASSERT_TRUE(camera->Start());
  processor.AddMarkerFinderTask(false);
  ASSERT_TRUE(processor.RunOnce(0));
  const MarkerResult found = processor.SharedMarkerResult();
  EXPECT_NE(found.frameStamp, 0);
  // The colour bars hold one red bar: its box is what the search reports.
  EXPECT_GT(found.width, 0);
  EXPECT_GT(found.height, 700);

  processor.Start();
  processor.AddMarkerFinderTask(true);
  camera.reset();  // stops and deletes the processor before the camera's own parts go
}

}  // namespace
