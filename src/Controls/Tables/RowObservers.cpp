/*
 * Carries a selected row to whatever follows it. An observer turns the notified value into a row
 * and, once it has a model, passes the item or the row to its updater, which writes to a control,
 * text, setting or view.
 */
#include "Controls/Tables/RowObservers.h"

#include "Settings/Model/SettingsAccess.h"

void SetSettingText(const std::string& settingId, const std::wstring& text, int flag) {
  Settings::SetValueTextById(settingId, text, flag);
}

void ModelItemControlUpdater::Update(CGUIModelItem* item) {
  if (!control_) return;
  // A null item fails the cast, so the control keeps its content and is only redrawn.
  if (auto* ours = dynamic_cast<CKP4ModelItem*>(item)) ours->UpdateControl(control_);
  control_->InvalidateArea();
}

void ModelItemTextUpdater::Update(CGUIModelItem* item) {
  auto* text = dynamic_cast<CKP4ModelItemText*>(item);
  if (text_ && text) *text_ = text->GetText();
}

void ModelItemSettingsUpdater::Update(CGUIModelItem* item) {
  if (auto* text = dynamic_cast<CKP4ModelItemText*>(item)) SetSettingText(settingId_, text->GetText().ToWide(), 0);
}

void ModelItemObserver::OnNotification(const CGUIValue& value) {
  // Only the column is checked here; GetItem answers for the row.
  if (!model_ || column_ >= model_->GetNumberOfColumns()) return;
  const int row = value.ToInt();
  if (updater_) updater_->Update(model_->GetItem(row, column_));
}

void ModelRowObserver::SetModel(CGUITableModel* model) {
  RowSelectionObserver::SetModel(model);
  if (updater_) updater_->OnModelChanged(model);
}

void ModelRowObserver::OnNotification(const CGUIValue& value) {
  if (model_ && updater_) updater_->OnRowSelected(value.ToInt());
}
