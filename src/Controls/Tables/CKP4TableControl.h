#pragma once
// A table: a column of rows under an optional header, showing a kit table model whose items make
// the cells; the column widths come from a shared column model. Built once, right after
// construction.

#include "Controls/Tables/CKP4Table.h"
#include "Controls/Tables/CKP4TableHeader.h"

class CKP4TableControl : public CGUICompositeObject, public IHintable {
 public:
  // Without a template the templates' "Table" group is used.
  CKP4TableControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                   const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                   ObjectHandle_t id);

  // `resize`: the height becomes the rows' (and the header's) height.
  void Build(int rowCount, int backgroundKind, bool header, bool resize);
  void SetModel(CGUITableModel* model);
  void SetRowPositions(int start, int step);
  void SetRowsValue(bool columnLines);
  void SelectRow(int row);
  void AddRowObserver(CGUIObserver* observer);
  void RemoveRowObserver(CGUIObserver* observer);
  const ColumnModelPtr& GetColumnModel() const { return columns_; }
  void SetColumnModel(const ColumnModelPtr& columns);
  int GetRowCount() const { return rows_ ? rows_->GetRowCount() : 0; }
  CKP4TableRow* GetRow(int index) const { return rows_ ? rows_->GetRow(index) : nullptr; }
  CKP4TableHeader* GetHeader() const { return header_; }
  CKP4Table* GetRows() const { return rows_; }
  float GetHeaderHeight() const { return headerHeight_; }
  void SetRowObjectIds(ObjectHandle_t first) {
    if (rows_) rows_->SetRowObjectIds(first);
  }

  void SetTextAndHint(const eC_String& text, const eC_String& hint) override {
    if (rows_) rows_->SetTextAndHint(text, hint);
  }
  eC_String GetHint() const override { return rows_ ? rows_->GetHint() : eC_String(); }
  // Answered by the main window's navigation policy.
  bool FocusFirst() override;
  // The table's own virtual operation after the composite's: the hint from a kit text id.
  virtual void SetHintTextId(int textId) {
    if (rows_) rows_->SetHintTextId(textId);
  }

 private:
  CKP4TableHeader* header_ = nullptr;
  CKP4Table* rows_ = nullptr;
  const StylesGen::IControlTemplates templates_;
  const StylesGen::StyleGroup& table_;
  float headerHeight_ = 0;
  ColumnModelPtr columns_;
};
