// A scripted session on the main window with a paged panel: page keys, arrows, the action key, a
// long press that asks a question, and the question answered by a tap. Each step is read back by
// pixels; the panel's selection and the commands run follow the script.

#include <gtest/gtest.h>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/tests/TableFixture.h"
#include "Controls/Window/tests/render/WindowDrawing.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

constexpr unsigned kVkReturn = 0x0D, kVkPageUp = 0x21, kVkPageDown = 0x22, kVkRight = 0x27, kVkDelete = 0x2E;

// A screen with one paged panel: page keys turn its pages, a long press on Delete asks whether
// to delete the selected row.
class PanelScreen : public CGUICompositeObject, public IKeyScreen {
 public:
  PanelScreen(CKP4Window& window, std::vector<std::string>* log)
      : CGUICompositeObject(&window, 0, 40, 800, 380), window_(window), log_(log) {
    panel = new CKP4PanelControl(this, 760, 100, DefaultTemplates(), nullptr, 0);
    panel->SetXPos(20);
    panel->SetYPos(10);
    panel->Build(3, CKP4Table::kStriped, true);
    panel->SetRowObjectIds(0, 1001);
    panel->SetRowObjectIds(1, 2001);
    panel->LinkFocusNeighbours();
    FillTextModel(model, 20, 2);
    panel->SetNavigator(&window.GetBottomLine()->GetNavigator());
    panel->SetModel(&model);
  }

  int OnKeyDown(int key) override {
    const int page = panel->GetCurrentIndex();
    if (key == GK_PAGEDOWN && page + 1 < panel->GetPageCount()) panel->SetCurrentIndex(page + 1);
    if (key == GK_PAGEUP && page > 0) panel->SetCurrentIndex(page - 1);
    return key == GK_PAGEDOWN || key == GK_PAGEUP ? 1 : 0;
  }
  int OnKeyUp(int) override { return 0; }
  int OnKeyLongPress(int key) override {
    if (key != GK_DELETE) return 0;
    MessageBoxParams question;
    question.kind = MessageBoxParams::kNoYes;
    question.text = eC_String("Delete the row?");
    question.yesCommand = CGUICommandPtr(new NamedCommand(log_, "delete " + std::to_string(panel->GetSelectedIndex())));
    question.noCommand = CGUICommandPtr(new NamedCommand(log_, "keep"));
    window_.GetFirstMessageBox().Show(question);
    return 1;
  }

  CKP4PanelControl* panel = nullptr;
  CGUITableModel model;

 private:
  CKP4Window& window_;
  std::vector<std::string>* log_;
};

// Drawing-independent look of a rectangle: its pixels sampled on a grid.
std::vector<uint32_t> Look(const CGUIRect& r) {
  std::vector<uint32_t> pixels;
  for (int y = static_cast<int>(r.y1) + 1; y < static_cast<int>(r.y2); y += 3) {
    for (int x = static_cast<int>(r.x1) + 1; x < static_cast<int>(r.x2); x += 3) {
      pixels.push_back(KitScreenshot::ReadPixel(x, y).Pack());
    }
  }
  return pixels;
}

class ScriptedSessionTest : public WindowDrawingTest {
 protected:
  void SetUp() override {
    WindowDrawingTest::SetUp();
    host_.screen = nullptr;
    screen_ = new PanelScreen(*window_, &log_);
    keyScreen_.screen = screen_;
    SetMainWindowHost(&keyScreen_);
  }
  void TearDown() override {
    SetMainWindowHost(&host_);
    WindowDrawingTest::TearDown();
  }
  void Press(unsigned vk) {
    source_->PostKeyPress(vk);
    Turn();
  }
  CKP4TableRow* Left(int i) const { return screen_->panel->GetLeftTable()->GetRow(i); }
  CKP4TableRow* Right(int i) const { return screen_->panel->GetRightTable()->GetRow(i); }

  // The host that serves the panel screen.
  struct PanelHost : FakeHost {
    CGUICompositeObject* GetCurrentScreenObject() override { return screen; }
    IKeyScreen* GetCurrentKeyScreen() override { return screen; }
    PanelScreen* screen = nullptr;
  } keyScreen_;
  PanelScreen* screen_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(ScriptedSessionTest, PagesArrowsActionLongPressAndAQuestionAnsweredByATap) {
  ASSERT_TRUE(window_->FocusFirst());
  Turn();
  EXPECT_TRUE(Left(0)->ContainsFocus());
  EXPECT_EQ(CellText(Left(0)->GetCell(0)), "r0c0");
  const std::vector<uint32_t> firstPage = Look(Left(0)->GetAbsRect());
  CKP4PanelNavigator& navigator = *window_->GetBottomLine()->GetPanelNavigator();
  EXPECT_EQ(navigator.GetButtons().Size(), 4) << "20 rows at 6 a page";
  EXPECT_FALSE(navigator.IsInvisible()) << "the focus is in the panel";

  // Page down: the panel and the navigator's mark move; the row shows another record.
  Press(kVkPageDown);
  EXPECT_EQ(screen_->panel->GetCurrentIndex(), 1);
  EXPECT_EQ(CellText(Left(0)->GetCell(0)), "r6c0");
  EXPECT_EQ(navigator.GetButtons().Entries()[1].first->GetMode(), NavigatorCommand::kCurrentPage);
  EXPECT_NE(Look(Left(0)->GetAbsRect()), firstPage);
  Press(kVkPageUp);
  EXPECT_EQ(Look(Left(0)->GetAbsRect()), firstPage);
  Press(kVkPageDown);

  // Right arrow: the focus walks to the right table's first row (the theme draws focused and
  // plain list rows alike, so the state is read, not the pixels).
  Press(kVkRight);
  EXPECT_TRUE(Right(0)->ContainsFocus());
  EXPECT_EQ(Right(0)->ComputeState(), vs_Active);
  EXPECT_EQ(Left(0)->ComputeState(), vs_Normal);

  // The action key selects the focused row.
  Press(kVkReturn);
  EXPECT_EQ(screen_->panel->GetSelectedIndex(), 7);

  // A long press on Delete asks; the veil covers the window.
  const CGUIColor beforeVeil = Pixel(5, 100);
  source_->PostKey(ET_KEYDOWN, kVkDelete);
  Turn();
  clock_.Advance(2100);
  source_->PostKey(ET_KEYDOWN, kVkDelete);
  source_->PostKey(ET_KEYUP, kVkDelete);
  Turn();
  ASSERT_TRUE(window_->GetFirstMessageBox().IsShown());
  EXPECT_TRUE(SameColour(Pixel(5, 100), Veiled(beforeVeil, 255), 3));
  EXPECT_TRUE(window_->GetFirstMessageBox().GetNoButton()->ContainsFocus());

  // The answer by a tap on "Yes": the box goes and the command runs once.
  const CGUIRect yes = window_->GetFirstMessageBox().GetYesButton()->GetAbsRect();
  source_->PostTap(static_cast<int>((yes.x1 + yes.x2) / 2), static_cast<int>((yes.y1 + yes.y2) / 2));
  Turn();
  Turn();
  EXPECT_FALSE(window_->GetFirstMessageBox().IsShown());
  EXPECT_EQ(log_, std::vector<std::string>{"delete 7"});
  EXPECT_TRUE(SameColour(Pixel(5, 100), beforeVeil, 1));
  EXPECT_EQ(screen_->panel->GetSelectedIndex(), 7);
}

}  // namespace
