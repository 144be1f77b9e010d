/*
 * Splits one stored test into two halves by antenna or by IBIR state, and shows both halves and
 * their difference in three tables. Two settings read in the constructor pick the comparison, and
 * the constructor fills the tables at once through FillDifferencePage. Pages must be filled in
 * ascending order, because the third is computed from the summaries that the first two leave in
 * first_ and second_. ShowComparison repeats the filling for another comparison after clearing
 * those summaries. The screen owns the three models, and the controls are detached before a model
 * is replaced or destroyed.
 */
#include "Screens/SpectrumScreens/SpectrumDifferenceScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SpectrumScreens/KitBandSummaryTable.h"
#include "Screens/SpectrumScreens/SpectrumAverageScreen.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"
#include "Spectrum/Summary/TestSummaryReader.h"

namespace {

constexpr const wchar_t* kContext = L"Summary Difference";
constexpr const char* kAntenna = "Stng/Gnss/Spectrum/Analysis/IntExtAnt";
constexpr const char* kTogether = "Stng/Gnss/Spectrum/Analysis/IBIRAndAntennaTogether";
// Offset between the two comparisons: pages 0 to 2 are the antenna ones, 100 to 102 the IBIR ones,
// so page % 100 gives the table index.
constexpr int kIbirPages = 100;

std::wstring TranslateCaption(const std::wstring& text) { return SpectrumScreenTexts::Translate(text.c_str(), kContext); }

// The two read filters and the first column's caption for one table; kNoFilter leaves that
// property out of the selection.
struct Page {
  int antennaFilter;
  int ibirFilter;
  const wchar_t* caption;
};

// Only one filter is set for a half, so page 101 reads measurements with IBIR on whatever their
// antenna. Pages 2 and 102 reach the default; their filters are not used, since they are computed
// and not read.
Page PageOf(int page) {
  switch (page) {
    case 0: return {0, WQRM::kNoFilter, L"Internal"};
    case 1: return {1, WQRM::kNoFilter, L"External"};
    case 100: return {WQRM::kNoFilter, 0, L"IBIR off"};
    case 101: return {WQRM::kNoFilter, 1, L"IBIR on"};
    default: return {WQRM::kNoFilter, WQRM::kNoFilter, L"Difference"};
  }
}

CGUICommandPtr ToAnalyzer() {
  return CGUICommandPtr(new Commands::SwitchToScreen(SpectrumScreenIds::kAnalyzer, nullptr, Commands::kForward));
}

}  // namespace

SpectrumDifferenceScreen::SpectrumDifferenceScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel>(args) {
  const bool antenna = Settings::GetValueBoolById(kAntenna);
  const bool together = Settings::GetValueBoolById(kTogether);
  // The request is used up here. "Next" opens this same screen again, and that instance must find
  // false to take the other branch and go by kAntenna; with the setting left at true it would show
  // the IBIR comparison once more.
  Settings::SetValue<bool>(kTogether, false, Settings::kStoreAndMap);
  if (CGUICompositeObject* bar = GetStatusBar()) {
    bar->SetDisabled(true);
    bar->SetInvisible(true);
    // Remembers that a bar was there and was hidden, because the tables may only move up into its
    // space in that case.
    statusBarHidden_ = true;
  }
  if (together) {
    bottomLine = BottomLineButtons::MakeBackApplyVariant1();
    bottomLine.right.caption = SpectrumScreenTexts::Caption(L"Next", kContext).Text;
    bottomLine.right.SetCommand(CGUICommandPtr(
        new Commands::SwitchToScreen(SpectrumScreenIds::kSummaryDifference, nullptr, Commands::kForward)));
    bottomLine.left.caption = SpectrumScreenTexts::Caption(L"Back", kContext).Text;
    // antennaMode_ has to be settled before the loop below, which derives the page numbers from
    // it.
    antennaMode_ = false;
    hasNext_ = true;
  } else {
    bottomLine = BottomLineButtons::MakeBackApply();
    antennaMode_ = antenna;
  }
  bottomLine.left.SetCommand(ToAnalyzer());

  GridLayout& grid = builder->GetGrid();
  // No gap below the description: with one the third table's last row reaches under the bottom line.
  grid.SetRowGap(0);
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetSmallLabelHeight());
  description_ = builder->AddLabelSized(SpectrumScreenTexts::Caption(L"", kContext), nullptr, false);
  builder->PopRowHeight();
  // The order matters: tables 0 and 1 fill first_ and second_, and table 2 subtracts them. In IBIR
  // mode the pages are 100, 101 and 102.
  for (int i = 0; i < 3; ++i) {
    grid.NextRow();
    grid.SetRowGapSmall();
    models_[i] = std::make_unique<CGUITableModel>();
    // The theme's own row height leaves no room for the third table on the display.
    tables_[i] = builder->AddTable(Localization::Translate(eC_String(L"Average"), eC_String(kContext)), 5, true,
                                   &controlTemplates.GetPanelWithNarrowHeaderAndRow().Storage());
    FillDifferencePage(*models_[i], *tables_[i], (antennaMode_ ? 0 : kIbirPages) + i);
  }
  builder->PopColumnWidth();
  grid.Arrange();
  // The hidden status bar's band takes the description, so the three tables fit above the
  // bottom line.
  if (CGUICompositeObject* bar = statusBarHidden_ ? GetStatusBar() : nullptr) {
    // Done after Arrange, because the shift starts from the positions the layout has given. One
    // common lift keeps the distances between the label and the tables.
    const eC_Value lift = bar->GetHeight();
    description_->SetYPos(description_->GetRelYPos() - lift);
    for (CKP4TableControl* table : tables_) table->SetYPos(table->GetRelYPos() - lift);
  }
}

SpectrumDifferenceScreen::~SpectrumDifferenceScreen() {
  for (CKP4TableControl* table : tables_) {
    if (!table) continue;
    table->SetModel(nullptr);
    table->GetColumnModel()->SetTableModel(nullptr);
  }
}

// The status bar hidden at construction comes back with the screen switch's bar reset.
void SpectrumDifferenceScreen::OnDeactivate() {
  BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel>::OnDeactivate();
}

// Changes the tables only: the bottom line and hasNext_ stay as the constructor set them.
void SpectrumDifferenceScreen::ShowComparison(bool antenna) {
  antennaMode_ = antenna;
  // Reading merges into a summary: the halves of the split shown before would stay in the means.
  WQRM::ClearBandSummary(first_);
  WQRM::ClearBandSummary(second_);
  WQRM::ClearBandSummary(difference_);
  for (int i = 0; i < 3; ++i) {
    // The control and its column model let go first, since the assignment to models_[i] destroys
    // the model they were using.
    tables_[i]->SetModel(nullptr);
    tables_[i]->GetColumnModel()->SetTableModel(nullptr);
    models_[i] = std::make_unique<CGUITableModel>();
    FillDifferencePage(*models_[i], *tables_[i], (antennaMode_ ? 0 : kIbirPages) + i);
  }
}

void SpectrumDifferenceScreen::FillDifferencePage(CGUITableModel& model, CKP4TableControl& control, int page) {
  const Page info = PageOf(page);
  // Index within the comparison: 0 and 1 are the halves, 2 the difference. Page 101 gives 1, page
  // 102 gives 2.
  const int half = page % kIbirPages;
  // Only the first table names the value columns.
  SpectrumScreens::SetupBandSummaryColumns(control, model, info.caption, half == 0, &TranslateCaption);
  SpectrumScreens::KitBandSummaryTable rows(model);
  if (half == 2) {
    // Works on whatever the two earlier pages left behind; a half that could not be read does not
    // stop the computation.
    WQRM::ComputeBandSummaryDifference(first_, second_, difference_);
    WQRM::FillBandSummaryRows(difference_, rows);
  } else {
    // The half is read into a member and not a local, because the difference page needs it later.
    WQRM::BandSummary& summary = half == 0 ? first_ : second_;
    std::wstring description;
    // Each half that is read sets the description of the same test; a failed read leaves the text
    // alone and its table without rows.
    if (WQRM::ReadTestSummary(ReadSelectedTestId(), info.antennaFilter, info.ibirFilter, summary, description)) {
      description_->SetTextIfChanged(eC_String(description));
      WQRM::FillBandSummaryRows(summary, rows);
    }
  }
  SpectrumScreens::AttachBandSummaryRows(control, model);
}

std::wstring SpectrumDifferenceScreen::GetDescription() const { return description_->GetLabel()->GetText().ToWide(); }

// The table index is not checked and must be 0 to 2. A missing or non-text cell gives an empty
// string.
std::wstring SpectrumDifferenceScreen::GetCellText(int table, int row, int column) const {
  auto* item = dynamic_cast<CKP4ModelItemText*>(models_[table]->GetItem(row, column));
  return item ? item->GetText().ToWide() : std::wstring();
}

std::wstring SpectrumDifferenceScreen::GetColumnCaption(int table, int column) const {
  return models_[table]->GetColumnName(column).ToWide();
}
