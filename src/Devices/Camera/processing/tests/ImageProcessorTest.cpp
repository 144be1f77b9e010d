#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Devices/Camera/processing/ImageProcessor.h"
#include "Utils/Diagnostics/ThreadStatistics.h"

namespace {

CameraImage Colour(CameraImage::Colour c) {
  CameraImage image(4, 3, 4, 3);
  image.SetDrawingColour(c);
  image.Clear();
  return image;
}

TEST(ImageProcessorTest, GreyTaskAndIdsOnTheCallingThread) {
  CImageProcessor processor;
  CameraImage image = Colour({200, 100, 0});
  const int copied = processor.AddTask(image, true, false);
  EXPECT_EQ(copied, 1);
  ASSERT_TRUE(processor.RunOnce(0));
  auto task = processor.GetResult(copied, false);
  ASSERT_NE(task, nullptr);
  EXPECT_TRUE(task->Done());
  EXPECT_EQ(task->WorkImage().GetPixel(3, 2), (CameraImage::Colour{100, 100, 100}));
  EXPECT_EQ(image.GetPixel(3, 2), (CameraImage::Colour{200, 100, 0}));  // the copy was worked on

  const int inPlace = processor.AddTask(image, false, false);
  ASSERT_TRUE(processor.RunOnce(0));
  EXPECT_EQ(image.GetPixel(0, 0), (CameraImage::Colour{100, 100, 100}));
  EXPECT_NE(processor.GetResult(inPlace, true), nullptr);
  EXPECT_EQ(processor.GetResult(inPlace, false), nullptr);
  EXPECT_EQ(processor.GetResult(999, false), nullptr);
  EXPECT_FALSE(processor.RunOnce(0));
}

TEST(ImageProcessorTest, QueueAndResultBounds) {
  CImageProcessor processor;
  CameraImage image = Colour({1, 2, 3});
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(processor.AddTask(image, true, false), k);
  // An eleventh is dropped but its id is used up.
  EXPECT_EQ(processor.AddTask(image, true, false), 11);
  EXPECT_EQ(processor.QueuedCount(), 10u);
  while (processor.RunOnce(0)) {
  }
  EXPECT_EQ(processor.StoredCount(), 10u);
  EXPECT_EQ(processor.GetResult(11, false), nullptr);
  // The next finished task finds the store full: it is emptied first.
  const int next = processor.AddTask(image, true, false);
  EXPECT_EQ(next, 12);
  processor.RunOnce(0);
  EXPECT_EQ(processor.StoredCount(), 1u);
  EXPECT_NE(processor.GetResult(12, false), nullptr);
  EXPECT_EQ(processor.GetResult(1, false), nullptr);

  // Removing the first of three moves the third into its place.
  CImageProcessor three;
  for (int k = 0; k < 3; ++k) three.AddTask(image, true, false);
  while (three.RunOnce(0)) {
  }
  three.GetResult(1, true);
  EXPECT_EQ(three.StoredCount(), 2u);
  EXPECT_NE(three.GetResult(3, false), nullptr);
  EXPECT_NE(three.GetResult(2, false), nullptr);

  // A discarded task is neither stored nor signalled.
  CImageProcessor discarding;
  discarding.AddTask(image, true, true);
  EXPECT_TRUE(discarding.RunOnce(0));
  EXPECT_EQ(discarding.StoredCount(), 0u);
  EXPECT_FALSE(discarding.WaitTaskFinished(0));
}

TEST(ImageProcessorTest, WorkerThreadRunsTasksAndStops) {
  CImageProcessor processor;
  processor.Start();
  EXPECT_TRUE(processor.IsRunning());
  CameraImage image = Colour({30, 60, 90});
  const int id = processor.AddTask(image, true, false);
  ASSERT_TRUE(processor.WaitTaskFinished(5000));
  auto task = processor.GetResult(id, true);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->WorkImage().GetPixel(1, 1), (CameraImage::Colour{60, 60, 60}));
  // The worker is a program thread: it shows in the thread statistics under its name.
  EXPECT_NE(ThreadStatistics::Instance().FindThreadId("ImageProcessor"), -1);
  // Stop wakes the idle worker at once instead of after its 2 s wait.
  processor.Stop();
  EXPECT_FALSE(processor.IsRunning());
  EXPECT_EQ(ThreadStatistics::Instance().FindThreadId("ImageProcessor"), -1);
  processor.Start();
  processor.Stop();
}

// A camera whose grab holds the worker inside its task until the test lets it go.
class HeldFrameSource : public ICameraFrameSource {
 public:
  bool IsRunning() const override { return true; }
  bool GrabFrame(CameraSnapshot&) override {
    std::unique_lock<std::mutex> lock(lock_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
    finished_ = true;
    return false;
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> lock(lock_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(lock_);
    released_ = true;
    changed_.notify_all();
  }
  bool Finished() {
    std::lock_guard<std::mutex> lock(lock_);
    return finished_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool released_ = false;
  bool finished_ = false;
};

TEST(ImageProcessorTest, StopWaitsForTheRunningTask) {
  HeldFrameSource frames;
  CImageProcessor processor(&frames);
  processor.Start();
  processor.AddMarkerFinderTask(false);
  frames.WaitEntered();
  bool finishedWhenStopReturned = false;
  std::thread stopper([&] {
    processor.Stop();
    finishedWhenStopReturned = frames.Finished();
  });
  // Stop has begun (the flag is its first step); the task is let go only now, however long
  // Stop's own pause is.
  while (processor.IsRunning()) std::this_thread::yield();
  frames.Release();
  stopper.join();
  EXPECT_TRUE(finishedWhenStopReturned);
  EXPECT_EQ(ThreadStatistics::Instance().FindThreadId("ImageProcessor"), -1);
}

}  // namespace
