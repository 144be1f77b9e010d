#pragma once
// The survey metadata that every map carries (organization, division, operator and the
// receiver's name): the start-up writes the settings' values into the map data once, and a later
// change of one of these settings reaches the map data through its mapper in the same way.

#include <string>

#include "SettingMappers/MapperSupport.h"
#include "Settings/Mappers/SettingMapper.h"

namespace SettingMappers {

enum class MapMetadata { Organization, Division, Operator, ReceiverName };

// Runs the metadata command of the map data access for the value; false before the map data
// access started or when the map data refused the value.
bool WriteMapMetadata(MapMetadata which, const std::wstring& value);

template <MapMetadata Which>
class MapMetadataMapper : public Settings::SettingMapper {
 public:
  std::string GetName() const override { return "MapMetadataMapper"; }
  void Execute() override { WriteMapMetadata(Which, InputText(*this)); }
};

}  // namespace SettingMappers
