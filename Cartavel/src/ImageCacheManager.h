#pragma once
// The background tiles in memory and their loader thread. The frame asks for tiles and gets at
// once what is held; the rest is queued, and the loader takes the most useful request (the latest
// frame's, coarse levels first, nearest the view centre first), loads it through the storage
// slot and stores it, empty tiles included. Images are evicted after frames, oldest use first.
//
// Everything the loader touches lives in a block it shares with the cache. The release stops the
// loader, ends its load in progress through the storage and joins it, so no loader thread runs
// the library's code once the cache is gone (the host may unload the library right after).

#include "CartavelObjectBase.h"
#include "ImageStorageManager.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Util {
class Thread;
}

namespace Cartavel {

struct ImageCacheKey {
  std::int32_t level;
  std::int32_t x;
  std::int32_t y;
  std::int32_t layerId;
  bool operator==(const ImageCacheKey& o) const {
    return level == o.level && x == o.x && y == o.y && layerId == o.layerId;
  }
};

struct ImageCacheKeyHash {
  std::size_t operator()(const ImageCacheKey& key) const;
};

struct ImageQueueValue {
  std::uint32_t requestTick = 0;
  std::int32_t requestFrame = 0;
  float priority = 0.0f;
};

struct ImageCacheStatistics {
  int queuedRequests;
  int cachedImages;
  int nonEmptyImages;
  int emptyImages;
};

using ImagePtr = std::shared_ptr<IImageHandle>;

class ImageCacheManager : public CartavelObjectBase {
 public:
  // Values of the loaded-images status word.
  enum LoadingStatus : std::int32_t { StatusNone = 0, StatusLoading = 1, StatusLoaded = 2 };
  static constexpr std::size_t kMaxQueued = 200;
  static constexpr int kMaxImages = 200;
  static constexpr int kTrimCount = 20;
  static constexpr int kStaleFrames = 3;

  explicit ImageCacheManager(MapControlCore& core);
  // Stops the loader and waits until the thread has ended, a load in progress included.
  ~ImageCacheManager() override;

  // The held image (an empty one when the database has none for the tile); nothing when the tile
  // was queued instead.
  ImagePtr GetImage(const ImageCacheKey& key, float priority);
  bool IsIdle() const;
  // Reads and resets the status word in one exchange; the loader thread sets it.
  std::int32_t TakeLoadingStatus();
  // 1 only over 0, 2 always; other values throw std::runtime_error "Unexpected image loading status".
  void SetLoadingStatus(std::int32_t status);
  // True for new images; throws std::runtime_error "Invalid loaded image status" for a value
  // that is no status.
  static bool IsRedrawStatus(std::int32_t status);
  void TrimAfterFrame();
  ImageCacheStatistics GetStatistics() const;
  // Forgets every image and request; a tile loading meanwhile is dropped when it arrives.
  void Clear();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace Cartavel
