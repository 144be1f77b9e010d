#pragma once
// The one source of map commands. It holds every group twice (SQL stores, domain model); the flag
// fixed at construction decides which side each accessor hands out. The groups live inside the
// factory, so a group pointer stays valid while the caller keeps the factory.

#include <boost/shared_ptr.hpp>

#include "MapAccess/DomainGroups.h"
#include "MapAccess/Domain/MapManagerController.h"

namespace _MapAnticorruptionLayer_ {

class CommandFactoryX {
 public:
  explicit CommandFactoryX(bool isOldUormUsed);
  CommandFactoryX(const CommandFactoryX&) = delete;
  CommandFactoryX& operator=(const CommandFactoryX&) = delete;

  bool IsOldUormUsed() const { return isOldUormUsed_; }

  ICoordCommands* GetCoordCommands();
  ICoordSysCommands* GetCoordSysCommands();
  ICurMapCommands* GetCurMapCommands();
  ILayerCommands* GetLayerCommands();
  IMapCommands* GetMapCommands();
  IMapStyleCommands* GetMapStyleCommands();
  IResourceCommands* GetResourceCommands();
  IShapeCommands* GetShapeCommands();
  ISpectrumCommands* GetSpectrumCommands();
  IMetaDataCommands* GetMetaDataCommands();

  ::MapDomainModel::MapManagerController* Controller() const { return controller_.get(); }

 private:
  const bool isOldUormUsed_;
  boost::shared_ptr<::MapDomainModel::MapManagerController> controller_;

  SqlStore::CoordCommands oldCoords_;
  SqlStore::CoordSysCommands oldCoordSys_;
  SqlStore::CurMapCommands oldCurMap_;
  SqlStore::LayerCommands oldLayers_;
  SqlStore::MapCommands oldMaps_;
  SqlStore::MapStyleCommands oldMapStyles_;
  SqlStore::ResourceCommands oldResources_;
  SqlStore::ShapeCommands oldShapes_;
  SqlStore::SpectrumCommands oldSpectrum_;
  SqlStore::MetaDataCommands oldMetaData_;

  MapDomainModel::CoordCommands newCoords_;
  MapDomainModel::CoordSysCommands newCoordSys_;
  MapDomainModel::CurMapCommands newCurMap_;
  MapDomainModel::LayerCommands newLayers_;
  MapDomainModel::MapCommands newMaps_;
  MapDomainModel::MapStyleCommands newMapStyles_;
  MapDomainModel::ResourceCommands newResources_;
  MapDomainModel::ShapeCommands newShapes_;
  MapDomainModel::SpectrumCommands newSpectrum_;
  MapDomainModel::MetaDataCommands newMetaData_;
};

}  // namespace _MapAnticorruptionLayer_
