/*
 * Builds one domain-model controller, lends its raw pointer to the ten domain-model groups, and
 * answers each accessor with a choice on the construction flag. Both sides are built whatever the
 * flag says, so the controller exists even when the SQL groups are handed out.
 */
#include "MapAccess/CommandFactoryX.h"

#include <boost/make_shared.hpp>

namespace _MapAnticorruptionLayer_ {

// Members are initialised in the order the class declares them, not in the order of this list. The
// controller is declared ahead of the new groups, so its pointer is set when they take it;
// declared after them, it would be read before it was built.
CommandFactoryX::CommandFactoryX(bool isOldUormUsed)
    : isOldUormUsed_(isOldUormUsed),
      controller_(boost::make_shared<::MapDomainModel::MapManagerController>()),
      newCoords_(controller_.get()),
      newCoordSys_(controller_.get()),
      newCurMap_(controller_.get()),
      newLayers_(controller_.get()),
      newMaps_(controller_.get()),
      newMapStyles_(controller_.get()),
      newResources_(controller_.get()),
      newShapes_(controller_.get()),
      newSpectrum_(controller_.get()),
      newMetaData_(controller_.get()) {}

ICoordCommands* CommandFactoryX::GetCoordCommands() {
  // The two groups are unrelated types to the conditional operator, so one side is cast to the
  // interface and the other converts to it.
  return isOldUormUsed_ ? static_cast<ICoordCommands*>(&oldCoords_) : &newCoords_;
}
ICoordSysCommands* CommandFactoryX::GetCoordSysCommands() {
  return isOldUormUsed_ ? static_cast<ICoordSysCommands*>(&oldCoordSys_) : &newCoordSys_;
}
ICurMapCommands* CommandFactoryX::GetCurMapCommands() {
  return isOldUormUsed_ ? static_cast<ICurMapCommands*>(&oldCurMap_) : &newCurMap_;
}
ILayerCommands* CommandFactoryX::GetLayerCommands() {
  return isOldUormUsed_ ? static_cast<ILayerCommands*>(&oldLayers_) : &newLayers_;
}
IMapCommands* CommandFactoryX::GetMapCommands() {
  return isOldUormUsed_ ? static_cast<IMapCommands*>(&oldMaps_) : &newMaps_;
}
IMapStyleCommands* CommandFactoryX::GetMapStyleCommands() {
  return isOldUormUsed_ ? static_cast<IMapStyleCommands*>(&oldMapStyles_) : &newMapStyles_;
}
IResourceCommands* CommandFactoryX::GetResourceCommands() {
  return isOldUormUsed_ ? static_cast<IResourceCommands*>(&oldResources_) : &newResources_;
}
IShapeCommands* CommandFactoryX::GetShapeCommands() {
  return isOldUormUsed_ ? static_cast<IShapeCommands*>(&oldShapes_) : &newShapes_;
}
ISpectrumCommands* CommandFactoryX::GetSpectrumCommands() {
  return isOldUormUsed_ ? static_cast<ISpectrumCommands*>(&oldSpectrum_) : &newSpectrum_;
}
IMetaDataCommands* CommandFactoryX::GetMetaDataCommands() {
  return isOldUormUsed_ ? static_cast<IMetaDataCommands*>(&oldMetaData_) : &newMetaData_;
}

}  // namespace _MapAnticorruptionLayer_
