#pragma once
// The live preview's frame grab and its YUYV to RGB conversion, on a thread of its own: the GUI
// thread asks for the next frame and later takes the finished picture, and never waits for the
// camera. One grab at a time; a request while one runs is dropped (the refresh asks again). A
// frame whose number was converted last is not converted again.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "Camera/processing/CameraImage.h"

class WQCamera;

namespace CameraViews {

class PreviewFrameGrabber {
 public:
  PreviewFrameGrabber() = default;
  // Stops the thread; a grab in progress is waited for (the camera bounds its own waits).
  ~PreviewFrameGrabber();
  PreviewFrameGrabber(const PreviewFrameGrabber&) = delete;
  PreviewFrameGrabber& operator=(const PreviewFrameGrabber&) = delete;

  // GUI thread: a grab from the camera, unless one is under way. The camera must outlive the
  // grabber. The thread is started with the first request.
  void Request(WQCamera& camera);
  // GUI thread: the newest finished picture not taken yet; null when none. Handed over whole, so
  // taking it copies no pixels.
  std::unique_ptr<CameraImage> Take();
  bool IsGrabbing() const;

 private:
  void Run();

  mutable std::mutex lock_;
  std::condition_variable wake_;
  WQCamera* pending_ = nullptr;
  bool grabbing_ = false;
  bool stop_ = false;
  std::unique_ptr<CameraImage> picture_;
  int lastFrameNumber_ = -1;  // the worker's
  std::thread thread_;
};

}  // namespace CameraViews
