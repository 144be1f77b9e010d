#pragma once
// The offset task of the running offset survey (types 12 to 14) and the caption of the point it
// measures next, as the offset screens and the action screen's title show it. Without an offset
// survey there is no task and the caption is empty.

#include <memory>
#include <string>

#include "Survey/OffsetActions.h"

namespace SCREEN_MODEL {

// The task of the current survey action when it is an offset survey; null otherwise.
std::shared_ptr<SURVEY::BaseCoGoOffsetTask> GetCurrentOffsetTask();
// "P1" / "P2" translated in the context "Offset Survey"; empty for any other type.
std::wstring GetOffsetPointCaption(int type);
// The caption of the current task's input point, else empty.
std::wstring GetSurveyTitleText();

}  // namespace SCREEN_MODEL
