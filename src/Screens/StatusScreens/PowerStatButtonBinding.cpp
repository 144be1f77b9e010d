/*
 * Converts both ways between a button's on/off state and a setting object: the setting is read as
 * a bool for SetOn, and IsOn goes back as the text that BoolToValueText makes.
 */
#include "Screens/StatusScreens/PowerStatButtonBinding.h"

#include "Settings/Views/ValueTextFunctions.h"

namespace Binding {

template <>
void PlainPolicy<PowerStatButton>::UpdateControl(PowerStatButton* control,
                                                 const Settings::SettingObjectPtr& setting) const {
  control->SetOn(Settings::GetObjectBool(setting));
}

template <>
void PlainPolicy<PowerStatButton>::UpdateSetting(PowerStatButton* control,
                                                 const Settings::SettingObjectPtr& setting) const {
  Settings::SetObjectValue(setting, Settings::BoolToValueText(control->IsOn()), 0);
}

}  // namespace Binding
