/*
 * Shows the per-band means of the stored test whose identifier is held in a setting. The
 * constructor lays out an empty description label and an empty table. DoInitialize then swaps in a
 * new table model, sets up its columns and calls FillAverageTable, which reads the test without
 * filters and writes the rows. The screen owns the model, so the table control and its column
 * model have to be detached before a model is destroyed. The text getters read back from the label
 * and the model.
 */
#include "Screens/SpectrumScreens/SpectrumAverageScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/SpectrumScreens/KitBandSummaryTable.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"
#include "Spectrum/Summary/BandSummary.h"
#include "Spectrum/Summary/TestSummaryReader.h"
#include "Utils/Text/GuidConversion.h"

namespace {

constexpr const wchar_t* kContext = L"Summary Average";
constexpr const char* kSelectedTest = "Stng/Gnss/Spectrum/Analysis/SpectraID";

std::wstring TranslateCaption(const std::wstring& text) { return SpectrumScreenTexts::Translate(text.c_str(), kContext); }

}  // namespace

GUID ReadSelectedTestId() { return Util::StringToGuid(Settings::GetValueTextById(kSelectedTest)); }

SpectrumAverageScreen::SpectrumAverageScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel>(args),
      tableModel_(std::make_unique<CGUITableModel>()) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.left.SetCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(SpectrumScreenIds::kAnalyzer, nullptr, Commands::kForward)));
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetLabelHeight());
  grid.SetRowGap(0);
  description_ = builder->AddLabelSized(SpectrumScreenTexts::Caption(L"", kContext), nullptr, false);
  TextStyleValues style = description_->GetStoredTextStyle();
  // When the lookup of the font name throws, the style keeps the font stored in the label, and the
  // rest of the layout is still built.
  try {
    style.SetFont(FontResource_t_FromString(L"FNT_16_BOLD"));
  } catch (const std::exception&) {
  }
  description_->SetTextStyle(style);
  builder->PopRowHeight();
  grid.NextRow();
  grid.SetRowGapSmall();
  table_ = builder->AddTable(Localization::Translate(eC_String(L"Average"), eC_String(kContext)), 5, true, nullptr);
  builder->PopColumnWidth();
  grid.Arrange();
}

SpectrumAverageScreen::~SpectrumAverageScreen() {
  // Members are destroyed after this body, so tableModel_ is still alive while the table and its
  // column model let go of it.
  if (table_) {
    table_->SetModel(nullptr);
    table_->GetColumnModel()->SetTableModel(nullptr);
  }
}

void SpectrumAverageScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel>::DoInitialize(dto);
  // The table lets go of the old model before it goes.
  table_->SetModel(nullptr);
  table_->GetColumnModel()->SetTableModel(nullptr);
  // A new model carries no columns or rows from an earlier call, so initialising the screen again
  // starts from an empty table.
  tableModel_ = std::make_unique<CGUITableModel>();
  SpectrumScreens::SetupBandSummaryColumns(*table_, *tableModel_, TranslateCaption(L"Bands"), true, &TranslateCaption);
  FillAverageTable();
}

// Needs the columns that DoInitialize sets up first, and clears nothing itself.
void SpectrumAverageScreen::FillAverageTable() {
  SpectrumScreens::KitBandSummaryTable rows(*tableModel_);
  WQRM::BandSummary summary;
  std::wstring description;
  // kNoFilter in both places lets the measurements of either antenna and either IBIR state into
  // the means. If the read fails, the description stays as it was and no rows are written.
  if (WQRM::ReadTestSummary(ReadSelectedTestId(), WQRM::kNoFilter, WQRM::kNoFilter, summary, description)) {
    description_->SetTextIfChanged(eC_String(description));
    WQRM::FillBandSummaryRows(summary, rows);
  }
  // Runs after a failed read too, so the table gets its model back with the headers alone.
  SpectrumScreens::AttachBandSummaryRows(*table_, *tableModel_);
  InvalidateArea();
}

std::wstring SpectrumAverageScreen::GetDescription() const { return description_->GetLabel()->GetText().ToWide(); }

int SpectrumAverageScreen::GetRowCount() const { return tableModel_->GetNumberOfRows(); }

std::wstring SpectrumAverageScreen::GetCellText(int row, int column) const {
  // The cast gives null for a missing item as well as for one that is not a text item; both read
  // as an empty string.
  auto* item = dynamic_cast<CKP4ModelItemText*>(tableModel_->GetItem(row, column));
  return item ? item->GetText().ToWide() : std::wstring();
}
