#include "Screens/HelpScreens/Calendar/CalendarScreen.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <ctime>
#include <locale.h>

#include <boost/shared_ptr.hpp>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/WalkObjects.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Controls/Base/FocusPolicy.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Navigator/CKP4PanelNavigator.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/Wrappers/KitControls.h"
#include "Utils/Time/WallClock.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapObject.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"

using HelpScreens::CalendarDate;
using HelpScreens::CalendarDays;

namespace HelpScreens {

namespace {

ModifiedMapQuery& InstalledQuery() {
  static ModifiedMapQuery query;
  return query;
}

class CalendarCommand : public CGUICommand {
 public:
  CalendarCommand(double from, double to) : from_(from), to_(to) {}
  void Do() override {
    const auto factory = MapAccess::GetMapCommandFactory();
    if (!factory) return;
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::MapObject>> maps;
    if (!MapAccess::ExecuteMapCommand(factory->GetMapCommands()->ReadModifiedMaps(from_, to_, &maps))) return;
    if (!maps || maps->empty()) return;
    auto* open = new Commands::OpenMapScreen();
    open->mapName = eC_String(maps->front().Name.Value);
    AddFollowUp(CGUICommandPtr(open), true);
  }

 private:
  double from_;
  double to_;
};

}  // namespace

ModifiedMapQuery MapDatabaseQuery() {
  return [](double from, double to) {
    const auto factory = MapAccess::GetMapCommandFactory();
    if (!factory) return false;
    bool exists = false;
    return MapAccess::ExecuteMapCommand(factory->GetMapCommands()->CheckModifiedMapExistence(from, to, &exists)) &&
           exists;
  };
}

void SetModifiedMapQuery(ModifiedMapQuery query) { InstalledQuery() = std::move(query); }

CGUICommandPtr MakeCalendarCommand(double from, double to) { return CGUICommandPtr(new CalendarCommand(from, to)); }

}  // namespace HelpScreens

namespace {

eC_String NoNameText(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"No name group")).Text;
}

std::function<CalendarDate()>& TodaySource() {
  static std::function<CalendarDate()> source;
  return source;
}

bool MapModified(double from, double to) {
  const HelpScreens::ModifiedMapQuery& query = HelpScreens::InstalledQuery();
  return query ? query(from, to) : HelpScreens::MapDatabaseQuery()(from, to);
}

// The neighbouring months' days: dimmer than the month's own, the theme's greyed text, still
// readable on the dark keys at 4.5:1.
constexpr uint32_t kGreyDay = 0xFFBFC4C8u;

const bool registered = RegisterScreen(CalendarScreen::kScreenId, L"Calendar", &CreateScreen<CalendarScreen>, 8, 0);

// The gallery's month does not follow the clock: September 2013 starts on a Sunday, so the grid
// shows six leading August days and a week of October.
const bool fixedMonthState = ShootStates::Register(CalendarScreen::kScreenId, "fixed-month", [](CKP4BaseScreen& screen) {
  CalendarPanel* panel = dynamic_cast<CalendarScreen&>(screen).GetPanel();
  panel->SetDate({2013, 9, 1});
  panel->ShowDateMonth();
});

}  // namespace

// --- month builder

CalendarMonthBuilder::CalendarMonthBuilder(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates)
    : builder_(builder), templates_(templates), firstId_(builder.GetIdGenerator().Reserve(kControlCount)) {}

void CalendarMonthBuilder::Build(CGUICompositeObject& panel, const CalendarDate& month, const CalendarDate& today) {
  cells_.clear();
  icons_.clear();
  todayCell_ = nullptr;
  CGUICompositeObject* screen = builder_.GetScreen();
  builder_.SetScreen(&panel);
  GridLayout& grid = builder_.GetGrid();
  const StylesGen::ILayout layout = templates_.GetLayout();
  grid.Clear();
  grid.area = {layout.GetLeftBound(), 0, screen->GetWidth() - layout.GetLeftBound(),
               screen->GetHeight() - layout.GetUpBound() - layout.GetBottomLineHeight()};
  grid.SetRowGap(0);
  builder_.PushColumnWidth(layout.GetButtonWidthWhole() * 0.14285715f);
  const float horizontalGap = grid.defaultHorizontalGap;
  grid.defaultHorizontalGap = 0;
  // The grid's ids come from a block of its own, so a month change never reuses an id that a
  // control made meanwhile (a message box, the navigator's buttons) was given.
  ObjectHandle_t id = firstId_;
  builder_.PushRowHeight(kWeekDayRowHeight);
  static const wchar_t* const kWeekDays[] = {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat", L"Sun"};
  const StylesGen::ILabel centred = templates_.GetDefault_Label_Center();
  for (const wchar_t* name : kWeekDays) {
    auto* label = builder_.AddControl<CKP4LabelControl>(NoNameText(name), id++, &centred.Storage());
    TextStyleValues style = label->GetStoredTextStyle();
    style.SetFont(kWeekDayFont);
    label->SetTextStyle(style);
  }
  grid.NextRow();
  // Six weeks at the full height reach under the bottom line, which hides the last week's foot:
  // the weeks take what the panel has below the weekdays.
  builder_.PushRowHeight(std::min(kDayRowHeight, std::floor((panel.GetHeight() - kWeekDayRowHeight) / 6)));
  days_ = CalendarDays::MonthGrid(month);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 7; ++column) {
      const CalendarDate& day = days_[static_cast<std::size_t>(row * 7 + column)];
      CKP4ButtonControl* cell = AddDay(day, month.month, id++);
      if (day == today) todayCell_ = cell;
    }
    grid.NextRow();
  }
  grid.Arrange();
  grid.Clear();
  builder_.PopRowHeight();
  builder_.PopRowHeight();
  builder_.PopColumnWidth();
  grid.defaultHorizontalGap = horizontalGap;
  builder_.SetScreen(screen);
  if (todayCell_) todayCell_->RequestFocus();
}

CKP4ButtonControl* CalendarMonthBuilder::AddDay(const CalendarDate& day, int month, ObjectHandle_t id) {
  auto* cell = builder_.AddControl<CKP4ButtonControl>(Localization::TranslatedText(std::to_wstring(day.day)), id,
                                                      &templates_.GetButton().Storage());
  CGUIText& text = *cell->GetInnerButton()->GetLabel();
  if (day.month != month) {
    text.SetTextColor(kGreyDay, text.GetTextColor(CGUIText::COLOR_HIGHLIGHTED),
                      text.GetTextColor(CGUIText::COLOR_GRAYED_OUT), text.GetTextColor(CGUIText::COLOR_FOCUSSED));
  }
  text.SetAligned(AL_LEFT, AL_TOP);
  cells_.push_back(cell);
  const HelpScreens::DayBounds bounds = CalendarDays::LocalDayBounds(day);
  if (!MapModified(bounds.from, bounds.to)) return cell;
  cell->SetCommand(HelpScreens::MakeCalendarCommand(bounds.from, bounds.to));
  cell->SetIcon(kCalendarIcon, kCalendarIcon);
  icons_.push_back(cell->GetIcon());
  return cell;
}

// --- panel

CalendarPanel::CalendarPanel(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height)
    : CGUICompositeObject(parent, x, y, width, height, NO_HANDLE), date_(Today()) {}

CalendarPanel::~CalendarPanel() {
  if (navigator_ && navigator_->GetPanel() == this) navigator_->SetPanel(nullptr);
}

void CalendarPanel::SetNavigator(IPanelNavigator* navigator) {
  navigator_ = navigator;
  if (navigator_) navigator_->SetPanel(this);
}

void CalendarPanel::RemoveCells() {
  while (GetNumberOfChildren() > 0) {
    CGUIObject* child = GetChild(GetNumberOfChildren() - 1);
    RemoveObject(child);
    delete child;
  }
}

void CalendarPanel::SetCurrentIndex(int index) {
  index_ = index;
  RemoveCells();
  if (index > 11) {
    ShowStatusMessage(eC_String());
  } else {
    date_.month = index + 1;
    date_.day = 1;
    ShowStatusMessage(MonthTitle(date_));
    if (builder_) builder_->Build(*this, date_, Today());
  }
  if (navigator_) navigator_->Update();
}

void CalendarPanel::OnNavigateBeyond(int direction) {
  if (direction == 1) {
    ++date_.year;
    SetCurrentIndex(0);
  } else if (direction == 0) {
    --date_.year;
    SetCurrentIndex(11);
  }
}

eC_String CalendarPanel::GetPageCaption(int index) const {
  static const wchar_t* const kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                           L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  return NoNameText(index >= 0 && index < 12 ? kMonths[index] : L"Err");
}

// The window's navigation policy picks the day that takes the focus.
bool CalendarPanel::FocusFirst() { return FocusInsideByPolicy(*this); }

void CalendarPanel::SetMonthBuilder(CalendarMonthBuilder* builder) {
  builder_ = builder;
  if (navigator_) navigator_->Rebuild();
  ShowDateMonth();
}

CalendarDate CalendarPanel::Today() {
  if (TodaySource()) return TodaySource()();
  SYSTEMTIME local{};
  Util::GetLocalTime(local);
  return {local.wYear, local.wMonth, local.wDay};
}

void CalendarPanel::SetTodayForTests(std::function<CalendarDate()> today) { TodaySource() = std::move(today); }

eC_String CalendarPanel::MonthTitle(const CalendarDate& month) {
  std::tm date{};
  date.tm_year = month.year - 1900;
  date.tm_mon = month.month - 1;
  date.tm_mday = 1;
  locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
  if (!locale) locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char buffer[128] = {};
  // The month standing alone: %B is the genitive where a language declines it (Russian, Polish,
  // Czech), %OB the nominative.
  const std::size_t length = locale ? strftime_l(buffer, sizeof buffer, "%OB %Y", &date, locale) : 0;
  if (locale) freelocale(locale);
  return eC_String(std::string(buffer, length).c_str());
}

// --- screen

CalendarScreen::CalendarScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  monthBuilder_ = std::make_unique<CalendarMonthBuilder>(*builder, controlTemplates);
  bottomLine = BottomLineButtons::MakeBackApplyInactive();
  bottomLine.left.shown = false;
  bottomLine.right.caption = Localization::Translate(eC_String(L"Today"), eC_String(L"Calendar")).Text;
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] { OnToday(); })));
  // The day buttons carry no hints worth a bottom-line caption; the next switch turns hints on again.
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  const float top = layout.GetStatusBarHeight();
  panel_ = new CalendarPanel(this, 0, top, GetWidth(), GetHeight() - top - layout.GetBottomLineHeight());
  // The month itself is built once the screen is shown: its 42 map queries do not hold up the
  // slide.
  panel_->SetNavigator(GetPanelNavigator());
}

CalendarScreen::~CalendarScreen() = default;

void CalendarScreen::OnActivate() { AttachNavigator(); }

void CalendarScreen::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4BaseScreen::CollectAutoTestObjects(objects);
  // The day cells are the panel's own; the program's walks reach them.
  if (panel_) AutoTests::AddWalkDescendants(objects, *panel_);
}

void CalendarScreen::AttachNavigator() {
  IPanelNavigator* navigator = GetPanelNavigator();
  panel_->SetNavigator(navigator);
  // All twelve months side by side between the two arrows that page on into the next or the
  // previous year; the navigator drops these options when the next screen's panel comes.
  if (auto* row = dynamic_cast<CKP4PanelNavigator*>(navigator)) {
    row->SetVisibleItemLimit(kNavigatorItems);
    row->SetEndButtons(true);
    row->SetButtonFont(kNavigatorFont);
  }
  panel_->SetMonthBuilder(monthBuilder_.get());
}

void CalendarScreen::OnToday() {
  panel_->SetDate(CalendarPanel::Today());
  panel_->ShowDateMonth();
}

bool CalendarScreenRegistered() { return registered && fixedMonthState; }
