/*
 * Holds a fixed set of screen ids and one replaceable check behind a mutex. A screen is refused
 * when its id is in the set, a check is installed and that check returns false.
 */
#include "ScreenFramework/Access/ServiceModeRule.h"

#include <mutex>
#include <utility>

#include "Localization/Translate.h"

namespace ScreensAccess {

namespace {

struct Check {
  std::mutex lock;
  std::function<bool()> isExtendedModeOn;
};

// Built on first use: the check may be installed while the static objects are built.
Check& TheCheck() {
  static Check check;
  return check;
}

}  // namespace

const std::set<int>& ServiceModeScreens() {
  static const std::set<int> screens = {224, 222, 183, 211, 341, 342, 348, 351, 352, 411, 176};
  return screens;
}

void SetServiceModeCheck(std::function<bool()> isExtendedModeOn) {
  Check& check = TheCheck();
  std::lock_guard<std::mutex> lock(check.lock);
  check.isExtendedModeOn = std::move(isExtendedModeOn);
}

bool IsRefusedForServiceMode(int screenId) {
  // Screens outside the set return before the lock is taken, so the check is not run for them.
  if (ServiceModeScreens().count(screenId) == 0) return false;
  Check& check = TheCheck();
  std::lock_guard<std::mutex> lock(check.lock);
  // Runs with the lock held, so the check must not call SetServiceModeCheck or this function: the
  // mutex is not recursive.
  return check.isExtendedModeOn && !check.isExtendedModeOn();
}

std::wstring ServiceModeReason() { return Localization::TranslateToWString(L"Service mode required", L"System"); }

}  // namespace ScreensAccess
