#include "Screens/StatusScreens/CKP4StatusTableScreen.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

CKP4StatusTableScreen::CKP4StatusTableScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                             float parameterWidth, float valueWidth, int visibleRows)
    : CKP4StatusBarScreen(args),
      model_(std::make_unique<CGUITableModel>()),
      context_(context),
      widths_{parameterWidth, valueWidth} {
  bottomLine.SetFirstOption(true);
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  const StylesGen::IPanel panel = controlTemplates.GetPanelWithNarrowHeaderAndRow();
  panel_ = builder->AddPanel(visibleRows, true, &panel.Storage());
  builder->GetGrid().Arrange();
  if (panel_) panel_->SetNavigator(GetPanelNavigator());
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
}

CKP4StatusTableScreen::~CKP4StatusTableScreen() {
  // No tick may run on a half-destroyed screen, and the panel must not keep the model.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (panel_) panel_->SetModel(nullptr);
}

void CKP4StatusTableScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4StatusBarScreen::DoInitialize(dto);
  if (model_->GetNumberOfColumns() == 0) {
    model_->AddColumn(eC_String(L"Parameter"));
    model_->AddColumn(eC_String(L"Value"));
  }
  if (panel_) {
    panel_->SetModel(model_.get());
    if (const ColumnModelPtr& widths = panel_->GetColumnModel())
      for (int i = 0; i < 2; ++i) widths->SetColumnWidth(i, widths_[i]);
    panel_->SetRowsValue(true);
  }
  Refresh();
  ShowModel();
}

void CKP4StatusTableScreen::DoAnimate(const eC_Value&) {
  Refresh();
  ShowModel();
}

void CKP4StatusTableScreen::ShowModel() {
  if (panel_) panel_->SetModel(model_.get());
}

void CKP4StatusTableScreen::SetRows(int first, const StatusTables::Rows& rows) {
  const eC_String context(context_);
  const auto text = [&](const std::wstring& value, bool translate) {
    return translate ? Localization::Translate(eC_String(value), context).Text : eC_String(value);
  };
  const int needed = first + static_cast<int>(rows.size());
  while (model_->GetNumberOfRows() < needed) model_->AddRow();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = first + static_cast<int>(i);
    model_->SetItem(row, 0, new CKP4ModelItemText(text(rows[i].caption, rows[i].translateCaption)));
    model_->SetItem(row, 1, new CKP4ModelItemText(text(rows[i].value, rows[i].translateValue)));
  }
}
