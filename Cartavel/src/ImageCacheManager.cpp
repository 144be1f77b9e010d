/*
 * Serves map images from memory and loads the absent ones on a background thread. GetImage answers
 * at once, either from the cache or with null after queuing a request; the loader picks the best
 * request, reads it from storage without holding the mutex and stores the result. TrimAfterFrame
 * makes room for a loader that waits, and Clear discards everything, including a load in progress.
 * The loading status tells the drawing side whether a redraw is worthwhile.
 */
#include "ImageCacheManager.h"

#include "FrameState.h"
#include "RenderConfig.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Cartavel {
namespace {

// Deleter of the shared image pointer: the handle is released with its last owner, so trimming the
// cache does not pull an image from a caller that still holds it.
struct ImageReleaser {
  void operator()(IImageHandle* image) const { Dll::ReleaseObject(image); }
};

// A null result is cached like a handle without a picture, so a tile that has none is not
// requested again while its entry lasts.
bool IsEmptyImage(const ImagePtr& image) { return !image || image->IsEmpty(); }

}  // namespace

std::size_t ImageCacheKeyHash::operator()(const ImageCacheKey& key) const {
  std::uint32_t seed = 0;
  for (const std::int32_t v : {key.level, key.x, key.y, key.layerId})
    seed ^= static_cast<std::uint32_t>(v) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
  return seed;
}

// The tick starts as that of the request and is renewed on each cache hit; trimming removes the
// lowest ticks first.
struct CacheEntry {
  std::uint32_t lastUsedTick;
  ImagePtr image;
};

// State common to the cache object and its loader thread, each holding a shared pointer to it. The
// mutex guards the cache, queue, generation and stop flag; loadingStatus is atomic and is read
// without it.
struct ImageCacheManager::Shared {
  using Queue = std::unordered_map<ImageCacheKey, ImageQueueValue, ImageCacheKeyHash>;
  using Cache = std::unordered_map<ImageCacheKey, CacheEntry, ImageCacheKeyHash>;

  std::mutex mutex;
  std::condition_variable wakeUp;
  Cache cache;
  Queue queue;
  // Grows with every Clear: a tile loaded for the database before it is dropped.
  std::uint64_t generation = 0;
  bool stop = false;
  std::atomic<std::int32_t> loadingStatus{StatusNone};
  // The core's frame state, which outlives the loader (the cache joins it first).
  const FrameState* frame = nullptr;
  StorageSlotPtr storage;

  // Walks the whole cache, so the caller must hold the mutex.
  int Count(bool empty) const {
    int n = 0;
    for (const auto& entry : cache) n += IsEmptyImage(entry.second.image) == empty;
    return n;
  }
  // Images with and without a picture have separate limits. A count equal to kMaxImages still has
  // room, so a store can bring it to kMaxImages + 1; that is exactly where TrimAfterFrame starts
  // to remove, so a loader waiting here is freed by the next trim.
  bool HasRoomForImage() const { return Count(true) <= kMaxImages && Count(false) <= kMaxImages; }

  void SetLoadingStatus(std::int32_t status) {
    if (status == StatusLoading) {
      std::int32_t expected = StatusNone;
      // Loading replaces only None, so a Loaded that nobody has taken yet is not lost.
      loadingStatus.compare_exchange_strong(expected, StatusLoading);
    } else if (status == StatusLoaded) {
      loadingStatus.store(StatusLoaded);
    } else {
      throw std::runtime_error("Unexpected image loading status");
    }
  }

  // The oldest (by tick) n entries of those the filter keeps.
  template <class Map, class Tick, class Keep>
  static void RemoveOldest(Map& map, Tick tick, Keep keep, int n) {
    std::vector<typename Map::const_iterator> candidates;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
      if (keep(it->second)) candidates.push_back(it);
    const std::size_t count = std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(n));
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count), candidates.end(),
                      [&](const auto& a, const auto& b) { return tick(a->second) < tick(b->second); });
    std::vector<ImageCacheKey> keys;
    for (std::size_t i = 0; i < count; ++i) keys.push_back(candidates[i]->first);
    for (const ImageCacheKey& key : keys) map.erase(key);
  }

  // The latest frame's requests, then the coarsest level, then the nearest the view centre.
  bool TakeBestRequest(std::pair<ImageCacheKey, ImageQueueValue>& best) {
    std::vector<std::pair<ImageCacheKey, ImageQueueValue>> requests;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Copied so that the selection below runs without the lock and does not hold up GetImage.
      // The chosen request stays in the queue until its image is stored.
      requests.assign(queue.begin(), queue.end());
    }
    if (requests.empty()) return false;
    std::uint32_t newest = 0;
    for (const auto& r : requests) newest = std::max(newest, r.second.requestTick);
    bool found = false;
    for (const auto& r : requests) {
      if (r.second.requestTick != newest) continue;
      // Level 3 beats level 5 whatever their priorities; at equal levels the smaller priority
      // value wins.
      if (!found || r.first.level < best.first.level ||
          (r.first.level == best.first.level && r.second.priority < best.second.priority)) {
        best = r;
        found = true;
      }
    }
    return found;
  }

  void StoreLoadedImage(const std::pair<ImageCacheKey, ImageQueueValue>& request, ImagePtr image,
                        std::uint64_t loadedFor) {
    std::unique_lock<std::mutex> lock(mutex);
    // No room: wait for a trim, but never past a stop or a Clear.
    wakeUp.wait(lock, [&] { return stop || generation != loadedFor || HasRoomForImage(); });
    // The queue is left alone here: after a Clear, an entry with this key would be a new request.
    if (stop || generation != loadedFor) return;  // the image goes with `image`
    cache[request.first] = CacheEntry{request.second.requestTick, std::move(image)};
    // A request from frame 100 counts as Loaded up to and including frame 100 + kStaleFrames;
    // later the image is kept but asks for no redraw.
    SetLoadingStatus(request.second.requestFrame + kStaleFrames >= frame->GetFrameNumber() ? StatusLoaded : StatusLoading);
    // Erased under the same lock as the store, so GetImage never finds the key missing from both
    // maps and queues it again.
    queue.erase(request.first);
  }

  void ProcessNextRequest() {
    std::uint64_t loadedFor = 0;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Must be read before the request is chosen. In the other order a Clear between the two
      // would let an old request pass as current, and its tile would enter the new cache.
      loadedFor = generation;
    }
    std::pair<ImageCacheKey, ImageQueueValue> request{};
    // A Clear may have emptied the queue since Run woke up.
    if (!TakeBestRequest(request)) return;
    // Nobody asked for it lately: give fresher requests a chance to arrive first.
    if (request.second.requestFrame + kStaleFrames < frame->GetFrameNumber())
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A failing load leaves the loop: the thread service reports it and the loader ends; the
    // cache answers from what it holds and loads nothing more.
    const ImageCacheKey& k = request.first;
    // Runs without the mutex, so drawing goes on during a slow read.
    ImagePtr image(storage->GetImage(k.layerId, k.level, k.x, k.y), ImageReleaser());
    StoreLoadedImage(request, std::move(image), loadedFor);
  }

  void Run() {
    while (!Util::Thread::IsCurrentRunStopRequested()) {
      {
        std::unique_lock<std::mutex> lock(mutex);
        wakeUp.wait(lock, [&] { return stop || !queue.empty(); });
        if (stop) return;
      }
      ProcessNextRequest();
    }
  }
};

namespace {

class Loader : public IRunnable {
 public:
  explicit Loader(std::shared_ptr<ImageCacheManager::Shared> shared) : shared_(std::move(shared)) {}
  void Run() override { shared_->Run(); }

 private:
  std::shared_ptr<ImageCacheManager::Shared> shared_;
};

}  // namespace

ImageCacheManager::ImageCacheManager(MapControlCore& core)
    : CartavelObjectBase(core), shared_(std::make_shared<Shared>()) {
  shared_->storage = GetImageStorageManager().GetSlot();
  shared_->frame = &GetRenderConfig().GetFrameState();
  thread_ = std::make_unique<Util::Thread>("ImageCacheManager", std::make_shared<Loader>(shared_));
  // Started last, because the loader uses the storage slot and the frame state without checking
  // them.
  thread_->Start();
}

ImageCacheManager::~ImageCacheManager() {
  const auto log = GetRenderConfig().GetHost().log;
  if (log != nullptr) log(L"Destroying ImageCacheManager...");
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Set under the mutex, so the loader cannot test its wait condition, miss the flag and then
    // sleep through the notification.
    shared_->stop = true;
    thread_->RequestStop();
    shared_->wakeUp.notify_one();
  }
  thread_->Join(-1);
  if (log != nullptr) log(L"ImageCacheManager has been destroyed.");
  thread_.reset();
}

ImagePtr ImageCacheManager::GetImage(const ImageCacheKey& key, float priority) {
  const FrameState& frame = GetRenderConfig().GetFrameState();
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    const auto found = shared_->cache.find(key);
    if (found != shared_->cache.end()) {
      found->second.lastUsedTick = frame.GetFrameStartTick();
      return found->second.image;
    }
    // A full queue drops its kTrimCount oldest requests; a tile still needed is queued again when
    // it is next asked for.
    if (shared_->queue.size() >= kMaxQueued)
      Shared::RemoveOldest(shared_->queue, [](const ImageQueueValue& v) { return v.requestTick; },
                           [](const ImageQueueValue&) { return true; }, kTrimCount);
    // Asking again overwrites the entry, which renews its tick, frame and priority and keeps a
    // visible tile ahead of abandoned ones.
    shared_->queue[key] = ImageQueueValue{frame.GetFrameStartTick(), frame.GetFrameNumber(), priority};
  }
  shared_->wakeUp.notify_one();
  return nullptr;
}

bool ImageCacheManager::IsIdle() const {
  const std::int32_t frame = GetRenderConfig().GetFrameState().GetFrameNumber();
  bool recent = false;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (!shared_->queue.empty()) {
      std::int32_t newest = shared_->queue.begin()->second.requestFrame;
      for (const auto& r : shared_->queue) newest = std::max(newest, r.second.requestFrame);
      // Just the newest request matters: leftovers from views long gone do not keep the cache
      // busy.
      recent = newest + kStaleFrames >= frame;
    }
  }
  return !recent && !IsRedrawStatus(shared_->loadingStatus.load());
}

// Reads and resets in one atomic step, so a status set by the loader at that moment is either
// returned now or kept for the next call.
std::int32_t ImageCacheManager::TakeLoadingStatus() { return shared_->loadingStatus.exchange(StatusNone); }
void ImageCacheManager::SetLoadingStatus(std::int32_t status) { shared_->SetLoadingStatus(status); }

bool ImageCacheManager::IsRedrawStatus(std::int32_t status) {
  switch (status) {
    case StatusNone:
    case StatusLoading: return false;
    case StatusLoaded: return true;
    default: throw std::runtime_error("Invalid loaded image status");
  }
}

void ImageCacheManager::TrimAfterFrame() {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // Each kind is trimmed on its own, so a flood of empty tiles cannot push out real pictures.
  for (const bool empty : {false, true}) {
    if (shared_->Count(empty) <= kMaxImages) continue;
    Shared::RemoveOldest(shared_->cache, [](const CacheEntry& e) { return e.lastUsedTick; },
                         [empty](const CacheEntry& e) { return IsEmptyImage(e.image) == empty; }, kTrimCount);
    shared_->wakeUp.notify_one();  // the loader may wait for room
  }
}

ImageCacheStatistics ImageCacheManager::GetStatistics() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // Filled by position: queued requests, all cached images, non-empty ones, empty ones.
  return {static_cast<int>(shared_->queue.size()), static_cast<int>(shared_->cache.size()), shared_->Count(false),
          shared_->Count(true)};
}

void ImageCacheManager::Clear() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Raised under the same lock that empties the maps, so a load begun earlier is recognised as
    // outdated when it tries to store.
    ++shared_->generation;
    shared_->cache.clear();
    shared_->queue.clear();
  }
  // Wakes a loader waiting for room, which then drops its outdated image.
  shared_->wakeUp.notify_one();
}

}  // namespace Cartavel
