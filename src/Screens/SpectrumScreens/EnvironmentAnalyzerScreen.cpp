/*
 * Runs the analyzer's measurement from the screen and shows its results in a summary table. Start
 * sets the model measuring and waits out the delay; StartMeasurement then begins a run, and OnTick
 * steps it on a timer, refilling the table until the run ends. The end of a run leaves the screen,
 * either for a walk of screenshots or by a plain switch, often back to this same screen. The
 * series therefore lives in the model: a newly built screen asks it whether a measurement is on
 * and takes up the wait for the next run.
 */
#include "Screens/SpectrumScreens/EnvironmentAnalyzerScreen.h"

#include <algorithm>
#include <limits>

#include <boost/format.hpp>

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Tasks/ScreenSequenceTaskFactory.h"
#include "ScreenFramework/Tasks/ScreenshotTasks.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerTexts.h"
#include "Screens/SpectrumScreens/AnalyzerSummary.h"
#include "Screens/SpectrumScreens/ScreenshotWalkPlan.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"

namespace {

using SpectrumScreenTexts::kAnalyzerContext;

// Held in seconds; Start turns it into the milliseconds the wait takes.
constexpr const char* kDelay = "Stng/Gnss/Duration/Delay";
constexpr const char* kCycleSlips = "Stng/Gnss/Spectrum/WhatToRecord/Cycle_Slips";
constexpr const char* kRecordInMemory = "Stng/Share/Spectrum/RecordInSDMemory";

const StyleColor kAlertColour = StyleColor::FromStyle({192, 0, 0, 255});

Localization::TranslatedText Caption(const wchar_t* text) { return SpectrumScreenTexts::Caption(text, kAnalyzerContext); }

// The position in kColumns is the column's index in the table model. BuildSummaryHeader reads a
// width for each of the kSummaryColumns, so the array must not have fewer entries than that.
struct Column {
  const wchar_t* header;
  float width;
};
// The second and third headers need 164 and 158 pixels to be read whole in the theme's heading
// font (at 152 and 142 they end in "..."); the band column, whose names need far less than 102,
// gives them the 28 pixels, so the six still fill the 792 of the screen's table.
constexpr Column kColumns[] = {{L"Bands", 74},          {L"Interference Magn.", 164}, {L"RMS of Magnitude", 158},
                               {L"S/N loss (C/A)", 132}, {L"S/N loss (P)", 132},       {L"Number of sat.", 132}};

// A name that cannot be resolved gives a default-constructed font value, so the exception does not
// escape through the screen's constructor.
FontResource_t Font(const wchar_t* name) {
  try {
    return FontResource_t_FromString(name);
  } catch (const std::exception&) {
    return FontResource_t{};
  }
}

BaseScreenTask* MakeScreenshotTask() { return new Tasks::SpectrumScreenshotTask; }
BaseScreenTask* MakeSpectrumAnalyzerTask() { return new Tasks::SpectrumAnalyzerScreenScreenshotTask; }
BaseScreenTask* MakeCycleSlipsTask() { return new Tasks::CycleSlipsOfSnrScreenshotTask; }

}  // namespace

// The order matters: the status label and the table must exist before the header, the cells and
// the status text are written, and the model's state is looked at last.
EnvironmentAnalyzerScreen::EnvironmentAnalyzerScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel>(args),
      tableModel_(std::make_unique<CGUITableModel>()) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthOneFifth());
  builder->AddCommandButton(Caption(L"Start"),
                            CGUICommandPtr(new Commands::CommandWithHandler([this] { Start(); })));
  builder->AddCommandButton(Caption(L"Stop"), CGUICommandPtr(new Commands::CommandWithHandler([this] { Stop(); })));
  builder->AddMenuButton(Caption(L"Settings"), SpectrumScreenIds::kSpectrumSettings);
  builder->AddMenuButton(Caption(L"Satellites"), SpectrumScreenIds::kSatellites);
  builder->AddMenuButton(Caption(L"Spectrum"), SpectrumScreenIds::kSpectrumAnalyzer);

  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetLabelHeight());
  status_ = builder->AddLabel(Caption(L""));

  grid.NextRow();
  table_ = builder->AddTable(Localization::Translate(eC_String(L"Map list"), eC_String(kAnalyzerContext)), 6, true,
                             nullptr);

  builder->PushRowHeight(layout.GetSmallLabelHeight());
  const struct {
    const wchar_t* caption;
    std::wstring value;
  } settingsLines[] = {{L"Spectrum settings:", SCREEN_MODEL::GetSpectrumSettingsText()},
                       {L"GNSS settings:", SCREEN_MODEL::GetGnssSettingsText()},
                       {L"Power settings:", SCREEN_MODEL::GetPowerSettingsText()}};
  for (int row = 0; row < 3; ++row) {
    grid.NextRow();
    settingsRows_[row] = AddSettingsRow(settingsLines[row].caption, settingsLines[row].value);
  }
  grid.Arrange();

  // The columns go in first, as FillSummaryTable sets its items by column index.
  BuildSummaryHeader();
  FillSummaryTable();

  SCREEN_MODEL::EnvironmentAnalyzerModel& model = GetModel();
  // A series goes on while the screen is away, so a screen built in the middle of one waits only
  // for the time left to the next run instead of the full delay.
  if (model.IsMeasuring())
    StartWait(model.GetTimeToNextRun());
  else
    ShowIdleStatus();
  // Comes after the branch above, so that the idle text cannot overwrite what Start puts in the
  // status line.
  if (model.startOnOpen) Start();
}

// The table model belongs to this class and is destroyed with its members. The table and its
// column model hold plain pointers to it, so both are detached here before it goes; the timer must
// likewise drop its callback to this screen.
EnvironmentAnalyzerScreen::~EnvironmentAnalyzerScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (table_) {
    table_->SetModel(nullptr);
    table_->GetColumnModel()->SetTableModel(nullptr);
  }
}

// Builds one caption and value line, with the caption in bold. The fonts are set after the builder
// has made the labels, so the row is arranged again at the end to fit them.
KP4LabelControlWithCaption* EnvironmentAnalyzerScreen::AddSettingsRow(const wchar_t* caption,
                                                                      const std::wstring& value) {
  KP4LabelControlWithCaption* row =
      builder->AddLabelWithCaption(Caption(caption).Text, eC_String(value), nullptr, nullptr);
  for (CKP4LabelControl* label : {row->GetCaptionLabel(), row->GetValueLabel()}) {
    TextStyleValues style = label->GetStoredTextStyle();
    style.SetFont(Font(label == row->GetCaptionLabel() ? L"FNT_18_BOLD" : L"FNT_18"));
    style.SetVerAlignment(0);
    label->SetTextStyle(style);
  }
  // The settings texts are one line each: past the screen's edge they would be cut off unseen; a
  // line longer than the screen is wide ends in "..." at its edge.
  row->GetValueLabel()->GetLabel()->SetElided(true);
  row->Arrange();
  return row;
}

void EnvironmentAnalyzerScreen::BuildSummaryHeader() {
  for (const Column& column : kColumns) tableModel_->AddColumn(Caption(column.header).Text);
  table_->GetColumnModel()->SetTableModel(tableModel_.get());
  // The widths are set after the column model has been given the table model, which by then holds
  // all the columns.
  for (int column = 0; column < SpectrumScreens::kSummaryColumns; ++column)
    table_->GetColumnModel()->SetColumnWidth(column, kColumns[column].width);
  table_->SetModel(tableModel_.get());
  table_->SetRowsValue(true);
}

// Safe to repeat on every tick: rows are added only up to kSummaryRows, and later calls replace
// the items in the rows already there. It also runs before any measurement, when the model may
// have no snapshot yet, so BuildSummaryRows can be handed null for either one.
void EnvironmentAnalyzerScreen::FillSummaryTable() {
  while (tableModel_->GetNumberOfRows() < SpectrumScreens::kSummaryRows) tableModel_->AddRow();
  SCREEN_MODEL::EnvironmentAnalyzerModel& model = GetModel();
  const auto spectrum = model.GetLastSpectrumSnapshot();
  const auto gnss = model.GetLastGnssSnapshot();
  const std::vector<SpectrumScreens::SummaryRow> rows = SpectrumScreens::BuildSummaryRows(spectrum.get(), gnss.get());
  for (int row = 0; row < SpectrumScreens::kSummaryRows; ++row) {
    for (int column = 0; column < SpectrumScreens::kSummaryColumns; ++column) {
      const SpectrumScreens::SummaryCell& cell = rows[row][column];
      // Only an alert cell gets a colour of its own; the others keep the text item's default, so a
      // cell loses its red as soon as a refill finds no alert.
      tableModel_->SetItem(row, column,
                           cell.alert ? new CKP4ModelItemText(eC_String(cell.text), kAlertColour)
                                      : new CKP4ModelItemText(eC_String(cell.text)));
    }
  }
  table_->SetModel(tableModel_.get());
  table_->SetRowPositions(0, 1);
  InvalidateArea();
}

// Gives an empty string for a cell without a text item, which a caller cannot tell from an item
// whose text is empty.
std::wstring EnvironmentAnalyzerScreen::GetCellText(int row, int column) const {
  auto* item = dynamic_cast<CKP4ModelItemText*>(tableModel_->GetItem(row, column));
  return item ? item->GetText().ToWide() : std::wstring();
}

// Returns 0 when the cell has no text item.
std::uint32_t EnvironmentAnalyzerScreen::GetCellColour(int row, int column) const {
  auto* item = dynamic_cast<CKP4ModelItemText*>(tableModel_->GetItem(row, column));
  return item ? item->GetColor().AsUint32() : 0;
}

// The wait state is drawn after the base screen so that it lies on top of the controls.
bool EnvironmentAnalyzerScreen::DoDraw() {
  BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel>::DoDraw();
  DrawWaitState();
  return true;
}

void EnvironmentAnalyzerScreen::Start() {
  // The cycle slips model is shared by the program and may be running already; starting it only
  // when it is not leaves a recording in progress alone.
  if (Settings::GetValueBoolById(kCycleSlips)) {
    auto* slips = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CycleSlipsOfSnrModel>();
    if (!slips->started) slips->Start();
  }
  // The model is told before the wait begins, so a screen rebuilt during the delay can find the
  // series on and resume the countdown.
  GetModel().StartMeasurement(false);
  // The wait's milliseconds are unsigned: a negative delay is no wait (not one of 49 days), and
  // one past what they hold waits as long as they hold rather than wrapping to a short one.
  const long long delay = std::max(0, Settings::GetValueIntById(kDelay));
  // A delay of 30 gives 30000 ms; with 32-bit unsigned, 5000000 gives 5000000000, which is cut to
  // 4294967295. The product is formed in long long, so it cannot overflow before the cut.
  StartWait(static_cast<unsigned>(std::min<long long>(delay * 1000, std::numeric_limits<unsigned>::max())));
}

// Covers both phases, as it may come during the countdown, when no tick is registered, or during a
// run, when no wait is left. It does not go through the end of OnTick, so a stopped run starts no
// screenshots and the screen stays open.
void EnvironmentAnalyzerScreen::Stop() {
  GetModel().StopMeasurement();
  CancelWaitOperation();
  StopTicking();
  ShowIdleStatus();
}

// Serves both ways into a wait: Start passes the delay setting, the constructor the time left to
// the next run. StartMeasurement is handed over as a callback, so a run begins from the wait and
// not from the Start button itself.
void EnvironmentAnalyzerScreen::StartWait(unsigned delayMs) {
  StartWaitOperation([this] { StartMeasurement(); }, [this] { ShowReceivingData(); }, delayMs,
                     [this](int seconds) { ShowCountdown(seconds); });
}

void EnvironmentAnalyzerScreen::ShowCountdown(int seconds) {
  SetStatus((boost::wformat(L"Waiting for %1% sec") % seconds).str());
}

void EnvironmentAnalyzerScreen::ShowReceivingData() {
  SetStatus(SpectrumScreenTexts::Translate(L"Receiving data...", kAnalyzerContext));
}

// The run must have begun before the first OnTick, which takes an inactive run for a finished one
// and leaves the screen. The flag is set before that call too: if the first step already ends the
// run, StopTicking clears it, and setting it afterwards would leave it on with no callback
// registered.
void EnvironmentAnalyzerScreen::StartMeasurement() {
  GetModel().BeginScreenRun();
  CGUITimer::Instance().AddAnimationCallback(this, kTickPeriodMs);
  ticking_ = true;
  OnTick();
}

// Without the flag, an animation call outside a run would reach OnTick, find no active run and
// leave the screen.
void EnvironmentAnalyzerScreen::DoAnimate(const eC_Value&) {
  if (ticking_) OnTick();
}

// The run is checked twice because Step can end it. The table is filled between the two checks, so
// the results of the last step are shown as well.
void EnvironmentAnalyzerScreen::OnTick() {
  SCREEN_MODEL::EnvironmentAnalyzerModel& model = GetModel();
  if (model.IsRunActive()) model.Step();
  FillSummaryTable();
  if (model.IsRunActive()) {
    ShowProgressStatus();
    return;
  }
  // Ticking ends before the screen is left; another tick would find the run inactive and start the
  // closing sequence a second time.
  StopTicking();
  ShowIdleStatus();
  RunScreenshotSequence();
}

void EnvironmentAnalyzerScreen::StopTicking() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  ticking_ = false;
}

void EnvironmentAnalyzerScreen::ShowIdleStatus() { SetStatus(GetModel().GetIdleText()); }

void EnvironmentAnalyzerScreen::ShowProgressStatus() { SetStatus(GetModel().GetProgressText()); }

void EnvironmentAnalyzerScreen::SetStatus(const std::wstring& text) {
  status_->SetTextIfChanged(eC_String(text));
  InvalidateArea();
}

std::wstring EnvironmentAnalyzerScreen::GetStatusText() const { return status_->GetLabel()->GetText().ToWide(); }

// Returns true once the screen's arguments hold a task factory for the walk. Both early returns
// come before startOnOpen is touched, since RunScreenshotSequence still needs the flag to choose
// the next screen.
bool EnvironmentAnalyzerScreen::PrepareScreenshotSequence() {
  if (!Settings::GetValueBoolById(kRecordInMemory)) return false;
  SCREEN_MODEL::EnvironmentAnalyzerModel& model = GetModel();
  const bool hasGnss = static_cast<bool>(model.GetLastGnssSnapshot());
  const bool hasSpectrum = static_cast<bool>(model.GetLastSpectrumSnapshot());
  if (!hasGnss && !hasSpectrum) return false;
  // The walk ends on this screen, or on the action screen when startOnOpen had started the run.
  int returnScreen = GetScreenId();
  if (model.startOnOpen) {
    model.startOnOpen = false;
    returnScreen = SpectrumScreenIds::kActionScreen;
  }
  auto factory = std::make_shared<ScreenSequenceTaskFactory>();
  factory->RegisterCreator(0, &MakeScreenshotTask);
  factory->RegisterCreator(SpectrumScreenIds::kSpectrumAnalyzer, &MakeSpectrumAnalyzerTask);
  factory->RegisterCreator(SpectrumScreenIds::kCycleSlips, &MakeCycleSlipsTask);
  factory->finalScreenId = returnScreen;
  const auto isOn = [](const std::string& id) { return Settings::GetValueBoolById(id); };
  // The choice depends on the settings as they are now and on which results exist, so a run with
  // only one kind of snapshot can get a different walk.
  factory->sequence = SpectrumScreens::ChooseScreenshotScreens(isOn, hasGnss, hasSpectrum);
  auto args = std::make_shared<ScreenArgs>();
  args->SetTaskFactory(factory);
  SetScreenArgs(args);
  return true;
}

void EnvironmentAnalyzerScreen::RunScreenshotSequence() {
  // The arguments are already in place when the task manager is notified, and the plain switch
  // below is skipped, so only one of the two leaves the screen.
  if (PrepareScreenshotSequence()) {
    NotifyTaskManager(1);
    return;
  }
  // The flag starts a run at every construction of the analyzer: a run the survey started that
  // records no pictures (recording off, or the run measured nothing) would reload the analyzer
  // into the next run for ever. It goes back to the survey as a walk of pictures would.
  SCREEN_MODEL::EnvironmentAnalyzerModel& model = GetModel();
  // Without startOnOpen the target is this same screen. The switch builds it anew, and if the
  // model is still measuring, the constructor starts the wait for the next run; this is how a
  // series goes on without pictures.
  int next = GetScreenId();
  if (model.startOnOpen) {
    model.startOnOpen = false;
    next = SpectrumScreenIds::kActionScreen;
  }
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(next, nullptr, Commands::kNoAnimation)));
}
