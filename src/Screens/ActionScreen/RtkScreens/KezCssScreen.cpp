/*
 * Keeps one table model of nine rows and seven columns and rewrites its cells on every tick.
 * DoInitialize creates the columns, rows and captions, so it has to run before the cells are
 * filled. OnActivate starts the engines and the flag counting and fills the table at once through
 * DoAnimate. Each pass writes rows 0 to 4 from the engine records and rows 5 to 8 from the
 * counters, and both fill methods end in ModelChanged. The screen owns the model while the control
 * holds a plain pointer to it, which the destructor takes back.
 */
#include "Screens/ActionScreen/RtkScreens/KezCssScreen.h"

#include <algorithm>

#include "Commands/CommandWithHandler.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/ActionScreen/Commands/ActionScreenCommands.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineRecord.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineSource.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineTexts.h"

namespace ActionScreen {

namespace {

// With the six engine columns this makes 72 + 6 * 120 = 792 for the whole table.
constexpr float kCaptionWidth = 72;
constexpr float kEngineWidth = 120;

eC_String Tr(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String(L"CSS")).Text; }

}  // namespace

KezCssScreen::KezCssScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), table_(std::make_unique<CGUITableModel>()) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();
  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = layout.GetLeftBound();
  grid.area.y1 = layout.GetStatusBarHeight();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  grid.UseSmallGap();
  tableControl_ = builder->AddTable(Localization::Translate(L"CSS", L"CSS"), kRowCount, true,
                                    &controlTemplates.GetTable().Storage());
  tableControl_->SetRowsValue(true);
  tableControl_->SetRowPositions(0, 1);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  // The handler holds a bare pointer to this screen, so the button must not outlive it.
  builder->AddCommandButton(Localization::Translate(L"Reset", L"CSS"),
                            CGUICommandPtr(new Commands::CommandWithHandler([this] { OnReset(); })));
  builder->PopColumnWidth();
  grid.Arrange();
}

KezCssScreen::~KezCssScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  // The table shows the model until the controls go with the screen.
  if (tableControl_) {
    // table_ is destroyed before the base class part of the screen. The control and its column
    // model were both given the pointer, so both have to be cleared here.
    tableControl_->SetModel(nullptr);
    tableControl_->GetColumnModel()->SetTableModel(nullptr);
  }
}

void KezCssScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // The columns are added only while there are none, so a repeated initialization does not double
  // them.
  if (table_->GetNumberOfColumns() == 0) {
    // Column 0 has no heading and holds the row captions, which is why engine n stands in column
    // n.
    table_->AddColumn(Localization::Translate(eC_String(), eC_String(L"CSS")).DropHint().Text);
    const wchar_t* const engines[kEngineCount] = {L"Engine 1", L"Engine 2", L"Engine 3",
                                                  L"Engine 4", L"Engine 5", L"Engine 6"};
    for (const wchar_t* name : engines) table_->AddColumn(Localization::Translate(eC_String(name), eC_String(L"CSS")).DropHint().Text);
  }
  tableControl_->GetColumnModel()->SetTableModel(table_.get());
  tableControl_->GetColumnModel()->SetColumnWidth(0, kCaptionWidth);
  for (int column = 1; column <= kEngineCount; ++column)
    tableControl_->GetColumnModel()->SetColumnWidth(column, kEngineWidth);
  EnsureRows(kRowCount);
  tableControl_->SetModel(table_.get());
  // The position in this array is the row number that the fill methods use: "Weight" is entry 3,
  // and FillEngineRows writes the weight to row 3. A change of order here needs the same change
  // there.
  const wchar_t* const captions[kRowCount] = {L"Nsat", L"Sol",  L"Acc",  L"Weight", L"ESR",
                                              L"L-Y-", L"L+Y-", L"L-Y+", L"L+Y+"};
  for (int row = 0; row < kRowCount; ++row) table_->SetItem(row, 0, MakeCell(Tr(captions[row]).ToWide()));
  tableControl_->SetModel(table_.get());
}

void KezCssScreen::OnActivate() {
  if (WQRM::RtkMultiEngine* engines = FindRtkMultiEngine()) {
    engines->StartDefault();
    engines->EnableFlagCounting(true);
  }
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
  // Fills the table now instead of waiting for the first timer tick; DoAnimate does not use the
  // step value.
  DoAnimate(1);
}

void KezCssScreen::OnDeactivate() {
  CGUITimer::Instance().RemoveAnimationCallback(this);
  // The counting stays on: the totals go on growing until "Reset" or the end of the program.
  if (WQRM::RtkMultiEngine* engines = FindRtkMultiEngine()) engines->Stop();
}

void KezCssScreen::DoAnimate(const eC_Value&) {
  // Both lists start empty. Without a receiver the engine rows are therefore blanked, while the
  // flag rows keep their last counts, because FillFlagRows writes only columns that have an entry.
  records_.clear();
  counters_.clear();
  WQRM::RtkMultiEngine* engines = FindRtkMultiEngine();
  if (engines) {
    // Only records older than 2000 ms are dropped, and this happens before the copy, so the engine
    // rows go blank instead of showing old values.
    if (engines->GetRecordsAge() > kMaxRecordAgeMs) engines->ClearRecords();
    engines->GetEngineRecords(records_);
  }
  FillEngineRows(records_);
  if (engines) engines->GetFlagCounters(counters_);
  FillFlagRows(counters_);
}

// Rows are only added, never removed: the call with 5 from FillEngineRows leaves a table of nine
// rows as it is.
void KezCssScreen::EnsureRows(int count) {
  while (table_->GetNumberOfRows() < count) table_->AddRow();
}

// Hands the same model to the column model and the control again after a batch of cells, not after
// each single one.
void KezCssScreen::ModelChanged() {
  tableControl_->GetColumnModel()->SetTableModel(table_.get());
  tableControl_->SetModel(table_.get());
  tableControl_->SetRowPositions(0, 1);
}

void KezCssScreen::FillEngineRows(const std::vector<WQRM::RtkEngineRecord>& records) {
  EnsureRows(kEngineRows);
  for (int column = 1; column <= kEngineCount; ++column) {
    const std::size_t index = static_cast<std::size_t>(column - 1);
    // The size is tested first, so a record that is not there is never read. A missing record and
    // an engine that does not deliver lead to the same blank column.
    const bool delivers = index < records.size() && RtkEngineRecord::FromBytes(records[index]).Delivers();
    if (!delivers) {
      // MakeCell would turn the empty text into "---". Blank cells thus mark an engine without
      // data, and "---" a value that is empty.
      for (int row = 0; row < kEngineRows; ++row) table_->SetItem(row, column, MakeTextCell(L""));
      continue;
    }
    const RtkEngineRecord record = RtkEngineRecord::FromBytes(records[index]);
    table_->SetItem(0, column, MakeCell(FormatEngineSatellites(record.satellitesA, record.satellitesB)));
    table_->SetItem(1, column, MakeCell(GetRtkSolutionName(record.solutionKind).ToWide()));
    table_->SetItem(2, column, MakeCell(FormatEngineAccuracy(record.accuracy)));
    // A missing weight arrives as "--"; that text is not empty, so MakeCell keeps it.
    table_->SetItem(3, column, MakeCell(FormatWeight(record.weight)));
    table_->SetItem(4, column, MakeUnsignedCell(record.esr));
  }
  ModelChanged();
}

void KezCssScreen::FillFlagRows(const std::vector<WQRM::RtkFlagCounters>& counters) {
  EnsureRows(kRowCount);
  // A column without an entry (no counting, or fewer engines counted) keeps what it showed.
  const int counted = static_cast<int>(std::min<std::size_t>(counters.size(), kEngineCount));
  // Entry 0 belongs to column 1, since column 0 holds the captions. Four entries rewrite columns 1
  // to 4, and a seventh entry would be cut off by the limit above.
  for (int column = 1; column <= counted; ++column) {
    const WQRM::RtkFlagCounters& counter = counters[static_cast<std::size_t>(column - 1)];
    // Rows 5 to 8 follow the captions of DoInitialize: the sign of L changes from row to row, that
    // of Y after two rows.
    table_->SetItem(5, column, MakeCountCell(counter.lMinusYMinus));
    table_->SetItem(6, column, MakeCountCell(counter.lPlusYMinus));
    table_->SetItem(7, column, MakeCountCell(counter.lMinusYPlus));
    table_->SetItem(8, column, MakeCountCell(counter.lPlusYPlus));
  }
  ModelChanged();
}

// Only the counters are reset here; the table follows when the next tick reads them again.
void KezCssScreen::OnReset() {
  if (WQRM::RtkMultiEngine* engines = FindRtkMultiEngine()) engines->ResetFlagCounters();
}

// The cast yields null both for a place without an item and for an item of another kind; either
// way the result is the same empty text as for a blank cell.
std::wstring KezCssScreen::CellText(int row, int column) const {
  const auto* item = dynamic_cast<const CKP4ModelItemText*>(table_->GetItem(row, column));
  return item ? item->GetText().ToWide() : std::wstring();
}

std::wstring KezCssScreen::FormatWeight(std::int32_t weight) {
  return FormatEngineWeight(weight, Localization::Translate(L"%", L"CSS").Text.ToWide());
}

// Allocates a new item on each call; the fill methods pass it straight to SetItem and keep no
// pointer to it.
CGUIModelItem* KezCssScreen::MakeCell(const std::wstring& text) {
  return new CKP4ModelItemText(eC_String(text.empty() ? std::wstring(L"---") : text));
}

CGUIModelItem* KezCssScreen::MakeTextCell(const std::wstring& text) { return new CKP4ModelItemText(eC_String(text)); }

CGUIModelItem* KezCssScreen::MakeUnsignedCell(std::uint32_t value) {
  return new CKP4ModelItemText(eC_String(FormatUnsignedCell(value)));
}

// A count of 0 is shown as "0"; only 2147483647 becomes "---".
CGUIModelItem* KezCssScreen::MakeCountCell(std::int32_t value) {
  return new CKP4ModelItemText(eC_String(FormatCountCell(value)));
}

}  // namespace ActionScreen
