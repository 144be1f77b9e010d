/*
 * Runs a worker thread that turns camera frames into drawable pictures, passing work through one
 * request slot and one result slot under a single lock. Request fills the first slot and sets
 * grabbing_; Run empties it, works unlocked, then stores the picture and clears grabbing_. Take
 * empties the result slot.
 */
#include "Controls/Camera/PreviewFrameGrabber.h"

#include <utility>

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/CameraSnapshot.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Controls/Camera/PreviewScaling.h"

namespace CameraViews {

PreviewFrameGrabber::~PreviewFrameGrabber() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Set under the lock so that the worker cannot check its wait condition, miss the change and
    // then sleep through the notification.
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PreviewFrameGrabber::Request(WQCamera& camera, int drawnWidth, int drawnHeight) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (grabbing_ || stop_) return;
    grabbing_ = true;
    pending_ = &camera;
    drawnWidth_ = drawnWidth;
    drawnHeight_ = drawnHeight;
  }
  // A new thread may start waiting after the notification below; it still finds the request,
  // because the wait tests pending_ first.
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_all();
}

std::unique_ptr<PreviewPicture> PreviewFrameGrabber::Take() {
  std::lock_guard<std::mutex> guard(lock_);
  return std::move(picture_);
}

bool PreviewFrameGrabber::IsGrabbing() const {
  std::lock_guard<std::mutex> guard(lock_);
  return grabbing_;
}

void PreviewFrameGrabber::Run() {
  for (;;) {
    WQCamera* camera = nullptr;
    int drawnWidth = 0, drawnHeight = 0;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [this] { return stop_ || pending_ != nullptr; });
      if (stop_) return;
      camera = std::exchange(pending_, nullptr);
      drawnWidth = drawnWidth_;
      drawnHeight = drawnHeight_;
    }
    // Neither the grab nor the conversion holds the lock the GUI thread takes.
    CameraSnapshot frame;
    std::unique_ptr<PreviewPicture> picture;
    // A failed grab or a repeated frame number leaves picture null, so an earlier untaken picture
    // stays and grabbing_ is still cleared for the next request.
    if (camera->GrabFrame(frame) && frame.frameNumber != lastFrameNumber_) {
      lastFrameNumber_ = frame.frameNumber;
      picture = std::make_unique<PreviewPicture>();
      FrameToOpaqueRgba(frame, picture->rgba, picture->width, picture->height);
      ScaleAsDrawn(*picture, drawnWidth, drawnHeight);
    }
    std::lock_guard<std::mutex> guard(lock_);
    grabbing_ = false;
    // A picture not taken yet is replaced: the preview shows only the newest.
    if (picture) picture_ = std::move(picture);
  }
}

}  // namespace CameraViews
