#pragma once
// The live preview's frame grab and its YUYV to RGB conversion, on a thread of its own: the GUI
// thread asks for the next frame and later takes the finished picture, and never waits for the
// camera. One grab at a time; a request while one runs is dropped (the refresh asks again). A
// frame whose number was converted last is not converted again.
// The picture's pixels are in the layout the texture upload takes as it stands (four bytes a
// pixel, rows packed): on a software renderer the upload's own repacking of three-byte pixels was
// most of the GUI thread's time a frame.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>


class WQCamera;

namespace CameraViews {

struct PreviewPicture {
  int width = 0;
  int height = 0;
  // width x height pixels as red, green, blue, 255, row after row.
  std::vector<std::uint8_t> rgba;
};

class PreviewFrameGrabber {
 public:
  PreviewFrameGrabber() = default;
  // Stops the thread; a grab in progress is waited for (the camera bounds its own waits).
  ~PreviewFrameGrabber();
  PreviewFrameGrabber(const PreviewFrameGrabber&) = delete;
  PreviewFrameGrabber& operator=(const PreviewFrameGrabber&) = delete;

  // GUI thread: a grab from the camera, unless one is under way. The camera must outlive the
  // grabber. The thread is started with the first request. With a size the picture is scaled to
  // it as it is drawn (ScaleAsDrawn) when the frame is at least that large.
  void Request(WQCamera& camera, int drawnWidth = 0, int drawnHeight = 0);
  // GUI thread: the newest finished picture not taken yet; null when none. Handed over whole, so
  // taking it copies no pixels.
  std::unique_ptr<PreviewPicture> Take();
  bool IsGrabbing() const;

 private:
  void Run();

  mutable std::mutex lock_;
  std::condition_variable wake_;
  WQCamera* pending_ = nullptr;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
  bool grabbing_ = false;
  bool stop_ = false;
  std::unique_ptr<PreviewPicture> picture_;
  int lastFrameNumber_ = -1;  // the worker's
  std::thread thread_;
};

}  // namespace CameraViews
