/*
 * Compares rounded sensor temperatures with limits from the settings and reacts when one is
 * exceeded. Each timer call runs one pass: check that monitoring applies, read the limits, read
 * the sensors, log the report, then warn. The report is written whether or not a part is hot,
 * while the warning also needs the Home screen. The warning text travels through the
 * "OverheatMessage" setting, and a power-off goes through the GUI request queue after the pause.
 */
#include "Core/Controllers/OverheatController.h"

#include <array>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include "Core/Audio/AudioOutput.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr int kTemperaturesLog = 22;
const char* const kThresholds = "Stng/Common/System/Thresholds/";
const wchar_t* const kWarningTone = L"Sounds/tone17.wav";

std::string ThresholdId(const char* name) { return std::string(kThresholds) + name; }
// The limit is read from the settings at each call, so a changed limit applies from the next pass
// without a restart.
double Threshold(const char* name) { return WStringToDouble(Settings::GetValueTextById(ThresholdId(name))); }
// Halves round upward: 45.5 gives 46 and -0.5 gives 0.
double Rounded(double value) { return std::floor(value + 0.5); }

// Whole degrees print without a decimal point.
std::string ShortNumber(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Compares the number but prints the limit as the text stored in the setting, so the log shows it
// exactly as configured. The comparison is strict, as in the pass itself: a temperature equal to
// its limit is "OK".
void ReportLine(const char* label, double temperature, const char* thresholdName) {
  const double threshold = Threshold(thresholdName);
  const std::string stored = Util::WideToUtf8(Settings::GetValueTextById(ThresholdId(thresholdName)));
  Util::Log(std::string(label) + ShortNumber(temperature) + "] < " + stored + "  |  " +
                (temperature > threshold ? "!!! OVERHEATED !!!" : "OK"),
            true, kTemperaturesLog);
}

}  // namespace

OverheatController::OverheatController()
    : pause_([](int delayMs) { std::this_thread::sleep_for(std::chrono::milliseconds(delayMs)); }) {}

// The names carry their own trailing blank, and the verb adds one on each side. Battery A and the
// communication board together give "Battery A ,Comm Board  are  Overheated!". With no flag set
// the result is just " is  Overheated!", so the caller makes sure that at least one is set.
std::string ComposeOverheatMessage(bool batteryA, bool batteryB, bool commBoard, bool gnssDigital, bool gnssRf,
                                   bool winCe) {
  const struct {
    bool flagged;
    const char* name;
  } parts[] = {{batteryA, "Battery A "},      {batteryB, "Battery B "}, {commBoard, "Comm Board "},
               {gnssDigital, "GNSS Digital "}, {gnssRf, "GNSS RF "},     {winCe, "WinCE CPU "}};
  std::string message;
  int named = 0;
  for (const auto& part : parts) {
    if (!part.flagged) continue;
    if (!message.empty()) message += ",";
    message += part.name;
    ++named;
  }
  return message + (named >= 2 ? " are " : " is ") + " Overheated!";
}

void OverheatController::UpdateOverheatStatus() {
  Core::IDeviceStatus* status = Core::GetDeviceStatus();
  // Any of these conditions ends the pass before a limit is read, so there is no report and no
  // timing entry either.
  if (!status || Core::GetControllingMode() != Core::kInternalBoardMode ||
      !Core::IsMainControllerTaskOn("UpdateOverheatStatus") ||
      status->GetGnssBoardState() != Core::kGnssBoardWorking)
    return;

  const double batteryLimit = Threshold("Temperature_BAT");
  const double digitalLimit = Threshold("Temperature_DIGITAL");
  const double rfLimit = Threshold("Temperature_RF");
  const double winCeLimit = Threshold("Temperature_WINCE");
  const double commLimit = Threshold("Temperature_COMM");

  double batteryA = 0, batteryB = 0, rf = 0, digital = 0, winCe = 0, comm = 0;
  bool hotA = false, hotB = false, hotRf = false, hotDigital = false, hotWinCe = false, hotComm = false;
  std::array<int, 16> readings{};
  // The raw values are tenths of a degree: 453 becomes 45.3 and then 45. If the call fails, both
  // batteries stay at 0.
  if (status->GetAnalogReadings(readings)) {
    batteryA = Rounded(readings[6] * 0.1);
    batteryB = Rounded(readings[7] * 0.1);
  }
  // A battery value of -90 or below never counts as hot, whatever the limit is. Rounding comes
  // before the comparison, so with a limit of 45 a reading of 45.4 passes and 45.6 is hot.
  hotA = batteryA > -90 && batteryA > batteryLimit;
  hotB = batteryB > -90 && batteryB > batteryLimit;
  // This variable is shared by the next three reads. Each result is copied only when its call
  // succeeds, so a failed sensor stays at 0 instead of taking over the previous sensor's value.
  double reading = 0;
  if (status->GetBoardTemperature(reading)) rf = Rounded(reading);
  hotRf = rf > rfLimit;
  if (status->GetDigitalTemperature(reading)) digital = Rounded(reading);
  hotDigital = digital > digitalLimit;
  if (status->GetWinCeTemperature(reading)) winCe = Rounded(reading);
  hotWinCe = winCe > winCeLimit;
  const std::string commText = status->GetCommBoardTemperatureText();
  // An empty text or a value of 0 or below leaves the board at 0 and not hot, without consulting
  // its limit.
  const double commValue = commText.empty() ? 0.0 : StringToDouble(commText);
  if (commValue > 0) {
    comm = Rounded(commValue);
    hotComm = comm > commLimit;
  }

  Util::Log(" ****** CUR TEMPERATURE ( BEGIN ) ******", true, kTemperaturesLog);
  ReportLine(" *      BAT_A      :[", batteryA, "Temperature_BAT");
  ReportLine(" *      BAT_B      :[", batteryB, "Temperature_BAT");
  ReportLine(" *      GNSS_PWR   :[", rf, "Temperature_RF");
  ReportLine(" *      GNSS_DEV   :[", digital, "Temperature_DIGITAL");
  ReportLine(" *      WinCE Board:[", winCe, "Temperature_WINCE");
  ReportLine(" *      Comm  Board:[", comm, "Temperature_COMM");
  Util::Log(" ****** CUR TEMPERATURE ( END )   ******", true, kTemperaturesLog);

  const bool any = hotA || hotB || hotRf || hotDigital || hotWinCe || hotComm;
  const Settings::SettingObjectPtr messageSetting = Settings::GetObjectById(ThresholdId("OverheatMessage"));
  Settings::SetObjectValue(messageSetting, messageSetting->GetValue(), Settings::kDeferChange);
  std::string message = Util::WideToUtf8(messageSetting->GetValue());

  if (any && status->IsHomeShown()) {
    Core::PlaySound(kWarningTone);
    // Only service mode names the hot parts; otherwise the text held in the setting is used.
    if (status->IsServiceMode()) message = ComposeOverheatMessage(hotA, hotB, hotComm, hotDigital, hotRf, hotWinCe);
    const bool powerOff = Settings::GetValueBoolById(ThresholdId("OverheatedPowerOff"));
    if (powerOff) message += "\n Device will be turned OFF immediately!";
    Settings::SetObjectValue(messageSetting, Util::Utf8ToWide(message), Settings::kDeferChange);
    Core::IGuiRequests* gui = Core::GetGuiRequests();
    // The message is either posted as a box at once or marked as pending, never both. The setting
    // is written before either happens.
    if (Settings::GetValueBoolById(ThresholdId("ForceOverheatingMessageShowing"))) {
      if (gui) gui->PostShowMessageBox(Util::Utf8ToWide(message));
    } else {
      status->SetOverheatMessagePending();
    }
    if (powerOff) {
      // Calling an empty std::function throws, so a controller built with an empty pause skips the
      // wait.
      if (pause_) pause_(kPowerOffDelayMs);
      // Asked again after the wait: the GUI may have gone meanwhile. The switch is posted before
      // the exit, so the screen is current when the loop ends; the request is recorded before the
      // exit can be carried out.
      Core::IGuiRequests* later = Core::GetGuiRequests();
      if (later) later->PostSwitchToScreen(kShuttingDownScreen, 1);
      // This does not depend on the GUI: the turn-off is requested even when there is no one to
      // post the screen switch or the exit to.
      Core::RequestTurnOff();
      if (later) later->PostExit();
    }
  }
  Util::LogWithTime("UpdateOverheatStatus", 0);
}
