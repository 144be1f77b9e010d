/*
 * Drives the settings commands through the command queue against test settings and recording
 * screen services. Typically a test makes a deferred change or opens the keyboard, posts a
 * command, lets the queue go idle and then looks at the value, the recorded screen switches and
 * the message boxes. A later CloseSettingsTransaction(false) tells a stored change from a pending
 * one, since only a pending one falls back to off.
 */
#include <gtest/gtest.h>

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Core/tests/CoreTestKit.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

const std::string kDark = "Stng/Common/DisplayAudio/DarkBackgrounds";

class SettingEditCommandsTest : public CoreTest::CoreSettingsTest {
 protected:
  // TearDown undoes these steps in reverse order, so the commands lose the screen services first
  // and the settings last.
  void SetUp() override {
    CoreSettingsTest::SetUp();
    kit_.Start();
    Commands::SetScreenServices(&services_);
  }
  void TearDown() override {
    Commands::SetScreenServices(nullptr);
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }
  static std::wstring Value() { return Settings::GetObjectById(kDark)->GetValue(); }
  // Leaves the change pending inside the transaction, yet Value() already reads on instead of the
  // initial off.
  static void Change() { Settings::SetValueTextById(kDark, L"on", Settings::kDeferChange); }
  // Takes ownership of the raw pointer. Idling afterwards lets follow-ups finish too, so
  // expectations can come straight after the call.
  void Post(CGUICommand* command) {
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
    kit_.Idle();
  }

  KitWorld kit_;
  RecordingScreenServices services_;
  std::vector<std::string> log_;
};

}  // namespace

TEST_F(SettingEditCommandsTest, ApplyStoresTheChangesThenRunsTheFollowUpWithoutRefreshing) {
  Change();
  auto* followUp = new LoggedCommand("back", &log_);
  Post(new Commands::ApplySettingsCommand(CGUICommandPtr(followUp)));
  EXPECT_EQ(services_.applies, 1);
  EXPECT_EQ(log_, std::vector<std::string>{"back"});
  EXPECT_EQ(services_.screen.refreshes, 1);  // the follow-up's own refresh only
  Commands::CloseSettingsTransaction(false);  // nothing left to drop
  EXPECT_EQ(Value(), L"on");
}

TEST_F(SettingEditCommandsTest, ARefusingModelKeepsTheScreenAndCancelRestores) {
  Change();
  services_.modelError = eC_String("Height is missing");
  Post(new Commands::ApplySettingsCommand(CGUICommandPtr(new LoggedCommand("back", &log_))));
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "Height is missing");
  EXPECT_EQ(services_.boxes[0].kind, 1);
  EXPECT_TRUE(log_.empty());
  // The refused change is still pending, not dropped; only the cancel below brings off back.
  EXPECT_EQ(Value(), L"on");
  Post(new Commands::CancelSettingsCommand(CGUICommandPtr(new LoggedCommand("left", &log_))));
  EXPECT_EQ(Value(), L"off");
  EXPECT_EQ(log_, std::vector<std::string>{"left"});
}

TEST_F(SettingEditCommandsTest, ApplyCanRunExactlyWhenItsFollowUpCan) {
  auto* followUp = new LoggedCommand("back", &log_);
  // Keeps the follow-up alive while the raw pointer is used below to switch canExecute.
  const CGUICommandPtr hold(followUp);
  Commands::ApplySettingsCommand apply(hold);
  EXPECT_TRUE(apply.CanExecute());
  followUp->canExecute = false;
  EXPECT_FALSE(apply.CanExecute());
  // A plain CommandWithHandler as follow-up does not hold apply back.
  EXPECT_TRUE(Commands::ApplySettingsCommand(CGUICommandPtr(new Commands::CommandWithHandler)).CanExecute());
}

TEST_F(SettingEditCommandsTest, TheTransactionClosesEitherWay) {
  Change();
  Post(new Commands::CloseSettingTransCommand(false));
  EXPECT_EQ(Value(), L"off");
  Change();
  Post(new Commands::CloseSettingTransCommand(true));
  // Dropping after the store finds nothing pending, so a value that stays on proves that the
  // change was stored.
  Commands::CloseSettingsTransaction(false);
  EXPECT_EQ(Value(), L"on");
}

TEST_F(SettingEditCommandsTest, AChosenValueIsWrittenAndTheListLeftOnceEachTime) {
  services_.previous = Commands::HistoryEntry{42, std::make_shared<ScreenArgs>()};
  const CGUICommandPtr choose(new Commands::BindValueCommand(L"on", Settings::GetObjectById(kDark)));
  // The same command object runs twice; a back switch left over from the first run would give
  // three switches in all instead of two.
  for (int run = 1; run <= 2; ++run) {
    CGUICommandHandler::Instance().AddCommand(choose);
    kit_.Idle();
    EXPECT_EQ(Value(), L"on");
    ASSERT_EQ(services_.switches.size(), static_cast<std::size_t>(run));
    EXPECT_EQ(services_.switches.back().screenId, 42);
    EXPECT_EQ(services_.switches.back().mode, 2);
    // Compares pointers: the very same arguments object goes back with the screen.
    EXPECT_EQ(services_.switches.back().args, services_.previous.args);
  }
  // Without a setting it only goes back.
  Post(new Commands::BindValueCommand(L"off", Settings::SettingObjectPtr()));
  EXPECT_EQ(services_.switches.size(), 3u);
  EXPECT_EQ(Value(), L"on");
}

TEST_F(SettingEditCommandsTest, AnIntegerIsEditedOnTheSignedDigitPadAndWrittenBack) {
  // Shared with the keyboard's converter, so Accept below changes this very text.
  const auto value = std::make_shared<std::wstring>(L"-12");
  Post(new Commands::EditValueByKeyboardCommand(value));
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, 174);
  EXPECT_EQ(services_.switches[0].mode, 1);
  EXPECT_FALSE(services_.switches[0].args);

  KeyboardEditorState& keyboard = GetKeyboardEditorState();
  EXPECT_EQ(keyboard.caption, L"Edit");
  EXPECT_EQ(keyboard.layoutId, 3u);
  EXPECT_EQ(keyboard.insertMode, 1u);
  EXPECT_EQ(keyboard.multiLine, 0u);
  EXPECT_EQ(keyboard.format, L"VER01:+########0");
  std::vector<std::wstring> texts;
  for (const auto& fragment : keyboard.ReloadText().GetFragments()) texts.push_back(fragment.text);
  // Sign and digits come as separate fragments between an empty head and tail, so -12 splits into
  // a minus and 12.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"", L"-", L"12", L""}));

  ASSERT_TRUE(keyboard.LoadText(L"-345"));
  keyboard.Accept();
  EXPECT_TRUE(keyboard.textBuffer.valid);
  EXPECT_EQ(*value, L"-345");

  // A text that is no number starts the keyboard at 0.
  *value = L"abc";
  texts.clear();
  for (const auto& fragment : keyboard.ReloadText().GetFragments()) texts.push_back(fragment.text);
  // Zero is shown with a plus sign, because the format is a signed one.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"", L"+", L"0", L""}));
}
