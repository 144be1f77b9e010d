#pragma once
// One renderer per map control of the host. The accessors lend the core's parts, which live as
// long as the core; the host releases the core through Dll::IObject only.

#include "Cartavel/IController.h"
#include "Cartavel/ILayerManagers.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/IRenderConfig.h"
#include "Cartavel/IRenderCounters.h"
#include "Utils/Library/DllObject.h"

namespace Cartavel {

// The background pyramid: the coordinate system its tiles are in.
class IQuadRoot {
 public:
  virtual CoordSystemInfo* GetCoordSystem(CoordSystemInfo* out) = 0;
  virtual void SetCoordSystem(const CoordSystemInfo& info) = 0;

 protected:
  ~IQuadRoot() = default;
};

// The tile database the background shows, and which of its layers.
class IImageStorageManager {
 public:
  // An empty path returns to no database; a failure keeps the database in use.
  virtual Dll::Result& OpenStorage(Dll::Result& out, const wchar_t* path) = 0;
  // The path in memory of the pool; empty while no database is open.
  virtual const wchar_t* GetStoragePath(Dll::IAutoReleasePool* pool) = 0;
  // The next layer in ascending id, wrapping round.
  virtual Dll::Result& SelectNextLayer(Dll::Result& out) = 0;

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
