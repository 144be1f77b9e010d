#pragma once
// The level sliders of the pop-ups: a range from 0 in fixed steps over an integer setting, bound
// so that moving the slider writes the setting and a change of the setting moves the slider.

class CKP4IconSliderControl;
class ScreenBuilder;

namespace SliderSetup {

// Range 0 to `maximum` in `step`s, the value from the setting (0 when it is no number).
void SetRange(CKP4IconSliderControl* slider, const char* settingId, int maximum, int step);
void Bind(ScreenBuilder& builder, CKP4IconSliderControl* slider, const char* settingId);

}  // namespace SliderSetup
