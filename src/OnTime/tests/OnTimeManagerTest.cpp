// The on-time check on a manual clock: weekly and once items, two items in one minute, items read
// during their own minute, impossible times, the days texts, and no firing without a valid time.

#include <gtest/gtest.h>

#include <map>

#include "OnTime/CKP4AlarmsManager.h"

namespace {

// One table row in place of a settings group; a group without a row reads as an off item.
struct Entry {
  bool used;
  std::array<bool, 7> days;
  int hour, minute;
};

// Items from a table in place of the settings; switching off is recorded.
class TableManager : public CKP4BaseOnTimeManager {
 public:
  // The table is moved in before the body runs, because ReadAll looks up each group there through
  // ReadItem.
  TableManager(std::map<std::string, Entry> table, OnTimeClock clock)
      : CKP4BaseOnTimeManager(std::move(clock)), table_(std::move(table)) {
    for (std::size_t i = 0; i < kItemCount; ++i) groupNames_[i] = "Alarm_" + std::to_string(i + 1);
    ReadAll();
  }
  void Notify(const std::deque<OnTimeItem>& due) override {
    for (const OnTimeItem& item : due) notified.push_back(item.groupName);
  }
  void ReadItem(const std::string& group, OnTimeItem& item) override {
    // Starting from a default item keeps a reload from carrying over values of the previous read.
    item = OnTimeItem();
    item.groupName = group;
    const auto found = table_.find(group);
    if (found == table_.end()) return;
    const Entry& e = found->second;
    bool any = false;
    for (bool d : e.days) any = any || d;
    item.state = !e.used ? kOnTimeOff : any ? kOnTimeWeekly : kOnTimeOnce;
    item.days = e.days;
    item.hour = e.hour;
    item.minute = e.minute;
    // As with the real settings, the item stays silent until a check falls outside its minute.
    item.fired = true;
  }
  void SwitchOff(const std::string& group) override {
    switchedOff.push_back(group);
    // Recorded in the table too, so that a later ReloadAll reads the item as off.
    table_[group].used = false;
  }
  // One check as the main controller runs it.
  std::vector<std::string> Tick() {
    // Cleared first, so the returned names belong to this check alone.
    notified.clear();
    std::deque<OnTimeItem> due;
    CheckItems(due);
    Notify(due);
    return notified;
  }

  std::vector<std::string> notified;
  // Unlike notified, this collects over the manager's whole life, so an empty list shows that no
  // check so far has switched anything off.
  std::vector<std::string> switchedOff;

 private:
  std::map<std::string, Entry> table_;
};

constexpr std::array<bool, 7> kNoDay{};
constexpr std::array<bool, 7> kSundayOnly{false, false, false, false, false, false, true};

class OnTimeManagerTest : public ::testing::Test {
 protected:
  // Monday 07:59, a minute before the 08:00 items, so a first Tick at this time clears their fired
  // flags.
  std::optional<OnTimeNow> now_ = OnTimeNow{7, 59, 1};
  OnTimeClock Clock() {
    // The lambda reads now_ through the fixture at each call, so a manager already built follows
    // later changes of the time.
    return [this] { return now_; };
  }
  void At(int hour, int minute, int day) { now_ = OnTimeNow{hour, minute, day}; }
};

TEST_F(OnTimeManagerTest, WeeklyItemsFireOnTheirDaysOnceInTheirMinute) {
  TableManager manager({{"Alarm_1", {true, kSundayOnly, 8, 0}},
                        {"Alarm_2", {true, {true, true, true, true, true, true, true}, 8, 0}},
                        {"Alarm_3", {false, {true, true, true, true, true, true, true}, 8, 0}}},
                       Clock());
  manager.Tick();  // a check outside the minute clears what the reading set
  At(8, 0, 1);  // Monday
  EXPECT_EQ(manager.Tick(), std::vector<std::string>{"Alarm_2"}) << "Sunday's item stays silent, the off one too";
  EXPECT_TRUE(manager.Tick().empty()) << "once per minute";
  // Leaving 08:00 re-arms the items; without this check Alarm_2 would still be marked as fired on
  // Sunday.
  At(8, 1, 1);
  manager.Tick();
  At(8, 0, 0);  // Sunday
  EXPECT_EQ(manager.Tick(), (std::vector<std::string>{"Alarm_1", "Alarm_2"})) << "two items in one check, in order";
  EXPECT_TRUE(manager.switchedOff.empty());
}

TEST_F(OnTimeManagerTest, OnceItemsFireOnceAndAreSwitchedOff) {
  TableManager manager({{"Alarm_4", {true, kNoDay, 8, 0}}}, Clock());
  manager.Tick();
  At(8, 0, 3);
  EXPECT_EQ(manager.Tick(), std::vector<std::string>{"Alarm_4"});
  EXPECT_EQ(manager.switchedOff, std::vector<std::string>{"Alarm_4"});
  // Alarm_4 is the fourth group, hence index 3.
  EXPECT_EQ(manager.GetItems()[3].state, kOnTimeOff);
  // This check clears fired, so on the next day only the off state can keep the item silent.
  At(8, 1, 3);
  manager.Tick();
  At(8, 0, 4);
  EXPECT_TRUE(manager.Tick().empty()) << "the next day it stays silent";
}

TEST_F(OnTimeManagerTest, AnItemReadInItsMinuteWaitsAndImpossibleTimesNeverMatch) {
  // Set to the item's own minute, so the first Tick meets the fired flag just as the reading left
  // it.
  At(8, 0, 1);
  TableManager manager({{"Alarm_1", {true, kNoDay, 8, 0}}, {"Alarm_2", {true, kNoDay, 24, 60}}}, Clock());
  EXPECT_TRUE(manager.Tick().empty()) << "read during its own minute";
  At(8, 1, 1);
  manager.Tick();
  At(8, 0, 2);
  EXPECT_EQ(manager.Tick(), std::vector<std::string>{"Alarm_1"});
  // By now Alarm_1 is off in the table, while Alarm_2 is still on at 24:60, a time that none of
  // the checks below can match.
  manager.ReloadAll();
  for (int h = 0; h < 24; ++h) {
    At(h, 59, 2);
    EXPECT_TRUE(manager.Tick().empty());
  }
}

TEST_F(OnTimeManagerTest, NothingFiresWithoutAValidTime) {
  TableManager manager({{"Alarm_1", {true, kSundayOnly, 0, 0}}, {"Alarm_2", {true, kNoDay, 0, 0}}}, Clock());
  // Saturday 23:59 clears the fired flags, so in the next check only the missing time can hold the
  // items back.
  At(23, 59, 6);
  manager.Tick();
  now_.reset();
  EXPECT_TRUE(manager.Tick().empty());
  EXPECT_TRUE(manager.switchedOff.empty()) << "the once item is kept for its real time";
  // The check without a time left the items untouched, so both fire at this midnight: Alarm_1 by
  // its Sunday flag, Alarm_2 as a once item.
  At(0, 0, 0);
  EXPECT_EQ(manager.Tick(), (std::vector<std::string>{"Alarm_1", "Alarm_2"}));
}

TEST(OnTimeDays, TextsOfTheDaysButton) {
  // The Monday and Sunday row has two days that are not the weekend, and the six-day row contains
  // all the workdays; both must still give "Multiple".
  const struct {
    std::array<bool, 7> days;
    const wchar_t* text;
  } cases[] = {{kNoDay, L"Once"},
               {kSundayOnly, L"Sunday"},
               {{false, false, true, false, false, false, false}, L"Wednesday"},
               {{false, false, false, false, false, true, true}, L"Weekends"},
               {{true, false, false, false, false, false, true}, L"Multiple"},
               {{true, true, true, true, true, false, false}, L"Weekdays"},
               {{true, true, true, true, true, true, false}, L"Multiple"},
               {{true, true, true, true, true, true, true}, L"Every day"}};
  for (const auto& c : cases) EXPECT_STREQ(MakeDaysSourceText(c.days), c.text);
}

TEST(AlarmReminder, OneAlarmIsUnnumberedSeveralAreNumberedInOrder) {
  OnTimeItem first;
  first.reminder = L"Change battery";
  OnTimeItem second;
  second.reminder = L"Call office";
  EXPECT_EQ(MakeReminderText({first}), L"REMINDER\n\nChange battery");
  EXPECT_EQ(MakeReminderText({first, second}), L"REMINDER\n\n1) Change battery\n2) Call office");
  // The line break of the heading and the one before the item remain, with no text after them.
  EXPECT_EQ(MakeReminderText({OnTimeItem()}), L"REMINDER\n\n") << "an empty reminder still shows the box";
}

}  // namespace
