/*
 * Narrows the current survey action to its offset task and turns the task's input index into a
 * translated caption. The title is computed afresh on each call, so it follows the task from point
 * to point.
 */
#include "ScreenModel/Action/OffsetSurveyTitle.h"

#include "Localization/Translate.h"
#include "Survey/SurveyManager.h"

namespace SCREEN_MODEL {

std::shared_ptr<SURVEY::BaseCoGoOffsetTask> GetCurrentOffsetTask() {
  const int type = SURVEY::GetCurrentSurveyActionType();
  if (type < 12 || type > 14) return nullptr;
  // The type number does not prove the class, so both casts are checked and a mismatch gives null.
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
  // Holding the shared pointer keeps the task alive while its index is read.
  const auto task = GetCurrentOffsetTask();
  return task ? GetOffsetPointCaption(task->GetInputIndex()) : std::wstring();
}

}  // namespace SCREEN_MODEL
