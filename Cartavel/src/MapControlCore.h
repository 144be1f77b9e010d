/*
 * Keeps the parts in unique_ptr members and offers access on two levels. Virtual getters hand
 * interface pointers to a host, while the Part getters give the concrete types to the parts
 * themselves. The GUI render and the image cache have no interface getter here and are reached
 * through their Part getters.
 */
#pragma once
// One complete renderer for one map control: it owns the nine parts and wires them together.

#include "Cartavel/IMapControlCore.h"
#include "CoreClock.h"

#include <memory>

namespace Cartavel {

// Forward declarations are enough for the unique_ptr members because the constructor and
// destructor are defined in the source file, where the types are complete.
class ImageStorageManager;
class RenderCounters;
class RenderConfig;
class MapBackgroundQuadRoot;
class MapViewer;
class Controller;
class LayersDrawingManager;
class GuiRender;
class ImageCacheManager;

class MapControlCore : public Dll::Object, public virtual IMapControlCore {
 public:
  // Parts are built in order; a throwing constructor destroys the built ones in reverse.
  explicit MapControlCore(SecondsSource clock = SteadySeconds);

  IController* GetController() override;
  const ILayersDrawingManager* GetLayersDrawingManager() const override;
  ILayersDrawingManager* GetLayersDrawingManager() override;
  const IMapViewer* GetMapViewer() const override;
  IMapViewer* GetMapViewer() override;
  const IRenderConfig* GetRenderConfig() const override;
  IRenderConfig* GetRenderConfig() override;
  IQuadRoot* GetBackgroundQuadRoot() override;
  IRenderCounters* GetRenderCounters() override;
  IImageStorageManager* GetImageStorageManager() override;

  // These dereference without a null test, so a call is valid only after that part is built and
  // before it is reset.
  ImageStorageManager& GetImageStorageManagerPart() const { return *imageStorageManager_; }
  RenderCounters& GetRenderCountersPart() const { return *renderCounters_; }
  RenderConfig& GetRenderConfigPart() const { return *renderConfig_; }
  MapBackgroundQuadRoot& GetBackgroundQuadRootPart() const { return *backgroundQuadRoot_; }
  MapViewer& GetMapViewerPart() const { return *mapViewer_; }
  Controller& GetControllerPart() const { return *controller_; }
  LayersDrawingManager& GetLayersDrawingManagerPart() const { return *layersDrawingManager_; }
  GuiRender& GetGuiRenderPart() const { return *guiRender_; }
  ImageCacheManager& GetImageCacheManagerPart() const { return *imageCacheManager_; }

 protected:
  // Protected, so outside code can neither delete a core directly nor put one on the stack.
  ~MapControlCore() override;

 private:
  void DestroyParts();

  SecondsSource clock_;
  // Declared in construction order, so the language's own member destruction would run in reverse
  // as well.
  std::unique_ptr<ImageStorageManager> imageStorageManager_;
  std::unique_ptr<RenderCounters> renderCounters_;
  std::unique_ptr<RenderConfig> renderConfig_;
  std::unique_ptr<MapBackgroundQuadRoot> backgroundQuadRoot_;
  std::unique_ptr<MapViewer> mapViewer_;
  std::unique_ptr<Controller> controller_;
  std::unique_ptr<LayersDrawingManager> layersDrawingManager_;
  std::unique_ptr<GuiRender> guiRender_;
  std::unique_ptr<ImageCacheManager> imageCacheManager_;
};

}  // namespace Cartavel
