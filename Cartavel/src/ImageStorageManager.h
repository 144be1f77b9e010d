#pragma once
// The tile storage in use and the only way into it: one mutex serialises the host's thread and
// the tile loader. The storage sits in a slot shared with the loader, so a load still running
// when the core goes keeps what it uses alive.

#include "Cartavel/IMapControlCore.h"
#include "CartavelObjectBase.h"
#include "ImageStorage.h"

#include <memory>
#include <mutex>

namespace Cartavel {

struct StorageSlot {
  std::mutex mutex;
  std::unique_ptr<ImageStorageBase> storage;
  IImageHandle* GetImage(int layerId, int zoom, int x, int y);
};
using StorageSlotPtr = std::shared_ptr<StorageSlot>;

class ImageStorageManager : public CartavelObjectBase, public IImageStorageManager {
 public:
  explicit ImageStorageManager(MapControlCore& core);
  ~ImageStorageManager() override = default;

  Dll::Result& OpenStorage(Dll::Result& out, const wchar_t* path) override;
  const wchar_t* GetStoragePath(Dll::IAutoReleasePool* pool) override;
  Dll::Result& SelectNextLayer(Dll::Result& out) override;

  int GetCurrentLayerId() const;
  // The tile size times 1.5: the width up to which a tile is shown unsplit.
  float GetEnlargedTileSize() const;
  IImageHandle* GetImage(int layerId, int zoom, int x, int y) { return slot_->GetImage(layerId, zoom, x, y); }
  void GetMapInfo(MapInfo& out) const;
  // The current layer's preferred view, else its extent shrunk to 0.93 about its centre.
  TMarshalRect<double> GetDefaultViewRect() const;
  const StorageSlotPtr& GetSlot() const { return slot_; }

 private:
  // The caller holds the mutex.
  LayerInfo GetCurrentLayerInfo() const;

  StorageSlotPtr slot_;
};

}  // namespace Cartavel
