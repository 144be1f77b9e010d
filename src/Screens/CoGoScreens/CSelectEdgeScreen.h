#pragma once
// Screen 246 "Select edge": the edges of the CoGo polygon model in its order; "Select" stores the
// selected row in the model and in "Stng/Cogo/Common/SelectedEdge" and "/SelectedEdgeName" and
// goes back to the calling screen, which is built again and reads the choice. Without a selected
// row "Select" only goes back.

#include "ScreenFramework/Manager/BaseListScreen.h"

class CSelectEdgeScreen : public BaseListScreen {
 public:
  static constexpr int kScreenId = 246;
  explicit CSelectEdgeScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  void SelectRow(int row) { OnRowSelected(row); }
  // Stores the selected row's edge as the choice (when it is one) and goes back.
  void OnSelect();

 protected:
  void OnRowSelected(int row) override { selectedRow_ = row; }

 private:
  int selectedRow_ = -1;
};
