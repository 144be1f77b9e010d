#pragma once
// One renderer per map control of the host. The accessors lend the core's parts, which live as
// long as the core; the host releases the core through Dll::IObject only.

#include "Cartavel/IController.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/IRenderConfig.h"
#include "Cartavel/IRenderCounters.h"
#include "Utils/Library/DllObject.h"

namespace Cartavel {

// The interfaces of the layers, background pyramid and tile storage parts. Their operations arrive
// with those parts; until then a core lends them as parts that show and hold nothing.
class ILayersDrawingManager {
 protected:
  ~ILayersDrawingManager() = default;
};
class IQuadRoot {
 protected:
  ~IQuadRoot() = default;
};
class IImageStorageManager {
 protected:
  ~IImageStorageManager() = default;
};

class IMapControlCore : public virtual Dll::IObject {
 public:
  virtual IController* GetController() = 0;
  virtual const ILayersDrawingManager* GetLayersDrawingManager() const = 0;
  virtual ILayersDrawingManager* GetLayersDrawingManager() = 0;
  virtual const IMapViewer* GetMapViewer() const = 0;
  virtual IMapViewer* GetMapViewer() = 0;
  virtual const IRenderConfig* GetRenderConfig() const = 0;
  virtual IRenderConfig* GetRenderConfig() = 0;
  virtual IQuadRoot* GetBackgroundQuadRoot() = 0;
  virtual IRenderCounters* GetRenderCounters() = 0;
  virtual IImageStorageManager* GetImageStorageManager() = 0;

 protected:
  ~IMapControlCore() override = default;
};

}  // namespace Cartavel
