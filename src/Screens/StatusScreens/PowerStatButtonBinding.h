#pragma once
// The binding of a battery-screen toggle to its show setting: the setting's "on" sets the
// button's state, the button's state is written back as "on" or "off".

#include "ScreenFramework/Binders/ControlBinders.h"
#include "Screens/StatusScreens/PowerStatButton.h"

namespace Binding {

template <>
struct Policy<PowerStatButton> {
  static void Fill(PowerStatButton&, const Settings::SettingObjectPtr&) {}
  static void UpdateControl(PowerStatButton& control, const Settings::SettingObjectPtr& setting);
  static void Write(PowerStatButton& control, const Settings::SettingObjectPtr& setting);
};

}  // namespace Binding
