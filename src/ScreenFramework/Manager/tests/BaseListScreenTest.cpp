// The pick-a-row base: the panel's selection reaches the screen as a row of the rows it shows,
// rows read behind the wait message arrive after the first draw, and the focus follows them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls/Panels/CKP4PanelControl.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "ScreenFramework/Manager/BaseListScreen.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"

namespace {

constexpr int kListScreen = 61;

// The switches and the step log are static because the registry builds the screen in the middle of
// a switch, before a test has a pointer to it.
class ListScreen : public BaseListScreen {
 public:
  explicit ListScreen(const ScreenCreateArgs& args) : BaseListScreen(args) {
    const StylesGen::ILayout listLayout = ListLayout();
    // The callback only counts its runs; the first test expects exactly one by the time the screen
    // is built.
    BuildList({true, listLayout.GetButtonWidthHalf(), listLayout.GetButtonWidthOneEighth()}, [this] { ++buttonRows; });
  }
  using BaseListScreen::ReadBehindWait;
  using BaseListScreen::SetRows;
  using BaseListScreen::TextRows;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override {
    if (!readBehindWait) return CKP4BaseScreen::DoInitialize(dto);
    ReadBehindWait(
        std::move(dto), [] { steps.push_back("message"); return eC_String(L"Reading..."); },
        [this] {
          // Both callbacks log their run, so the test can tell that the message was asked for
          // before the rows were read.
          steps.push_back("read");
          SetRows(TextRows(eC_String(L"Name"), {L"a", L"b"}));
        },
        focusList);
  }
  // Index and text go into one entry, so a row looked up in the wrong rows shows at once: row 1 of
  // a, b, c gives "1:b".
  void OnRowSelected(int row) override { chosen.push_back(std::to_wstring(row) + L":" + RowText(row)); }

  static inline bool readBehindWait = false;
  static inline bool focusList = false;
  static inline std::vector<std::string> steps;
  int buttonRows = 0;
  std::vector<std::wstring> chosen;
};

const bool listScreenRegistered = RegisterScreen(kListScreen, L"List", &CreateScreen<ListScreen>, 8, 0);

class BaseListScreenTest : public ScreenWorldTest {
 protected:
  ListScreen* Build() {
    manager_->GetIdGenerator()->SetBlock(kListScreen);
    return static_cast<ListScreen*>(KP4ScreensFactory::Instance()->CreateScreen(kListScreen, window_, 0, nullptr));
  }
};

TEST_F(BaseListScreenTest, TheChosenRowIsReadFromTheRowsThePanelShows) {
  ASSERT_TRUE(listScreenRegistered);
  ListScreen* screen = Build();
  ASSERT_NE(screen->GetList(), nullptr);
  EXPECT_EQ(screen->buttonRows, 1);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0) << "empty until filled";

  screen->SetRows(ListScreen::TextRows(eC_String(L"Name"), {L"old"}));
  // The second fill has to replace the first; a screen still reading the old rows would have no
  // text for row 1.
  screen->SetRows(ListScreen::TextRows(eC_String(L"Name"), {L"a", L"b", L"c"}));
  EXPECT_EQ(screen->GetRows().GetColumnName(0), eC_String(L"Name"));
  // Drops whatever filling the rows recorded, so that the check covers SelectRow alone.
  screen->chosen.clear();
  screen->GetList()->SelectRow(1);
  ASSERT_FALSE(screen->chosen.empty());
  EXPECT_EQ(screen->chosen.back(), L"1:b");
  // Three rows have the indexes 0 to 2; 3 and -1 lie just outside and give an empty text.
  EXPECT_EQ(screen->RowText(3), L"");
  EXPECT_EQ(screen->RowText(-1), L"");

  // A screen given no rows shows an empty list rather than none.
  screen->SetRows(nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
  delete screen;
}

TEST_F(BaseListScreenTest, RowsReadBehindTheWaitArriveAfterTheMessageAndTheFocusFollows) {
  for (const bool focusList : {false, true}) {
    SCOPED_TRACE(focusList ? "list focused" : "focus left");
    ListScreen::readBehindWait = true;
    ListScreen::focusList = focusList;
    ListScreen::steps.clear();
    manager_->SwitchToScreen(kListScreen, nullptr, 0);
    RunSlide();
    auto* screen = dynamic_cast<ListScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    // Ten turns at most, so a wait that never ends fails the checks below instead of hanging the
    // test.
    for (int turn = 0; turn < 10 && screen->GetWaitState() != CKP4BaseScreen::kWaitIdle; ++turn) {
      if (ListScreen::steps.empty()) {
        EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0) << "nothing read before the first draw";
      }
      screen->DoDraw();
      Step();
    }
    // The message may be asked for more than once, so only the first and the last step are fixed.
    ASSERT_GE(ListScreen::steps.size(), 2u);
    EXPECT_EQ(ListScreen::steps.front(), "message");
    EXPECT_EQ(ListScreen::steps.back(), "read");
    EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 2);
    EXPECT_FALSE(MessageShown()) << "the message goes once the rows are there";
    CGUIObject* focused = CGUIFocus::GetFocussedObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->IsDescendantOf(screen));
    if (focusList) {
      EXPECT_TRUE(focused == screen->GetList() || focused->IsDescendantOf(screen->GetList()));
    }
    // Leaves the list screen, so that the second pass enters it by a real switch with a wait of
    // its own.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunSlide();
  }
  // The flag is static and would otherwise carry over into tests that run later in the same
  // process.
  ListScreen::readBehindWait = false;
}

}  // namespace
