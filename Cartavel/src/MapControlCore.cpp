/*
 * Builds and tears down the renderer's parts and routes calls between them. Parts that take the
 * core reach their siblings by reference through the base class getters, while a host gets
 * interface pointers that the core still owns. The construction order therefore limits which
 * siblings a part may use while it is being built or destroyed.
 */
#include "MapControlCore.h"

#include "BackgroundParts.h"
#include "Controller.h"
#include "GuiRender.h"
#include "LayersDrawingManager.h"
#include "MapViewer.h"
#include "RenderConfig.h"
#include "RenderCounters.h"

#include <stdexcept>

namespace Cartavel {

MapControlCore::MapControlCore(SecondsSource clock) : clock_(std::move(clock)) {
  try {
    // A part's constructor may use only siblings built before it, since the getters dereference
    // pointers that are still null for later ones. The map viewer, for example, can reach the
    // render config but not the controller.
    imageStorageManager_ = std::make_unique<ImageStorageManager>(*this);
    renderCounters_ = std::make_unique<RenderCounters>();
    renderConfig_ = std::make_unique<RenderConfig>(*this, clock_);
    backgroundQuadRoot_ = std::make_unique<MapBackgroundQuadRoot>(*this);
    mapViewer_ = std::make_unique<MapViewer>(*this);
    controller_ = std::make_unique<Controller>(*this, clock_);
    layersDrawingManager_ = std::make_unique<LayersDrawingManager>(*this);
    layersDrawingManager_->Init();
    guiRender_ = std::make_unique<GuiRender>(*this);
    imageCacheManager_ = std::make_unique<ImageCacheManager>(*this);
  } catch (...) {
    // The core's destructor does not run when its constructor throws. The members would still be
    // freed, but without the ReleaseLayers call made here.
    DestroyParts();
    throw;
  }
}

MapControlCore::~MapControlCore() { DestroyParts(); }

// The exact reverse of construction: the image cache (and its loader) first, the storage last.
void MapControlCore::DestroyParts() {
  // reset empties the pointer before it deletes the part, so a part's destructor cannot reach
  // itself through the core, though parts built earlier are still there.
  imageCacheManager_.reset();
  guiRender_.reset();
  // Runs while the manager is still reachable through the core. The test covers a construction
  // that failed before the manager existed.
  if (layersDrawingManager_) layersDrawingManager_->ReleaseLayers();
  layersDrawingManager_.reset();
  controller_.reset();
  mapViewer_.reset();
  backgroundQuadRoot_.reset();
  renderConfig_.reset();
  renderCounters_.reset();
  imageStorageManager_.reset();
}

IController* MapControlCore::GetController() { return controller_.get(); }
const ILayersDrawingManager* MapControlCore::GetLayersDrawingManager() const { return layersDrawingManager_.get(); }
ILayersDrawingManager* MapControlCore::GetLayersDrawingManager() { return layersDrawingManager_.get(); }
const IMapViewer* MapControlCore::GetMapViewer() const { return mapViewer_.get(); }
IMapViewer* MapControlCore::GetMapViewer() { return mapViewer_.get(); }
const IRenderConfig* MapControlCore::GetRenderConfig() const { return renderConfig_.get(); }
IRenderConfig* MapControlCore::GetRenderConfig() { return renderConfig_.get(); }
IQuadRoot* MapControlCore::GetBackgroundQuadRoot() { return backgroundQuadRoot_.get(); }
IRenderCounters* MapControlCore::GetRenderCounters() { return renderCounters_.get(); }
IImageStorageManager* MapControlCore::GetImageStorageManager() { return imageStorageManager_.get(); }

// Getters of the parts: every part reaches the others through its core.
Controller& CartavelObjectBase::GetController() const { return core_->GetControllerPart(); }
LayersDrawingManager& CartavelObjectBase::GetLayersDrawingManager() const {
  return core_->GetLayersDrawingManagerPart();
}
MapViewer& CartavelObjectBase::GetMapViewer() const { return core_->GetMapViewerPart(); }
RenderConfig& CartavelObjectBase::GetRenderConfig() const { return core_->GetRenderConfigPart(); }
MapBackgroundQuadRoot& CartavelObjectBase::GetBackgroundQuadRoot() const {
  return core_->GetBackgroundQuadRootPart();
}
RenderCounters& CartavelObjectBase::GetRenderCounters() const { return core_->GetRenderCountersPart(); }
ImageCacheManager& CartavelObjectBase::GetImageCacheManager() const { return core_->GetImageCacheManagerPart(); }
GuiRender& CartavelObjectBase::GetGuiRender() const { return core_->GetGuiRenderPart(); }
ImageStorageManager& CartavelObjectBase::GetImageStorageManager() const {
  return core_->GetImageStorageManagerPart();
}
// The host lends its drawing interface before any frame.
IRender& CartavelObjectBase::GetRender() const { return *GetHostRecord().render; }
// The buffer and the host record are held by the render config, so these two getters and GetRender
// work only while that part exists.
BufferedRender& CartavelObjectBase::GetBufferedRender() const { return GetRenderConfig().GetBuffer(); }
const HostRecord& CartavelObjectBase::GetHostRecord() const { return GetRenderConfig().GetHost(); }

}  // namespace Cartavel
