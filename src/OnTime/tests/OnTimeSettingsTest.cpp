// The alarm and schedule managers over the real settings model with the catalogue: what they read
// from the groups, the reminder text of two alarms in one minute, a Once alarm written off, and
// the schedule's "Start Survey" command and the actions it reaches.

#include <gtest/gtest.h>

#include "OnTime/CKP4AlarmsManager.h"
#include "OnTime/CKP4ScheduleManager.h"
#include "OnTime/IScheduleActions.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"

namespace {

// Each test writes setting groups through the fixture, builds a manager whose clock is a lambda
// over now_, and then either ticks the manager or inspects the items it made. Moving now_ between
// ticks therefore moves the manager's time. The command tests run one command twice, first with no
// actions installed and then with a counting object, so the totals also show that the first run
// left nothing pending.
class OnTimeSettingsTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  // A null day leaves the weekdays unwritten, which is what makes an enabled group a Once item:
  // Alarm_2 is read as kOnTimeOnce, while Alarm_4 with "Sun" is weekly.
  static void Group(const std::string& group, bool used, const char* day, int hour, int minute) {
    Write(MakeOnTimeSettingId(group, "IsUsed"), used ? L"on" : L"off");
    if (day) Write(MakeOnTimeSettingId(group, day), L"on");
    Write(MakeOnTimeSettingId(group, "Hour"), std::to_wstring(hour));
    Write(MakeOnTimeSettingId(group, "Minute"), std::to_wstring(minute));
  }
  // One round of the manager's work: what CheckItems puts in the deque is handed straight to
  // Notify.
  static void Tick(CKP4BaseOnTimeManager& manager) {
    std::deque<OnTimeItem> due;
    manager.CheckItems(due);
    manager.Notify(due);
  }
  // One minute short of the 6:30 alarms, so a first tick must find nothing due.
  std::optional<OnTimeNow> now_ = OnTimeNow{6, 29, 0};
};

TEST_F(OnTimeSettingsTest, TwoAlarmsInOneMinuteGiveOneNumberedReminderAndAOnceAlarmIsWrittenOff) {
  Group("Alarm_2", true, nullptr, 6, 30);
  Write(MakeOnTimeSettingId("Alarm_2", "Reminder"), L"Check the base");
  Group("Alarm_4", true, "Sun", 6, 30);
  Write(MakeOnTimeSettingId("Alarm_4", "Reminder"), L"Start the rover");
  std::vector<std::wstring> shown;
  CKP4AlarmsManager manager([this] { return now_; },
                            [&shown](const std::wstring& text) {
                              shown.push_back(text);
                              // The null command leaves the manager without a box, so just the
                              // text is recorded.
                              return CGUICommandPtr();
                            });
  const std::deque<OnTimeItem> items = manager.GetItems();
  // Items count from 0 and groups from 1, so items[1] is Alarm_2. Alarm_1 was never written and
  // reads as off.
  EXPECT_EQ(items[1].state, kOnTimeOnce);
  EXPECT_EQ(items[3].state, kOnTimeWeekly);
  EXPECT_EQ(items[0].state, kOnTimeOff);
  Tick(manager);
  EXPECT_TRUE(shown.empty());
  now_ = OnTimeNow{6, 30, 0};
  Tick(manager);
  ASSERT_EQ(shown.size(), 1u) << "one box for both";
  EXPECT_EQ(shown[0], L"REMINDER\n\n1) Check the base\n2) Start the rover");
  EXPECT_EQ(Value(MakeOnTimeSettingId("Alarm_2", "IsUsed")), L"off");
  EXPECT_EQ(Value(MakeOnTimeSettingId("Alarm_4", "IsUsed")), L"on");
}

TEST_F(OnTimeSettingsTest, ASchedulesActionBecomesItsCommand) {
  Write(MakeOnTimeSettingId("Schedule_1", "ScheduleCommands"), L"Start Survey");
  Write(MakeOnTimeSettingId("Schedule_2", "ScheduleCommands"), L"None");
  CKP4ScheduleManager manager([this] { return now_; });
  const std::deque<OnTimeItem> items = manager.GetItems();
  EXPECT_NE(dynamic_cast<CKP4ScheduleManager::StartSurveyCmd*>(items[0].command.get()), nullptr);
  // Checked first because a dynamic_cast of null also gives null, and the next expectation would
  // then pass without a command.
  ASSERT_NE(items[1].command, nullptr);
  EXPECT_EQ(dynamic_cast<CKP4ScheduleManager::StartSurveyCmd*>(items[1].command.get()), nullptr);
  EXPECT_EQ(items[0].groupName, "Schedule_1");
}

class CountingActions : public IScheduleActions {
 public:
  void StartSurvey() override { ++starts; }
  void RunEmptyCommand() override { ++empties; }
  int starts = 0;
  int empties = 0;
};

TEST_F(OnTimeSettingsTest, AStartSurveyCommandReachesTheInstalledActionsAndNothingWithoutThem) {
  Write(MakeOnTimeSettingId("Schedule_1", "ScheduleCommands"), L"Start Survey");
  CKP4ScheduleManager manager([this] { return now_; });
  const CGUICommandPtr command = manager.GetItems()[0].command;
  ASSERT_NE(command, nullptr);
  // The installed actions are process-wide, so this confirms that no earlier test left a set
  // behind.
  ASSERT_EQ(GetScheduleActions(), nullptr);
  command->Do();

  CountingActions actions;
  SetScheduleActions(&actions);
  command->Do();
  // The slot holds a plain pointer to a local object, so it is cleared before that object goes out
  // of scope.
  SetScheduleActions(nullptr);
  EXPECT_EQ(actions.starts, 1);
  EXPECT_EQ(actions.empties, 0);
}

TEST_F(OnTimeSettingsTest, ANoneCommandRunsTheInstalledEmptyCommandAndNothingWithoutIt) {
  Write(MakeOnTimeSettingId("Schedule_2", "ScheduleCommands"), L"None");
  CKP4ScheduleManager manager([this] { return now_; });
  const CGUICommandPtr command = manager.GetItems()[1].command;
  ASSERT_NE(command, nullptr);
  ASSERT_EQ(GetScheduleActions(), nullptr);
  command->Do();

  CountingActions actions;
  SetScheduleActions(&actions);
  command->Do();
  SetScheduleActions(nullptr);
  EXPECT_EQ(actions.empties, 1);
  EXPECT_EQ(actions.starts, 0);
}

}  // namespace
