/*
 * Writes one metadata value into the map data by building the matching command and executing it,
 * with the command's success as the result.
 */
#include "SettingMappers/MapMetadataMapper.h"

#include "MapAccess/MapDataAccess.h"

namespace SettingMappers {

bool WriteMapMetadata(MapMetadata which, const std::wstring& value) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  auto* metaData = factory->GetMetaDataCommands();
  switch (which) {
    case MapMetadata::Organization:
      return MapAccess::ExecuteMapCommand(metaData->SetOrganization(value));
    case MapMetadata::Division:
      return MapAccess::ExecuteMapCommand(metaData->SetDivision(value));
    case MapMetadata::Operator:
      return MapAccess::ExecuteMapCommand(metaData->SetOperator(value));
    case MapMetadata::ReceiverName:
      return MapAccess::ExecuteMapCommand(metaData->SetReceiverName(value));
  }
  // Reached only by a value outside the four enumerators; a new enumerator needs its own case
  // above.
  return false;
}

}  // namespace SettingMappers
