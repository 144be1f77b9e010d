/*
 * Ties the process-wide map access, coordinate reader and survey environment to the lifetime of
 * one object: the constructor installs them and the destructor takes them down.
 */
#include "MapSession.h"

#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyMapStore.h"

namespace YqTool {

MapSession::MapSession() {
  MapAccess::InitMapDataAccess(MapAccess::ReadMapDataAccessSettings());
  opened_ = MapAccess::ExecuteMapCommand(MapAccess::GetMapCommandFactory()->GetCurMapCommands()->InitMapOnStart());
  CS::SetCoordSysDescriptionReader(&reader_);
  if (auto store = MapsDb::MapsStoreHolder::Get()) {
    survey_ = std::make_unique<SURVEY::MapDbSurveyStore>(*store);
    SURVEY::SurveyEnvironment environment;
    environment.map = survey_.get();
    environment.coordSystems = survey_.get();
    SURVEY::SetSurveyEnvironment(environment);
  }
}

// The environment holds raw pointers to survey_, so it is cleared before survey_ is freed; the
// reader is likewise withdrawn before reader_ is destroyed.
MapSession::~MapSession() {
  SURVEY::SetSurveyEnvironment({});
  survey_.reset();
  CS::SetCoordSysDescriptionReader(nullptr);
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
}

}  // namespace YqTool
