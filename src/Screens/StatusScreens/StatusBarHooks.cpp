/*
 * Keeps two replaceable callbacks in function-local statics, built on first use, so a setter may
 * even run during another file's static initialisation; each runner calls what was last set, or
 * nothing.
 */
#include "Screens/StatusScreens/StatusBarHooks.h"

namespace StatusBarHooks {
namespace {

std::function<void()>& Check() {
  static std::function<void()> check;
  return check;
}

std::function<void()>& Keeper() {
  static std::function<void()> keeper;
  return keeper;
}

}  // namespace

void SetPendingSurveyEventCheck(std::function<void()> check) { Check() = std::move(check); }

void RunPendingSurveyEventCheck() {
  if (Check()) Check()();
}

void SetForegroundKeeper(std::function<void()> keeper) { Keeper() = std::move(keeper); }

void KeepMainWindowInFront() {
  if (Keeper()) Keeper()();
}

}  // namespace StatusBarHooks
