#pragma once
// Screen 246 "Select edge": the edges of the CoGo polygon model in its order; "Select" stores the
// selected row in the model and in "Stng/Cogo/Common/SelectedEdge" and "/SelectedEdgeName" and
// goes back to the calling screen, which is built again and reads the choice. Without a selected
// row "Select" only goes back.

#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/BaseListScreen.h"

// The edge button of a polygon task: the switch to the picker, forward, with no arguments.
class CSelectEdgeCommand : public Commands::SwitchToScreen {
 public:
  CSelectEdgeCommand();
};

// The "Select" button's command: the edge of the row selected last (when it is one of the
// model's) becomes the choice, then back to the calling screen.
class CSelEdgeCmd : public Commands::BackScreenCommand {
 public:
  void Do() override;
  int selectedRow = -1;
};

class CSelectEdgeScreen : public BaseListScreen {
 public:
  static constexpr int kScreenId = 246;
  explicit CSelectEdgeScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  void SelectRow(int row) { OnRowSelected(row); }
  // What "Select" does: stores the selected row's edge as the choice (when it is one) and goes back.
  void OnSelect() { select_->Do(); }

 protected:
  void OnRowSelected(int row) override { select_->selectedRow = row; }

 private:
  // Shared with the button, which holds it through selectCommand_.
  CSelEdgeCmd* select_ = new CSelEdgeCmd();
  CGUICommandPtr selectCommand_{select_};
};
