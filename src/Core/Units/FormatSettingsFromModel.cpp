#include "Core/Units/FormatSettingsFromModel.h"

#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/LengthUnits.h"

namespace Core {

std::wstring FormatSettingsFromModel::CoordinateFormat() const {
  return Settings::GetValueTextById(kCoordinateUnitSettingId);
}

std::wstring FormatSettingsFromModel::DistanceUnit() const {
  return Settings::GetValueTextById(kDistanceUnitSettingId);
}

std::wstring FormatSettingsFromModel::Language() const {
  return Settings::GetValueTextById("Stng/Common/Language/Language");
}

}  // namespace Core
