/*
 * Drives the power board from three timer entries that share no fields and meet only through the
 * board's connection state. A failed ping closes the connection, and the reconnect entry opens it
 * again on a later call. While connected, the battery update polls the board's notices and copies
 * its indicator flags to the system records. The low-power countdown lives in the settings, so it
 * carries over from one poll to the next.
 */
#include "Core/Controllers/PowerController.h"

#include <climits>
#include <cwchar>
#include <string>

#include "Core/Audio/AudioOutput.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/PowerBoardPort.h"
#include "Core/Controllers/SystemRecords.h"
#include "Core/Ports/PortAddresses.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Logging/Log.h"
#include "Utils/Timers/ITimerService.h"

namespace {

constexpr int kMainControllerLog = 6;
const char* const kBackTime = "Stng/Temporary/LowerPower/BackTime";
const char* const kScreenIsOn = "Stng/Temporary/LowerPower/ScreenIsOn";
const char* const kRemain = "Stng/Temporary/LowerPower/Remain";


// A count that is not a number counts as 0, so the low-power screen still comes up (the integer
// reading would give the largest int, which would count down forever).
int BackTimeCount() {
  const std::wstring text = Settings::GetValueTextById(kBackTime);
  wchar_t* end = nullptr;
  const long value = std::wcstol(text.c_str(), &end, 10);
  // The whole text must be a number: "30" gives 30, while "30s" stops at the "s" and gives 0.
  if (text.empty() || end == text.c_str() || *end != L'\0' || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

}  // namespace

void PowerController::Run(Util::ITimerService& mainTimer) {
  mainTimer.AddTimer(2000, Util::TimerCallback([this] { ReconnectPowerBoard(); }, this));
  mainTimer.AddTimer(15000, Util::TimerCallback([this] { CheckPowerBoard(); }, this));
  mainTimer.AddTimer(1000, Util::TimerCallback([this] { UpdateBattery(); }, this));
}

void PowerController::Stop(Util::ITimerService& mainTimer) { mainTimer.RemoveTimer(this); }

void PowerController::ReconnectPowerBoard() {
  Core::IPowerBoardPort* board = Core::GetPowerBoardPort();
  if (board && !board->IsConnected()) board->Connect(GetPowerBoardPortAddress());
}

void PowerController::CheckPowerBoard() {
  Core::IPowerBoardPort* board = Core::GetPowerBoardPort();
  // Disconnecting is what lets ReconnectPowerBoard act, since it leaves a connected board alone.
  if (board && board->IsConnected() && !board->Ping()) board->Disconnect();
}

void PowerController::UpdateBattery() {
  Core::IPowerBoardPort* board = Core::GetPowerBoardPort();
  if (!Core::IsMainControllerTaskOn("UpdateBattery") || !board || !board->IsConnected()) return;
  Util::Log("MainController::UpdateBattery ", true, kMainControllerLog);
  const std::string version = board->GetVersionText();
  // Each second's tone is heard whole: it neither cuts the one before nor is cut by the next.
  if (Settings::GetValueBoolById("Stng/Common/Tests/CheckPowerBoardConnection"))
    Core::PlaySoundNoStop(version.empty() ? L"Sounds/tone11.wav" : L"Sounds/tone10.wav");
  HandlePowerBoardEvents();
  std::array<std::uint8_t, 18> leds{};
  // The array is cleared again because a failed call may have filled part of it. The records then
  // show all flags off, not the last known ones.
  if (!board->GetLedStates(leds)) leds.fill(0);
  if (Core::ISystemStateRecords* records = Core::GetSystemStateRecords()) records->SetLedStates(leds);
}

void PowerController::HandlePowerBoardEvents() {
  Core::IDeviceStatus* status = Core::GetDeviceStatus();
  Core::IPowerBoardPort* board = Core::GetPowerBoardPort();
  // The checks are repeated here because the method is public and can be called without
  // UpdateBattery. Once a turn-off is requested, no further notice is fetched.
  if (!status || !board || !status->IsHomeShown() || Core::IsTurnOffRequested()) return;
  bool powerButton = false;
  bool lowPower = false;
  if (!board->GetEvents(powerButton, lowPower)) return;
  Core::IGuiRequests* gui = Core::GetGuiRequests();
  // The power button wins: a low-power notice from the same poll is not handled, so it neither
  // sounds nor counts down.
  if (powerButton) {
    if (gui) gui->PostSwitchToScreen(kPowerOffScreen, 1);
    return;
  }
  if (!lowPower) return;
  Core::PlaySound(L"Sounds/low_power.wav");
  // The tone comes before this check, so it keeps sounding while the low-power screen is up, but
  // the countdown rests.
  if (Settings::GetValueBoolById(kScreenIsOn)) return;
  const int back = BackTimeCount();
  // Each low-power notice takes one off. Starting at 3, the first stores 2, the second stores 1
  // and the third brings up the screen. A count of 1 leaves "Remain" as it is; only 0 sets it to
  // 60.
  if (back > 1) {
    Settings::SetValue(kBackTime, back - 1, Settings::kDeferChange);
    return;
  }
  if (back == 0) Settings::SetValue(kRemain, 60, Settings::kDeferChange);
  if (gui) gui->PostSwitchToScreen(kLowPowerScreen, 1);
  Settings::SetValueTextById(kScreenIsOn, L"on", Settings::kDeferChange);
}
