#pragma once
// The background tile parts of a core. Until tile storages exist they hold no tiles: the pyramid
// draws nothing, the cache is always idle and never loads, and the storage's default view is the
// whole projected world.

#include "Cartavel/IMapControlCore.h"
#include "CartavelObjectBase.h"

#include <atomic>
#include <cstdint>

namespace Cartavel {

class ImageStorageManager : public CartavelObjectBase, public IImageStorageManager {
 public:
  using CartavelObjectBase::CartavelObjectBase;
  ~ImageStorageManager() override = default;
  TMarshalRect<double> GetDefaultViewRect() const { return {0.0, 0.0, 1.0, 1.0}; }
};

class MapBackgroundQuadRoot : public CartavelObjectBase, public IQuadRoot {
 public:
  using CartavelObjectBase::CartavelObjectBase;
  ~MapBackgroundQuadRoot() override = default;
};

struct ImageCacheStatistics {
  int queuedRequests;
  int cachedImages;
  int nonEmptyImages;
  int emptyImages;
};

class ImageCacheManager : public CartavelObjectBase {
 public:
  // Values of the loaded-images status word.
  enum LoadingStatus : std::int32_t { StatusNone = 0, StatusLoading = 1, StatusLoaded = 2 };

  using CartavelObjectBase::CartavelObjectBase;

  // Reads and resets the status word in one exchange; the loader thread sets it.
  std::int32_t TakeLoadingStatus() { return loadingStatus_.exchange(StatusNone); }
  void SetLoadingStatus(std::int32_t status) { loadingStatus_.store(status); }
  // True for new images; throws std::runtime_error "Invalid loaded image status" for a value
  // that is no status.
  static bool IsRedrawStatus(std::int32_t status);
  void TrimAfterFrame() {}
  bool IsIdle() const { return true; }
  ImageCacheStatistics GetStatistics() const { return {0, 0, 0, 0}; }

 private:
  std::atomic<std::int32_t> loadingStatus_{StatusNone};
};

}  // namespace Cartavel
