/*
 * A button that keeps an on/off state and shows it by its colours. Code changes the state through
 * SetOn and the user through DoClick; both repaint and let observers know.
 */
#include "Screens/StatusScreens/PowerStatButton.h"

namespace {

const StyleColor kOnFirst = StyleColor::FromStyle({255, 255, 96, 255});
const StyleColor kOnSecond = StyleColor::FromStyle({64, 192, 64, 255});
const StyleColor kOffFirst = StyleColor::FromStyle({255, 255, 255, 255});

}  // namespace

PowerStatButton::PowerStatButton(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                 const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                                 ObjectHandle_t id)
    : CKP4ButtonControl(parent, width, height, templates, style, id), offSecond_(GetSelectedColor()) {}

void PowerStatButton::SetOn(bool on) {
  // An unchanged state notifies nobody, so an observer that sets the same value back causes no
  // loop.
  if (on == on_) return;
  on_ = on;
  ShowState();
  Notify(this);
}

bool PowerStatButton::DoClick(eC_Value absX, eC_Value absY) {
  if (!IsGrayedOut()) {
    // Flipped before the base class runs, so observers it notifies already read the new state.
    on_ = !on_;
    ShowState();
  }
  // The base tells the observers (not while greyed out).
  return CKP4ButtonControl::DoClick(absX, absY);
}

void PowerStatButton::ShowState() {
  SetNormalBackgroundColor(on_ ? kOnFirst : kOffFirst);
  SetPressedAndSelectedBackgroundColor(on_ ? kOnSecond : offSecond_);
  InvalidateArea();
}
