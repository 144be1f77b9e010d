// The time-of-day (88) and week-days (86) editors join the program, with the gallery's states of
// both opened for the first alarm.

#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Keyboard/Screens/CKP4TimeEditorScreen.h"
#include "Screens/Keyboard/Screens/CKP4WeekDaysEditorScreen.h"
#include "Screens/Bases/KeyboardCommands/TimeEditorCommand.h"

namespace {

[[maybe_unused]] const bool registered[] = {
    RegisterScreen(CKP4TimeEditorScreen::kScreenId, L"Time Of Day", &CreateScreen<CKP4TimeEditorScreen>, 8, 0),
    RegisterScreen(CKP4WeekDaysEditorScreen::kScreenId, L"Days", &CreateScreen<CKP4WeekDaysEditorScreen>, 8, 0)};

const char* const kAlarmGroup = "Stng/Time/OnTime/Alarm_1/";

// The screen is built anew for the state's arguments: through Home, since a switch to the screen
// shown now would keep it.
void Reopen(int screenId, const ScreenArgsPtr& args) {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  if (!manager) return;
  manager->SwitchToScreen(CKP4ScreenManager::kHomeScreenId, nullptr, 0);
  manager->SwitchToScreen(screenId, args, 0);
}

[[maybe_unused]] const bool shootStates[] = {
    ShootStates::Register(CKP4TimeEditorScreen::kScreenId, "alarm1",
                          [](CKP4BaseScreen&) {
                            Reopen(CKP4TimeEditorScreen::kScreenId,
                                   std::make_shared<KP4Keyboard::TimeParameters>(std::string(kAlarmGroup) + "Hour",
                                                                                 std::string(kAlarmGroup) + "Minute"));
                          }),
    ShootStates::Register(CKP4WeekDaysEditorScreen::kScreenId, "alarm1", [](CKP4BaseScreen&) {
      static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
      auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CWeekDaysEditorModel>();
      for (std::size_t day = 0; day < model->dayIds.size(); ++day)
        model->dayIds[day] = std::string(kAlarmGroup) + days[day];
      Reopen(CKP4WeekDaysEditorScreen::kScreenId, std::make_shared<ScreenArgs>());
    })};

}  // namespace
