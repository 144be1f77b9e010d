/*
 * Asks the map's command factory to delete the shape with the held id; without a factory it does
 * nothing.
 */
#include "Screens/SpectrumScreens/DeleteSpectrumFileCommand.h"

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"

void DeleteSpectrumFileCommand::Do() {
  if (const auto factory = MapAccess::GetMapCommandFactory())
    MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->DeleteShape(_MapAnticorruptionLayer_::ToUuid(testId_)));
}
