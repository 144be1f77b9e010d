#pragma once
// Screen 246 "Select edge": the edges of the CoGo polygon model in its order; "Select" stores the
// selected row in the model and in "Stng/Cogo/Common/SelectedEdge" and "/SelectedEdgeName" and
// goes back to the calling screen, which is built again and reads the choice. Without a selected
// row "Select" only goes back.

#include <memory>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4PanelControl;

class CSelectEdgeScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 246;
  explicit CSelectEdgeScreen(const ScreenCreateArgs& args);
  ~CSelectEdgeScreen() override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  const CGUITableModel& GetRows() const { return *rows_; }
  void SelectRow(int row) { selectedRow_ = row; }
  // Stores the selected row's edge as the choice (when it is one) and goes back.
  void OnSelect();

 private:
  class SelectionObserver;

  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
  int selectedRow_ = -1;
};
