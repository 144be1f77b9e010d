/*
 * Runs image tasks one after another on a worker thread. AddTask and AddMarkerFinderTask put a
 * task in the queue, RunOnce takes the front one and executes it, and unless it is marked for
 * discarding it moves to the results, where GetResult finds it by id. Marker finder tasks instead
 * call back into the processor, publishing a shared marker result and, in continuous mode, adding
 * their own successor. Queue, results, flags and marker state share queueLock_; only the id
 * counter has a lock of its own. Start comes before any work is done, and Stop ends the loop.
 */
#include "Devices/Camera/processing/ImageProcessor.h"

#include <chrono>
#include <cstddef>
#include <thread>
#include <utility>

#include "Devices/Camera/processing/FrameConversion.h"

// With copy set, the pixels are taken here, on the thread that adds the task, so the caller may
// change the image as soon as the constructor returns.
CImageProcessorTask::CImageProcessorTask(int id, CameraImage& image, bool copy) : id_(id), copy_(copy) {
  if (copy_) {
    own_ = image;
    work_ = &own_;
  } else {
    work_ = &image;
  }
}

CImageProcessorTask::CImageProcessorTask(int id) : id_(id) {}

void CImageProcessorTask::Execute() {
  CameraImage& image = *work_;
  std::uint8_t* p = image.Pixels();
  const std::size_t stride = static_cast<std::size_t>(image.Stride());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Rows are stride pixels apart, but only the first width pixels of each are touched, so
      // padding keeps its bytes. A pixel of 200, 100, 30 becomes 110 on all three channels; the
      // sum is an int and cannot overflow.
      std::uint8_t* px = p + 3 * (y * stride + x);
      const std::uint8_t grey = static_cast<std::uint8_t>((px[0] + px[1] + px[2]) / 3);
      px[0] = px[1] = px[2] = grey;
    }
  }
  done_ = true;
}

CImageProcessor::CImageProcessor(ICameraFrameSource* frames) : frames_(frames) {}

CImageProcessor::~CImageProcessor() {
  // The worker loops until running_ is cleared, so this has to happen before the members it uses
  // are destroyed.
  if (IsRunning()) Stop();
}

void CImageProcessor::Start() {
  // A second Start ends the previous worker first, so two workers do not share the queue.
  if (worker_) Stop();
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    // Set before the thread starts: Loop returns at once when it finds the flag false.
    running_ = true;
  }
  // The processor outlives its worker (deleting the thread object waits for the worker to end),
  // so the thread does not own the body.
  worker_ = std::make_unique<Util::Thread>("ImageProcessor", std::shared_ptr<IRunnable>(this, [](IRunnable*) {}));
  worker_->Start();
}

void CImageProcessor::Stop() {
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    running_ = false;
  }
  // An idle worker leaves its wait at once instead of after up to 2 s.
  newTask_.notify_all();
  std::this_thread::sleep_for(std::chrono::milliseconds(kStopGraceMs));
  // The thread object's destructor waits for a worker still busy with a task (it gives up only
  // after its stop timeout, far longer than any task here).
  worker_.reset();
}

bool CImageProcessor::IsRunning() const {
  std::lock_guard<std::mutex> lock(queueLock_);
  return running_;
}

int CImageProcessor::NextId() {
  std::lock_guard<std::mutex> lock(idLock_);
  return ++lastId_;
}

void CImageProcessor::Enqueue(std::shared_ptr<CImageProcessorTask> task) {
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    // A full queue drops the task; its id is still handed out.
    if (queue_.size() >= kMaxQueued) return;
    queue_.push_back(std::move(task));
    // The flag keeps the news for a worker that is not waiting at this moment; the notification
    // alone would be lost.
    newTaskSignalled_ = true;
  }
  newTask_.notify_one();
}

int CImageProcessor::AddTask(CameraImage& image, bool copy, bool discard) {
  const int id = NextId();
  auto task = std::make_shared<CImageProcessorTask>(id, image, copy);
  task->SetDiscard(discard);
  Enqueue(std::move(task));
  return id;
}

int CImageProcessor::AddMarkerFinderTask(bool continuous) {
  const int id = NextId();
  auto task = std::make_shared<CMarkerFinderTask>(id, *this);
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    continuous_ = continuous;
  }
  // The outcome travels through PublishMarker, so the task itself need not take up a place among
  // the results.
  task->SetDiscard(true);
  Enqueue(std::move(task));
  return id;
}

std::shared_ptr<CImageProcessorTask> CImageProcessor::GetResult(int id, bool remove) {
  std::lock_guard<std::mutex> lock(queueLock_);
  for (std::size_t i = 0; i < results_.size(); ++i) {
    if (results_[i]->Id() != id) continue;
    // This reference keeps the task alive when its slot is overwritten and removed below.
    std::shared_ptr<CImageProcessorTask> found = results_[i];
    if (remove) {
      results_[i] = std::move(results_.back());
      results_.pop_back();
    }
    return found;
  }
  return nullptr;
}

bool CImageProcessor::RunOnce(int waitMs) {
  std::shared_ptr<CImageProcessorTask> task;
  {
    std::unique_lock<std::mutex> lock(queueLock_);
    if (queue_.empty() && waitMs > 0) {
      // Testing running_ as well lets Stop end the wait although no task came. With waitMs 0 the
      // wait is skipped and the queue is merely polled.
      newTask_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return newTaskSignalled_ || !running_; });
    }
    newTaskSignalled_ = false;
    if (queue_.empty()) return false;
    task = std::move(queue_.front());
    queue_.pop_front();
  }
  // Executed with queueLock_ released: callers can queue and collect meanwhile, and a marker
  // finder task calls processor methods that take this same non-recursive lock, which would
  // deadlock if it were still held.
  task->Execute();
  // Discarded tasks leave here without a result and without raising the finished signal.
  if (task->Discard()) return true;
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    // Results not collected in time are given up together.
    if (results_.size() >= kMaxResults) results_.clear();
    results_.push_back(std::move(task));
    taskFinishedSignalled_ = true;
  }
  taskFinished_.notify_all();
  return true;
}

void CImageProcessor::Run() { Loop(); }

void CImageProcessor::Loop() {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(queueLock_);
      if (!running_) return;
    }
    // The return value is ignored, since an idle timeout only leads back to the running_ check.
    RunOnce(kIdleWaitMs);
  }
}

bool CImageProcessor::WaitTaskFinished(int timeoutMs) {
  std::unique_lock<std::mutex> lock(queueLock_);
  // A task that finished before this call has left the flag set, so the wait returns at once.
  // Several finishes before one wait merge into a single signal, so a caller expecting more than
  // one result should look them up by id.
  const bool signalled = taskFinished_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                                [this] { return taskFinishedSignalled_; });
  taskFinishedSignalled_ = false;
  return signalled;
}

std::size_t CImageProcessor::QueuedCount() const {
  std::lock_guard<std::mutex> lock(queueLock_);
  return queue_.size();
}

std::size_t CImageProcessor::StoredCount() const {
  std::lock_guard<std::mutex> lock(queueLock_);
  return results_.size();
}

MarkerResult CImageProcessor::SharedMarkerResult() const {
  std::lock_guard<std::mutex> lock(queueLock_);
  return marker_;
}

void CImageProcessor::PublishMarker(const MarkerResult& result) {
  std::lock_guard<std::mutex> lock(queueLock_);
  marker_ = result;
}

bool CImageProcessor::ContinuousSearch() const {
  std::lock_guard<std::mutex> lock(queueLock_);
  return continuous_;
}

// Comparing and storing under one lock means that, of two tasks holding the same frame, only one
// gets true.
bool CImageProcessor::TakeNewFrameStamp(int stamp) {
  std::lock_guard<std::mutex> lock(queueLock_);
  if (stamp == lastFrameStamp_) return false;
  lastFrameStamp_ = stamp;
  return true;
}

CMarkerFinderTask::CMarkerFinderTask(int id, CImageProcessor& owner) : CImageProcessorTask(id), owner_(owner) {
  // Done in the body because image_ is constructed after the base class part.
  SetWorkImage(&image_);
}

void CMarkerFinderTask::Execute() {
  ICameraFrameSource* frames = owner_.Frames();
  const bool continuous = owner_.ContinuousSearch();
  if (frames != nullptr && frames->IsRunning()) {
    CameraSnapshot frame;
    if (frames->GrabFrame(frame)) {
      if (owner_.TakeNewFrameStamp(frame.frameNumber)) {
        FrameToImage(frame, false, &image_);
        image_.SetFrameNumber(frame.frameNumber);
        filter_.FindMarker(image_);
        // A copy of the filter's result, so the frame stamp can be added before it is shared.
        MarkerResult published = filter_.Result();
        published.frameStamp = image_.FrameNumber();
        owner_.PublishMarker(published);
        image_ = CameraImage();
      } else if (continuous) {
        // The camera has no newer frame yet; without the pause a continuous search would spin on
        // the same one.
        std::this_thread::sleep_for(std::chrono::milliseconds(kSameFramePauseMs));
      }
    }
  }
  // The successor joins the back of the queue, so tasks already waiting run before it.
  if (continuous) owner_.AddMarkerFinderTask(true);
  MarkDone();
}
