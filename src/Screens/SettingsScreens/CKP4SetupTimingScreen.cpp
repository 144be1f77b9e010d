/*
 * Shows local, UTC and GPS time side by side and repeats the chosen one in large type with its
 * date. The constructor first commits pending settings and applies the time zone, then lays out
 * the controls and starts a timer. From then on UpdateClocks does the work, once directly and then
 * from DoAnimate at each timer call, writing into the five labels the constructor left empty. The
 * destructor takes the screen off the timer.
 */
#include "Screens/SettingsScreens/CKP4SetupTimingScreen.h"

#include <utility>

#include "Controls/Basics/WidthMeasuredRow.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/DateTimeTexts.h"
#include "Core/Time/ProgramTimeZone.h"
#include "Core/Time/TimeSource.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Utils/Text/TextConversion.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"Timing";
const wchar_t* const kTimeFont = L"FNT_56_BOLD";

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4SetupTimingScreen::kScreenId, L"Timing", &CreateScreen<CKP4SetupTimingScreen>,
                   ScreenStyles::kSettings, 0);

// The chosen date and time are read from across the room: large type.
void SetFont(CKP4LabelControl* label, const wchar_t* font) {
  // A label that was not created is skipped, here and in SetText, so the callers need no checks of
  // their own.
  if (!label) return;
  // Starts from the label's stored style so that only the font changes and its other text settings
  // stay.
  TextStyleValues style = label->GetStoredTextStyle();
  style.SetFont(FontResource_t_FromString(font));
  label->SetTextStyle(style);
}

void SetText(CKP4LabelControl* label, const std::wstring& text) {
  if (label) label->SetTextAndHint(eC_String(text), eC_String());
}

}  // namespace

CKP4SetupTimingScreen::CKP4SetupTimingScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // Both steps come before the first UpdateClocks, so the clocks never start from a time zone that
  // has yet to be applied.
  if (Settings::ISettingObjectModel* model = Settings::GetObjectModel()) model->CommitChanges(true);
  ApplyTimeZoneSetting();

  GridLayout& grid = builder->GetGrid();
  // Moves the top of the grid to the lower edge of the status bar, so the first row starts right
  // below it.
  grid.area.y1 = layout.GetStatusBarHeight();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddBoundCheckBox(Text(L"24-Hours Time", kContext), "Stng/Time/SystemTime/Hour24");
  builder->AddValueButton(Text(L"Local Time Zone", kContext), kTimeZoneSettingId, 0);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushRowHeight(layout.GetLabelHeight());
  builder->AddLabel(Text(L"Display Time", kContext));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->BeginRadioGroup();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddRadioButton(Text(L"Local", kContext), "Stng/Time/SystemTime/Type/Local");
  builder->AddRadioButton(Text(L"UTC/Zulu", kContext), "Stng/Time/SystemTime/Type/UTC");
  builder->AddRadioButton(Text(L"GPS", kContext), "Stng/Time/SystemTime/Type/GPS");
  // No gap here: the small clocks should sit directly under their radio buttons. The one-third
  // column width pushed for the buttons still holds for the labels, which puts local, UTC and GPS
  // time each below its own button.
  grid.SetRowGap(0.0f);
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  local_ = builder->AddLabel(Localization::TranslatedText());
  utc_ = builder->AddLabel(Localization::TranslatedText());
  gps_ = builder->AddLabel(Localization::TranslatedText());
  grid.SetRowGap(0.0f);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  date_ = builder->AddLabel(Localization::TranslatedText());
  SetFont(date_, L"FNT_48_BOLD");
  grid.SetRowGap(0.0f);
  grid.NextRow();
  // The time's 56 px line box is taller than the button row, but its digits and colons have no
  // descenders and their ink stays inside it.
  time_ = builder->AddLabel(Localization::TranslatedText());
  SetFont(time_, kTimeFont);
  grid.SetRowGap(0.0f);
  grid.NextRow();
  // The two ways on stand at the right.
  grid.SetRowGap(0.0f);
  grid.SetRowAlignment(ra_Right);
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddMenuButton(Text(L"Schedule", kContext), 291);
  builder->AddMenuButton(Text(L"Alarms", kContext), 285);
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
  // Fills the labels at once; otherwise they would stay blank until the first timer call.
  UpdateClocks();
}

// The timer holds a plain pointer to this screen, so the callback must be gone before the object
// is.
CKP4SetupTimingScreen::~CKP4SetupTimingScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4SetupTimingScreen::DoAnimate(const eC_Value&) { UpdateClocks(); }

AutoTests::PropertyMap CKP4SetupTimingScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  const std::pair<const char*, CKP4LabelControl*> labels[] = {
      {"LocalTime", local_}, {"UtcTime", utc_}, {"GpsTime", gps_}, {"Date", date_}, {"Time", time_}};
  // A missing label still gets its key, with an empty text, so the set of properties is the same
  // in either case.
  for (const auto& label : labels)
    properties[label.first] = label.second ? Util::WideToUtf8(label.second->GetLabel()->GetText().ToWide()) : "";
  return properties;
}

void CKP4SetupTimingScreen::UpdateClocks() {
  SYSTEMTIME local, utc, gps;
  Core::GetLocalTime(local);
  Core::GetSystemTime(utc);
  // Wanted here only for the time it fills in, which serves as the GPS clock; no position is used.
  GetLastReceiverPosition(gps);
  SetText(local_, FormatTimeOfDay(local));
  SetText(utc_, FormatTimeOfDay(utc));
  SetText(gps_, FormatTimeOfDay(gps));
  // Picks one of the three times already read instead of asking a clock again, so the large time
  // always agrees with the small one. With GPS chosen, for example, date_ and time_ are both
  // formatted from gps. A new choice of type takes effect when this method next runs.
  const SYSTEMTIME chosen = SelectByTimeType(local, utc, gps);
  SetText(date_, FormatLongDate(chosen));
  SetText(time_, FormatTimeOfDay(chosen));
  InvalidateArea();
}
