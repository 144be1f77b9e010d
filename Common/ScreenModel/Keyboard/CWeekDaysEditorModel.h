#pragma once
// The model of the week-days editor: the ids of the seven boolean day settings it shows, Monday
// first. The opener writes them before it switches to the editor; they stay as the last opener
// left them.

#include <array>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class CWeekDaysEditorModel : public BaseScreenModel {
 public:
  static constexpr std::size_t kDayCount = 7;
  ~CWeekDaysEditorModel() override = default;

  // Monday (0) to Sunday (6); empty until an opener wrote them.
  std::array<std::string, kDayCount> dayIds;
};

}  // namespace SCREEN_MODEL
