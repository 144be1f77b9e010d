// The alarms (285) and schedule (291) screens: their rows, their registration and the gallery's
// states of them.

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/OnTimeScreens/Screens/CKP4AlarmsScreen.h"
#include "Screens/OnTimeScreens/Screens/CKP4ScheduleScreen.h"

namespace {

// Passed as the style of both registrations below, so the alarms and the schedule stay on the same
// one.
constexpr int kOnTimeStyle = 8;

// Filling this array at static initialisation makes the two registrations. Nothing reads the
// results, hence the attribute.
[[maybe_unused]] const bool registered[] = {
    RegisterScreen(CKP4AlarmsScreen::kScreenId, L"Alarms", &CreateScreen<CKP4AlarmsScreen>, kOnTimeStyle, 0),
    RegisterScreen(CKP4ScheduleScreen::kScreenId, L"Schedule", &CreateScreen<CKP4ScheduleScreen>, kOnTimeStyle, 0)};

}  // namespace

CKP4AlarmsScreen::CKP4AlarmsScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  BuildRows(L"Alarms", "Reminder", "Alarm_");
}

// The reread hangs on destruction, not on each edit: until the screen is destroyed, the manager
// keeps the items it read before.
CKP4AlarmsScreen::~CKP4AlarmsScreen() { GetModel().GetManager().ReloadAll(); }

CKP4ScheduleScreen::CKP4ScheduleScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  BuildRows(L"Schedule", "ScheduleCommands", "Schedule_");
}

CKP4ScheduleScreen::~CKP4ScheduleScreen() { GetModel().GetManager().ReloadAll(); }
