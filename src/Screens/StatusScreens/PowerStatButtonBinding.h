#pragma once
// The binding of a battery-screen toggle to its show setting: the setting's "on" sets the
// button's state, the button's state is written back as "on" or "off".

#include "ScreenFramework/Binders/ControlBinders.h"
#include "Screens/StatusScreens/PowerStatButton.h"

namespace Binding {

template <>
void PlainPolicy<PowerStatButton>::UpdateControl(PowerStatButton* control,
                                                 const Settings::SettingObjectPtr& setting) const;
template <>
void PlainPolicy<PowerStatButton>::UpdateSetting(PowerStatButton* control,
                                                 const Settings::SettingObjectPtr& setting) const;

}  // namespace Binding
