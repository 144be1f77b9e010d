#pragma once
// The calendar (19): one month of the local calendar as six weeks, Monday first, with the days of
// the neighbouring months grey. A day on which a map was modified shows the calendar icon (811)
// and opens the map screen (203) with the first map modified that day. The bottom line's
// navigator pages the twelve months; past December it goes on to the next year, before January
// to the year before. "Today" returns to the current month.

#include <functional>
#include <memory>
#include <vector>

#include "Controls/Navigator/INavigablePanel.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HelpScreens/Calendar/CalendarDays.h"

class CKP4ButtonControl;
class CKP4Image;
class CKP4LabelControl;

namespace HelpScreens {

// Whether any map was modified in [from, to] (UTC date numbers); false when the database cannot
// answer.
using ModifiedMapQuery = std::function<bool(double from, double to)>;
ModifiedMapQuery MapDatabaseQuery();
// A query that tests and benchmarks may install in place of the map database; empty restores it.
void SetModifiedMapQuery(ModifiedMapQuery query);

// Opens the map screen with the first map modified in the interval; nothing when there is none.
CGUICommandPtr MakeCalendarCommand(double from, double to);

}  // namespace HelpScreens

class CalendarMonthBuilder {
 public:
  static constexpr ImageResource_t kCalendarIcon = IMG_SMALLICONS_CALENDAR_ICON;
  static constexpr int kWeekDayFont = 36;
  static constexpr float kWeekDayRowHeight = 24;
  static constexpr float kDayRowHeight = 58;
  static constexpr int kControlCount = 7 + HelpScreens::CalendarDays::kCells;

  CalendarMonthBuilder(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates);

  // The grid of the month into the panel, with the ids of the builder's own block.
  void Build(CGUICompositeObject& panel, const HelpScreens::CalendarDate& month, const HelpScreens::CalendarDate& today);

  const HelpScreens::CalendarDays::Grid& GetDays() const { return days_; }
  const std::vector<CKP4ButtonControl*>& GetCells() const { return cells_; }
  const std::vector<CKP4Image*>& GetIcons() const { return icons_; }
  CKP4ButtonControl* GetTodayCell() const { return todayCell_; }

 private:
  CKP4ButtonControl* AddDay(const HelpScreens::CalendarDate& day, int month, ObjectHandle_t id);

  ScreenBuilder& builder_;
  StylesGen::IControlTemplates templates_;
  ObjectHandle_t firstId_;
  HelpScreens::CalendarDays::Grid days_{};
  std::vector<CKP4ButtonControl*> cells_;
  std::vector<CKP4Image*> icons_;
  CKP4ButtonControl* todayCell_ = nullptr;
};

class CalendarPanel : public CGUICompositeObject, public INavigablePanel {
 public:
  CalendarPanel(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height);
  ~CalendarPanel() override;

  void SetNavigator(IPanelNavigator* navigator) override;
  void SetCurrentIndex(int index) override;
  // 1: January of the next year; 0: December of the year before; other values nothing.
  void OnNavigateBeyond(int direction) override;
  int GetCurrentIndex() const override { return index_; }
  // "Jan" .. "Dec", "Err" for another index.
  eC_String GetPageCaption(int index) const override;
  int GetPageCount() const override { return 12; }
  bool FocusFirst() override;

  void SetMonthBuilder(CalendarMonthBuilder* builder);
  void SetDate(const HelpScreens::CalendarDate& date) { date_ = date; }
  const HelpScreens::CalendarDate& GetDate() const { return date_; }
  void ShowDateMonth() { SetCurrentIndex(date_.month - 1); }
  // Today's local date of the program's wall clock (replaceable for tests).
  static HelpScreens::CalendarDate Today();
  static void SetTodayForTests(std::function<HelpScreens::CalendarDate()> today);
  // "%B %Y" in the locale of the environment.
  static eC_String MonthTitle(const HelpScreens::CalendarDate& month);

 private:
  void RemoveCells();

  IPanelNavigator* navigator_ = nullptr;
  int index_ = 0;
  CalendarMonthBuilder* builder_ = nullptr;
  HelpScreens::CalendarDate date_;
};

class CalendarScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 19;
  static constexpr int kNavigatorItems = 12;
  // Arial 16: the month names keep within their dots; in Arial 18 the current month's dark
  // letters ran past its light dot onto the dark bar, where they could not be read.
  static constexpr int kNavigatorFont = 32;

  explicit CalendarScreen(const ScreenCreateArgs& args);
  ~CalendarScreen() override;

  void OnActivate() override;
  // The base's objects, then the controls of the month grid in the panel.
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;
  void OnToday();

  CalendarPanel* GetPanel() const { return panel_; }
  CalendarMonthBuilder& GetMonthBuilder() const { return *monthBuilder_; }

 private:
  // Hands the panel to the bottom line's navigator with the calendar's row options, then shows
  // the panel's month.
  void AttachNavigator();

  CalendarPanel* panel_ = nullptr;
  std::unique_ptr<CalendarMonthBuilder> monthBuilder_;
};
