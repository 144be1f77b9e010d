/*
 * Builds the cycle-slip table and keeps it current from a timer while the screen is active. Each
 * tick checks the reset period, refills the table from the model and writes the epoch figures to
 * the status bar. When the period has run out, a chain of posted commands takes a screenshot of
 * the current mode and steps to the next, until the starting mode comes back and the statistics
 * are reset. Arrows, screenshot chains and the reset cycle all change the mode through SelectMode,
 * so that label, table and status bar stay in step.
 */
#include "Screens/SystemToolsScreens/CycleSlipsOfSnrScreen.h"

#include <cstdio>
#include <vector>

#include "Commands/CommandWithHandler.h"
#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/CycleSlipCells.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Cycle Slips";
constexpr int kRows = 8;
constexpr int kCentredRow = 2;

[[maybe_unused]] const bool registered =
    RegisterScreen(CycleSlipsOfSnrScreen::kScreenId, kContext, &CreateScreen<CycleSlipsOfSnrScreen>,
                   ScreenStyles::kSettings, 0);

std::wstring Text(const wchar_t* text) { return ScreenBases::Text(text, kContext).Text.ToWide(); }

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

}  // namespace

CycleSlipsOfSnrScreen::CycleSlipsOfSnrScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args), tableModel_(std::make_unique<CGUITableModel>()) {
  bottomLine = BottomLineButtons();
  bottomLine.left.imageId = IMG_BOTTOMLINE_ICONS_TOPICONSLEFT;
  // The mode is read when the arrow is pressed, not when the screen is built. Both arrows wrap:
  // left from mode 0 goes to 5, right from mode 5 to 0.
  bottomLine.left.SetCommand(Handler([this] { SelectMode(CycleSlipCells::PreviousMode(GetModel().GetMode())); }));
  bottomLine.right.imageId = IMG_BOTTOMLINE_ICONS_TOPICONSRIGHT;
  bottomLine.right.SetCommand(Handler([this] { SelectMode(CycleSlipCells::NextMode(GetModel().GetMode())); }));

  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = layout.GetLeftBound();
  grid.area.y1 = layout.GetStatusBarHeight();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(0.8f * layout.GetLabelHeight());
  grid.SetRowGap(0.0f);
  const StylesGen::ILabel centred = controlTemplates.GetLabelValue_Center();
  modeLabel_ = builder->AddLabelSized(ScreenBases::Untranslated(L""), &centred.Storage(), false);
  if (modeLabel_) {
    TextStyleValues style = modeLabel_->GetStoredTextStyle();
    style.SetFont(static_cast<int>(FontResource_t_FromString(L"FNT_23_BOLD")));
    style.SetHorAlignment(StylesGen::h_Centered);
    style.SetVerAlignment(0);
    modeLabel_->SetTextStyle(style);
  }
  builder->PopRowHeight();
  grid.NextRow();
  table_ = builder->AddTable(ScreenBases::Text(kContext, kContext), kRows, true,
                             &controlTemplates.GetTable().Storage());
  builder->PopColumnWidth();
  grid.SetRowGapNormal();
  grid.NextRow();
  grid.SetRowAlignment(kCentredRow);

  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthOneEighth());
  // The counts start again; the table shows them from the next tick on.
  builder->AddCommandButton(ScreenBases::Text(L"Start", kContext), Handler([this] { GetModel().Start(); }));
  builder->PopColumnWidth();
  builder->PushColumnWidth(2.6f * layout.GetButtonWidthOneEighth());
  builder->AddValueButtonWithTemplate(ScreenBases::Text(L"Reset Period", kContext), kResetPeriodSetting, 0,
                                      nullptr);
  builder->PopColumnWidth();
  builder->PushColumnWidth(1.11f * layout.GetButtonWidthHalf());
  builder->AddButton(ScreenBases::Text(L"Time since last cycle slip on sat.", kContext), kLastSlipScreenId);
  builder->PopColumnWidth();
  builder->PopRowHeight();
  grid.Arrange();
  // The label was added without text, and SelectMode has not run yet, so the first caption is set
  // here.
  UpdateModeLabel();
}

CycleSlipsOfSnrScreen::~CycleSlipsOfSnrScreen() {
  // Covers a screen destroyed while still active; otherwise the timer would go on calling an
  // object that is gone.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  // The table shows the model until the controls go with the screen.
  if (table_) {
    // tableModel_ is a member and is destroyed before the base class part of the screen, so the
    // table and its column model both have to let go of it here.
    table_->SetModel(nullptr);
    table_->GetColumnModel()->SetTableModel(nullptr);
  }
}

void CycleSlipsOfSnrScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel::DoInitialize(dto);
  if (!table_) return;
  // The model outlives a single initialization, so the column test keeps a second call from adding
  // the eight columns again. The widths and the model are set each time.
  if (tableModel_->GetNumberOfColumns() == 0) {
    for (const wchar_t* name :
         {L"SNR", L"Nsat", L"Timei", L"Nsat.aver", L"Sat, %", L"Nslip", L"Nslip.aver", L"Slip / hour "})
      tableModel_->AddColumn(eC_String(Text(name).c_str()));
  }
  table_->GetColumnModel()->SetTableModel(tableModel_.get());
  // One width for each name above, in the same order; a new column needs an entry in both lists
  // and in CycleSlipCells::Cells.
  const float widths[CycleSlipCells::kColumns] = {43, 51, 130, 100, 100, 100, 130, 138};
  for (int column = 0; column < CycleSlipCells::kColumns; ++column)
    table_->GetColumnModel()->SetColumnWidth(column, widths[column]);
  table_->SetModel(tableModel_.get());
  table_->SetRowsValue(true);
}

void CycleSlipsOfSnrScreen::OnActivate() {
  BaseScreenWithModel::OnActivate();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
  // Fills the table and the status bar at once, without waiting for the first timer callback.
  RefreshTick();
}

void CycleSlipsOfSnrScreen::OnDeactivate() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  // A cycle left half-way is not resumed: the next period starts a whole one.
  resetCycleRunning_ = false;
  BaseScreenWithModel::OnDeactivate();
}

void CycleSlipsOfSnrScreen::DoAnimate(const eC_Value&) { RefreshTick(); }

void CycleSlipsOfSnrScreen::RefreshTick() {
  // A period of 0 or less turns the cycle off. With 600 set, the first tick that finds 601 epochs
  // starts it. Later ticks may find the same while the screenshots are still being taken, so
  // StartResetCycle ignores a call during a running cycle.
  const int period = Settings::GetValueIntById(kResetPeriodSetting);
  // The period's seconds are counted in epochs.
  if (period > 0 && period < GetModel().GetEpochCount()) StartResetCycle();
  RefillTable();
  ShowEpochStatus();
}

eC_String CycleSlipsOfSnrScreen::GetTitle() const {
  std::wstring systems;
  if (GetModel().IsGpsIncluded()) systems += Text(L"GPS");
  if (GetModel().IsGlonassIncluded()) systems += Text(L"GLN");
  std::wstring title = Text(L"CS_%1%_%2%");
  // The marks are looked up by their text, so a translation may put them in either order or drop
  // one. Untranslated, both systems on the first band give "CS_GPSGLN_L1".
  for (const auto& [mark, value] : {std::pair<std::wstring, std::wstring>{L"%1%", systems}, {L"%2%", BandText()}}) {
    const std::size_t at = title.find(mark);
    if (at != std::wstring::npos) title.replace(at, mark.size(), value);
  }
  return eC_String(title.c_str());
}

AutoTests::PropertyMap CycleSlipsOfSnrScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = BaseScreenWithModel::GetAutoTestProperties();
  if (modeLabel_) properties["Mode"] = modeLabel_->GetLabel()->GetText().ToUtf8();
  properties["Caption"] = GetCaption().ToUtf8();
  return properties;
}

// The label's form of the systems, with the longer name and a plus sign: "GPS+GLONASS"
// untranslated, where the title has "GPSGLN".
std::wstring CycleSlipsOfSnrScreen::SystemsCaption() const {
  std::wstring text;
  if (GetModel().IsGpsIncluded()) text = Text(L"GPS");
  if (GetModel().IsGlonassIncluded()) {
    if (!text.empty()) text += L"+";
    text += Text(L"GLONASS");
  }
  return text;
}

std::wstring CycleSlipsOfSnrScreen::BandText() const {
  switch (GetModel().GetBand()) {
    case 0:
      return L"L1";
    case 1:
      return L"L2";
    default:
      return L"";
  }
}

void CycleSlipsOfSnrScreen::SelectMode(int mode) {
  // The model has to switch first: the three calls below read mode, rows and epoch figures back
  // from it.
  GetModel().SelectMode(mode);
  UpdateModeLabel();
  RefillTable();
  ShowEpochStatus();
}

void CycleSlipsOfSnrScreen::UpdateModeLabel() {
  if (!modeLabel_) return;
  modeLabel_->SetTextIfChanged(eC_String((SystemsCaption() + L" " + BandText()).c_str()));
  modeLabel_->InvalidateArea();
}

// Fits the number of rows to the model's bins and then replaces every cell, so nothing of the
// previous mode stays in the table. It also runs without a table control, and the model is filled
// all the same.
void CycleSlipsOfSnrScreen::RefillTable() {
  std::vector<SCREEN_MODEL::CycleSlipStat> rows;
  GetModel().GetStatistics(rows);
  const int count = static_cast<int>(rows.size());
  while (tableModel_->GetNumberOfRows() < count) tableModel_->AddRow();
  // Surplus rows go from the end in one call: 12 rows for 9 bins remove 3 from row 9 on.
  if (tableModel_->GetNumberOfRows() > count) tableModel_->RemoveRows(count, tableModel_->GetNumberOfRows() - count);
  const std::wstring notAvailable = Text(L"N/A");
  for (int i = 0; i < count; ++i) {
    // The highest bin stands at the top.
    const CycleSlipCells::Row cells = CycleSlipCells::Cells(rows[i], notAvailable);
    // The row index is mirrored: of 5 bins, index 0 goes to row 4 and index 4 to row 0. The
    // highest bin is on top as long as the model lists them in rising order.
    for (int column = 0; column < CycleSlipCells::kColumns; ++column)
      tableModel_->SetItem(count - 1 - i, column, new CKP4ModelItemText(eC_String(cells[column].c_str())));
  }
  if (!table_) return;
  table_->GetColumnModel()->SetTableModel(tableModel_.get());
  table_->SetModel(tableModel_.get());
  table_->SetRowPositions(0, 1);
}

std::wstring CycleSlipsOfSnrScreen::EpochStatus() const {
  const int epochs = GetModel().GetEpochCount();
  if (epochs <= 0) return L"---";
  // 1250 epochs with an average of 41.5 read "1250 / 41.50"; an average that is not finite reads
  // "---" after the slash.
  return std::to_wstring(epochs) + L" / " + CycleSlipCells::Real(GetModel().GetAverageSnr());
}

void CycleSlipsOfSnrScreen::ShowEpochStatus() { ShowStatusMessage(eC_String(EpochStatus().c_str())); }

void CycleSlipsOfSnrScreen::StartResetCycle() {
  if (resetCycleRunning_) return;
  // The starting mode marks the end of the round, so it is stored before the first step can change
  // the mode.
  resetCycleStartMode_ = GetModel().GetMode();
  resetCycleRunning_ = true;
  PostResetStep();
}

// Queues one step as a command of its own instead of looping over the modes. By the time it runs
// the screen may have been left or destroyed, and the two cases are caught separately: by the
// token here and by the running flag in ResetStep.
void CycleSlipsOfSnrScreen::PostResetStep() {
  std::weak_ptr<int> token = alive_;
  CGUICommandHandler::Instance().AddCommand(Handler([this, token] {
    // Nothing of the screen may be touched before this test, as the captured pointer may no longer
    // be valid.
    if (token.expired()) return;
    ResetStep();
  }));
}

void CycleSlipsOfSnrScreen::ResetStep() {
  // Left (deactivated) since the step was posted: the cycle was given up.
  if (!resetCycleRunning_) return;
  // The screenshot comes before the step, so the mode the cycle started in is the first one saved.
  Commands::ScreenshotCreatingCommand(0, true).Do();
  SelectMode(CycleSlipCells::NextMode(GetModel().GetMode()));
  // Started in mode 4, the cycle saves 4, 5, 0, 1, 2 and 3; the step back to 4 then ends it.
  // Resetting any earlier would empty the statistics before the remaining modes were saved.
  if (GetModel().GetMode() != resetCycleStartMode_) return PostResetStep();
  GetModel().ResetStatistics();
  resetCycleRunning_ = false;
}
