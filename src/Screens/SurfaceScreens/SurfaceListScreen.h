#pragma once
// The common form of "3D Models" (397) and "Trajectories" (400): the selected-row view with one
// command button beside it, and below it a list panel over one column. The screens fill the
// rows; the button works on the selected row.
#include <functional>
#include <memory>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4PanelControl;

class SurfaceListScreen : public CKP4BaseScreen {
 public:
  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  CKP4ButtonControl* GetButton() const { return button_; }
  // The selected row, or -1.
  int GetSelectedRow() const;

 protected:
  enum ButtonWidth { kEighth, kQuarter };
  // onPress runs with the selected row (never -1).
  SurfaceListScreen(const ScreenCreateArgs& args, const Localization::TranslatedText& caption, ButtonWidth width,
                    std::function<void(int)> onPress);
  // A new table of one column with the header; the rows follow from AddRow.
  void BeginRows(const eC_String& header);
  void AddRow(const eC_String& text);
  void EndRows();

 private:
  CKP4PanelControl* list_ = nullptr;
  CKP4ButtonControl* button_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<CGUITableModel> pending_;
};
