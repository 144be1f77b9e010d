/*
 * Moves a clock that lags the minimum date up to it, and builds the input media on key layout 4
 * with the QX processor.
 */
#include "Platform/kp4_wince/AppStrategyQX.h"

#include "Utils/Time/WallClock.h"

void AppStrategyQX::OnUpdateSystemTime() {
  SYSTEMTIME now{};
  Util::GetSystemTime(now);
  const SYSTEMTIME minimum = MinimumDate();
  FILETIME nowTicks{}, minimumTicks{};
  Util::SystemTimeToFileTime(now, nowTicks);
  Util::SystemTimeToFileTime(minimum, minimumTicks);
  // A clock at 26 January 2011 jumps to 27 January, 00:00; an equal or later one stays untouched.
  if (Util::FileTimeToTicks(nowTicks) < Util::FileTimeToTicks(minimumTicks)) Util::SetSystemTime(minimum);
}

void AppStrategyQX::CreateInputMedia(AppStartup::NativeWindow* window) { CreateInputMediaWithLayout(window, 4, true); }
