#pragma once
// The form of the task and path file lists (152, 153, 142): the selected-row view with the
// screen's buttons beside it, and below it a list of ten rows over one column. The rows are read
// each time the screen is initialised; the selected row goes to the screen's commands.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4PanelControl;

class HydroListScreen : public CKP4BaseScreen {
 public:
  ~HydroListScreen() override;
  // The list is read behind the wait message "Listing files...".
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& Rows() const { return *rows_; }
  // Reads the entries again and shows them (DoInitialize runs it).
  void FillList();
  void SelectRow(int row);

 protected:
  struct Button {
    const wchar_t* caption;
    CGUICommandPtr command;
  };
  HydroListScreen(const ScreenCreateArgs& args, const wchar_t* context, std::vector<Button> buttons);
  // The column title, the entries and the row to preselect (-1 none).
  virtual const wchar_t* ColumnTitle() const = 0;
  virtual std::vector<std::wstring> ListEntries(int& preselected) = 0;
  // The selected row reaches the screen's commands.
  virtual void OnRowSelected(int row) = 0;
  const wchar_t* context_;

 private:
  class SelectionObserver;
  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
  CKP4PanelControl* list_ = nullptr;
  CKP4BaseScreenDtoPtr savedState_;
};
