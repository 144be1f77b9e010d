// The update screens in a screen world: the update-now layouts by update level, the refresh's
// lock protocol, the confirmation box's single answer, and the screens without a model.

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ModelItems.h"
#include "DeviceManager/DummyPowerBoardModel.h"
#include "DeviceManager/HiddenModeState.h"
#include "DeviceManager/IUhfDevices.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/tests/UhfFakes.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenModel/Holders/FaqAnswerModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Screens/UpdateScreens/CKP4ApplicationChoosing.h"
#include "Screens/UpdateScreens/CKP4UpdateNowScreen.h"
#include "Screens/UpdateScreens/CKP4VersionsScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/Bases/FaqQuestionsHelpers.h"
#include "Screens/UpdateScreens/ReleaseNotesScreen.h"
#include "Screens/UpdateScreens/ShowConfirmationCmd.h"
#include "Screens/UpdateScreens/UpdateScreenIds.h"
#include "Screens/UpdateScreens/UpdateScreensRegistration.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "UpdateNowFixtures.h"

namespace {

const bool registered[] = {RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0)};

class UpdateScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    ScreenWorldTest::SetUp();
    // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on to
    // open a screen id that was never registered.
    ASSERT_TRUE(UpdateScreensRegistered() && registered[0]);
    // With the cache off, each visit makes a new screen object. The tests that change the level or
    // device kind between two visits depend on that, and the setting has to stand before the first
    // switch.
    settings_[ScreenManagerSettings::kUseScreenCache] = L"off";
    manager_->SwitchToScreen(168, nullptr, 0);
  }
  // googletest calls this even when an ASSERT has ended the test early, so the program-wide level
  // and sources are put back here and not at the end of each test. Otherwise the next test would
  // open its screens with this one's values.
  void TearDown() override {
    ProgramHiddenModeState().Set(false, 0);
    CKP4ApplicationChoosing::SetDeviceKindSource({});
    CKP4VersionsScreen::SetSources({});
    ScreenWorldTest::TearDown();
  }
  // Switches, lets the slide finish and casts the screen that is then current. The result is null
  // when that screen is of another type, so callers assert on it before they use it.
  template <class Screen>
  Screen* Open(int id) {
    manager_->SwitchToScreen(id, nullptr, 0);
    RunSlide();
    return dynamic_cast<Screen*>(Current());
  }
  // Sends the command through the program's command handler and runs the world until nothing is
  // pending, so the checks after it see the command's effects.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  static std::wstring Text(CKP4LabelControl* label) { return label->GetLabel()->GetText().ToWide(); }
  // The gallery's three rows: two offers and an installed firmware without one.
  static void FillGalleryRows(CKP4UpdateNowScreen& screen) {
    CGUITableModel& table = screen.GetTableModel();
    // Clearing first makes the row count independent of what the screen put in, and the third row,
    // the one without an offer, is then the last. The screen is told once, after all the cells are
    // set.
    table.RemoveAllRows();
    const wchar_t* rows[][5] = {{L"GeoData", L"1.0.0.0", L"", L"2.0.0.0", L"1.50 MB"},
                                {L"YQ", L"2.4.1.730", L"", L"2.5.0.12", L"46.00 MB"},
                                {L"GNSS Firmware", L"3.6.7.0", L"", L"", L""}};
    for (const auto& cells : rows) {
      const int row = table.AddRow();
      for (int column = 0; column < 5; ++column) table.SetItem(row, column, new CKP4ModelItemText(eC_String(cells[column])));
    }
    screen.TableModelChanged();
  }
  // Every text line one whole frame draws.
  std::vector<CGUIText::DrawnLine> DrawFrame() {
    std::vector<CGUIText::DrawnLine> lines;
    // The observer writes into the local vector by reference. The previous one therefore has to be
    // back in place before the function returns, or a later draw would write into a vector that is
    // gone.
    CGUIText::DrawObserver previous =
        CGUIText::SetDrawObserver([&](const CGUIText::DrawnLine& line) { lines.push_back(line); });
    // Marks the whole root for drawing, so that controls which have not changed since the last
    // frame are drawn and reported too.
    root_->InvalidateArea();
    root_->Redraw();
    CGUIText::SetDrawObserver(previous);
    return lines;
  }
  static std::string Describe(const CGUIText::DrawnLine& line, const CGUIRect& box, const char* what) {
    return "\"" + line.text.ToUtf8() + "\" at " + std::to_string(line.line.x1) + "," + std::to_string(line.line.y1) + "-" +
           std::to_string(line.line.x2) + "," + std::to_string(line.line.y2) + " under the " + what + " at " +
           std::to_string(box.x1) + "," + std::to_string(box.y1) + "-" + std::to_string(box.x2) + "," + std::to_string(box.y2);
  }
  // Every font the screens name, 22 px: half as wide a character, a line as high.
  void LoadRecordingFonts() {
    // Becomes the program-wide font wrapper. A test that loads these fonts ends with
    // CFntWrap::DeleteInstance, so the tests after it do not measure with them.
    auto* fonts = new CFntWrapRecorder(gfx_);
    CFntWrap::SetInstance(fonts);
    for (int font = 0; font < 1000; ++font)
      fonts->LoadFont(static_cast<FontResource_t>(font), "font.ttf", 22, 0);
  }
  // How many of the screen's buttons carry that caption.
  static int ButtonsCaptioned(CGUICompositeObject& screen, const std::wstring& caption) {
    // Looks at the screen's direct children only and wants the whole caption to match. Counting
    // finds a button that was added twice or left behind, which the screen's getters, giving one
    // pointer each, would not show.
    int count = 0;
    for (std::size_t i = 0; i < screen.GetNumberOfChildren(); ++i)
      if (auto* button = dynamic_cast<CKP4ButtonControl*>(screen.GetChild(i)))
        count += button->GetCaption().ToWide() == caption ? 1 : 0;
    return count;
  }
};

TEST_F(UpdateScreensTest, UpdateNowButtonsFollowTheUpdateLevel) {
  // A null third caption means that the level has no third button. Level 0 has neither Reset nor a
  // third button, levels 1 and 2 have both, and level 3 has the third button alone.
  const struct {
    int level;
    const wchar_t* third;
    bool reset;
  } cases[] = {{0, nullptr, false}, {1, L"Settings", true}, {2, L"Settings", true}, {3, L"Select Software", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ProgramHiddenModeState().Set(false, c.level);
    auto* screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTitle().ToWide(), L"Update Software");
    EXPECT_EQ(Text(screen->GetStatusLabel()), L"...");
    EXPECT_TRUE(screen->GetUpdateButton()->IsGrayedOut());
    EXPECT_TRUE(screen->GetProgressBar()->IsInvisible());
    EXPECT_TRUE(screen->GetProgressLabel()->IsInvisible());
    EXPECT_EQ(screen->GetResetButton() != nullptr, c.reset);
    // Asserted, not just expected, because the block below goes through the pointer as soon as the
    // case names a caption.
    ASSERT_EQ(screen->GetThirdButton() != nullptr, c.third != nullptr);
    const float quarter = screen->GetBuilder().GetLayout().GetButtonWidthQuarter();
    const float half = screen->GetBuilder().GetLayout().GetButtonWidthHalf();
    if (c.third) {
      EXPECT_EQ(screen->GetThirdButton()->GetCaption().ToWide(), c.third);
      // "Select Software" at level 3, where there is no Reset, takes half the width; "Settings" at
      // levels 1 and 2 takes a quarter.
      EXPECT_FLOAT_EQ(screen->GetThirdButton()->GetWidth(), c.level == 3 ? half : quarter);
    }
    // The screen holds the level's buttons and none of the other levels'.
    EXPECT_EQ(ButtonsCaptioned(*screen, L"Reset"), c.reset ? 1 : 0);
    EXPECT_EQ(ButtonsCaptioned(*screen, L"Settings"), c.third && c.level != 3 ? 1 : 0);
    EXPECT_EQ(ButtonsCaptioned(*screen, L"Select Software"), c.level == 3 ? 1 : 0);
    EXPECT_EQ(screen->GetReleaseNotesButton()->GetCaption().ToWide(), L"Release Notes");
    EXPECT_EQ(screen->GetTable()->GetColumnModel()->GetColumnCount(), 5);
    EXPECT_FLOAT_EQ(screen->GetTable()->GetColumnModel()->GetColumnWidth(0), 348);
    // Leaving the screen makes the next Open build a new one, which then reads the next case's
    // level.
    manager_->SwitchToScreen(168, nullptr, 0);
    RunSlide();
  }
}

// The status and the download display stand left of "Update" above the table, the bar between the
// status bar and the status, the waiting indicator between the status and Update, above the table's
// header; the labels write in the screen's small font.
TEST_F(UpdateScreensTest, StatusDownloadDisplayAndWaitingStandAtTheirPlaces) {
  ProgramHiddenModeState().Set(false, 1);
  auto* screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
  ASSERT_NE(screen, nullptr);
  // Positions are relative to the parent, in pixels. The bar ends at 58 + 20 = 78, two above the
  // status at 80. The download figures share the status label's lower part: both end at 138, and
  // from x 200 to 390 they lie over each other.
  const struct {
    const char* name;
    CGUIObject* control;
    float x, y, width, height;
  } places[] = {{"status", screen->GetStatusLabel(), 10, 80, 380, 58},
                {"progress", screen->GetProgressLabel(), 200, 110, 220, 28},
                {"bar", screen->GetProgressBar(), 10, 58, 170, 20},
                {"waiting", screen->GetWaiting(), 375, 215, 50, 50}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    EXPECT_FLOAT_EQ(place.control->GetRelXPos(), place.x);
    EXPECT_FLOAT_EQ(place.control->GetRelYPos(), place.y);
    EXPECT_FLOAT_EQ(place.control->GetWidth(), place.width);
    EXPECT_FLOAT_EQ(place.control->GetHeight(), place.height);
  }
  for (CKP4LabelControl* label : {screen->GetStatusLabel(), screen->GetProgressLabel()})
    EXPECT_EQ(static_cast<int>(label->GetStoredTextStyle().GetFont()), 60);
  // The rows start 8 pixels above the grid's own top, the table right under "Update"; the bar
  // stands below the status bar.
  const auto& metrics = screen->GetBuilder().GetLayout();
  EXPECT_FLOAT_EQ(screen->GetUpdateButton()->GetRelYPos(), metrics.GetStatusBarHeight() + metrics.GetUpBound() - 8);
  // Compared in absolute coordinates, because the status bar's height comes from the manager and
  // not from this screen's own layout.
  EXPECT_GE(screen->GetProgressBar()->GetAbsYPos(), manager_->GetStatusBarHeight());
  EXPECT_GE(screen->GetTable()->GetRelYPos(), screen->GetUpdateButton()->GetRelYPos() + screen->GetUpdateButton()->GetHeight());
}

// The spinner stands over the table's rows: the status, the download's figures, the header and the
// buttons stay clear of it, while checking and while downloading, and the rows under it are still
// drawn.
TEST_F(UpdateScreensTest, TheWaitingIndicatorLeavesEveryTextButTheRowsClear) {
  // The fonts are loaded before the screen is opened, so that its texts have a width and a height
  // which can be compared with the spinner's rectangle.
  LoadRecordingFonts();
  ProgramHiddenModeState().Set(false, 1);
  auto* screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
  ASSERT_NE(screen, nullptr);
  FillGalleryRows(*screen);
  screen->ShowWaiting(true);
  const CGUIRect spinner = screen->GetWaiting()->GetAbsRect();
  const CGUIRect table = screen->GetTable()->GetAbsRect();
  // The header's lower edge, not the table's top, is where the rows begin. The header's texts thus
  // count as texts the spinner must not touch.
  const float rowsTop = screen->GetTable()->GetHeader()->GetAbsRect().y2;
  EXPECT_TRUE(spinner.x1 >= table.x1 && spinner.x2 <= table.x2 && spinner.y1 >= rowsTop && spinner.y2 <= table.y2)
      << "the spinner stands inside the table, below its header";
  for (const bool downloading : {false, true}) {
    SCOPED_TRACE(downloading ? "downloading" : "checking");
    screen->GetStatusLabel()->SetTextAndHint(eC_String(downloading ? L"Downloading GeoData..." : L"Checking for new versions..."),
                                             eC_String());
    screen->ShowDownload(downloading, 42);
    bool versionDrawn = false;
    for (const CGUIText::DrawnLine& line : DrawFrame()) {
      versionDrawn = versionDrawn || line.text.ToWide() == L"3.6.7.0";
      // A line counts as a row's text only when it lies wholly inside the row area. One that
      // sticks out over an edge, such as into the header, must stay clear of the spinner.
      const bool inRows = line.line.y1 >= rowsTop && line.line.y2 <= table.y2 && line.line.x1 >= table.x1 && line.line.x2 <= table.x2;
      if (!inRows) {
        EXPECT_FALSE(line.line.Intersects(spinner)) << Describe(line, spinner, "spinner");
      }
    }
    EXPECT_TRUE(versionDrawn) << "the third row's version is drawn";
  }
  screen->ShowWaiting(false);
  CFntWrap::DeleteInstance();
}

// While a download runs, the first column keeps its name and the bar lies over no text the frame
// draws: at (10, 110) it covered "software / firmware", and hiding the name only took it away.
TEST_F(UpdateScreensTest, TheDownloadBarCoversNoTextAndTheFirstColumnKeepsItsName) {
  LoadRecordingFonts();
  ProgramHiddenModeState().Set(false, 1);
  auto* screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
  ASSERT_NE(screen, nullptr);
  FillGalleryRows(*screen);
  screen->ShowWaiting(true);
  screen->GetStatusLabel()->SetTextAndHint(eC_String(L"Downloading GeoData..."), eC_String());
  screen->SetProgressText(L"42 % 120.0 KB/sec");
  screen->ShowDownload(true, 42);
  screen->RaiseStatus(false);
  // A hidden bar covers nothing, so the checks below would mean little if it were not showing; the
  // test stops here in that case.
  ASSERT_FALSE(screen->GetProgressBar()->IsInvisible());
  CKP4Label* first = screen->GetTable()->GetHeader()->GetCell(0);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->IsInvisible()) << "the first column's name stays while the bar shows";
  const CGUIRect bar = screen->GetProgressBar()->GetAbsRect();
  EXPECT_FALSE(bar.Intersects(screen->GetWaiting()->GetAbsRect())) << "the bar stands clear of the spinner";
  // These two flags prove that the texts nearest to the bar were in the frame. Without them, a
  // missing caption or status would pass as one that is not covered.
  bool captionDrawn = false;
  bool statusDrawn = false;
  for (const CGUIText::DrawnLine& line : DrawFrame()) {
    captionDrawn = captionDrawn || line.text.ToWide() == L"software / firmware";
    statusDrawn = statusDrawn || line.text.ToWide() == L"Downloading GeoData...";
    // Unlike the spinner, the bar gets no exception for the table's rows: no drawn line at all may
    // touch it.
    EXPECT_FALSE(line.line.Intersects(bar)) << Describe(line, bar, "bar");
  }
  EXPECT_TRUE(captionDrawn) << "the first column's name is drawn";
  EXPECT_TRUE(statusDrawn) << "the status is drawn";
  screen->ShowDownload(false, 0);
  screen->ShowWaiting(false);
  CFntWrap::DeleteInstance();
}

// The screen reads the update level once, when it is made: a later initialisation keeps its
// buttons, a new visit takes the program's level.
TEST_F(UpdateScreensTest, TheUpdateLevelIsReadWhenTheScreenIsMade) {
  ProgramHiddenModeState().Set(false, 3);
  auto* screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
  ASSERT_NE(screen, nullptr);
  // The program's level drops from 3 to 1 while the screen is open. The second initialisation must
  // neither follow it nor build anything twice: the level stays 3 and the table still has five
  // columns, not ten.
  ProgramHiddenModeState().Set(false, 1);
  screen->DoInitialize(nullptr);
  EXPECT_EQ(screen->GetUpdateLevel(), 3);
  EXPECT_EQ(screen->GetResetButton(), nullptr);
  ASSERT_NE(screen->GetThirdButton(), nullptr);
  EXPECT_EQ(screen->GetThirdButton()->GetCaption().ToWide(), L"Select Software");
  // Neither count can be negative, so a sum of 0 shows that both buttons are absent.
  EXPECT_EQ(ButtonsCaptioned(*screen, L"Reset") + ButtonsCaptioned(*screen, L"Settings"), 0);
  EXPECT_EQ(screen->GetTable()->GetColumnModel()->GetColumnCount(), 5);
  manager_->SwitchToScreen(168, nullptr, 0);
  RunSlide();
  ProgramHiddenModeState().Set(false, 2);
  // The pointer is taken anew, since the screen of the first visit has been left and its object
  // must not be used any more.
  screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetUpdateLevel(), 2);
  ASSERT_NE(screen->GetThirdButton(), nullptr);
  EXPECT_EQ(screen->GetThirdButton()->GetCaption().ToWide(), L"Settings");
}

// After the first refresh, a tick that finds the model's lock taken has to return at once and
// leave the labels alone, and the pending result must show on a later tick. A tick that waited
// would hang this test, because the lock is released only after the three ticks.
TEST_F(UpdateScreensTest, RefreshWaitsOnlyOnceAndThenOnlyTriesTheLock) {
  auto* screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
  ASSERT_NE(screen, nullptr);
  CKP4UpdateNowScreenModel& model = screen->GetModel();
  screen->DoAnimate(1);
  EXPECT_TRUE(model.isRead);
  {
    // Puts a result in the model and marks it unread while holding the lock. The block ends before
    // the worker starts, so that the worker can take the lock.
    Util::TSynch<CSynchModuleEventListener>::ScopedLock lock(model);
    model.updateSoftwareManagerState.action = 1;
    model.updateSoftwareManagerState.returnCode = 1;
    model.isRead = false;
  }
  // One promise reports that the worker has the lock, the other tells it to let go. A second
  // thread holds the lock so that the ticks on this thread really meet one taken by somebody else.
  std::promise<void> held;
  std::promise<void> release;
  std::thread worker([&] {
    Util::TSynch<CSynchModuleEventListener>::ScopedLock lock(model);
    held.set_value();
    release.get_future().wait();
  });
  // Without this wait the first tick could run before the worker has the lock; it would then read
  // the new result and no longer show "...".
  held.get_future().wait();
  for (int tick = 0; tick < 3; ++tick) {
    screen->DoAnimate(1);
    EXPECT_EQ(Text(screen->GetStatusLabel()), L"...") << "tick " << tick;
  }
  // The release must come before the join, since the worker ends only after it; the other way
  // round both would wait for ever.
  release.set_value();
  worker.join();
  // The lock is free again and the result still unread, so this one tick fetches it, changes the
  // status text and sets isRead.
  screen->DoAnimate(1);
  EXPECT_EQ(Text(screen->GetStatusLabel()), L"Software is Up-To-Date");
  EXPECT_TRUE(model.isRead);
  model.updateSoftwareManagerState.action = 0;
  model.updateSoftwareManagerState.returnCode = 1;
}

TEST_F(UpdateScreensTest, ResetWithoutExternalPowerStartsNothing) {
  ProgramHiddenModeState().Set(false, 1);
  auto* screen = Open<CKP4UpdateNowScreen>(UpdateScreenIds::kUpdateNow);
  ASSERT_NE(screen, nullptr);
  UpdateNowModelSources::SetProgramExternalPower([] { return false; });
  CKP4UpdateNowScreenModel& model = screen->GetModel();
  // Set to true so that the false found below can only come from the reset command.
  model.isRead = true;
  Run(screen->GetResetButton()->GetCommand());
  EXPECT_FALSE(model.isExternalPower);
  EXPECT_FALSE(model.isRead) << "the next tick shows the buttons again";
  // The press leaves the button greyed although nothing was started. It is the refresh that brings
  // it back, which is why clearing isRead matters: without a new read the button would stay grey.
  EXPECT_TRUE(screen->GetResetButton()->IsGrayedOut());
  screen->DoAnimate(1);
  screen->DoAnimate(1);
  EXPECT_FALSE(screen->GetResetButton()->IsGrayedOut()) << "the next refresh shows the model's state";
  // The test's source is taken out first and the power then asked for again under the lock, so
  // that the model does not keep the "no power" answer made up here.
  UpdateNowModelSources::SetProgramExternalPower({});
  {
    Util::TSynch<CSynchModuleEventListener>::ScopedLock lock(model);
    model.CheckExternalPower();
  }
}

// Both boxes report to the same list, so it shows the order of the answers as well as their
// number. Replacing the first box adds false, Yes on the second adds true, and hiding the box
// after that adds nothing.
TEST_F(UpdateScreensTest, AQuestionIsAnsweredExactlyOnce) {
  std::vector<bool> answers;
  const auto record = [&answers](bool answer) { answers.push_back(answer); };
  Run(CGUICommandPtr(new ShowConfirmationCmd(eC_String(L"First?"), record)));
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"First?");
  Run(CGUICommandPtr(new ShowConfirmationCmd(eC_String(L"Second?"), record)));
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the replaced box says no";
  EXPECT_EQ(MessageText(), L"Second?");
  Run(window_->GetFirstMessageBox().GetYesButton()->GetCommand());
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_FALSE(MessageShown());
  // The box has already answered Yes. Hiding it once more must not count as a No, so the list
  // stays at two entries.
  window_->GetFirstMessageBox().Hide();
  RunUntilIdle();
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(UpdateScreensTest, AnswerReachesTheHubOnlyWhileSomeoneListens) {
  CoreEventHub hub;
  // Sent while nobody is subscribed. It carries true and the later one false, so a replayed answer
  // could not be mistaken for the new one.
  AnswerManualUpdate(hub, true);
  std::vector<bool> heard;
  hub.Subscribe<WQKP4::UpdateManager::Events::ContinueManualUpdateEvent>(
      this, [&heard](const WQKP4::UpdateManager::Events::ContinueManualUpdateEvent& e) { heard.push_back(e.answer); });
  EXPECT_TRUE(heard.empty()) << "an earlier answer is not replayed";
  AnswerManualUpdate(hub, false);
  EXPECT_EQ(heard, std::vector<bool>{false});
  // Uses the key given to Subscribe. The handler refers to the local list, which is destroyed
  // before the hub because it was declared after it, so the subscription is ended first.
  hub.DisconnectAll(this);
}

TEST_F(UpdateScreensTest, TargetChoiceShowsTheEditionOfTheDeviceKind) {
  // Kinds 1 to 3 each have an edition box with a caption of their own; for kinds 4 and 5 there
  // must be no such box, hence the null caption.
  const struct {
    int kind;
    const wchar_t* caption;
  } cases[] = {{1, L"Orvante-YQ"}, {2, L"Orvante-JX"}, {3, L"Rodell-YQ"}, {4, nullptr}, {5, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The kind is copied into the function, because the function stays set after this pass of the
    // loop, until the next case or TearDown replaces it.
    CKP4ApplicationChoosing::SetDeviceKindSource([kind = c.kind] { return kind; });
    auto* screen = Open<CKP4ApplicationChoosing>(UpdateScreenIds::kApplicationChoosing);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetEditionBox() != nullptr, c.caption != nullptr);
    if (c.caption) {
      EXPECT_EQ(screen->GetEditionBox()->GetCaptionLabel()->GetLabel()->GetText().ToWide(), c.caption);
      EXPECT_FALSE(screen->GetEditionBox()->IsInvisible());
    }
    // The screen holds the boxes it shows and no other: six, or seven with the edition's.
    int boxes = 0;
    for (std::size_t i = 0; i < screen->GetNumberOfChildren(); ++i)
      boxes += dynamic_cast<CKP4CheckBoxControl*>(screen->GetChild(i)) ? 1 : 0;
    EXPECT_EQ(boxes, c.caption ? 7 : 6);
    manager_->SwitchToScreen(168, nullptr, 0);
    RunSlide();
  }
}

TEST_F(UpdateScreensTest, ReleaseNotesKeepTheirOrderAndHandOnThePickedNote) {
  auto* screen = Open<ReleaseNotesScreen>(UpdateScreenIds::kReleaseNotes);
  ASSERT_NE(screen, nullptr);
  FaqQuestionsHelpers& list = screen->GetList();
  const auto& notes = list.GetPairs();
  ASSERT_EQ(notes.size(), 10u);
  EXPECT_EQ(notes.front().question.ToWide(), L"RN01.10");
  // Sorted as text, "RN01.100" would come directly after "RN01.10". Finding it last shows that the
  // notes keep the order they were given in.
  EXPECT_EQ(notes.back().question.ToWide(), L"RN01.100") << "not sorted as text";
  ASSERT_NE(list.GetPanel(), nullptr);
  EXPECT_EQ(list.GetPanel()->GetModel()->GetNumberOfRows(), 10);

  // Rows count from 0, so row 2 is the third note, "RN01.30". Picking it puts "Release " and the
  // note's name into the program's answer model as the title, and the note's text as the body.
  list.GetPanel()->SelectRow(2);
  RunUntilIdle();
  const auto* answer = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::FaqAnswerModel>();
  EXPECT_EQ(answer->titleText, L"Release RN01.30");
  EXPECT_EQ(answer->bodyText, notes[2].answer.ToWide());
}

TEST_F(UpdateScreensTest, VersionsAreReadBehindTheBoxAndEmptyAnswersKeepTheCells) {
  // The sources are set before the screen is opened, as the radio captions checked below follow
  // from the modem type 2 given here. Entries of device use the same numbers as the cells: number
  // 6 fills cell 6. Cells 1 and 7 get no source and must stay empty.
  CKP4VersionsScreen::SetSources([] {
    VersionSources sources;
    sources.programVersion = [] { return std::wstring(L"2.4.1.730"); };
    sources.kernelRelease = [] { return std::string("6.1.0-18-amd64"); };
    sources.radioModemType = [] { return 2; };
    sources.device[6] = [] { return std::wstring(L"3.6.7 Mar,12,2020"); };
    sources.device[13] = [] { return std::wstring(L"ZK_YQ_R5"); };
    return sources;
  });
  auto* screen = Open<CKP4VersionsScreen>(UpdateScreenIds::kVersions);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetCell(15)->GetCaption().ToWide(), L"FQ915 FW");
  EXPECT_EQ(screen->GetCell(17)->GetCaption().ToWide(), L"FQ915 HW");
  // Called directly, so the cells are filled when it returns and the test needs no frame to be
  // drawn first.
  screen->ReadVersions();
  const auto value = [screen](int id) { return screen->GetCell(id)->GetValueText().ToWide(); };
  EXPECT_EQ(value(0), L"2.4.1");
  EXPECT_EQ(value(3), L"6.1 (0)");
  EXPECT_EQ(value(6), L"3.6.7");
  EXPECT_EQ(value(7), L"");
  EXPECT_EQ(value(10), L"QX");
  EXPECT_EQ(value(13), L"R5");
  EXPECT_EQ(value(1), L"") << "a modem without an answer leaves its cell";
  EXPECT_FALSE(MessageShown());
}

// The captions are translated in the context "Versions"; the box shows its text as it is given.
TEST_F(UpdateScreensTest, VersionCaptionsAreTranslatedAndTheBoxTextIsShownAsGiven) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Versions", Entry("App.SW", "Programm") +
                                                                                Entry("Reading versions...", "Lese..."))));
  // Provider and language are set before the screen is opened, because the caption is read right
  // after opening and must already be the translated one.
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  CKP4VersionsScreen::SetSources([] { return VersionSources(); });
  auto* screen = Open<CKP4VersionsScreen>(UpdateScreenIds::kVersions);
  std::wstring caption;
  std::wstring box;
  // The results are collected first and asserted only after the provider is released. An ASSERT at
  // this point would leave the function and keep the test language for the tests that follow.
  if (screen) {
    caption = screen->GetCell(0)->GetCaption().ToWide();
    screen->DoInitialize(nullptr);
    screen->DoDraw();
    // Read between the draw and ReadVersions, while the box is up. The language file does hold
    // "Lese..." for this text, so seeing the English words shows that the box did not translate
    // it.
    box = MessageText();
    screen->ReadVersions();
  }
  Localization::GetProviderHolder().Release();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(caption, L"Programm");
  EXPECT_EQ(box, L"Reading versions...");
}

// The program's own sources: a power board that answers shows its firmware ("major.minor" of its
// bytes) under "Power FW", its hardware under "Power HW" and the main board's under "MTHR HW";
// the cells of devices the device manager does not answer for stay empty.
TEST_F(UpdateScreensTest, VersionsReadThePowerBoardsTextsFromTheDeviceManager) {
  class AnsweringBoard : public DummyPowerBoardModel {
   public:
    bool IsConnected() override { return true; }
    std::wstring GetVersionText() override { return L"7"; }
    // The bytes 255 and 3 must come out as "3.beta" in cell 9. The "7" of GetVersionText differs
    // from every expected cell, so a mix-up of the two would be noticed.
    bool GetFirmwareVersion(std::uint8_t& major, std::uint8_t& minor) override {
      major = 255;
      minor = 3;
      return true;
    }
    std::wstring GetHardwareVersionText() override { return L"PB-3"; }
    std::wstring GetMainBoardHardwareVersionText() override { return L"MB-1.1"; }
  };
  // A UHF radio that answers its firmware text only.
  class SilentRadio : public IUhfDevices {
   public:
    SilentRadio() {
      host_.type = 1;
      auto model = std::make_unique<UhfDeviceTest::FakeModel>();
      model->info[3] = " 1.2 Rev 03";
      modem_->SetModel(std::move(model));
    }
    std::shared_ptr<WQUhfModem> GetUhfModemByType(int) override { return modem_; }
    void ReleaseUhfModem(int) override {}
    WQLBandModem* GetLBandModem() override { return nullptr; }
    WQUhfTestModel* GetUhfTestModel() override { return nullptr; }
    void ClearFrequency(int) override {}
    void InitAtStartup() override {}
    void ClosePorts() override {}

   private:
    // Declared before modem_, whose initialiser takes a reference to it. Members are destroyed in
    // reverse order, so the host also outlasts this object's hold on the modem.
    UhfDeviceTest::FakeHost host_;
    std::shared_ptr<WQUhfModem> modem_ = std::make_shared<WQUhfModem>(host_);
  };
  WQKP4DeviceManager devices;
  DeviceManagerHost host;
  // ALSA's null devices stand in for a sound card and the backlight folder does not exist, so the
  // test needs no such hardware. All of the host has to be filled in before Init takes it.
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\npcm.yq_capture { type null }\n");
  host.backlightFolder = "/nonexistent-backlight";
  host.uhfDevices = [](WQKP4DeviceManager&) { return std::make_unique<SilentRadio>(); };
  devices.Init(host);
  ASSERT_NE(devices.GetPowerBoard(), nullptr);
  devices.GetPowerBoard()->SetRealModel(std::make_unique<AnsweringBoard>());
  auto* screen = Open<CKP4VersionsScreen>(UpdateScreenIds::kVersions);
  ASSERT_NE(screen, nullptr);
  screen->ReadVersions();
  const auto value = [screen](int id) { return screen->GetCell(id)->GetValueText().ToWide(); };
  EXPECT_EQ(value(9), L"3.beta");
  EXPECT_EQ(value(16), L"PB-3");
  EXPECT_EQ(value(2), L"MB-1.1");
  for (int id : {1, 4, 7, 11, 14}) EXPECT_EQ(value(id), L"") << "cell " << id;
  EXPECT_EQ(screen->GetCell(15)->GetValueText().ToWide(), L"1.2.3.0") << "the radio's firmware as its four numbers";
  // The screen is left before the device manager is closed and goes out of scope, so no versions
  // screen is open while the devices it reads from disappear.
  manager_->SwitchToScreen(168, nullptr, 0);
  RunSlide();
  devices.Close();
}

}  // namespace
