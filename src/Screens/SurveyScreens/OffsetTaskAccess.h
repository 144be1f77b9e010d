#pragma once
// The offset task of the running offset survey (types 12-14) as the offset screens and the
// action screen's captions reach it. Without an offset survey every call does nothing and
// reports failure, so a screen built for another survey type stays empty and stores nothing.

#include <memory>
#include <string>

#include "ScreenModel/Action/OffsetSurveyModels.h"
#include "ScreenModel/Action/OffsetSurveyTitle.h"
#include "Survey/OffsetActions.h"

namespace SurveyScreens {

// The task of the current survey action when it is an offset survey; null otherwise.
using SCREEN_MODEL::GetCurrentOffsetTask;
template <class Task>
std::shared_ptr<Task> GetCurrentOffsetTaskOf() {
  return std::dynamic_pointer_cast<Task>(GetCurrentOffsetTask());
}

// "P1" / "P2" translated; empty for any other type.
using SCREEN_MODEL::GetOffsetPointCaption;
// The caption of the point being measured: the task's current input point, else empty.
using SCREEN_MODEL::GetSurveyTitleText;
// Finishes the current action so that it stores the computed point, then proposes the next
// point name. False without a result (nothing is stored then).
bool StoreOffsetResult();
// The side of the model into the running intersection task (1 for "Left", else 0).
void PushIntersectionSide(const SCREEN_MODEL::OffsetIntersectionSurveyModel& model);

}  // namespace SurveyScreens
