#pragma once
// The paged list of the screens: two tables side by side whose rows show consecutive records of
// one kit table model, a selected row, observers that follow the selection (a detail row, a
// stored index, texts, controls, settings) and a page count for the bottom line's navigator.
// Row indexes outside the model (negative ones too) are no row: nothing reaches the model.
// GUI thread only.

#include <string>
#include <vector>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "Controls/Tables/CKP4TableControl.h"

namespace ModelItemValueObserverDetail {
struct PanelAttach;
}

class CKP4PanelControl : public CGUICompositeObject,
                         public ITableView,
                         public IHintable,
                         public CKP4BaseNavigablePanel,
                         public AutoTests::AutoTestIdentifiableBase {
 public:
  // Without a template the templates' "Panel" group is used.
  CKP4PanelControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                   const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                   ObjectHandle_t id);
  ~CKP4PanelControl() override;

  void Build(int rowCount, int backgroundKind, bool header);
  // The height Build gives for that many rows.
  eC_Value HeightFor(int rowCount, bool header) const { return rowCount * rowHeight_ + (header ? headerHeight_ : 0); }
  // Side 0 the left table, any other the right one.
  void SetRowObjectIds(int side, ObjectHandle_t first);
  // The focus walks the rows in reading order and stops at the first and the last.
  void LinkFocusNeighbours();

  void SetModel(CGUITableModel* model) override;
  // The page from `first` on, row- or column-major.
  void ShowRow(int first) override;
  // Turns to the row's page and lets the row that shows it notify its observers; a row outside
  // the model notifies nothing and leaves the selected index.
  void SelectRow(int row);
  virtual int GetRowsPerPage() const;
  void SetRowsValue(bool columnLines);
  const ColumnModelPtr& GetColumnModel() const { return columns_; }
  void SetColumnModel(const ColumnModelPtr& columns);
  void AddRowObserver(CGUIObserver* observer);
  void RemoveRowObserver(CGUIObserver* observer);

  void AttachSelectedRowView(CKP4TableRow* row);
  void AttachRowIndex(int* index);
  void AttachItemToControl(int column, CGUIObject* control);
  void AttachItemToText(int column, eC_String* text);
  void AttachItemToSetting(int column, const std::string& settingId);

  // Paging
  void SetCurrentIndex(int page) override;
  eC_String GetPageCaption(int page) const override;
  int GetPageCount() const override;

  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;
  eC_String GetHint() const override { return left_ ? left_->GetHint() : eC_String(); }
  virtual void SetHintTextId(int textId);
  // Answered by the main window's navigation policy.
  bool FocusFirst() override;

  // Automatic tests: the texts of every model row and the selection.
  std::vector<std::string> GetRowTexts() const;
  // "TablePanel"; the base properties with "Text" (kept out of the user-interface view),
  // "FormattedText", "SelectedIndex" and "Content"; the click and "SelectRowByIndex".
  std::string GetDefaultAutoTestId() const override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  AutoTests::MethodList GetAutoTestMethods() const override;
  // The model's column titles as a YqTableContent message in protobuf wire form; the bytes may
  // hold zeros (an empty title), so carry them with their length.
  std::string SerializeContent() const;

  int GetSelectedIndex() const { return selectedIndex_; }
  CKP4TableControl* GetLeftTable() const { return left_; }
  CKP4TableControl* GetRightTable() const { return right_; }
  CGUITableModel* GetModel() const { return model_; }
  bool IsBuilt() const { return built_; }

  // Column-major pages fill the left table first; row-major ones run left to right, then down.
  bool ColumnMajor = false;

 private:
  void Attach(const RowSelectionObserverPtr& observer);
  // The value observer of a list (Controls/Tables/ModelItemValueObserver.h) attaches its own
  // updater through the same step.
  friend struct ModelItemValueObserverDetail::PanelAttach;
  bool ShowsRow(int row) const { return model_ && row >= 0 && row < model_->GetNumberOfRows(); }

  CKP4TableControl* left_ = nullptr;
  CKP4TableControl* right_ = nullptr;
  const StylesGen::StyleGroup& panel_;
  const StylesGen::IControlTemplates templates_;
  float rowHeight_ = 0;
  float gap_ = 0;
  float headerHeight_ = 0;
  CGUITableModel* model_ = nullptr;
  std::vector<RowSelectionObserverPtr> observers_;
  ColumnModelPtr columns_;
  bool built_ = false;
  int selectedIndex_ = 0;
};

namespace AutoTests {
namespace RpcCommandHandlers {

// "SelectRowByIndex" with the row index as its argument; always "Ok". A text that is no number
// selects nothing (the index 2147483647).
class SelectTableRowAutoTestMethod : public CountedAutoTestMethod {
 public:
  SelectTableRowAutoTestMethod() : CountedAutoTestMethod("SelectRowByIndex", "(\"Index\")", 3) {}
  void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override;
};

}  // namespace RpcCommandHandlers
}  // namespace AutoTests
