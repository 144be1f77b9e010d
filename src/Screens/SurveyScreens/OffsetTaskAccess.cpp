#include "Screens/SurveyScreens/OffsetTaskAccess.h"

#include "Survey/SurveyManager.h"

namespace SurveyScreens {

bool StoreOffsetResult() {
  const auto task = GetCurrentOffsetTask();
  CoordPoint result;
  if (!task || !task->GetResult(result)) return false;
  SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
  if (!action) return false;
  // The action stores its result when it finishes an open object; a store it could not make
  // (a full disk, a map that went away) must not pass for a stored point.
  const int stored = action->GetStoredCount();
  action->MarkObjectOpen();
  action->Finish();
  if (action->GetStoredCount() <= stored) return false;
  SURVEY::SurveyManager::AdvancePointName();
  return true;
}

void PushIntersectionSide(const SCREEN_MODEL::OffsetIntersectionSurveyModel& model) {
  if (auto task = GetCurrentOffsetTaskOf<SURVEY::CoGoOffsetIntersectionTask>())
    task->SetSide(model.side.GetValue() == L"Left" ? 1 : 0);
}

}  // namespace SurveyScreens
