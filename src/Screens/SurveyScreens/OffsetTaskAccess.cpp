#include "Screens/SurveyScreens/OffsetTaskAccess.h"

#include "Localization/Translate.h"
#include "Survey/SurveyManager.h"

namespace SurveyScreens {

std::shared_ptr<SURVEY::BaseCoGoOffsetTask> GetCurrentOffsetTask() {
  const int type = SURVEY::GetCurrentSurveyActionType();
  if (type < 12 || type > 14) return nullptr;
  auto offset = std::dynamic_pointer_cast<SURVEY::SurveyOffset>(SURVEY::GetSurveyActionShared());
  return offset ? std::dynamic_pointer_cast<SURVEY::BaseCoGoOffsetTask>(offset->GetTask()) : nullptr;
}

std::wstring GetOffsetPointCaption(int type) {
  const wchar_t* caption = type == SURVEY::InputPointType::kFirst    ? L"P1"
                           : type == SURVEY::InputPointType::kSecond ? L"P2"
                                                                     : nullptr;
  if (!caption) return std::wstring();
  return Localization::Translate(eC_String(caption), eC_String(L"Offset Survey")).Text.ToWide();
}

std::wstring GetSurveyTitleText() {
  const auto task = GetCurrentOffsetTask();
  return task ? GetOffsetPointCaption(task->GetInputIndex()) : std::wstring();
}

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

}  // namespace SurveyScreens
