/*
 * Shows the radio's link status as a two-column table that is refilled on a timer. The constructor
 * creates the panel and joins the timer, DoInitialize gives the table its columns, and DoAnimate
 * asks the radio device for its state, has MakeStatusRows turn it into cells and hands the model
 * back to the panel. The columns must exist before the first fill.
 */
#include "Screens/RadioScreens/CKP4StatusBarUHFScreen.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/RadioScreens/UhfStatusRows.h"

namespace {

// Bounds both the rows added to the model and the index into the computed status rows, so the
// latter must hold at least this many.
constexpr int kRows = 20;

[[maybe_unused]] const bool registered = RegisterScreen(CKP4StatusBarUHFScreen::kScreenId, L"UHF2", &CreateScreen<CKP4StatusBarUHFScreen>, 8, 0);

}  // namespace

CKP4StatusBarUHFScreen::CKP4StatusBarUHFScreen(const ScreenCreateArgs& args)
    : CKP4StatusBarScreen(args), model_(std::make_unique<CGUITableModel>()) {
  bottomLine.SetFirstOption(true);
  GridLayout& grid = builder->GetGrid();
  grid.Init(layout, GetWidth(), GetHeight());
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  panel_ = builder->AddPanel(10, true, &controlTemplates.GetPanel().Storage());
  grid.Arrange();
  panel_->SetNavigator(GetPanelNavigator());
  panel_->ColumnMajor = true;
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
}

// Leaves the timer before the table model is destroyed, since a tick writes into it.
CKP4StatusBarUHFScreen::~CKP4StatusBarUHFScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4StatusBarUHFScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4StatusBarScreen::DoInitialize(dto);
  model_->AddColumn(eC_String(L"Parameter"));
  model_->AddColumn(eC_String(L"Value"));
  panel_->SetModel(model_.get());
  panel_->GetColumnModel()->SetColumnWidth(0, 150);
  panel_->GetColumnModel()->SetColumnWidth(1, 244);
  panel_->SetModel(model_.get());
  panel_->SetRowsValue(true);
}

// The modem type is asked on each call, so the title follows a change of radio.
eC_String CKP4StatusBarUHFScreen::GetTitle() const {
  return Localization::Translate(eC_String(RadioScreens::StatusCaption(RadioScreens::GetRadioDevice().GetModemType())),
                                 eC_String(L"UHF2"))
      .Text;
}

// Fills the table on entry, without waiting for the next tick; the argument is ignored.
void CKP4StatusBarUHFScreen::OnActivate() { DoAnimate(1); }

void CKP4StatusBarUHFScreen::DoAnimate(const eC_Value&) {
  // A model of ten rows or more keeps them; setting an item clamps to the last row.
  if (model_->GetNumberOfRows() < 10)
    for (int row = model_->GetNumberOfRows(); row < kRows; ++row) model_->AddRow();
  RadioScreens::IRadioDevice& device = RadioScreens::GetRadioDevice();
  RadioScreens::StatusInputs inputs;
  inputs.modemType = device.GetModemType();
  // The type code is requested for an external radio only; other modems pass 0.
  inputs.radioTypeCode = inputs.modemType == RadioScreens::kExternalRadio ? device.GetRadioTypeCode() : 0;
  inputs.link = device.GetLinkStatus();
  const RadioScreens::StatusRows rows = RadioScreens::MakeStatusRows(inputs);
  for (int row = 0; row < kRows; ++row) {
    // Label and value are optional separately. A cell without new text is skipped, not blanked, so
    // it keeps what an earlier refresh put there.
    const RadioScreens::StatusRow& cells = rows[std::size_t(row)];
    if (cells.label) model_->SetItem(row, 0, new CKP4ModelItemText(eC_String(*cells.label)));
    if (cells.value) model_->SetItem(row, 1, new CKP4ModelItemText(eC_String(*cells.value)));
  }
  panel_->SetModel(model_.get());
}
