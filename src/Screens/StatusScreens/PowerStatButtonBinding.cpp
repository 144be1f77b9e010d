#include "Screens/StatusScreens/PowerStatButtonBinding.h"

#include "Settings/Views/ValueTextFunctions.h"

namespace Binding {

void Policy<PowerStatButton>::UpdateControl(PowerStatButton& control, const Settings::SettingObjectPtr& setting) {
  control.SetOn(Settings::GetObjectBool(setting));
}

void Policy<PowerStatButton>::Write(PowerStatButton& control, const Settings::SettingObjectPtr& setting) {
  Settings::SetObjectValue(setting, Settings::BoolToValueText(control.IsOn()), 0);
}

}  // namespace Binding
