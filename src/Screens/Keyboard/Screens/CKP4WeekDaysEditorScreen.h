#pragma once
// Screen 86 "Days": one check box per weekday, each bound to the boolean setting the opener wrote
// into the week-days model; a toggle is stored at once. No "Apply", no check that a day is left.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Keyboard/CWeekDaysEditorModel.h"

class CKP4WeekDaysEditorScreen : public BaseScreenWithModel<SCREEN_MODEL::CWeekDaysEditorModel> {
 public:
  static constexpr int kScreenId = 86;

  explicit CKP4WeekDaysEditorScreen(const ScreenCreateArgs& args);
};
