/*
 * Runs one antenna calibration measurement and lets the user accept or reject its result. Start
 * opens a countdown, after which BeginMeasurement registers a timer callback, and each tick
 * advances the shared analyzer model until its run ends. OnTick then either shows a refusal in the
 * status line or fills the band cells and reveals Accept and Reject. Cancel, reject and accept
 * return the screen to a state from which Start can be pressed again.
 */
#include "Screens/SpectrumScreens/CKP4CalibratingSpectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <boost/format.hpp>

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "Screens/Bases/AntennaCalibrationScreenArgs.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"
#include "SpectrumModel/FrequencyBand.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "SpectrumModel/SpectrumCalibration.h"

namespace {

constexpr const wchar_t* kContext = L"Antenna Calibration";
constexpr const char* kDelay = "Stng/Gnss/Duration/Delay";

const StyleColor kMeasuringText = StyleColor::FromStyle({255, 255, 255, 255});
const StyleColor kMeasuringBackground = StyleColor::FromStyle({0, 0, 255, 255});
const StyleColor kRecordedText = StyleColor::FromStyle({0, 255, 0, 255});
const StyleColor kRejectedText = StyleColor::FromStyle({255, 0, 0, 255});
const StyleColor kWhite = StyleColor::FromStyle({255, 255, 255, 255});

// Labels show their text alone; buttons keep the hint the language file gives them.
Localization::TranslatedText Caption(const wchar_t* text) { return SpectrumScreenTexts::Caption(text, kContext); }
Localization::TranslatedText ButtonCaption(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext));
}
std::wstring Translate(const wchar_t* text) { return SpectrumScreenTexts::Translate(text, kContext); }

SCREEN_MODEL::EnvironmentAnalyzerModel& Model() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnvironmentAnalyzerModel>();
}

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

}  // namespace

CKP4CalibratingSpectrum::CKP4CalibratingSpectrum(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // The cast gives null for arguments of another type, and allowInternal_ then keeps its initial
  // value.
  if (auto* calibration = dynamic_cast<const AntennaCalibrationScreenArgs*>(GetScreenArgs().get()))
    allowInternal_ = calibration->flag != 0;
  GridLayout& grid = builder->GetGrid();
  grid.SetRowGapSmall();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetLabelHeight() * 3);
  CKP4LabelControl* intro = builder->AddLabel(
      Caption(L"Antenna calibration will start after delay amounts specified in GNSS/Delay. Click start and leave the "
              L"chamber. It will take 40 seconds."));
  // Longer than the screen is wide: the text breaks between words where it reaches the edge.
  intro->GetLabel()->SetMultiLine(true);
  intro->GetLabel()->SetWordWrap(true);
  builder->PopRowHeight();
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthThreeQuarters());
  builder->AddLabel(Caption(L"Press Start when ready."));
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  start_ = builder->AddCommandButton(ButtonCaption(L"Start"), Handler([this] { OnStart(); }));
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  for (int band = Gnss::FrequencyBand::kFirstBand; band <= Gnss::FrequencyBand::kLastBand; ++band)
    builder->AddLabelSized(Caption(GetFrequencyBandCaption(static_cast<EFrequencyBand>(band)).c_str()),
                           &controlTemplates.GetBandLabel().Storage(), false);
  grid.NextRow();
  // Cell i belongs to band kFirstBand + i, the same order as the captions above; ShowValue relies
  // on it. The cells are disabled buttons without a command, used purely as readouts.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    CKP4ButtonControl*& cell = cells_[i];
    cell = builder->AddCommandButton(Localization::TranslatedText(L""), CGUICommandPtr());
    cell->SetDisabled(true);
    cell->SetFocussable(false);
    // Named after the band, so that a remote walk reads each level.
    const std::wstring band = GetFrequencyBandCaption(static_cast<EFrequencyBand>(Gnss::FrequencyBand::kFirstBand + static_cast<int>(i)));
    cell->SetAutoTestId("Level " + std::string(band.begin(), band.end()));
  }
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  accept_ = builder->AddCommandButton(ButtonCaption(L"Accept"), Handler([this] { OnAccept(); }));
  reject_ = builder->AddCommandButton(ButtonCaption(L"Reject"), Handler([this] { OnReject(); }));
  reject_->SetBackgrounds(WarningBackgrounds());
  // The status line is placed from the rectangles of Accept and Reject, so the grid is arranged
  // before they are read.
  grid.Arrange();
  // The status line lies over the two result buttons.
  const CGUIRect left = accept_->GetRelRect();
  const CGUIRect right = reject_->GetRelRect();
  // A disabled button: it takes no press, and its face carries the state's colour. Named, so
  // that a remote walk reads what the surveyor reads.
  status_ = new CKP4ButtonControl(this, right.x2 - left.x1, left.y2 - left.y1, controlTemplates, nullptr, 0);
  status_->SetXPos(left.x1);
  status_->SetYPos(left.y1);
  status_->SetAutoTestId("CalibrationStatus");
  status_->SetDisabled(true);
  status_->SetFocussable(false);

  // Brings the screen to its idle state and stops any measurement still active in the shared
  // model. It touches the start, result and status controls, so it has to follow their creation.
  OnCancel();

  // The calibration the receiver holds for its antenna input now.
  std::vector<double> current;
  if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) {
    if (WQRM::WQReceiver* receiver = devices->GetReceiver()) {
      const bool internal = receiver->GetReceiverManager().GetAntennaInput(true) == 1;
      // Input 1 is the internal antenna and reads calibration 1; any other input reads calibration
      // 2. If the read fails, the cells stay blank.
      if (WQRM::ReadSpectrumCalibration(receiver->GetReceiverModel(WQRM::Command), internal ? 1 : 2, current))
        for (std::size_t i = 0; i < current.size() && i < cells_.size(); ++i) ShowValue(static_cast<int>(i), current[i]);
    }
  }
}

// The timer holds a pointer to this screen, so the callback must be gone before the object is.
CKP4CalibratingSpectrum::~CKP4CalibratingSpectrum() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

bool CKP4CalibratingSpectrum::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

// One button serves both roles: caption, command and face change together, so that what it shows
// always matches what a press does.
void CKP4CalibratingSpectrum::SetRunning(bool running) {
  running_ = running;
  const Localization::TranslatedText caption = ButtonCaption(running ? L"Cancel" : L"Start");
  start_->SetTextAndHint(caption.Text, caption.Hint);
  start_->SetCommand(running ? Handler([this] { OnCancel(); }) : Handler([this] { OnStart(); }));
  // The red face tells the surveyor this press throws the measurement away.
  start_->SetBackgrounds(running ? WarningBackgrounds()
                                 : BackgroundSetValues::FromStyle(
                                       controlTemplates.GetButtonWithCenteredLabel().GetBackgrounds()));
  InvalidateArea();
}

BackgroundSetValues CKP4CalibratingSpectrum::WarningBackgrounds() const {
  return BackgroundSetValues::FromStyle(controlTemplates.GetBackgrounds().GetBackgroundRed());
}

// The result buttons and the status line occupy the same area, so showing one hides the other.
// Callers that want a message seen pass false first.
void CKP4CalibratingSpectrum::ShowResultButtons(bool shown) {
  resultsShown_ = shown;
  for (CKP4ButtonControl* button : {accept_, reject_}) {
    button->SetInvisible(!shown);
    button->SetGrayedOut(!shown);
    button->SetDisabled(!shown);
  }
  status_->SetInvisible(shown);
  InvalidateArea();
}

// A null colour leaves the present one in place, which lets progress messages change the text and
// keep the measuring colours.
void CKP4CalibratingSpectrum::SetStatus(const std::wstring& text, const StyleColor* textColour,
                                        const StyleColor* background) {
  status_->SetCaption(eC_String(text));
  if (textColour) {
    TextStyleValues style = status_->GetNormalTextStyle();
    style.SetColor(*textColour);
    status_->SetNormalTextStyle(style);
  }
  if (background) status_->SetNormalBackgroundColor(*background);
  InvalidateArea();
}

std::wstring CKP4CalibratingSpectrum::FormatValue(double value) {
  // Written as a negation so that NaN is caught too; zero, negative and NaN values give a blank
  // cell.
  if (!(value >= 1e-9)) return std::wstring();
  wchar_t text[64];
  // Rounds halves up before formatting: 2.25 becomes 22.5, then 23, and is shown as "2.3".
  std::swprintf(text, sizeof text / sizeof text[0], L"%.1f", std::floor(value / 0.1 + 0.5) * 0.1);
  return text;
}

void CKP4CalibratingSpectrum::ShowValue(int cell, double value) {
  cells_[static_cast<std::size_t>(cell)]->SetCaption(eC_String(FormatValue(value)));
}

// Despite its name, the parameter is the zero-based cell index, with kFirstBand already
// subtracted.
std::wstring CKP4CalibratingSpectrum::GetCellText(int band) const {
  return cells_[static_cast<std::size_t>(band)]->GetCaption().ToWide();
}

std::wstring CKP4CalibratingSpectrum::GetStatusText() const { return status_->GetCaption().ToWide(); }

bool CKP4CalibratingSpectrum::IsStatusShown() const { return !status_->IsInvisible(); }

void CKP4CalibratingSpectrum::OnStart() {
  SetRunning(true);
  ShowResultButtons(false);
  // The measuring colours only: the last text stays until the countdown writes its own.
  SetStatus(GetStatusText(), &kMeasuringText, &kMeasuringBackground);
  Model().StartMeasurement(true);
  // The wait's milliseconds are unsigned: a negative delay is no wait (not one of 49 days), and
  // one past what they hold waits as long as they hold rather than wrapping to a short one.
  const long long delay = std::max(0, Settings::GetValueIntById(kDelay));
  // The product is formed in long long and capped before narrowing: 5 seconds gives 5000, while
  // 5,000,000 seconds would give 5,000,000,000, more than a 32-bit unsigned holds.
  const unsigned delayMs =
      static_cast<unsigned>(std::min<long long>(delay * 1000, std::numeric_limits<unsigned>::max()));
  StartWaitOperation([this] { BeginMeasurement(); },
                     [this] { SetStatus(Translate(L"Preparing calibration..."), nullptr, nullptr); }, delayMs,
                     [this](int seconds) {
                       SetStatus((boost::wformat(L"Waiting for %1% sec") % seconds).str(), nullptr, nullptr);
                     });
}

void CKP4CalibratingSpectrum::BeginMeasurement() {
  Model().BeginScreenRun();
  // Callback and flag are set before the direct OnTick call, because that first tick may already
  // find the run finished and call StopTicking, which has to undo both.
  CGUITimer::Instance().AddAnimationCallback(this, kTickPeriodMs);
  ticking_ = true;
  OnTick();
}

void CKP4CalibratingSpectrum::DoAnimate(const eC_Value&) {
  // Ignores a timer call that arrives while no run is being stepped.
  if (ticking_) OnTick();
}

void CKP4CalibratingSpectrum::OnTick() {
  SCREEN_MODEL::EnvironmentAnalyzerModel& model = Model();
  if (model.IsRunActive()) model.Step();
  // Asked again because Step may have just ended the run; the result is then handled in this same
  // tick.
  if (model.IsRunActive()) {
    SetStatus(model.GetProgressText(), nullptr, nullptr);
    return;
  }
  SetRunning(false);
  StopTicking();
  // One run only: the series ends with it.
  model.StopMeasurement();
  const auto snapshot = model.GetLastSpectrumSnapshot();
  // Tested first because it also covers a failed run and a missing snapshot. On this path and the
  // next the result buttons stay hidden, so there is nothing to accept.
  if (!IsCalibrationComplete()) {
    SetStatus(Translate(L"Repeat calibration!"), nullptr, nullptr);
    return;
  }
  if (!MayKeep(snapshot.get())) {
    SetStatus(Translate(L"Can't calibrate internal antenna!"), nullptr, nullptr);
    return;
  }
  ShowResultButtons(true);
  for (int band = Gnss::FrequencyBand::kFirstBand; band <= Gnss::FrequencyBand::kLastBand; ++band) {
    double value = snapshot->GetAgcMean(static_cast<EFrequencyBand>(band));
    // A band without a usable level, NaN included, becomes zero and shows blank. The internal
    // antenna offset is added only to real levels; otherwise an empty band would display the bare
    // offset as if it were measured.
    if (!(value >= 1e-9))
      value = 0.0;
    else if (snapshot->IsInternalAntenna())
      value += WQRM::InternalAntennaOffset(band);
    ShowValue(band - Gnss::FrequencyBand::kFirstBand, value);
  }
}

void CKP4CalibratingSpectrum::StopTicking() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  ticking_ = false;
}

bool CKP4CalibratingSpectrum::IsCalibrationComplete() {
  SCREEN_MODEL::EnvironmentAnalyzerModel& model = Model();
  const auto snapshot = model.GetLastSpectrumSnapshot();
  // The snapshot is tested before its percentage is read, so a run that left none counts as
  // incomplete.
  return model.GetLastRunOk() && snapshot && snapshot->GetReceivedPercentage() >= kCompletePercent;
}

// Permission for the internal antenna overrides the other checks, but not a missing snapshot.
// Without it, both the antenna recorded in the snapshot and the input reported now must not be
// internal.
bool CKP4CalibratingSpectrum::MayKeep(const WQRM::IFSpectrumSnapshot* snapshot) const {
  if (!snapshot) return false;
  if (allowInternal_) return true;
  if (snapshot->IsInternalAntenna()) return false;
  // The input the board controller last read, 0 before its first report.
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  // With no device manager, or with 0 reported, only the snapshot's own record decides.
  return devices == nullptr || devices->GetSystemState().GetAntennaInput() != 1;
}

void CKP4CalibratingSpectrum::OnAccept() {
  const auto snapshot = Model().GetLastSpectrumSnapshot();
  // Checked again at the press, since the reported antenna input may have changed after the
  // buttons appeared.
  if (!MayKeep(snapshot.get())) {
    // OnReject goes first: it uncovers the status line, sets the red colour and moves the focus,
    // and the specific reason then replaces its text. In the opposite order its general message
    // would overwrite the reason.
    OnReject();
    SetStatus(Translate(L"Can't calibrate internal antenna!"), nullptr, nullptr);
    return;
  }
  if (!Model().ApplySpectrumCalibration()) {
    OnReject();
    SetStatus(Translate(L"Can't save spectrum calibration!"), nullptr, nullptr);
    return;
  }
  ShowResultButtons(false);
  SetStatus(L"Spectrum Data Recorded", &kRecordedText, &kWhite);
  // The pressed button has just been hidden and disabled, so the focus moves to one that can still
  // be used.
  CGUIFocus::SetFocussedObject(start_);
}

void CKP4CalibratingSpectrum::OnReject() {
  ShowResultButtons(false);
  SetStatus(L"Spectrum Data Rejected", &kRejectedText, &kWhite);
  CGUIFocus::SetFocussedObject(start_);
}

void CKP4CalibratingSpectrum::OnCancel() {
  Model().StopMeasurement();
  // Ends a countdown still under way, so that it cannot begin a measurement after the cancel;
  // StopTicking does the same for a run already being stepped.
  CancelWaitOperation();
  StopTicking();
  SetRunning(false);
  ShowResultButtons(false);
  // Has to come last, because ShowResultButtons(false) makes the status line visible. Idle, the
  // screen shows neither the line nor the result buttons.
  status_->SetInvisible(true);
}
