#pragma once
// Base of every part of a core: it holds the owning core and reaches the other parts through it.

#include "Cartavel/RenderRecords.h"

#include <boost/noncopyable.hpp>

namespace Cartavel {

class MapControlCore;
class Controller;
class LayersDrawingManager;
class MapViewer;
class RenderConfig;
class MapBackgroundQuadRoot;
class RenderCounters;
class ImageCacheManager;
class GuiRender;
class ImageStorageManager;
class BufferedRender;

class CartavelObjectBase : private boost::noncopyable {
 public:
  explicit CartavelObjectBase(MapControlCore& core) : core_(&core) {}
  virtual ~CartavelObjectBase() = default;

  MapControlCore& GetCore() const { return *core_; }
  Controller& GetController() const;
  LayersDrawingManager& GetLayersDrawingManager() const;
  MapViewer& GetMapViewer() const;
  RenderConfig& GetRenderConfig() const;
  MapBackgroundQuadRoot& GetBackgroundQuadRoot() const;
  RenderCounters& GetRenderCounters() const;
  ImageCacheManager& GetImageCacheManager() const;
  GuiRender& GetGuiRender() const;
  ImageStorageManager& GetImageStorageManager() const;
  // The host's back end; throws std::logic_error while the host has not been set.
  IRender& GetRender() const;
  BufferedRender& GetBufferedRender() const;
  const HostRecord& GetHostRecord() const;

 private:
  MapControlCore* core_;
};

}  // namespace Cartavel
