#pragma once

// Image tasks on a worker thread of their own ("ImageProcessor"): a queue of at most 10 tasks
// and a store of at most 10 finished ones collected by id. One lock guards both; two condition
// variables with a pending flag each (auto-reset) tell of new work and finished work. The
// program never creates a processor; it stays available for frame processing off the GUI
// thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "Devices/Camera/processing/CameraImage.h"
#include "Devices/Camera/processing/CameraSnapshot.h"
#include "Devices/Camera/processing/MarkerFinderFilter.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

// The base task turns its work image grey: (R + G + B) / 3 on all three channels.
class CImageProcessorTask {
 public:
  // copy: work on a copy of the image (format, pixels, frame attributes); otherwise on the
  // caller's image, which must outlive the task and stay untouched while it is queued.
  CImageProcessorTask(int id, CameraImage& image, bool copy);
  virtual ~CImageProcessorTask() = default;
  virtual void Execute();

  int Id() const { return id_; }
  bool Discard() const { return discard_; }
  void SetDiscard(bool discard) { discard_ = discard; }
  bool Done() const { return done_; }
  const CameraImage& WorkImage() const { return *work_; }

 protected:
  // For tasks that bring their own image; the work image is set by the derived class.
  explicit CImageProcessorTask(int id);
  void SetWorkImage(CameraImage* image) { work_ = image; }
  void MarkDone() { done_ = true; }

 private:
  bool discard_ = false;
  int id_;
  bool copy_ = false;
  bool done_ = false;
  CameraImage own_;
  CameraImage* work_ = nullptr;
};

// The newest camera frame, as the marker finder takes it.
class ICameraFrameSource {
 public:
  virtual ~ICameraFrameSource() = default;
  virtual bool IsRunning() const = 0;
  virtual bool GrabFrame(CameraSnapshot& frame) = 0;
};

class CImageProcessor : public IRunnable {
 public:
  static constexpr std::size_t kMaxQueued = 10;
  static constexpr std::size_t kMaxResults = 10;
  static constexpr int kIdleWaitMs = 2000;
  static constexpr int kStopGraceMs = 50;

  // frames: for the marker finder tasks; may be null when none are added.
  explicit CImageProcessor(ICameraFrameSource* frames = nullptr);
  ~CImageProcessor() override;
  CImageProcessor(const CImageProcessor&) = delete;
  CImageProcessor& operator=(const CImageProcessor&) = delete;

  void Start();
  // Clears the running flag, wakes the worker, waits kStopGraceMs and deletes the worker thread
  // object, which waits for the worker to finish the task it is running.
  void Stop();
  bool IsRunning() const;
  // The worker's body: runs tasks until Stop.
  void Run() override;

  // Ids start at 1 and count on also when the queue was full and the task dropped.
  int AddTask(CameraImage& image, bool copy, bool discard);
  // A finished task that continuously re-queues itself while the continuous flag is on; the
  // last call's flag decides.
  int AddMarkerFinderTask(bool continuous);
  // An empty pointer when no finished task of that id is stored. Removing moves the last
  // stored task into the gap.
  std::shared_ptr<CImageProcessorTask> GetResult(int id, bool remove);

  // One worker step on the calling thread: waits up to waitMs for a task and runs it. False
  // when no task came. The worker thread runs exactly this in its loop.
  bool RunOnce(int waitMs);
  // Waits up to timeoutMs for the finished signal (auto-reset).
  bool WaitTaskFinished(int timeoutMs);

  std::size_t QueuedCount() const;
  std::size_t StoredCount() const;
  MarkerResult SharedMarkerResult() const;

  // Used by the marker finder tasks.
  void PublishMarker(const MarkerResult& result);
  bool ContinuousSearch() const;
  // True when the stamp differs from the last one seen, which it becomes.
  bool TakeNewFrameStamp(int stamp);
  ICameraFrameSource* Frames() const { return frames_; }

 private:
  int NextId();
  void Enqueue(std::shared_ptr<CImageProcessorTask> task);
  void Loop();

  ICameraFrameSource* frames_;
  mutable std::mutex queueLock_;
  std::condition_variable newTask_;
  std::condition_variable taskFinished_;
  bool newTaskSignalled_ = false;
  bool taskFinishedSignalled_ = false;
  bool running_ = false;
  std::mutex idLock_;
  int lastId_ = 0;
  std::deque<std::shared_ptr<CImageProcessorTask>> queue_;
  std::vector<std::shared_ptr<CImageProcessorTask>> results_;
  MarkerResult marker_;
  bool continuous_ = false;
  int lastFrameStamp_ = 0;
  std::unique_ptr<Util::Thread> worker_;
};

// Grabs the newest frame, finds the marker in it and publishes the result to the processor;
// with the continuous flag on it queues its successor. Always discarded after its run.
class CMarkerFinderTask : public CImageProcessorTask {
 public:
  static constexpr int kSameFramePauseMs = 20;

  CMarkerFinderTask(int id, CImageProcessor& owner);
  void Execute() override;

 private:
  CImageProcessor& owner_;
  CameraImage image_;
  CMarkerFinderFilter filter_;
};
