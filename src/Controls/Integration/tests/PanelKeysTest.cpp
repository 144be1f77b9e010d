#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/tests/TableFixture.h"
#include "Controls/Window/tests/WindowFixture.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

constexpr unsigned kKeyRight = 0x27;
constexpr unsigned kKeyDown = 0x28;
constexpr unsigned kKeyAction = 0x0D;

// A panel of two three-row tables on a screen of the main window, its rows showing a picture
// cell (as wide as the row, holding the focus) and a name: the favourites' rows.
class PanelKeysTest : public WindowTest {
 protected:
  CKP4PanelControl* MakePanel() {
    // The screen leaves the arrows to the focus moves.
    host_.screen->downAnswer = 0;
    auto* panel = new CKP4PanelControl(host_.screen, 600, 100, DefaultTemplates(), nullptr, 0);
    panel->Build(3, 2, false);
    panel->SetRowObjectIds(0, 1000);
    panel->SetRowObjectIds(1, 2000);
    panel->LinkFocusNeighbours();
    model_.AddColumn(eC_String());
    model_.AddColumn(eC_String("Name"));
    for (int r = 0; r < 6; ++r) {
      model_.AddRow();
      model_.SetItem(r, 0,
                     new CKP4ModelItemImage(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}));
      model_.SetItem(r, 1, new CKP4ModelItemText(eC_String(("system " + std::to_string(r)).c_str())));
    }
    panel->GetColumnModel()->SetColumnCount(2);
    panel->GetColumnModel()->SetColumnWidth(0, 30);
    panel->SetModel(&model_);
    panel->AddRowObserver(&chosen_);
    return panel;
  }
  void Press(unsigned vk) {
    source_->PostKeyPress(vk);
    RunUntilIdle();
  }

  CGUITableModel model_;
  RowRecorder chosen_;
};

// The cells name no neighbour of their own: a move goes on from the row, along the links the
// panel gave its rows, as the window's policies walk them (the policy that walks no ids leaves
// the move to the kit's nearest object, the row below and then the one beside it).
TEST_F(PanelKeysTest, TheArrowKeysWalkAPanelsRowsAsTheWindowsPolicySays) {
  const struct {
    int policy;
    std::vector<int> chosen;
  } cases[] = {{Navigation::kNearestObject, {3}}, {Navigation::kFirstLast, {3}}, {Navigation::kDummy, {3}}};
  CKP4PanelControl* panel = MakePanel();
  for (const auto& c : cases) {
    window_->SetNavigationMode(c.policy);
    chosen_.rows.clear();
    ASSERT_TRUE(panel->GetLeftTable()->GetRow(0)->GetChild(0)->RequestFocus()) << c.policy;
    Press(kKeyDown);   // the left table's next row
    Press(kKeyRight);  // the row beside it
    Press(kKeyAction);
    EXPECT_EQ(chosen_.rows, c.chosen) << c.policy;
  }
}

}  // namespace
