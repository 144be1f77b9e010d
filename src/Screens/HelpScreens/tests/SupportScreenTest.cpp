// "Support" (379) over the real device manager's counters: captions for counters 0 and n, the
// controlling modes, and the tick that finds the model's lock taken by another thread.

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Generic/LogCapture.h"
#include "GuiKit/Controls/CGUIText.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HelpScreens/Support/CKP4SupportScreen.h"
#include "Screens/HelpScreens/tests/HelpWorld.h"
#include "Utils/Logging/Log.h"

namespace {

// Takes the translator's place, so the expected texts are the untranslated base texts and no
// language file is involved.
std::wstring Identity(const wchar_t* text) { return text; }

TEST(SupportCaptionsTest, CountsJoinTheBaseTextsAndVanishAtZero) {
  // The four counters are, in order, the internet state, the messages from technical support, the
  // maker's messages and the available updates.
  const HelpScreens::SupportTexts none = HelpScreens::MakeSupportTexts({0, 0, 0, 0}, Identity);
  EXPECT_EQ(none.connection, L"No connection. Please establish connection via Setup/Communication.");
  EXPECT_EQ(none.technical.caption, L"Communicate Technical Issues");
  EXPECT_EQ(none.technical.hint, L"Communicate with our Support Team to resolve any Technical Issues");
  EXPECT_EQ(none.update.caption, L"Update Software");
  EXPECT_EQ(none.update.hint, L"Check and Install available software updates.");

  // The three counts differ, so a counter joined to the wrong button shows up: 3 belongs to
  // technical, 2 to the maker and 5 to the update.
  const HelpScreens::SupportTexts some = HelpScreens::MakeSupportTexts({1, 3, 2, 5}, Identity);
  EXPECT_EQ(some.connection, L"You are connected to Internet!");
  // The gap is part of the caption and differs by button: 40 spaces here, 36 for the maker and 4
  // for the update.
  EXPECT_EQ(some.technical.caption, L"Communicate Technical Issues" + std::wstring(40, L' ') + L"3 unread ");
  EXPECT_EQ(some.technical.hint, L" You have 3 unread message(s) from Support.");
  EXPECT_EQ(some.maker.caption, none.maker.caption + std::wstring(36, L' ') + L"2 unread ");
  EXPECT_EQ(some.maker.hint, L" You have 2 unread message(s) from Kelvo.");
  EXPECT_EQ(some.update.caption, L"Update Software    5 new");
  EXPECT_EQ(some.update.hint, L"5 update(s) currently available.");
}

class SupportScreenTest : public HelpWorldTest {
 protected:
  CKP4SupportScreen* ShowSupport(int mode) {
    // The mode is set before the screen is shown, because it decides which buttons the screen has.
    devices_.SetControllingMode(mode);
    Show(CKP4SupportScreen::kScreenId);
    return dynamic_cast<CKP4SupportScreen*>(Current());
  }
  // The arguments follow the order of the captions, not of the parameter ids: support is 23 and
  // maker is 22.
  void Counters(int internet, int support, int maker, int updates) {
    SystemState& state = devices_.GetSystemState();
    state.SetParameter(27, internet);
    state.SetParameter(23, support);
    state.SetParameter(22, maker);
    state.SetParameter(24, updates);
  }
  void Tick() {
    // The clock passes one whole refresh period first, so the timer is due when Step runs.
    clock_.Advance(CKP4SupportScreen::kRefreshPeriodMs);
    Step();
  }
  static std::wstring Caption(CKP4ButtonControl* button) { return button->GetCaption().ToWide(); }

  WQKP4DeviceManager devices_;
};

TEST_F(SupportScreenTest, TheOwnBoardShowsTheConversationsAndTheTicksFollowTheCounters) {
  Counters(0, 0, 0, 0);
  CKP4SupportScreen* screen = ShowSupport(1);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->GetTechnicalButton(), nullptr);
  ASSERT_NE(screen->GetMakerButton(), nullptr);
  EXPECT_EQ(screen->GetConnectionLabel()->GetLabel()->GetText().ToWide(),
            L"No connection. Please establish connection via Setup/Communication.");
  EXPECT_EQ(Caption(screen->GetTechnicalButton()), L"Communicate Technical Issues");
  Counters(1, 3, 0, 2);
  Tick();
  EXPECT_EQ(screen->GetConnectionLabel()->GetLabel()->GetText().ToWide(), L"You are connected to Internet!");
  EXPECT_EQ(Caption(screen->GetTechnicalButton()),
            L"Communicate Technical Issues" + std::wstring(40, L' ') + L"3 unread ");
  EXPECT_EQ(Caption(screen->GetUpdateButton()), L"Update Software    2 new");
  // After 3 unread messages the caption must return to the bare base text, which holds only if
  // each tick builds it afresh and does not append to what the button shows.
  Counters(1, 0, 0, 0);
  Tick();
  EXPECT_EQ(Caption(screen->GetTechnicalButton()), L"Communicate Technical Issues") << "counts never pile up";
  const struct {
    CKP4ButtonControl* button;
    int opens;
  } entries[] = {{screen->GetUpdateButton(), 388}, {screen->GetTechnicalButton(), 384}, {screen->GetMakerButton(), 385}};
  for (const auto& entry : entries) {
    // The target is read from the command without running it, so the screen stays current and the
    // button pointers in the table stay usable.
    const auto* to = dynamic_cast<const Commands::SwitchToScreen*>(entry.button->GetCommand().get());
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->GetScreenId(), entry.opens);
  }
}

TEST_F(SupportScreenTest, ThroughTheReceiverOnlyTheLabelAndTheUpdateButtonShow) {
  CKP4SupportScreen* screen = ShowSupport(2);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTechnicalButton(), nullptr);
  EXPECT_EQ(screen->GetMakerButton(), nullptr);
  ASSERT_NE(screen->GetUpdateButton(), nullptr);
  // Counting every button also catches one that has no getter, which the null checks above would
  // miss.
  EXPECT_EQ(ButtonsOf(*screen).size(), 1u) << "no conversations, no check boxes";
}

// Built, before its first refresh, the update button already has its hint.
TEST_F(SupportScreenTest, TheUpdateButtonHasItsHintFromTheStart) {
  // The factory builds the screen without showing it, so no tick has run and the texts checked
  // here come from construction alone.
  std::unique_ptr<CKP4BaseScreen> made(
      KP4ScreensFactory::Instance()->CreateScreen(CKP4SupportScreen::kScreenId, window_, 0, nullptr));
  auto* screen = dynamic_cast<CKP4SupportScreen*>(made.get());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetUpdateButton()->GetCaption().ToWide(), L"Update Software");
  EXPECT_EQ(screen->GetUpdateButton()->GetHint().ToWide(), L"Check and Install available software updates.");
}

TEST_F(SupportScreenTest, ATickNeverWaitsForTheModelsLockAndStillRefreshes) {
  Counters(0, 0, 0, 0);
  CKP4SupportScreen* screen = ShowSupport(1);
  ASSERT_NE(screen, nullptr);
  // This mutex guards only the two flags. It is separate from the model's lock, which the other
  // thread holds throughout.
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false, release = false;
  // The model's lock is taken by a second thread, so the tick on the test's thread finds it owned
  // by somebody else.
  std::thread holder([&] {
    screen->GetModel().Lock();
    {
      std::lock_guard<std::mutex> guard(mutex);
      held = true;
    }
    changed.notify_all();
    std::unique_lock<std::mutex> wait(mutex);
    // Waiting gives up the flags' mutex but keeps the model's lock, which is released only once
    // the test sets the flag.
    changed.wait(wait, [&] { return release; });
    screen->GetModel().Unlock();
  });
  {
    std::unique_lock<std::mutex> wait(mutex);
    // Without this wait the tick could come before the thread has the lock, and no busy tick would
    // be counted. The condition is checked on the flag, so a notification sent earlier is not
    // lost.
    changed.wait(wait, [&] { return held; });
  }
  Counters(1, 4, 0, 0);
  {
    TestSupport::LogCapture ticks(Util::LogDefault);
    // The lock is released only further down, so a tick that waited for it would hang here
    // forever.
    Tick();
    EXPECT_EQ(ticks.Text(), L"CKP4SuportScreen::DoAnimate\n") << "the tick's trace line, as log filters know it";
  }
  // Checks between the thread's start and its join use EXPECT: an ASSERT would return early and
  // destroy a joinable std::thread, which terminates the program.
  EXPECT_EQ(screen->GetBusyTicks(), 1);
  // The counters changed while the lock was held, and the caption still follows them: a busy model
  // does not cost the user a refresh.
  EXPECT_EQ(Caption(screen->GetTechnicalButton()),
            L"Communicate Technical Issues" + std::wstring(40, L' ') + L"4 unread ");
  {
    std::lock_guard<std::mutex> guard(mutex);
    release = true;
  }
  changed.notify_all();
  // Once joined, the thread has surely given the lock back, so the next tick must find it free.
  holder.join();
  Tick();
  EXPECT_EQ(screen->GetBusyTicks(), 1) << "a free lock is taken and left";
  // Succeeds only if the tick released the lock it took. The test then has to release its own hold
  // as well.
  EXPECT_TRUE(screen->GetModel().TryLock());
  screen->GetModel().Unlock();
}

}  // namespace
