/*
 * Prepares a slider over an integer setting and connects the two; SetRange loads the starting
 * value and Bind sets up the lasting link.
 */
#include "Screens/StatusScreens/SliderSetup.h"

#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"

namespace SliderSetup {

void SetRange(CKP4IconSliderControl* slider, const char* settingId, int maximum, int step) {
  if (!slider) return;
  slider->SetMinimum(0);
  slider->SetMaximum(maximum);
  slider->SetStep(step);
  const int value = Settings::GetValueIntById(settingId);
  slider->SetValue(value == 2147483647 ? 0 : value);
}

void Bind(ScreenBuilder& builder, CKP4IconSliderControl* slider, const char* settingId) {
  // The builder's own binder is preferred and the global one is the fallback; with neither, the
  // slider stays unbound.
  if (KP4Binder* binder = builder.GetBinder() ? builder.GetBinder() : ::GetBinder()) binder->Bind(slider, settingId);
}

}  // namespace SliderSetup
