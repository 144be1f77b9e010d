/*
 * Gives on-time screens their item rows and a running clock in the title bar. BuildRows makes one
 * row per manager item, and every setting a row touches is found by an id made from the item's
 * group name, so the rows keep no item data of their own. The check box and the payload button are
 * bound to their settings, while the time and days captions are texts worked out when the row is
 * built. Between OnActivate and OnDeactivate a timer calls DoAnimate, which writes the current
 * date and time as the status message.
 */
#include "Screens/OnTimeScreens/Screens/CKP4BaseOnTimeScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/DateTimeTexts.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "OnTime/CKP4BaseOnTimeManager.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/IStatusBarTitleStyle.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Keyboard/CWeekDaysEditorModel.h"
#include "Screens/Bases/KeyboardCommands/TimeEditorCommand.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Styles.h"

namespace {

// The six-line case editor.
constexpr int kMinuteEditorScreen = 30;

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// Keeps the order of kOnTimeDayKeys, which MakeDaysText follows too, so an index means the same
// day in both.
std::array<std::string, 7> DayIds(const std::string& group) {
  std::array<std::string, 7> ids;
  for (std::size_t day = 0; day < ids.size(); ++day) ids[day] = MakeOnTimeSettingId(group, kOnTimeDayKeys[day]);
  return ids;
}

}  // namespace

void CKP4BaseOnTimeScreen::DaysEditorCommand::Do() {
  // The row's days travel through the shared program model, not the screen arguments; they are set
  // before the switch is queued, so the editor can't open with another row's days.
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CWeekDaysEditorModel>()->dayIds = dayIds_;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(
      KP4Keyboard::kWeekDaysEditorScreenId, std::make_shared<ScreenArgs>(), Commands::kForward)));
}

CKP4BaseOnTimeScreen::CKP4BaseOnTimeScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {}

// The timer is registered with this object's address, so it is removed here too, in case the
// screen goes without being deactivated.
CKP4BaseOnTimeScreen::~CKP4BaseOnTimeScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

// Null when there is no status bar or it doesn't offer this interface, so callers test the result.
IStatusBarTitleStyle* CKP4BaseOnTimeScreen::TitleStyle() { return dynamic_cast<IStatusBarTitleStyle*>(::GetStatusBar()); }

void CKP4BaseOnTimeScreen::OnActivate() {
  // The clock is written in the window style's focused title face; the rest of the title's look stays.
  if (IStatusBarTitleStyle* bar = TitleStyle()) {
    // Without a factory, pool or style the title keeps its present font and the clock still starts
    // below.
    Styles::IStylePool* pool = GetScreensFactory() ? GetScreensFactory()->GetStylePool() : nullptr;
    if (StylesGen::IStyle* style = pool ? pool->GetStyle(CKP4ScreenManager::kWindowStyleNumber) : nullptr) {
      TextStyleValues title = bar->GetTitleTextStyle();
      title.SetFont(TextStyleValues::FromStyle(style->Root().GetTopStatusBar().GetSelected().GetTitle()).GetFont());
      bar->SetTitleTextStyle(title);
    }
  }
  CGUITimer::Instance().AddAnimationCallback(this, kClockPeriodMs);
  // Writes the clock at once instead of leaving the title as it was until the first timer period
  // ends.
  DoAnimate(1.0f);
}

// The next screen's title replaces the clock, in the bar's own face again.
void CKP4BaseOnTimeScreen::OnDeactivate() {
  if (IStatusBarTitleStyle* bar = TitleStyle()) bar->ReapplyStyle();
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

// The time is read anew on each call, so a late or skipped tick can't make the clock drift.
void CKP4BaseOnTimeScreen::DoAnimate(const eC_Value&) { ShowStatusMessage(eC_String(FormatCurrentDateTime())); }

eC_String CKP4BaseOnTimeScreen::MakeDaysText(const std::string& group) {
  std::array<bool, 7> days{};
  for (std::size_t day = 0; day < days.size(); ++day)
    days[day] = Settings::ValueTextToBool(Settings::GetValueTextById(MakeOnTimeSettingId(group, kOnTimeDayKeys[day])));
  return Text(MakeDaysSourceText(days), L"Schedule").Text;
}

void CKP4BaseOnTimeScreen::BuildRows(const wchar_t* context, const char* payloadKey, const char* groupPrefix) {
  GridLayout& grid = builder->GetGrid();
  // Group numbers start at 1, as they are part of the setting ids: the first row is the prefix
  // followed by "1".
  for (std::size_t i = 1; i <= CKP4BaseOnTimeManager::kItemCount; ++i)
    AddItemRow(context, payloadKey, groupPrefix + std::to_string(i));
  grid.Arrange();
}

void CKP4BaseOnTimeScreen::AddItemRow(const wchar_t* context, const char* payloadKey, const std::string& group) {
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushRowHeight(layout.GetButtonHeight());

  builder->PushColumnWidth(layout.GetButtonHeight());
  builder->AddBoundCheckBox(Text(L"", context), MakeOnTimeSettingId(group, "IsUsed"));
  builder->PopColumnWidth();

  const std::string hourId = MakeOnTimeSettingId(group, "Hour");
  const std::string minuteId = MakeOnTimeSettingId(group, "Minute");
  Localization::TranslatedText time;
  time.Text = eC_String(Settings::GetDisplayTextById(hourId, false) + L":" + Settings::GetDisplayTextById(minuteId, false));
  time.SourceText = time.Text;
  // The minute's 60 choices fit the six-line case editor only: its editor view names that screen,
  // so the time editor's minute button opens it.
  if (Settings::ISettingViewModel* views = Settings::GetSettingViewModel()) {
    const Settings::SettingViewPtr minuteEditor =
        Settings::GetOrCreateView(views, Settings::GetObjectById(minuteId), Settings::kEditorScreenView, 1);
    if (minuteEditor) minuteEditor->SetEditorScreenId(kMinuteEditorScreen);
  }
  // The check box column and this one together take two eighths of the width: with a height of 40
  // and an eighth of 100, 40 + 160 = 200.
  builder->PushColumnWidth(2 * layout.GetButtonWidthOneEighth() - layout.GetButtonHeight());
  builder->AddCommandButton(time, KP4Keyboard::MakeTimeEditorCommand(hourId, minuteId));
  builder->PopColumnWidth();

  Localization::TranslatedText days;
  days.Text = MakeDaysText(group);
  days.SourceText = days.Text;
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->AddCommandButton(days, CGUICommandPtr(new DaysEditorCommand(DayIds(group))));
  builder->PopColumnWidth();

  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddBoundButton(Text(L"", context), MakeOnTimeSettingId(group, payloadKey), 0);
  builder->PopColumnWidth();

  builder->PopRowHeight();
  grid.NextRow();
}
