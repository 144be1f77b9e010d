/*
 * Configures the shared SqlDb base for the general database with its file name, folders, creation
 * statements, schema version and upgrade steps, and extends schema creation with the default
 * coordinate system.
 */
#include "MapDatabase/Stores/GeneralMapsDb.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/UpgradeSteps.h"

namespace MapsDb {
namespace {

SqlDbConfig GeneralConfig() {
  SqlDbConfig config;
  config.fileName = kGeneralFileName;
  config.subFolders = GeneralSubFolders();
  config.creationStatements = GeneralCreationStatements();
  config.currentVersion = kGeneralSchemaVersion;
  config.upgradeSteps = GeneralUpgradeSteps();
  return config;
}

}  // namespace

GeneralMapsDb::GeneralMapsDb() : SqlDb(GeneralConfig()) {}

int GeneralMapsDb::CreateSchema(bool inTransaction) {
  WriteScope scope(*this, inTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  // The base gets false because this scope already covers its work; Commit is reached only when
  // the coordinate system was added too.
  int rc = SqlDb::CreateSchema(false);
  if (rc == Result::Ok) rc = AddDefaultCoordSys();
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

}  // namespace MapsDb
