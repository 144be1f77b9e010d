/*
 * Lays out the check boxes in two rows and binds each to the model's id at the same index. The ids
 * are read in the constructor, so the model has to be filled before the screen is created.
 */
#include "Screens/Keyboard/Screens/CKP4WeekDaysEditorScreen.h"

#include "Localization/Translate.h"

namespace {

// The order must match the model's dayIds: index 0 is Monday, index 6 Sunday.
const wchar_t* const kDayCaptions[SCREEN_MODEL::CWeekDaysEditorModel::kDayCount] = {L"Mon", L"Tue", L"Wed", L"Thu",
                                                                                    L"Fri", L"Sat", L"Sun"};
constexpr std::size_t kFirstRowDays = 5;

}  // namespace

CKP4WeekDaysEditorScreen::CKP4WeekDaysEditorScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;  // centred
  builder->PushColumnWidth(layout.GetButtonWidthOneFifth());
  builder->PushRowHeight(layout.GetButtonHeight());
  const SCREEN_MODEL::CWeekDaysEditorModel& model = GetModel();
  for (std::size_t day = 0; day < SCREEN_MODEL::CWeekDaysEditorModel::kDayCount; ++day) {
    // Days 0 to 4 fill the first row; day 5, Saturday, starts the second.
    if (day == kFirstRowDays) {
      // The weekend row carries its own gap (a row's gap lies below it) and stands centred too.
      grid.NextRow();
      grid.SetRowGapSmall();
      grid.SetRowAlignment(2);
    }
    builder->AddBoundCheckBox(Localization::Translate(eC_String(kDayCaptions[day]), eC_String(L"Days")),
                              model.dayIds[day]);
  }
  grid.Arrange();
}
