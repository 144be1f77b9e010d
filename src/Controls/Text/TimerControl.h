#pragma once
// Turns the kit's animation timer into a periodic callback on the GUI thread: an invisible,
// pointer-transparent one-pixel kit object. The owner writes the period and calls Restart;
// nothing the callback throws reaches the kit's loop (it is reported and the timer goes on).

#include <functional>

#include "GuiKit/Object/CGUIObject.h"

class TimerControl : public CGUIObject {
 public:
  using Callback = std::function<void(TimerControl&)>;

  TimerControl(CGUICompositeObject* parent, Callback callback);
  // Leaves the timer before anything else goes.
  ~TimerControl() override;

  void SetPeriod(int periodMs) { period_ = periodMs; }
  int GetPeriod() const { return period_; }
  // Registers for the current period unless registered with it already; a registration with
  // another period stays until Stop.
  void Restart();
  // Removes one registration (the first the kit finds).
  void Stop();

  void DoAnimate(const eC_Value& tickFactor) override;

 private:
  int period_ = 0;
  Callback callback_;
};
