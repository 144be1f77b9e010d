#include "ScreenModel/Points/EnterPositionModel.h"

#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Utils/Text/GuidConversion.h"

namespace SCREEN_MODEL {

void EnterPositionModel::SetPosition(const PositionWithSystem& position) {
  if (!position.HasNaN()) {
    first.SetValue(position.first);
    second.SetValue(position.second);
    third.SetValue(position.third);
  }
  system_ = position.system;
  applied_ = 0;
}

void EnterPositionModel::LoadFromSettings() {
  first.SetValue(Settings::GetValue<double>(firstSetting));
  second.SetValue(Settings::GetValue<double>(secondSetting));
  third.SetValue(Settings::GetValue<double>(thirdSetting));
  system_ = ReadUuidSetting(systemSetting);
  applied_ = 0;
}

boost::uuids::uuid EnterPositionModel::ReadUuidSetting(const std::string& settingId) {
  return Util::WStringToUuid(Settings::GetValueTextById(settingId));
}

int EnterPositionModel::GetCoordinateSystemType() const {
  return _MapAnticorruptionLayer_::CreateCoordSysDescription(Ids::FromStorageOrder(system_)).GetType();
}

std::wstring EnterPositionModel::GetCoordinateSystemName() const {
  return ::GetCoordinateSystemName(Ids::FromStorageOrder(system_));
}

bool EnterPositionModel::Apply() {
  Settings::SetValue<double>(firstSetting, first.GetValue(), Settings::kStoreAndMap);
  Settings::SetValue<double>(secondSetting, second.GetValue(), Settings::kStoreAndMap);
  Settings::SetValue<double>(thirdSetting, third.GetValue(), Settings::kStoreAndMap);
  if (handler_) {
    PositionWithSystem position;
    position.first = first.GetValue();
    position.second = second.GetValue();
    position.third = third.GetValue();
    position.system = system_;
    // Run from a copy: the handler may replace itself while it runs. What is installed after it
    // ran is removed as well, the handler runs once.
    const ApplyHandler handler = handler_;
    handler(position);
    handler_.clear();
  }
  applied_ = 1;
  return true;
}

}  // namespace SCREEN_MODEL
