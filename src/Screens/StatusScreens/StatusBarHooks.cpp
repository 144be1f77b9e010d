#include "Screens/StatusScreens/StatusBarHooks.h"

namespace StatusBarHooks {
namespace {

std::function<void()>& Check() {
  static std::function<void()> check;
  return check;
}

}  // namespace

void SetPendingSurveyEventCheck(std::function<void()> check) { Check() = std::move(check); }

void RunPendingSurveyEventCheck() {
  if (Check()) Check()();
}

}  // namespace StatusBarHooks
