// The calendar's questions to a real map database in a temporary data folder: a map changed now
// is found on today's local day and not on the day before, and a marked day opens that map.

#include <sqlite3.h>

#include "Commands/MapCommands/MapManagementCommands.h"
#include "MapAccess/CommandFactoryX.h"
#include "CurrentMapFixture.h"
#include "Screens/HelpScreens/Calendar/CalendarScreen.h"

namespace {

using HelpScreens::CalendarDate;
using HelpScreens::CalendarDays;

// The map "Site" with one point stored now.
class CalendarMapsTest : public MapAccessTest::CurrentMapTest {
 protected:
  void SetUp() override {
    CurrentMapTest::SetUp();
    AddShape(_DB_Specs_::e_Point, L"P1", 1);
  }
  // Sets the objects' times in the general maps database as another program would.
  void SetModified(double mjd) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(GeneralFile().c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE Objects SET CTime = " + std::to_string(mjd) + ";";
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK);
  }
};

TEST_F(CalendarMapsTest, AMapMadeNowMarksTodayAndOpensFromThatDay) {
  const CalendarDate today = CalendarPanel::Today();
  const HelpScreens::DayBounds day = CalendarDays::LocalDayBounds(today);
  const HelpScreens::ModifiedMapQuery query = HelpScreens::MapDatabaseQuery();
  EXPECT_TRUE(query(day.from, day.to));
  EXPECT_FALSE(query(day.from - 1.0, day.from - 0.001)) << "the day before";

  const CGUICommandPtr open = HelpScreens::MakeCalendarCommand(day.from, day.to);
  open->Do();
  const std::vector<CGUICommand::FollowUp> followUps = open->GetFollowUps();
  ASSERT_EQ(followUps.size(), 1u);
  const auto* map = dynamic_cast<const Commands::OpenMapScreen*>(followUps.front().command.get());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->mapName.ToWide(), L"Site");
  EXPECT_EQ(map->GetScreenId(), 203);
}

TEST_F(CalendarMapsTest, ADayWithoutChangesOpensNothing) {
  SetModified(56545.5);  // 2013-09-10 12:00 UTC
  const HelpScreens::ModifiedMapQuery query = HelpScreens::MapDatabaseQuery();
  EXPECT_TRUE(query(56545.0, 56546.0));
  EXPECT_FALSE(query(56546.0, 56547.0));
  const CGUICommandPtr open = HelpScreens::MakeCalendarCommand(56546.0, 56547.0);
  open->Do();
  EXPECT_TRUE(open->GetFollowUps().empty());
}

}  // namespace
