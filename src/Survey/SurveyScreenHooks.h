#pragma once
// What the survey asks of the screen models, which sit above it: the start-up installs the
// answers once. Without them nothing is prepared, nothing blocks a start and the two texts are
// empty.

#include <functional>
#include <string>

namespace SURVEY {

struct SurveyScreenHooks {
  // A fixed-base action became current: the fixed-base model exists and has handed it its base.
  std::function<void()> prepareFixedBase;
  // True while the action screen's checks (or a fixed base without a valid reference) refuse a
  // start.
  std::function<bool()> isStartBlocked;
  // The stake-out target's name (types 7 and 9) and the offset task's title (types 12 to 14).
  std::function<std::wstring()> stakeTargetName;
  std::function<std::wstring()> offsetTitle;
};

void SetSurveyScreenHooks(SurveyScreenHooks hooks);
// A copy, so a caller on any thread never sees the hooks change under it.
SurveyScreenHooks GetSurveyScreenHooks();

}  // namespace SURVEY
