// The keypads test: the key buttons, the walk with every key pressed or none, a single key and
// its time-out, and the keys the screen swallows.

#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "DiagnosticsScreensFixture.h"
#include "LoggedLines.h"
#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"
#include "Diagnostics/Models/CKP4KeypadsTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Diagnostics/Models/TestResult.h"
#include "Diagnostics/Models/TestResultsIni.h"
#include "Screens/Diagnostics/Screens/CKP4KeypadsTestScreen.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

using namespace Diagnostics;

namespace {

using TestSupportLog::LoggedLines;

class KeypadsTestScreenTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    TestResultsIni().Clear();
    Model()->Load(false);
    Show(75);
  }
  void TearDown() override {
    DiagnosticsScreensTest::TearDown();
    TestResultsIni().Clear();
  }
  static Models::CKP4KeypadsTestCombinedModel* Model() {
    return CKP4LocalTestsModel::GetInstance().GetModelAs<Models::CKP4KeypadsTestCombinedModel>(75);
  }
  Screens::CKP4KeypadsTestScreen* Screen() { return dynamic_cast<Screens::CKP4KeypadsTestScreen*>(Current()); }
  std::vector<int> KeyIds() {
    std::vector<int> ids;
    for (auto& key : Model()->GetPartials()) ids.push_back(key->GetId());
    return ids;
  }
  std::vector<std::wstring> Captions() {
    std::vector<std::wstring> captions;
    for (auto& key : Model()->GetPartials())
      captions.push_back(dynamic_cast<CKP4IconButtonControl*>(key->GetControl())->GetCaption().ToWide());
    return captions;
  }
  std::wstring Prompt() {
    Controls::CKP4ApplicationLockControl* box = Screen()->GetLockControl();
    return box && box->IsLocked() ? box->GetMessageLabel()->GetLabel()->GetText().ToWide() : L"";
  }
  void Tick() {
    clock_.Advance(1000);
    Step();
  }
};

// Each key's cell is a seventh of the whole width and the button height less 5 high, also with
// the program's 64 px key pictures: the icon button fits them into its own frame.
TEST_F(KeypadsTestScreenTest, KeyCellsAreASeventhWideAndTheButtonHeightLessFiveHigh) {
  for (auto& key : Model()->GetPartials()) gfx_->SetImageSize(ImageResource_t{key->GetIconId()}, 64, 64);
  Show(kHome);
  Show(75);
  const auto& layout = Current()->GetBuilder().GetLayout();
  for (auto& key : Model()->GetPartials()) {
    auto* button = dynamic_cast<CKP4IconButtonControl*>(key->GetControl());
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->GetWidth(), layout.GetButtonWidthWhole() / 7);
    EXPECT_FLOAT_EQ(button->GetHeight(), layout.GetButtonHeight() - 5);
  }
}

TEST_F(KeypadsTestScreenTest, TheWalkPromptsEveryKeyInOrderAndAllPressedPasses) {
  ASSERT_EQ(Model()->GetPartials().size(), 15u);
  EXPECT_EQ(Captions(), std::vector<std::wstring>(15, L"?"));
  Run(Screen()->GetStartButton()->GetCommand());
  EXPECT_EQ(Prompt(), L" Please Press and Release The Power Key.");
  for (int id : KeyIds()) {
    // A key other than the awaited one leaves the prompt open.
    EXPECT_TRUE(Screen()->OnKeyDown(id == 1 ? 2 : 1));
    EXPECT_FALSE(Prompt().empty());
    EXPECT_TRUE(Screen()->OnKeyDown(id));
  }
  EXPECT_EQ(Prompt(), L"");
  EXPECT_FALSE(Model()->IsRunning());
  EXPECT_EQ(Captions(), std::vector<std::wstring>(15, L"OK"));
  EXPECT_EQ(Model()->GetResult(), Passed);
}

TEST_F(KeypadsTestScreenTest, UnansweredPromptsFailOneByOneAboutSixSecondsApart) {
  Run(Screen()->GetStartButton()->GetCommand());
  for (int key = 0; key < 15; ++key) {
    for (int tick = 0; tick < 5; ++tick) Tick();
    EXPECT_EQ(Captions()[static_cast<std::size_t>(key)], L"?") << key;
    Tick();
    EXPECT_EQ(Captions()[static_cast<std::size_t>(key)], L"!") << key;
  }
  EXPECT_FALSE(Model()->IsRunning());
  EXPECT_EQ(Prompt(), L"");
  EXPECT_EQ(Model()->GetResult(), Failed);
}

TEST_F(KeypadsTestScreenTest, ASingleKeyPassesAloneAndALatePressAfterItsTimeOutIsHeardButFails) {
  LoggedLines log;
  auto button = [](int index) {
    return dynamic_cast<CKP4IconButtonControl*>(std::next(Model()->GetPartials().begin(), index)->get()->GetControl());
  };
  // Keys before any prompt are swallowed unheard and change nothing.
  EXPECT_TRUE(Screen()->OnKeyDown(1));
  EXPECT_EQ(Model()->FindPartial(1)->GetResult(), NotTested);
  EXPECT_EQ(log.Count("(CKP4KeypadsTestScreen) Key Pressed Code = "), 0u);

  Run(button(1)->GetCommand());  // the Accept key
  EXPECT_EQ(Prompt(), L" Please Press and Release The Accept Key.");
  Screen()->OnKeyDown(1);
  EXPECT_EQ(log.Count("(CKP4KeypadsTestScreen) Key Pressed Code = 1\n"), 1u);
  EXPECT_EQ(Prompt(), L"");
  EXPECT_EQ(Captions()[1], L"OK");
  EXPECT_EQ(Captions()[0], L"?");
  EXPECT_EQ(Model()->GetResult(), Incomplete);
  for (int tick = 0; tick < 7; ++tick) Tick();
  EXPECT_EQ(Captions()[1], L"OK");

  Run(button(2)->GetCommand());  // the Down key, never pressed in time
  for (int tick = 0; tick < 6; ++tick) Tick();
  EXPECT_EQ(Captions()[2], L"!");
  // The screen still waits after the time-out: presses are logged, another key changes nothing.
  EXPECT_TRUE(Screen()->IsWaiting());
  EXPECT_TRUE(Screen()->OnKeyDown(1));
  EXPECT_EQ(log.Count("(CKP4KeypadsTestScreen) Key Pressed Code = 1\n"), 2u);
  EXPECT_EQ(Captions()[1], L"OK");
  EXPECT_TRUE(Screen()->IsWaiting());
  // The late press of the timed-out key ends the wait; its failure stands.
  EXPECT_TRUE(Screen()->OnKeyDown(2));
  EXPECT_EQ(log.Count("(CKP4KeypadsTestScreen) Key Pressed Code = 2\n"), 1u);
  EXPECT_FALSE(Screen()->IsWaiting());
  EXPECT_EQ(Captions()[2], L"!");
  EXPECT_EQ(Model()->FindPartial(2)->GetResult(), Failed);
  EXPECT_EQ(Prompt(), L"");
  EXPECT_TRUE(Screen()->OnKeyDown(2));
  EXPECT_EQ(log.Count("(CKP4KeypadsTestScreen) Key Pressed Code = 2\n"), 1u);
}

}  // namespace
