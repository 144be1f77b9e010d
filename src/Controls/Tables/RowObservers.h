#pragma once
// What follows a table's row selection: the observers that rows notify with the model row that
// was clicked or selected, and the updaters that carry the selection to a text, a control, a
// setting, a stored index or a detail row.

#include <string>

#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUIObserver.h"
#include "GuiKit/Values/CGUITableModel.h"

// The controls that show a table model: the panel and a single row.
class ITableView {
 public:
  virtual void SetModel(CGUITableModel* model) = 0;
  virtual void ShowRow(int row) = 0;

 protected:
  ~ITableView() = default;
};

// Writes a text to a setting through the settings service.
void SetSettingText(const std::string& settingId, const std::wstring& text, int flag);

class ModelItemUpdater : public SmartPtr::RefCounted {
 public:
  // The item of the selected row in the observer's column (null when the model has none there).
  virtual void Update(CGUIModelItem* item) = 0;
};

class ModelRowUpdater : public SmartPtr::RefCounted {
 public:
  virtual void OnRowSelected(int row) = 0;
  virtual void OnModelChanged(CGUITableModel* model) = 0;
};

class ModelItemControlUpdater : public ModelItemUpdater {
 public:
  explicit ModelItemControlUpdater(CGUIObject* control) : control_(control) {}
  void Update(CGUIModelItem* item) override;

 private:
  CGUIObject* control_;
};

class ModelItemTextUpdater : public ModelItemUpdater {
 public:
  explicit ModelItemTextUpdater(eC_String* text) : text_(text) {}
  void Update(CGUIModelItem* item) override;

 private:
  eC_String* text_;
};

class ModelItemSettingsUpdater : public ModelItemUpdater {
 public:
  explicit ModelItemSettingsUpdater(std::string settingId) : settingId_(std::move(settingId)) {}
  void Update(CGUIModelItem* item) override;

 private:
  std::string settingId_;
};

class TableRowUpdater : public ModelRowUpdater {
 public:
  explicit TableRowUpdater(ITableView* view) : view_(view) {}
  void OnRowSelected(int row) override {
    if (view_) view_->ShowRow(row);
  }
  void OnModelChanged(CGUITableModel* model) override {
    if (view_) view_->SetModel(model);
  }

 private:
  ITableView* view_;
};

class RowIndexUpdater : public ModelRowUpdater {
 public:
  explicit RowIndexUpdater(int* index) : index_(index) {}
  void OnRowSelected(int row) override {
    if (index_) *index_ = row;
  }
  void OnModelChanged(CGUITableModel*) override {}

 private:
  int* index_;
};

class RowSelectionObserver : public CGUIObserver {
 public:
  using CGUIObserver::OnNotification;
  // Rows send the model row with themselves as sender; the row is what counts.
  void OnNotification(const CGUIValue& value, CGUIObject*) override { OnNotification(value); }
  virtual void SetModel(CGUITableModel* model) { model_ = model; }
  CGUITableModel* GetModel() const { return model_; }

 protected:
  CGUITableModel* model_ = nullptr;
};

using RowSelectionObserverPtr = SmartPtr::SharedPtr<RowSelectionObserver>;

class ModelItemObserver : public RowSelectionObserver {
 public:
  ModelItemObserver(int column, SmartPtr::SharedPtr<ModelItemUpdater> updater)
      : column_(column), updater_(std::move(updater)) {}
  using RowSelectionObserver::OnNotification;
  // Rows outside the model reach the updater as no item.
  void OnNotification(const CGUIValue& value) override;

 private:
  int column_;
  SmartPtr::SharedPtr<ModelItemUpdater> updater_;
};

class ModelRowObserver : public RowSelectionObserver {
 public:
  explicit ModelRowObserver(SmartPtr::SharedPtr<ModelRowUpdater> updater) : updater_(std::move(updater)) {}
  using RowSelectionObserver::OnNotification;
  // Also without a model: the updater hears of every model change.
  void SetModel(CGUITableModel* model) override;
  void OnNotification(const CGUIValue& value) override;

 private:
  SmartPtr::SharedPtr<ModelRowUpdater> updater_;
};
