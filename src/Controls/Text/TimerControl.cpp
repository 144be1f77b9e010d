/*
 * Restart and Stop register the control with the kit's animation timer and take it off again; the
 * ticks arrive in DoAnimate, which runs the stored callback.
 */
#include "Controls/Text/TimerControl.h"

#include "Controls/Base/ICommandSink.h"
#include "GuiKit/Timers/CGUITimer.h"

TimerControl::TimerControl(CGUICompositeObject* parent, Callback callback)
    : CGUIObject(parent, 0, 0, 1, 1, 0), callback_(std::move(callback)) {
  SetFocussable(false);
  SetInvisible(true);
  SetClickThrough(true);
}

TimerControl::~TimerControl() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void TimerControl::Restart() {
  // Negative periods count as 0, because a bare cast to unsigned would turn -1 into a huge period.
  const auto period = static_cast<unsigned>(period_ < 0 ? 0 : period_);
  if (!CGUITimer::Instance().HasAnimationCallback(this, period)) {
    CGUITimer::Instance().AddAnimationCallback(this, period);
  }
}

void TimerControl::Stop() { CGUITimer::Instance().RemoveAnimationCallback(this); }

void TimerControl::DoAnimate(const eC_Value& tickFactor) {
  if (!callback_) return;
  RunControlGuarded([this] { callback_(*this); });
}
