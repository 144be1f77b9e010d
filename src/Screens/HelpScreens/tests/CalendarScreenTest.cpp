// The calendar screen over a replaceable clock and map query: the grid, grey neighbours, the
// icon and command on days with a modified map, today's focus, paging across years and its
// limits, and "Today".

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <ctime>
#include <memory>

#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "Controls/Navigator/CKP4PanelNavigator.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "GuiKit/Controls/CGUIText.h"
#include "Core/Time/TimeSource.h"
#include "Utils/Time/WallClock.h"
#include "Screens/HelpScreens/Calendar/CalendarScreen.h"
#include "Screens/HelpScreens/tests/HelpWorld.h"

namespace {

using HelpScreens::CalendarDate;
using HelpScreens::CalendarDays;

// The status bar's title line, as the calendar writes it.
class TitleBar : public CGUICompositeObject, public IScreenStatusBar {
 public:
  explicit TitleBar(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 40, NO_HANDLE) {}
  void SetTitle(const eC_String& title) override { title_ = title; }
  void ApplyStyle(const StylesGen::IStyle&) override {}
  eC_String GetTitle() const override { return title_; }

 private:
  eC_String title_;
};

class CalendarScreenTest : public HelpWorldTest {
 protected:
  void SetUp() override {
    HelpWorldTest::SetUp();
    titleBar_ = new TitleBar(window_);
    window_->SetStatusBar(titleBar_);
    CalendarPanel::SetTodayForTests([this] { return today_; });
    HelpScreens::SetModifiedMapQuery([this](double from, double to) {
      ++queries_;
      for (const CalendarDate& day : modified_)
        if (std::fabs(CalendarDays::LocalDayBounds(day).from - from) < 1e-9) return to > from;
      return false;
    });
  }
  void TearDown() override {
    window_->SetStatusBar(bar_);
    delete titleBar_;
    CalendarPanel::SetTodayForTests({});
    HelpScreens::SetModifiedMapQuery({});
    HelpWorldTest::TearDown();
  }
  CalendarScreen* ShowCalendar() {
    Show(CalendarScreen::kScreenId);
    return dynamic_cast<CalendarScreen*>(Current());
  }
  static std::wstring Text(CKP4ButtonControl* cell) { return cell->GetCaption().ToWide(); }

  std::wstring StatusTitle() const { return titleBar_->GetTitle().ToWide(); }

  TitleBar* titleBar_ = nullptr;
  CalendarDate today_{2013, 9, 10};
  std::vector<CalendarDate> modified_{{2013, 9, 15}, {2013, 10, 2}};
  int queries_ = 0;
};

TEST_F(CalendarScreenTest, TheMonthShowsSixWeeksGreyNeighboursTheIconAndTodaysFocus) {
  CalendarScreen* screen = ShowCalendar();
  ASSERT_NE(screen, nullptr);
  const CalendarMonthBuilder& month = screen->GetMonthBuilder();
  ASSERT_EQ(month.GetCells().size(), 42u);
  EXPECT_EQ(StatusTitle(), CalendarPanel::MonthTitle({2013, 9, 1}).ToWide());
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Calendar") << "the screen's own title stays its registry title";
  EXPECT_EQ(Text(month.GetCells()[0]), L"26") << "August's last Monday first";
  EXPECT_EQ(Text(month.GetCells()[6]), L"1");
  int grey = 0;
  for (CKP4ButtonControl* cell : month.GetCells())
    grey += cell->GetInnerButton()->GetLabel()->GetTextColor(CGUIText::COLOR_STANDARD) == 0xFFBFC4C8u ? 1 : 0;
  EXPECT_EQ(grey, 42 - 30);
  // 15 September is marked; 2 October is a trailing day and is marked too.
  ASSERT_EQ(month.GetIcons().size(), 2u);
  // The icon at its picture's own size, centred in its day.
  const std::pair<unsigned, unsigned> iconSize = GetImageSize(CalendarMonthBuilder::kCalendarIcon);
  for (CKP4Image* icon : month.GetIcons()) {
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetWidth(), static_cast<eC_Value>(iconSize.first));
    EXPECT_EQ(icon->GetHeight(), static_cast<eC_Value>(iconSize.second));
    const CGUIObject* day = icon->GetParent();
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(icon->GetRelXPos(), static_cast<eC_Value>(static_cast<int>((day->GetWidth() - icon->GetWidth()) / 2)));
    EXPECT_EQ(icon->GetRelYPos(), static_cast<eC_Value>(static_cast<int>((day->GetHeight() - icon->GetHeight()) / 2)));
  }
  int commands = 0;
  for (CKP4ButtonControl* cell : month.GetCells()) commands += cell->GetCommand() ? 1 : 0;
  EXPECT_EQ(commands, 2);
  EXPECT_TRUE(month.GetCells()[13 + 7]->GetCommand()) << "cell of 15 September";
  ASSERT_NE(month.GetTodayCell(), nullptr);
  EXPECT_EQ(Text(month.GetTodayCell()), L"10");
  EXPECT_GE(queries_, 42);
  const CGUIRect first = month.GetCells()[0]->GetRelRect();
  const CGUIRect below = month.GetCells()[7]->GetRelRect();
  EXPECT_GT(below.y1, first.y1) << "weeks run downwards";
  // The last week ends above the bottom line: the weeks are as high as the screen lets them be.
  const CGUIRect last = month.GetCells()[41]->GetAbsRect();
  EXPECT_LE(last.y2, screen->GetHeight() - manager_->GetBottomLineHeight());
  EXPECT_LE(month.GetCells()[7]->GetHeight(), CalendarMonthBuilder::kDayRowHeight);
}

// The day cells are the panel's controls: a remote-control peer does not find them on the
// screen; the program's own walks, which set YQ_AUTOMATION_WALK_OBJECTS, do.
TEST_F(CalendarScreenTest, OnlyTheWalksReachTheDayCellsInsideThePanel) {
  CalendarScreen* screen = ShowCalendar();
  ASSERT_NE(screen, nullptr);
  CKP4ButtonControl* today = screen->GetMonthBuilder().GetTodayCell();
  ASSERT_NE(today, nullptr);
  const std::string id = today->GetAutoTestId();
  EXPECT_EQ(screen->FindAutoTestObject(id), nullptr) << id;
  ::setenv("YQ_AUTOMATION_WALK_OBJECTS", "1", 1);
  AutoTests::IAutoTestIdentifiable* walked = screen->FindAutoTestObject(id);
  ::unsetenv("YQ_AUTOMATION_WALK_OBJECTS");
  EXPECT_EQ(walked, static_cast<AutoTests::IAutoTestIdentifiable*>(today)) << id;
}

// Built, the screen holds the empty panel; the month and its map queries come when it is shown.
TEST_F(CalendarScreenTest, TheMonthIsBuiltWhenTheScreenIsShownNotWhenItIsMade) {
  std::unique_ptr<CKP4BaseScreen> made(
      KP4ScreensFactory::Instance()->CreateScreen(CalendarScreen::kScreenId, window_, 0, nullptr));
  auto* screen = dynamic_cast<CalendarScreen*>(made.get());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetPanel()->GetNumberOfChildren(), 0u);
  EXPECT_TRUE(screen->GetMonthBuilder().GetCells().empty());
  EXPECT_EQ(queries_, 0);
  screen->OnActivate();
  EXPECT_EQ(screen->GetMonthBuilder().GetCells().size(), 42u);
  EXPECT_EQ(screen->GetPanel()->GetNumberOfChildren(), static_cast<std::size_t>(CalendarMonthBuilder::kControlCount));
  EXPECT_GE(queries_, 42);
}

TEST_F(CalendarScreenTest, PagingCrossesYearsWithinTheRangeAndTodayReturns) {
  CalendarScreen* screen = ShowCalendar();
  ASSERT_NE(screen, nullptr);
  CalendarPanel* panel = screen->GetPanel();
  panel->SetCurrentIndex(11);
  panel->OnNavigateBeyond(1);
  EXPECT_EQ(panel->GetDate().year, 2014);
  EXPECT_EQ(panel->GetCurrentIndex(), 0);
  panel->OnNavigateBeyond(0);
  panel->OnNavigateBeyond(0);
  EXPECT_EQ(panel->GetDate().year, 2012);
  EXPECT_EQ(panel->GetCurrentIndex(), 11);
  EXPECT_EQ(StatusTitle(), CalendarPanel::MonthTitle({2012, 12, 1}).ToWide());
  EXPECT_EQ(screen->GetMonthBuilder().GetTodayCell(), nullptr);

  // Paging has no limit: the years beyond the date numbers' range go on by the Gregorian rule.
  panel->SetDate({2099, 12, 1});
  panel->ShowDateMonth();
  panel->OnNavigateBeyond(1);
  EXPECT_EQ(panel->GetDate().year, 2100);
  EXPECT_EQ(panel->GetCurrentIndex(), 0);
  panel->SetCurrentIndex(1);
  // February 2100 starts on a Monday and has no 29th.
  EXPECT_EQ(Text(screen->GetMonthBuilder().GetCells()[27]), L"28");
  EXPECT_EQ(Text(screen->GetMonthBuilder().GetCells()[28]), L"1");
  panel->SetDate({1901, 1, 1});
  panel->ShowDateMonth();
  panel->OnNavigateBeyond(0);
  EXPECT_EQ(panel->GetDate().year, 1900);
  EXPECT_EQ(panel->GetCurrentIndex(), 11);
  panel->OnNavigateBeyond(2);
  EXPECT_EQ(panel->GetDate().year, 1900) << "other directions do nothing";

  Run(Buttons().right.command);
  EXPECT_EQ(panel->GetDate().year, 2013);
  EXPECT_EQ(panel->GetCurrentIndex(), 8);
  ASSERT_NE(screen->GetMonthBuilder().GetTodayCell(), nullptr);
  EXPECT_FALSE(Buttons().left.shown);
  EXPECT_EQ(Buttons().right.caption.ToWide(), L"Today");
}

TEST_F(CalendarScreenTest, MonthNamesAndARebuildKeepsTheGridsOwnIds) {
  CalendarScreen* screen = ShowCalendar();
  ASSERT_NE(screen, nullptr);
  CalendarPanel* panel = screen->GetPanel();
  EXPECT_EQ(panel->GetPageCount(), 12);
  EXPECT_EQ(panel->GetPageCaption(0).ToWide(), L"Jan");
  EXPECT_EQ(panel->GetPageCaption(11).ToWide(), L"Dec");
  EXPECT_EQ(panel->GetPageCaption(12).ToWide(), L"Err");
  const ObjectHandle_t firstId = screen->GetMonthBuilder().GetCells()[0]->GetID();
  // An id handed out meanwhile is never taken by the rebuilt grid.
  const ObjectHandle_t other = screen->GetBuilder().GetIdGenerator().GetOrCreate(0);
  panel->SetCurrentIndex(3);
  EXPECT_EQ(screen->GetMonthBuilder().GetCells()[0]->GetID(), firstId);
  for (CKP4ButtonControl* cell : screen->GetMonthBuilder().GetCells()) EXPECT_NE(cell->GetID(), other);
  EXPECT_EQ(panel->GetNumberOfChildren(), static_cast<std::size_t>(CalendarMonthBuilder::kControlCount));
}

// Only an index beyond December shows no month; the panel's navigator never gives one below 0.
TEST_F(CalendarScreenTest, AnIndexBeyondDecemberClearsTheTitleAndBuildsNothing) {
  CalendarScreen* screen = ShowCalendar();
  ASSERT_NE(screen, nullptr);
  CalendarPanel* panel = screen->GetPanel();
  panel->SetCurrentIndex(12);
  EXPECT_TRUE(StatusTitle().empty());
  EXPECT_EQ(panel->GetNumberOfChildren(), 0u);
  panel->SetCurrentIndex(-1);
  EXPECT_FALSE(StatusTitle().empty());
  EXPECT_EQ(panel->GetNumberOfChildren(), static_cast<std::size_t>(CalendarMonthBuilder::kControlCount));
}

// The month's title names the month standing alone: in Polish "wrzesień 2013", not the genitive
// "września" of a date.
TEST(CalendarMonthTitleTest, TheMonthIsInItsNominativeForm) {
  const char* const name = "pl_PL.UTF-8";
  locale_t polish = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
  if (!polish) GTEST_SKIP() << name << " is not installed";
  freelocale(polish);
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  ::setenv("LC_ALL", name, 1);
  const std::string title = CalendarPanel::MonthTitle({2013, 9, 1}).ToUtf8();
  if (before) ::setenv("LC_ALL", saved.c_str(), 1); else ::unsetenv("LC_ALL");
  EXPECT_EQ(title, "wrzesie\xc5\x84 2013");
}

TEST_F(CalendarScreenTest, TheNavigatorShowsAllTwelveMonthsBetweenItsEndButtons) {
  CalendarScreen* screen = ShowCalendar();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(GetBottomLine(), nullptr);
  CKP4PanelNavigator* navigator = GetBottomLine()->GetPanelNavigator();
  const auto row = [navigator] {
    std::wstring text;
    for (const auto& entry : navigator->GetButtons().Entries()) {
      const int kind = entry.first->GetMode();
      const std::wstring caption = entry.second->GetLabel()->GetText().ToWide();
      text += kind == NavigatorCommand::kPrevious ? L"<"
              : kind == NavigatorCommand::kNext   ? L">"
              : kind == NavigatorCommand::kCurrentPage ? L"[" + caption + L"]"
                                                     : caption;
      text += L" ";
    }
    return text;
  };
  EXPECT_EQ(row(), L"< Jan Feb Mar Apr May Jun Jul Aug [Sep] Oct Nov Dec > ");
  EXPECT_EQ(navigator->GetNormalTextStyle().GetFont(), CalendarScreen::kNavigatorFont);
  EXPECT_EQ(navigator->GetActiveTextStyle().GetFont(), CalendarScreen::kNavigatorFont);
  // The whole row lies inside the navigator.
  const auto& entries = navigator->GetButtons().Entries();
  EXPECT_GE(entries.front().second->GetRelXPos(), 0);
  EXPECT_LE(entries.back().second->GetRelXPos() + entries.back().second->GetWidth(), navigator->GetWidth());

  // The end buttons page on past December into the next year and back.
  CalendarPanel* panel = screen->GetPanel();
  panel->SetCurrentIndex(11);
  entries.back().first->Do();
  EXPECT_EQ(panel->GetDate().year, 2014);
  EXPECT_EQ(row(), L"< [Jan] Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec > ");
  entries.front().first->Do();
  EXPECT_EQ(panel->GetDate().year, 2013);
  EXPECT_EQ(panel->GetCurrentIndex(), 11);

  // The next screen gets the navigator's default row.
  Show(168);
  EXPECT_EQ(navigator->GetVisibleItemLimit(), 10);
  EXPECT_FALSE(navigator->HasEndButtons());
  EXPECT_NE(navigator->GetNormalTextStyle().GetFont(), CalendarScreen::kNavigatorFont);
}

TEST_F(CalendarScreenTest, NoControlHintWhileTheCalendarShowsAndHintsAgainAfterIt) {
  ASSERT_TRUE(window_->GetHintFlag());
  ASSERT_NE(ShowCalendar(), nullptr);
  EXPECT_FALSE(window_->GetHintFlag());
  Show(91);
  EXPECT_EQ(CurrentId(), 91);
  EXPECT_TRUE(window_->GetHintFlag()) << "the next switch turns hints on again";
}

}  // namespace

namespace {

// Today is the program's date, as Home shows it: by "Stng/Time/SystemTime/Type" that can be the
// board's, which differs from the host's clock; the host's date only while the board has none.
// Today is the local date of the program's wall clock, whatever date the time setting makes
// other screens show (here the board's).
TEST(CalendarTodayTest, TodayIsTheLocalDateOfTheWallClock) {
  Core::SetTimeTypeReader([] { return static_cast<int>(kGpsTimeType); });
  Core::SetLastEpochTimeReader([](SYSTEMTIME& time) {
    time = SYSTEMTIME{};
    time.wYear = 2024;
    time.wMonth = 3;
    time.wDay = 1;
    time.wHour = 10;
    return true;
  });
  // 2031-05-17 12:00 UTC: the same date in every time zone of the hosts.
  Util::SetWallClockSource([] { return std::int64_t{1936785600} * 1000; });
  SYSTEMTIME local{};
  Util::GetLocalTime(local);
  EXPECT_TRUE(CalendarPanel::Today() == (HelpScreens::CalendarDate{local.wYear, local.wMonth, local.wDay}));
  EXPECT_EQ(local.wYear, 2031);
  Util::SetWallClockSource({});
  Core::SetLastEpochTimeReader({});
  Core::SetTimeTypeReader({});
}

}  // namespace
