#pragma once
// One row of a table: it shows one model row as cell controls made by the model's items, the
// column widths from the shared column model. A click tells the row's observers which model row
// it shows. A row that shows no model row (below the end of the model) is greyed out and lets
// touches through, unless its gray-when-empty flag is off.

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/RowObservers.h"
#include "GuiKit/Values/CGUISubject.h"

class CKP4TableRow : public CKP4BGContainer, public ITableView {
 public:
  // Without a template the templates' "Table" group is used.
  CKP4TableRow(CGUICompositeObject* parent, eC_Value width, eC_Value height,
               const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style, ObjectHandle_t id);

  // Makes the cells anew from the model's first row.
  void SetModel(CGUITableModel* model) override;
  // Shows model row `row`; a row outside the model shows the blanked cells (row 0 remembered).
  void ShowRow(int row) override;
  int GetShownRow() const { return shownRow_; }
  CGUITableModel* GetModel() const { return model_; }

  // Notifies the observers when the row shows `row` of its model.
  void SelectIfShowing(int row);
  // Tells the observers the shown row; consumed.
  bool DoClick(eC_Value absX, eC_Value absY) override;
  void OnStateChanged(const int& state) override;

  void AddObserver(CGUIObserver* observer) { subject_.AddObserver(observer); }
  void RemoveObserver(CGUIObserver* observer) { subject_.RemoveObserver(observer); }
  const CGUISubject& GetSubject() const { return subject_; }
  void SetColumnModel(const ColumnModelPtr& columns) { columns_ = columns; }
  const ColumnModelPtr& GetColumnModel() const { return columns_; }

  void SetGrayWhenEmpty(bool gray) { grayWhenEmpty_ = gray; }
  bool GetGrayWhenEmpty() const { return grayWhenEmpty_; }
  // The first cell's text when it is a label: what automatic tests read as the row's value.
  eC_String GetValueText() const;
  // The base properties and "Value", the value text.
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  // The cells in column order.
  std::size_t GetCellCount() const { return GetNumberOfChildren(); }
  CGUIObject* GetCell(std::size_t index) const { return GetChild(index); }

 private:
  void RemoveCells();
  void CreateCells();
  void Notify();
  bool ShowsModelRow(int row) const;

  ColumnModelPtr columns_;
  float indent_ = 0;
  TextStyleValues normalText_;
  TextStyleValues activeText_;
  TextStyleValues disabledText_;
  int shownRow_ = 0;
  CGUITableModel* model_ = nullptr;
  CGUISubject subject_;
  bool grayWhenEmpty_ = true;
};
