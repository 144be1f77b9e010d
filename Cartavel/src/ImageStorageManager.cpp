/*
 * Keeps the open tile storage behind one mutex and answers for its path, layers and map info. The
 * constructor fills the slot with the empty-path storage, so later calls find one there. Opening
 * and layer switching report failures as results, while GetDefaultViewRect lets them out as
 * exceptions. The mutex is not recursive, so a method holding it must read the storage directly
 * and not call another method that locks.
 */
#include "ImageStorageManager.h"

#include "BackgroundParts.h"
#include "Controller.h"
#include "ResultGuard.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <stdexcept>

namespace Cartavel {

IImageHandle* StorageSlot::GetImage(int layerId, int zoom, int x, int y) {
  std::lock_guard<std::mutex> lock(mutex);
  return storage->GetImage(layerId, zoom, x, y);
}

ImageStorageManager::ImageStorageManager(MapControlCore& core)
    : CartavelObjectBase(core), slot_(std::make_shared<StorageSlot>()) {
  slot_->storage.reset(CreateImageStorage(core, L""));
}

Dll::Result& ImageStorageManager::OpenStorage(Dll::Result& out, const wchar_t* path) {
  Dll::Result opened = Dll::Result::Success();
  const Dll::Result guarded = GuardResult([&] {
    const std::wstring text = path != nullptr ? path : L"";
    std::lock_guard<std::mutex> lock(slot_->mutex);
    // Clearing under the storage mutex keeps the loader from reading another tile of the old
    // storage before the swap. The cache is emptied even if the opening then fails, and the redraw
    // is requested in both cases.
    GetImageCacheManager().Clear();
    try {
      slot_->storage.reset(CreateImageStorage(GetCore(), text));
    } catch (const std::exception& error) {
      opened = Dll::Result(Dll::ResultCode::Failure, error.what());  // the storage in use stays
    }
    // The host's redraw only marks its control for repainting: it does not come back here.
    GetController().RequestRedraw();
  });
  // A failure caught by the guard outranks the opening's own result.
  out = guarded.code != Dll::ResultCode::Success ? guarded : opened;
  return out;
}

const wchar_t* ImageStorageManager::GetStoragePath(Dll::IAutoReleasePool* pool) {
  std::wstring path;
  {
    std::lock_guard<std::mutex> lock(slot_->mutex);
    path = slot_->storage->GetPath();
  }
  // Room for the text and its zero in this platform's wide characters (four bytes each here).
  auto* copy = static_cast<wchar_t*>(pool->Allocate(static_cast<int>((path.size() + 1) * sizeof(wchar_t))));
  std::wmemcpy(copy, path.c_str(), path.size() + 1);
  return copy;
}

Dll::Result& ImageStorageManager::SelectNextLayer(Dll::Result& out) {
  out = GuardResult([&] {
    std::lock_guard<std::mutex> lock(slot_->mutex);
    MapInfo info;
    slot_->storage->GetMapInfo(info);
    if (info.layers.empty()) return;
    // Takes the next larger id: with layers 1, 5 and 9, a current 5 gives 9, and 9 reaches the end
    // and wraps to 1. A single layer selects itself.
    auto next = info.layers.upper_bound(slot_->storage->currentLayerId);
    if (next == info.layers.end()) next = info.layers.begin();
    slot_->storage->currentLayerId = next->first;
  });
  return out;
}

int ImageStorageManager::GetCurrentLayerId() const {
  std::lock_guard<std::mutex> lock(slot_->mutex);
  return slot_->storage->currentLayerId;
}

float ImageStorageManager::GetEnlargedTileSize() const {
  MapInfo info;
  GetMapInfo(info);
  return static_cast<float>(info.imageTileSize) * 1.5f;
}

void ImageStorageManager::GetMapInfo(MapInfo& out) const {
  std::lock_guard<std::mutex> lock(slot_->mutex);
  slot_->storage->GetMapInfo(out);
}

LayerInfo ImageStorageManager::GetCurrentLayerInfo() const {
  MapInfo info;
  slot_->storage->GetMapInfo(info);
  const auto found = info.layers.find(slot_->storage->currentLayerId);
  if (found == info.layers.end()) throw std::runtime_error("Invalid current layer id");
  return found->second;
}

TMarshalRect<double> ImageStorageManager::GetDefaultViewRect() const {
  std::lock_guard<std::mutex> lock(slot_->mutex);
  const LayerInfo layer = GetCurrentLayerInfo();
  const TMarshalRect<double>& v = layer.defaultViewRect;
  // One NaN edge is enough to discard the preferred view.
  if (!std::isnan(v.left) && !std::isnan(v.top) && !std::isnan(v.right) && !std::isnan(v.bottom)) return v;
  MapInfo info;
  slot_->storage->GetMapInfo(info);
  // Tile indices become fractions of the whole map: at level 3 s is 0.125, so columns 2 to 5 span
  // 0.25 to 0.75. The 1.0 added to the last index takes in that tile's far edge.
  const double s = std::ldexp(1.0, -info.mipLevelMin);
  const double x0 = layer.xIndexMin * s, x1 = (static_cast<double>(layer.xIndexMax) + 1.0) * s;
  const double y0 = layer.yIndexMin * s, y1 = (static_cast<double>(layer.yIndexMax) + 1.0) * s;
  const double cx = (x1 + x0) * 0.5, cy = (y1 + y0) * 0.5;
  double w = x1 - x0, h = y1 - y0;
  // The factors make 0.465, a half-width: a span of 0.5 gives 0.2325 on each side of the centre,
  // 0.465 in all, which is 0.93 of the span.
  w = w / 1.5 * 0.75 * 0.93;
  h = h / 1.5 * 0.75 * 0.93;
  return {cx - w, cy - h, cx + w, cy + h};
}

}  // namespace Cartavel
