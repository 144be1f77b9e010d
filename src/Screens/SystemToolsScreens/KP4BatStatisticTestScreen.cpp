#include "Screens/SystemToolsScreens/KP4BatStatisticTestScreen.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Utils/Logging/ProgramLog.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr const wchar_t* kContext = L"Bat.Stat. Test";
constexpr const wchar_t* kIdle = L"---------";
constexpr int kCentred = 2;

[[maybe_unused]] const bool registered =
    RegisterScreen(KP4BatStatisticTestScreen::kScreenId, kContext, &CreateScreen<KP4BatStatisticTestScreen>,
                   ScreenStyles::kSettings, 1);

}  // namespace

std::wstring KP4BatStatisticTestScreen::FormatLine(int hour, int minute, int second, int millisecond,
                                                   double temperature) {
  char text[96];
  std::snprintf(text, sizeof text, "%04d:%02d:%02d.%d -> WCETemp= %.1f", hour, minute, second, millisecond,
                temperature);
  return Util::Utf8ToWide(text);
}

KP4BatStatisticTestScreen::KP4BatStatisticTestScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  grid.defaultAlignment = kCentred;
  grid.UseNormalGap();
  const std::pair<const wchar_t*, const char*> boxes[] = {
      {L"WinCE Temp from KP4Device", "Stng/Common/BatStatTest/ReadWinCETemp_System"},
      {L"WinCE Temp function", "Stng/Common/BatStatTest/ReadWinCETemp_Function"},
      {L"ReadADC PowerBoard", "Stng/Common/BatStatTest/ReadADCPowerBoard"},
      {L"GetGNSSReceiver Info", "Stng/Common/BatStatTest/ReadGNSSInfo"},
      {L"ComBoard Temp", "Stng/Common/BatStatTest/ReadComBoard"}};
  int index = 0;
  for (const auto& [caption, setting] : boxes) {
    builder->AddBoundCheckBox(ScreenBases::Text(caption, kContext), setting);
    if (++index % 2 == 0) grid.NextRow();
  }
  grid.NextRow();
  command_ = new StartMonitoringCommand(*this);
  button_ = builder->AddCommandButton(ScreenBases::Text(L"Start Test", kContext), CGUICommandPtr(command_));
  Localization::TranslatedText idle = ScreenBases::Text(kIdle, kContext);
  idle.Hint = eC_String();
  result_ = builder->AddLabel(idle);
  builder->PopColumnWidth();
  builder->PopRowHeight();
  grid.Arrange();
}

KP4BatStatisticTestScreen::~KP4BatStatisticTestScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void KP4BatStatisticTestScreen::StartMonitoringCommand::Do() {
  if (running_)
    screen_.StopMonitor();
  else
    screen_.StartMonitor();
  running_ = !running_;
}

void KP4BatStatisticTestScreen::StartMonitor() {
  CGUITimer::Instance().AddAnimationCallback(this, kPeriodMs);
  if (button_) {
    button_->SetCaption(ScreenBases::Text(L"Stop Test", kContext).Text);
    button_->InvalidateArea();
  }
}

void KP4BatStatisticTestScreen::StopMonitor() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (button_) {
    button_->SetCaption(ScreenBases::Text(L"Start Test", kContext).Text);
    button_->InvalidateArea();
  }
  if (result_) {
    result_->SetTextIfChanged(ScreenBases::Text(kIdle, kContext).Text);
    result_->InvalidateArea();
  }
}

void KP4BatStatisticTestScreen::OnDeactivate() {
  // Only the lines stop: the button and the label stay as they were, and the next press is the
  // stop that puts them back.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  CKP4BaseScreen::OnDeactivate();
}

void KP4BatStatisticTestScreen::DoAnimate(const eC_Value&) {
  if (!IsRunning()) return;
  double temperature = 0.0;
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  if (WinCeBoardModel* board = devices ? devices->GetWinCeBoardModel() : nullptr) board->GetTemperature(temperature);
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  const int millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  const std::wstring line = FormatLine(utc.tm_hour, utc.tm_min, utc.tm_sec, millisecond, temperature);
  // The line as the device writes it: one formatted text at the test's level.
  Util::ProgramLogPrintf(kLogLevel, "%s", Util::WideToUtf8(line).c_str());
  if (result_) {
    result_->SetTextIfChanged(eC_String(line.c_str()));
    result_->InvalidateArea();
  }
}
