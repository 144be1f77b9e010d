// Home (168) in the main window with the program's Home style: the tiles and where they lead,
// the clock and the Support alert once a second, tile positions after a visit elsewhere, and the
// "Voice Rec" tile refused while a survey runs.

#include <gtest/gtest.h>

#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/IStatusBarScreens.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Tasks/StartupSignal.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Screens/HomeScreens/CKP4HomeScreen.h"
#include "Screens/HomeScreens/CSwitchToVoiceRecordCommand.h"
#include "Screens/HomeScreens/HomeTiles.h"

// SetUp asserts the answer, so a test stops at once if it is false rather than failing later on a
// null Home.
bool HomeScreenRegistered();

namespace {

constexpr int kSettingsId = 249;
constexpr int kVoiceId = 233;
constexpr int kStatusScreenA = 300;
constexpr int kStatusScreenB = 301;

const bool registered[] = {RegisterScreen(kSettingsId, L"Settings", &CreateScreen<DummyScreen>, 8, 0),
                           RegisterScreen(kVoiceId, L"Record Voice", &CreateScreen<DummyScreen>, 8, 0),
                           RegisterScreen(kStatusScreenA, L"Status A", &CreateScreen<DummyScreen>, 8, 0),
                           RegisterScreen(kStatusScreenB, L"Status B", &CreateScreen<DummyScreen>, 8, 0)};

StylesGen::IStyle& HomeStyle() {
  // Loaded once and shared by the tests. A failed load is not retried: the static then holds null,
  // and each later call throws again.
  static const std::unique_ptr<StylesGen::StylePlainWrapper> style =
      Styles::PlainStyleLoader().Load(L"" THEME_FOLDER L"/si_HomeScreen_Grey.plain");
  if (!style) throw std::runtime_error("the Home style could not be read");
  return *style;
}

// The top bar as the status bar will be: it shows titles and names the screens of its buttons.
class TitleBar : public CGUICompositeObject, public IScreenStatusBar, public IStatusBarScreens {
 public:
  // Created as a child of the window but deleted by the fixture, which owns it.
  explicit TitleBar(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 40, NO_HANDLE) {}
  void SetTitle(const eC_String& title) override {
    title_ = title;
    // Counts calls, not changes of text, so a clock that sets the same time again is noticed too.
    ++titles;
  }
  void ApplyStyle(const StylesGen::IStyle&) override {}
  eC_String GetTitle() const override { return title_; }
  // The middle id separates first from last: a bottom line that took a neighbouring entry would
  // lead to 7 instead of 300 or 301.
  std::vector<int> GetButtonScreenIds() const override { return {kStatusScreenA, 7, kStatusScreenB}; }
  int titles = 0;

 private:
  eC_String title_;
};

// Adds the Home style and an optional status bar to the base fixture's window, manager, clock and
// event source. The helpers run the queued work before they return, so a test can check the result
// straight away.
class HomeScreenTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(HomeScreenRegistered() && registered[0]);
    // Set after the base's SetUp so that this pool is in force when a test first builds Home.
    KP4ScreensFactory::Instance()->SetStylePool(&homePool_);
  }
  void TearDown() override {
    // The window must forget the bar before it is deleted, and both steps come before the base
    // fixture's own teardown. Tests that never asked for a bar skip this.
    if (bar_) {
      window_->SetStatusBar(nullptr);
      delete bar_;
    }
    ScreenWorldTest::TearDown();
  }
  // Call it at most once in a test: bar_ remembers a single bar, and TearDown deletes just that
  // one.
  void WithStatusBar() {
    bar_ = new TitleBar(window_);
    window_->SetStatusBar(bar_);
  }
  // Gives null when another screen is current, so callers assert the result before using it. With
  // the cache on this may be the same object as before, so changes made to it earlier can still be
  // there.
  CKP4HomeScreen* ShowHome() {
    manager_->SwitchToScreen(CKP4HomeScreen::kScreenId, nullptr, 0);
    RunUntilIdle();
    return dynamic_cast<CKP4HomeScreen*>(Current());
  }
  // Queues the command as the program would and works the queue off, so CurrentId afterwards shows
  // where the command led.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // One second of the kit timer.
  void OneSecond() {
    // Advances the test clock by exactly one animation period, 1000 ms, and then takes a single
    // step, so the tests need no real waiting.
    clock_.Advance(CKP4HomeScreen::kAnimationPeriodMs);
    Step();
  }
  static int Picture(CKP4HomeScreenButton* tile) { return tile->GetPicture()->GetImage(); }

  FixedStylePool homePool_{&HomeStyle()};
  TitleBar* bar_ = nullptr;
};

TEST_F(HomeScreenTest, TwentyOneTilesInThreeRowsOfSevenWithTheirCaptionsAndPictures) {
  CKP4HomeScreen* home = ShowHome();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetTitle().ToWide(), L"Home");
  const auto& table = HomeScreens::GetHomeTiles();
  ASSERT_EQ(home->GetTiles().size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    CKP4HomeScreenButton* tile = home->GetTiles()[i];
    EXPECT_EQ(tile->GetCaptionLabel()->GetLabel()->GetText().ToWide(), table[i].caption);
    EXPECT_EQ(Picture(tile), table[i].image) << i;
    const CGUIRect rect = tile->GetRelRect();
    EXPECT_GE(rect.x1, 0) << i;
    EXPECT_LE(rect.x2, home->GetWidth()) << i;
    EXPECT_LE(rect.y2, home->GetHeight()) << i;
    // Tiles 1 to 6 of a row are compared with their left neighbour and the first of a row with the
    // tile above. For example, tile 8 must share its top with tile 7 and start no further left
    // than that tile's right edge, while tile 7 must begin below the bottom of tile 0.
    if (i % 7 != 0) {
      const CGUIRect left = home->GetTiles()[i - 1]->GetRelRect();
      EXPECT_EQ(rect.y1, left.y1) << "one row: " << i;
      EXPECT_GE(rect.x1, left.x2) << "side by side: " << i;
    } else if (i != 0) {
      EXPECT_GT(rect.y1, home->GetTiles()[i - 7]->GetRelRect().y2) << "a row below: " << i;
    }
  }
  // The row is spread over the layout's width, as far from the left edge as from the right.
  EXPECT_NEAR(home->GetTiles()[0]->GetRelXPos(), home->GetWidth() - home->GetTiles()[6]->GetRelRect().x2, 1.0);
  // Index 18 is the table's Support entry, so the pointer used for the alert must be that very
  // tile.
  EXPECT_EQ(home->GetSupportTile(), home->GetTiles()[18]);
  EXPECT_TRUE(home->IsCacheable());
}

// A tile switches to its target; a target the program lacks (here: every one but two) leaves
// Home current with no message of the tile's own.
TEST_F(HomeScreenTest, ATileOpensItsScreenAndATargetNotInTheProgramLeavesHomeCurrent) {
  const auto& table = HomeScreens::GetHomeTiles();
  int opened = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Home is shown again for each tile, because the tiles whose targets exist have led away from
    // it.
    CKP4HomeScreen* home = ShowHome();
    ASSERT_NE(home, nullptr);
    const CGUICommandPtr command = home->GetTiles()[i]->GetIconButton()->GetCommand();
    ASSERT_TRUE(command) << table[i].caption;
    // This cast comes first because the voice command is itself a SwitchToScreen. Its query is
    // replaced so that the result does not depend on the survey engine. The points-list tile
    // matches neither branch and is checked just for having a command, showing no message and
    // leaving Home current.
    if (auto* voice = dynamic_cast<CSwitchToVoiceRecordCommand*>(command.get())) {
      voice->SetSurveyQuery([] { return false; });
    } else if (table[i].kind == HomeScreens::TileKind::Switch) {
      const auto* open = dynamic_cast<const Commands::SwitchToScreen*>(command.get());
      ASSERT_NE(open, nullptr) << table[i].caption;
      EXPECT_EQ(open->GetScreenId(), table[i].target) << table[i].caption;
    }
    Run(command);
    EXPECT_FALSE(MessageShown()) << table[i].caption;
    // Index 0 (249) and index 17 (233) have registered screens. Any other target, such as 198 for
    // Maps, must leave 168 current.
    if (table[i].target == kSettingsId || table[i].target == kVoiceId) {
      EXPECT_EQ(CurrentId(), table[i].target) << table[i].caption;
      ++opened;
    } else {
      EXPECT_EQ(CurrentId(), CKP4HomeScreen::kScreenId) << table[i].caption;
    }
  }
  // Makes sure both registered targets were really reached, since the branch above would pass
  // unnoticed if no tile matched it.
  EXPECT_EQ(opened, 2);
}

// In the double-click mode a switching tile wants a second touch; "Voice Rec", a tile with its
// own command, opens at the first.
TEST_F(HomeScreenTest, InTheDoubleClickModeOnlyTheSwitchingTilesWaitForASecondTouch) {
  CKP4HomeScreen* home = ShowHome();
  ASSERT_NE(home, nullptr);
  dynamic_cast<CSwitchToVoiceRecordCommand&>(*home->GetTiles()[17]->GetIconButton()->GetCommand())
      .SetSurveyQuery([] { return false; });
  // The last clicked object is static state, so a touch made by an earlier test could otherwise
  // count as the first of two.
  ClickBehaviour::ResetLastClicked();
  ClickBehaviour::SetDoubleClickMode(true);
  const auto touch = [&](CKP4HomeScreenButton* tile) {
    // The touch goes to the middle of the button in absolute coordinates, through the event source
    // rather than by running the command, because the double-click rule belongs to the click
    // handling.
    const CGUIRect rect = tile->GetIconButton()->GetAbsRect();
    const int x = static_cast<int>((rect.x1 + rect.x2) / 2), y = static_cast<int>((rect.y1 + rect.y2) / 2);
    source_->PostMouse(ET_LBUTTONDOWN, x, y);
    source_->PostMouse(ET_LBUTTONUP, x, y);
    ClickBehaviour::SetClickFilter(1);
    RunUntilIdle();
  };
  touch(home->GetTiles()[0]);
  EXPECT_EQ(CurrentId(), CKP4HomeScreen::kScreenId) << "Settings: the first touch only marks the tile";
  touch(home->GetTiles()[17]);
  // The id is kept so that the mode can be switched off before anything is checked. The mode is
  // static, and the ASSERT_NE below returns from the test on failure, which would leave it on for
  // later tests.
  const int afterVoice = CurrentId();
  ClickBehaviour::SetDoubleClickMode(false);
  EXPECT_EQ(afterVoice, kVoiceId) << "Voice Rec opens at once";
  home = ShowHome();
  ASSERT_NE(home, nullptr);
  ClickBehaviour::SetDoubleClickMode(true);
  // Home has been left and shown again, so the two touches are made afresh on the same tile.
  touch(home->GetTiles()[0]);
  touch(home->GetTiles()[0]);
  const int afterSettings = CurrentId();
  ClickBehaviour::SetDoubleClickMode(false);
  EXPECT_EQ(afterSettings, kSettingsId) << "Settings opens at the second touch";
}

TEST_F(HomeScreenTest, VoiceRecIsRefusedWhileASurveyRunsAndOpensOnceItStopped) {
  CKP4HomeScreen* home = ShowHome();
  ASSERT_NE(home, nullptr);
  CKP4HomeScreenButton* tile = home->GetTiles()[17];
  auto* voice = dynamic_cast<CSwitchToVoiceRecordCommand*>(tile->GetIconButton()->GetCommand().get());
  ASSERT_NE(voice, nullptr);
  bool surveying = true;
  // The query captures the local flag by reference, so one command object answers differently
  // after the flag changes. The flag has to live as long as the command may run.
  voice->SetSurveyQuery([&] { return surveying; });
  Run(tile->GetIconButton()->GetCommand());
  EXPECT_EQ(CurrentId(), CKP4HomeScreen::kScreenId);
  // Compared with the source text, so this holds as long as the test's translation returns the
  // text unchanged.
  EXPECT_EQ(MessageText(), L"Surveying in progress!!!\nDuring surveying you can't goto Voice Record");
  surveying = false;
  window_->GetFirstMessageBox().Hide();
  // The same command object runs again: the refusal must leave nothing behind, and the survey's
  // state must be asked anew instead of remembered from the first run.
  Run(tile->GetIconButton()->GetCommand());
  EXPECT_EQ(CurrentId(), kVoiceId);
}

TEST_F(HomeScreenTest, TheClockAndTheSupportAlertFollowTheSystemStateEverySecondWhileHomeIsShown) {
  // Must exist before Home is built, since Home marks the user interface as started in this
  // object's system state, which is checked below.
  WQKP4DeviceManager devices;
  WithStatusBar();
  CKP4HomeScreen* home = ShowHome();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(devices.GetSystemState().uiStarted.load());
  // No second has been advanced yet, so the date and time must be there from the moment Home is
  // shown, not from the first tick.
  EXPECT_NE(bar_->GetTitle().ToWide().find(L'\n'), std::wstring::npos) << "date, line break, time";
  CKP4HomeScreenButton* support = home->GetSupportTile();
  EXPECT_EQ(Picture(support), IMG_HOMESCREEN_MAINICON19);
  struct Step {
    int messages, updates, picture;
  };
  // Each count is raised alone and then cleared, so either value must light the picture by itself
  // and the picture must go back once both are 0. The 2 shows that a count above one lights it as
  // well.
  for (const Step& step : {Step{1, 0, IMG_HOMESCREEN_MAINICON19_MESSAGE}, Step{0, 0, IMG_HOMESCREEN_MAINICON19},
                           Step{0, 2, IMG_HOMESCREEN_MAINICON19_MESSAGE}, Step{0, 0, IMG_HOMESCREEN_MAINICON19}}) {
    devices.GetSystemState().SetParameter(CKP4HomeScreen::kNewHelpDeskMessagesValue, step.messages);
    devices.GetSystemState().SetParameter(CKP4HomeScreen::kAvailableUpdatesValue, step.updates);
    // The picture is checked after one period because Home polls the values from its animation;
    // setting a parameter alone is not expected to change the tile.
    OneSecond();
    EXPECT_EQ(Picture(support), step.picture) << step.messages << " " << step.updates;
  }
  // Away from Home the clock stops.
  manager_->SwitchToScreen(kSettingsId, nullptr, 0);
  RunUntilIdle();
  // Read after the switch has settled, because showing the other screen may set a title of its
  // own. From here on, two periods must add no call.
  const int titles = bar_->titles;
  OneSecond();
  OneSecond();
  EXPECT_EQ(bar_->titles, titles);
}

TEST_F(HomeScreenTest, TheBottomLineLeadsToTheStatusBarsFirstAndLastScreens) {
  {
    CKP4HomeScreen* home = ShowHome();
    ASSERT_NE(home, nullptr);
    // Without a status bar there are no screen ids to lead to, so both commands stay empty while
    // the picture is still set.
    EXPECT_FALSE(home->GetBottomLineButtons().left.command) << "no status bar: no command";
    EXPECT_FALSE(home->GetBottomLineButtons().right.command);
    EXPECT_EQ(home->GetBottomLineButtons().left.imageId, IMG_BOTTOMLINE_ICONS_TOPICONSLEFT);
  }
  // The first Home was built without a bar. Emptying the cache and going elsewhere makes the next
  // ShowHome build a new one that can take the bar's ids; the inner block keeps the old pointer
  // from being used after this.
  manager_->ClearScreenCache();
  manager_->SwitchToScreen(kSettingsId, nullptr, 0);
  RunUntilIdle();
  WithStatusBar();
  CKP4HomeScreen* home = ShowHome();
  ASSERT_NE(home, nullptr);
  // Right takes the last of {300, 7, 301}, which is 301, and left takes the first, 300.
  Run(home->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kStatusScreenB);
  // The right command has led away, so Home must be current again before its left command is read.
  ShowHome();
  Run(Current()->GetBottomLineButtons().left.command);
  EXPECT_EQ(CurrentId(), kStatusScreenA);
}

TEST_F(HomeScreenTest, TilesStayWhereTheyWereAfterAVisitElsewhereWithAndWithoutTheCache) {
  // With the cache on, the moved tile can come back with the kept screen; with it off, a new Home
  // has to take the position from the icon-screen record.
  for (const wchar_t* cache : {L"on", L"off"}) {
    settings_[ScreenManagerSettings::kUseScreenCache] = cache;
    manager_->ClearScreenCache();
    manager_->SwitchToScreen(kSettingsId, nullptr, 0);
    RunUntilIdle();
    CKP4HomeScreen* home = ShowHome();
    ASSERT_NE(home, nullptr);
    // Two different numbers, so an exchange of x and y would be noticed.
    home->GetTiles()[3]->SetXPos(11);
    home->GetTiles()[3]->SetYPos(22);
    manager_->SwitchToScreen(kSettingsId, nullptr, 0);
    RunUntilIdle();
    home = ShowHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetTiles()[3]->GetRelXPos(), 11) << cache;
    EXPECT_EQ(home->GetTiles()[3]->GetRelYPos(), 22) << cache;
    // The neighbour must not have taken over the moved tile's x, which would happen if positions
    // were given back to the wrong index.
    EXPECT_NE(home->GetTiles()[4]->GetRelXPos(), 11) << cache;
  }
}

// Each Home the manager builds tells the outside world the program is up: a new Home after the
// cache was emptied (a language change) or with the cache off signals again.
TEST_F(HomeScreenTest, EveryHomeBuiltSignalsTheStartUp) {
  int signals = 0;
  // The splash closer serves as a counter of constructions, since building Home calls it.
  SetSplashCloser([&] { ++signals; });
  settings_[ScreenManagerSettings::kUseScreenCache] = L"on";
  manager_->ClearScreenCache();
  ASSERT_NE(ShowHome(), nullptr);
  EXPECT_EQ(signals, 1);
  manager_->SwitchToScreen(kSettingsId, nullptr, 0);
  RunUntilIdle();
  ShowHome();
  EXPECT_EQ(signals, 1) << "the cached Home is not built again";
  // Emptying the cache drops the kept Home, and with the cache off the next one is built anew,
  // which takes the count from 1 to 2.
  manager_->ClearScreenCache();
  settings_[ScreenManagerSettings::kUseScreenCache] = L"off";
  manager_->SwitchToScreen(kSettingsId, nullptr, 0);
  RunUntilIdle();
  ShowHome();
  EXPECT_EQ(signals, 2);
  // The closer refers to the local counter, so it is removed before the counter goes out of scope;
  // a Home built by a later test would otherwise write through a dangling reference.
  SetSplashCloser(nullptr);
}

}  // namespace
