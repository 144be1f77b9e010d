// Screen 208 over real switches: defaults, the record's texts and commands, the back flag.

#include <gtest/gtest.h>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"

bool MessageScreenRegistered();

namespace {

const bool registered[] = {RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                           RegisterScreen(11, L"Settings", &CreateScreen<DummyScreen>, 8, 0)};

class MessageScreenTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(MessageScreenRegistered() && registered[0]);
    manager_->SwitchToScreen(168, nullptr, 0);
    manager_->SwitchToScreen(11, nullptr, 0);
  }
  CKP4MessageScreen* Shown() { return dynamic_cast<CKP4MessageScreen*>(Current()); }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  static std::wstring Text(CKP4LabelControl* label) { return label->GetLabel()->GetText().ToWide(); }
};

TEST_F(MessageScreenTest, WithoutParametersItAsksAQuestionMarkAndBothButtonsGoBack) {
  for (const bool second : {false, true}) {
    manager_->SwitchToScreen(CKP4MessageScreen::kScreenId, nullptr, 0);
    CKP4MessageScreen* screen = Shown();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->GetMessageLabel()), L"?");
    EXPECT_EQ(screen->GetFirstButton()->GetCaption().ToWide(), L"No");
    EXPECT_EQ(screen->GetSecondButton()->GetCaption().ToWide(), L"Yes");
    EXPECT_TRUE(screen->GetTitle().IsEmpty());
    Run((second ? screen->GetSecondButton() : screen->GetFirstButton())->GetCommand());
    EXPECT_EQ(CurrentId(), 11);
  }
}

TEST_F(MessageScreenTest, TheRecordGivesTextsAndCommandsAndTheLayoutIsCentred) {
  int runs = 0;
  Run(Commands::MakeQuestionCommand(CGUICommandPtr(new CountingCommand(&runs)), L"Überschrift", L"Really?", L"Stop",
                                    L"Go", false));
  CKP4MessageScreen* screen = Shown();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Überschrift") << "the caption as given";
  EXPECT_EQ(Text(screen->GetMessageLabel()), L"Really?");
  EXPECT_EQ(screen->GetSecondButton()->GetCaption().ToWide(), L"Go");
  const CGUIRect first = screen->GetFirstButton()->GetRelRect();
  const CGUIRect second = screen->GetSecondButton()->GetRelRect();
  EXPECT_GE(second.x1 - first.x2, 20) << "the spacer lies between the buttons";
  EXPECT_FLOAT_EQ(first.x1 + second.x2, screen->GetWidth()) << "the button row is centred";
  EXPECT_GT(first.y1, screen->GetMessageLabel()->GetRelRect().y1);
  Run(screen->GetSecondButton()->GetCommand());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(CurrentId(), CKP4MessageScreen::kScreenId) << "without the back flag the screen stays";
}

TEST_F(MessageScreenTest, TheBackFlagGoesBackAfterTheCommandOnEveryVisit) {
  int runs = 0;
  const CGUICommandPtr command(new CountingCommand(&runs));
  const CGUICommandPtr ask = Commands::MakeQuestionCommand(command, L"", L"Sure?", L"No", L"Yes", true);
  for (int visit = 0; visit < 2; ++visit) {
    Run(ask);
    ASSERT_NE(Shown(), nullptr);
    Run(Shown()->GetSecondButton()->GetCommand());
    EXPECT_EQ(CurrentId(), 11) << "visit " << visit;
  }
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(command->GetFollowUps().size(), 1u) << "the back step is added once";
}

}  // namespace
