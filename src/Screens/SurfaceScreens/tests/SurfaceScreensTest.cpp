// The 3D surface screens in the main window over the real settings model (catalogue and
// "KP4Settings.ini" in a temporary data folder) and the program-wide surface engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/SurfaceScreens/CKP4SurfaceActionScreen.h"
#include "Screens/SurfaceScreens/CKP4SurfaceFieldControl.h"
#include "Screens/SurfaceScreens/CKP4SurfaceListModel.h"
#include "Screens/SurfaceScreens/CKP4SurfaceSettingsScreen.h"
#include "Screens/SurfaceScreens/SurfaceListScreen.h"
#include "Screens/SurfaceScreens/SurfaceSamplePile.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Screens/SurfaceScreens/KitCommands/ModelFileCommands.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHome = 1000;

// Adds nothing to the base screen; it only gives the manager a place to start from, so that the
// first Show in a test is a real switch.
class HomeStandIn : public CKP4BaseScreen {
 public:
  using CKP4BaseScreen::CKP4BaseScreen;
};

class SurfaceScreensTest : public ScreenWorldTest {
 protected:
  // The order matters: the environment variables are set before the folder roots and program paths
  // are reloaded, and the settings model is set up after that, so that it works in the temporary
  // folder. The command handler has to exist before the settings model, which receives its
  // pointer.
  void SetUp() override {
    char pattern[] = "/tmp/yq-surface-screens-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", SURFACE_MARKER_DIR "/..", 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    fs::create_directories(root_ + "/device/Mounted Volume");
    // The data folder gets no "Surface" folder here. Tests that need one create it themselves, and
    // two tests check that the screens and a failed save do not make it.
    fs::create_directories(root_ + "/data/Settings");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    // The text callback hands the given text back as it is, so the tests can compare messages with
    // their plain English wording. The mapper callback registers nothing.
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    // The manager reads its switches' settings through the world's reader.
    settings_[ScreenManagerSettings::kActionType] = L"Surface";
    SurfaceEngine& engine = GetSurfaceEngine();
    // Model, name and modified flag are cleared together: a flag left set by an earlier test would
    // change what the surface screen does when it opens.
    engine.ClearModel();
    engine.SetSurfaceName(std::wstring(), true);
    engine.SetSurfaceModelModified(false);
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
  // Takes things down in reverse: the screens go before the settings they read, and the settings
  // model is closed before the command handler whose pointer it was given. The folder roots are
  // reloaded last, once the variables are unset, so that later tests do not keep paths into the
  // deleted directory.
  void TearDown() override {
    GetSurfaceEngine().ClearModel();
    ScreenWorldTest::TearDown();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    fs::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  // The screen reached need not be the one asked for: Show(2) ends on 393. Tests therefore check
  // CurrentId or the type of the current screen afterwards.
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, Commands::kForward);
    RunUntilIdle();
  }
  // Queues the command on the program's handler as a button would, then lets it finish, including
  // any screen switch or message box it causes.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // Posts a tap at the middle of the control's window rectangle instead of calling the control, so
  // the press is delivered by position like a user's. The control has to be on the current screen
  // and laid out by then.
  void Press(CGUIObject& control) {
    const CGUIRect area = control.GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  // Null when the current screen is of another type, so tests assert on it before they go through
  // it.
  CKP4SurfaceActionScreen* Surface() { return dynamic_cast<CKP4SurfaceActionScreen*>(Current()); }
  CKP4MessageBox& Box() { return window_->GetFirstMessageBox(); }
  std::wstring BoxText() { return Box().GetTextLabel()->GetLabel()->GetText().ToWide(); }
  static std::wstring Value(const char* id) { return Settings::GetValue<std::wstring>(id); }
  // Adds the 200 points as one object, index 0 in an empty engine. A failed assertion leaves only
  // this helper; the calling test carries on.
  void AddPile() {
    const std::vector<double> pile = MakeSurfaceSamplePile(200);
    ASSERT_EQ(GetSurfaceEngine().AddPoints(pile.data(), 200), SurfaceOk);
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

TEST_F(SurfaceScreensTest, EveryScreenIsRegisteredUnderItsTitle) {
  const std::pair<int, const wchar_t*> screens[] = {
      {393, L"3D Surface"},          {394, L"Get Points From Layer"}, {395, L"Get Point"},
      {396, L"Get Points/Trajectory"}, {397, L"3D Models"},           {398, L"Save Model as"},
      {399, L"3D Surface Settings"}, {400, L"Trajectories"}};
  // The ids are checked against the factory alone, without opening a screen, so a failure here
  // points at the registration and not at the screen's own code.
  for (const auto& [id, title] : screens) {
    ASSERT_TRUE(KP4ScreensFactory::Instance()->IsRegistered(id)) << id;
    EXPECT_EQ(KP4ScreensFactory::Instance()->GetTitle(id).ToWide(), title) << id;
  }
}

TEST_F(SurfaceScreensTest, ActionScreenOpensAsTheSurfaceScreenWithTheModelFileAsTitle) {
  fs::create_directories(root_ + "/data/Surface");
  const std::string file = root_ + "/data/Surface/Pile.yq3d";
  // An empty file is enough, since the title depends on the file's name and on its being there,
  // not on what it holds.
  std::ofstream(file) << "";
  Settings::SetValue<std::wstring>("Stng/Surface/SurfaceName", fs::path(file).wstring(), 1);
  // Screen 2 is the general action screen; the fixture's action type "Surface" makes the manager
  // end on 393.
  Show(2);
  ASSERT_EQ(CurrentId(), 393);
  ASSERT_NE(Surface(), nullptr);
  EXPECT_EQ(Surface()->GetTitle().ToWide(), L"Pile");
  // The same screen object is asked again after the file is gone: the title is worked out from the
  // disk at the call and not remembered from when the screen opened.
  fs::remove(file);
  EXPECT_EQ(Surface()->GetTitle().ToWide(), L"");
  // Seven 40-pixel buttons on each side, 11 pixels apart.
  const auto& left = Surface()->GetLeftPanel()->GetButtons();
  ASSERT_EQ(left.size(), 7u);
  // 40 pixels of button plus the 11 pixel gap give a step of 51 from one top edge to the next.
  EXPECT_EQ(left[1]->GetAbsRect().y1 - left[0]->GetAbsRect().y1, 51.0f);
  EXPECT_EQ(left[0]->GetWidth(), 40.0f);
  EXPECT_GT(Surface()->GetRightPanel()->GetButtons()[0]->GetAbsRect().x1, Surface()->GetView()->GetAbsRect().x2);
  // The screen spans the window; nothing of it may lie behind the status bar or the bottom line.
  const StylesGen::ILayout layout = Surface()->GetBuilder().GetLayout();
  // Both limits come from the layout the screen itself uses, so the check holds for a theme with
  // other bar heights.
  const float bar = layout.GetStatusBarHeight();
  const float bottomLine = Surface()->GetHeight() - layout.GetBottomLineHeight();
  for (const CGUIObject* control : {static_cast<const CGUIObject*>(left[0]),
                                    static_cast<const CGUIObject*>(Surface()->GetRightPanel()->GetButtons()[0]),
                                    static_cast<const CGUIObject*>(Surface()->GetView())})
    EXPECT_GE(control->GetAbsRect().y1, bar);
  EXPECT_LE(Surface()->GetView()->GetAbsRect().y2, bottomLine);
}

TEST_F(SurfaceScreensTest, HeldArrowKeysChooseTheGestureAndReleaseRedrawsPicking) {
  AddPile();
  Show(393);
  ASSERT_NE(Surface(), nullptr);
  CKP4SurfaceFieldControl& view = *Surface()->GetView();
  ASSERT_TRUE(view.ContainsFocus() || Surface()->ContainsFocus());
  // Key 5 gives drag mode 1, key 4 mode 2 and key 3 mode 3. Mode 0 means that no gesture is
  // running, and the release has to bring it back before the next key is tried.
  for (const auto& [key, mode] : {std::pair{5, 1}, std::pair{4, 2}, std::pair{3, 3}}) {
    EXPECT_TRUE(Surface()->OnKeyDown(key));
    EXPECT_EQ(view.GetDragMode(), mode);
    // Set by hand in each round, so that the false seen after the release can only have been
    // written by the release itself.
    GetSurfaceEngine().SetPickingValid(true);
    EXPECT_TRUE(Surface()->OnKeyUp(key));
    EXPECT_EQ(view.GetDragMode(), 0);
    EXPECT_FALSE(GetSurfaceEngine().IsPickingValid()) << "the next tap picks on a fresh picture";
  }
  // With no gesture left to end, the call reports false; a key release relies on that answer to
  // tell its own gestures from other keys.
  EXPECT_FALSE(view.EndDragMode());
}

TEST_F(SurfaceScreensTest, AKeyThatSetsNoGestureReachesTheProgramOnceAPress) {
  AddPile();
  Show(393);
  ASSERT_NE(Surface(), nullptr);
  ASSERT_TRUE(Surface()->GetView()->ContainsFocus() || Surface()->ContainsFocus());
  std::vector<int> keys;
  RecordingKeyHandler handler(&keys);
  Surface()->SetKeyHandler(&handler);
  // A program key that toggles (the frame overlay, the action screen) would undo itself if its
  // release ran it again.
  EXPECT_TRUE(Surface()->OnKeyDown(7));
  // The release is reported as handled too, yet the list still holds a single 7: the handler ran
  // on the press only.
  EXPECT_TRUE(Surface()->OnKeyUp(7));
  EXPECT_EQ(keys, (std::vector<int>{7}));
  // The handler lives on this test's stack while the screen lives on until TearDown, so the
  // pointer is taken back first.
  Surface()->SetKeyHandler(nullptr);
}

TEST_F(SurfaceScreensTest, FitButtonStepsThroughItsThreeIconsAndComesBack) {
  AddPile();
  Show(393);
  ASSERT_NE(Surface(), nullptr);
  // The fit button is the fourth in the right column, index 3.
  CKP4IconButton& fit = *Surface()->GetRightPanel()->GetButtons()[3];
  EXPECT_EQ(fit.GetIconImage(1), IMG_CONTROLS_SURFACE_FITALL) << "a new screen starts with the first icon";
  const ImageResource_t first = fit.GetIconImage(1);
  std::vector<ImageResource_t> seen;
  for (int i = 0; i < 3; ++i) {
    Press(fit);
    seen.push_back(fit.GetIconImage(1));
  }
  // Three presses go from the first icon to the second, the third and back to the first, so the
  // last icon seen equals the one before any press.
  EXPECT_EQ(seen.back(), first);
  EXPECT_NE(seen[0], seen[1]);
  // Other kinds and states leave the buttons alone.
  Surface()->GetRightPanel()->SetButtonState(2, 2);
  // Kind 7 has no stepping icon, and neither has kind 2 above it, so both calls must be ignored
  // and the lock icon at index 2 stays.
  Surface()->GetRightPanel()->SetButtonState(7, 0);
  EXPECT_EQ(Surface()->GetRightPanel()->GetButtons()[2]->GetIconImage(1), IMG_CONTROLS_SURFACE_LOCKCURSOR);
}

// The icons follow their commands' steps, which outlive the screen: the screen is kept between
// visits, so the fit icon shown on the way back is the step the next press continues from.
TEST_F(SurfaceScreensTest, TheScreenIsKeptBetweenVisitsWithItsIconsInStep) {
  AddPile();
  Show(393);
  CKP4SurfaceActionScreen* first = Surface();
  ASSERT_NE(first, nullptr);
  // One press moves the fit command to its second step. The icon is remembered here and compared
  // after a trip to another screen.
  Press(*first->GetRightPanel()->GetButtons()[3]);
  const ImageResource_t stepped = first->GetRightPanel()->GetButtons()[3]->GetIconImage(1);
  ASSERT_NE(stepped, IMG_CONTROLS_SURFACE_FITALL);
  Show(396);
  Show(393);
  // Comparing the pointers shows that the very same object came back. Had the screen been rebuilt,
  // the matching icon below would say nothing about a kept one.
  ASSERT_EQ(Surface(), first) << "taken from the screen cache, not built again";
  EXPECT_EQ(Surface()->GetRightPanel()->GetButtons()[3]->GetIconImage(1), stepped);
}

TEST_F(SurfaceScreensTest, ABrokenAutosaveIsForgottenAndNotReopenedAtTheNextVisit) {
  std::ofstream(root_ + "/data/autosaved.yq3d") << "S garbage that is no model";
  // The modified flag on an empty engine makes the surface screen turn to the autosaved file when
  // it opens. As the file can't be read, the flag and the model name have to be cleared, or the
  // next visit would try the same file again.
  GetSurfaceEngine().SetSurfaceModelModified(true);
  Show(393);
  ASSERT_EQ(CurrentId(), 393);
  EXPECT_FALSE(GetSurfaceEngine().IsSurfaceModelModified());
  EXPECT_EQ(Value("Stng/Surface/SurfaceName"), L"");
  EXPECT_FALSE(GetSurfaceEngine().HasObjects());
  EXPECT_FALSE(fs::exists(root_ + "/data/Surface")) << "the screen makes no folder";
}

TEST_F(SurfaceScreensTest, HullOfTooFewPointsIsRefusedWithAMessageAndTheModelKept) {
  // Three points lie in one plane and enclose no volume, so there is no hull to build. The refusal
  // must leave the engine with the one object it had, the points.
  const std::vector<double> pile = MakeSurfaceSamplePile(3);
  ASSERT_EQ(GetSurfaceEngine().AddPoints(pile.data(), 3), SurfaceOk);
  Show(393);
  ASSERT_NE(Surface(), nullptr);
  Press(*Surface()->GetLeftPanel()->GetButtons()[0]);
  ASSERT_FALSE(Box().IsInvisible());
  EXPECT_EQ(BoxText(), L"Can't make convex hull");
  EXPECT_EQ(GetSurfaceEngine().Model().Count(), 1);
  EXPECT_EQ(CurrentId(), 393);
}

TEST_F(SurfaceScreensTest, DeleteAllAsksFirstAndNoKeepsTheModel) {
  AddPile();
  Show(393);
  ASSERT_NE(Surface(), nullptr);
  Press(*Surface()->GetLeftPanel()->GetButtons()[3]);
  ASSERT_FALSE(Box().IsInvisible());
  EXPECT_EQ(BoxText(), L"Do you really want to permanently delete all?");
  // The box's own command is run instead of tapping the button, so the test depends on what "No"
  // does and not on where the box is drawn.
  Run(Box().GetNoButton()->GetCommand());
  EXPECT_TRUE(GetSurfaceEngine().HasObjects());
  // After "No" the button has to ask again: a single refusal must neither delete nor switch the
  // question off.
  Press(*Surface()->GetLeftPanel()->GetButtons()[3]);
  Run(Box().GetYesButton()->GetCommand());
  EXPECT_FALSE(GetSurfaceEngine().HasObjects());
}

TEST_F(SurfaceScreensTest, OpenWithNoModelChosenStillAsksAboutTheModifiedModel) {
  AddPile();
  GetSurfaceEngine().SetSurfaceModelModified(true);
  Show(393);
  Show(397);
  auto* list = dynamic_cast<CKP4SurfaceListModel*>(Current());
  ASSERT_NE(list, nullptr);
  // Row -1 means that nothing is selected. The question still comes first, because the modified
  // flag is looked at before the chosen row.
  ASSERT_EQ(list->GetSelectedRow(), -1);
  Press(*list->GetButton());
  ASSERT_FALSE(Box().IsInvisible());
  EXPECT_EQ(BoxText(),
            L"The previous model has been modified. Do you want to open new model without saving previous one?");
  // "Yes" opens nothing: the model and its unsaved state stay.
  Run(Box().GetYesButton()->GetCommand());
  EXPECT_TRUE(GetSurfaceEngine().HasObjects());
  EXPECT_TRUE(GetSurfaceEngine().IsSurfaceModelModified());
  EXPECT_EQ(CurrentId(), 397);
}

TEST_F(SurfaceScreensTest, NewPointsSurviveTheWayBackToTheSurfaceScreen) {
  // Built anew on the way back, as without the screen cache.
  settings_[ScreenManagerSettings::kUseScreenCache] = L"off";
  Show(393);
  Show(396);
  // What the point commands do before they switch back.
  AddPile();
  GetSurfaceEngine().SetSurfaceModelModified(true);
  Show(393);
  ASSERT_EQ(CurrentId(), 393);
  EXPECT_TRUE(GetSurfaceEngine().HasObjects());
  EXPECT_TRUE(GetSurfaceEngine().IsSurfaceModelModified()) << "the work is still unsaved";
}

TEST_F(SurfaceScreensTest, SettingsApplyRefusesABladeOutOfRangeAndCancelTakesEditsBack) {
  Show(393);
  Show(399);
  ASSERT_EQ(CurrentId(), 399);
  auto* settings = dynamic_cast<CKP4SurfaceSettingsScreen*>(Current());
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->GetTargetButton()->IsGrayedOut()) << "no object selected";

  // 20 is outside the range accepted for the blade. The value goes straight into the setting, as
  // an edit on the screen would, and is checked only when the apply command runs.
  Settings::SetValue<std::wstring>("Stng/Surface/BladeSettings/Width", L"20", 1);
  Run(CGUICommandPtr(new ApplySurfaceSettingsCommand()));
  EXPECT_EQ(CurrentId(), 399) << "the screen stays open";
  ASSERT_FALSE(Box().IsInvisible());
  // Only part of the text is compared, since the message may say more around it, such as the
  // allowed range.
  EXPECT_NE(BoxText().find(L"Blade Width is out of range"), std::wstring::npos) << BoxText();
  EXPECT_NE(Value("Stng/Surface/BladeSettings/Width"), L"20") << "the engine's value is back";

  Show(399);
  // The edit reaches the setting but not the engine, as no apply follows. Cancel writes the
  // earlier "Arrow" back, so setting and engine agree again.
  Settings::SetValue<std::wstring>("Stng/Surface/MarkerType", L"Blade", 1);
  Run(CGUICommandPtr(new CancelSurfaceSettingsCommand()));
  EXPECT_EQ(Value("Stng/Surface/MarkerType"), L"Arrow");
  EXPECT_EQ(GetSurfaceEngine().GetMarkerType(), SurfaceEngine::MarkerArrow);
}

TEST_F(SurfaceScreensTest, TargetButtonIsUsableWithExactlyOneSelectedObject) {
  AddPile();
  GetSurfaceEngine().MakeConvexHull();
  // The engine's picking seam reports the hull under the finger.
  struct HullPicking : ISurfacePicking {
    void CreateBitmap(int, int, void*) override {}
    bool ReadPixel(int, int, unsigned char rgba[4]) override {
      rgba[0] = 2;
      rgba[1] = rgba[2] = 0;
      return true;
    }
  } picking;
  SurfaceEngine& engine = GetSurfaceEngine();
  engine.SetPicking(&picking);
  engine.SetPickingValid(true);
  engine.PickAt(1, 1);
  // Picking only highlights; the toggle makes the highlighted hull the one selected object that
  // the target button needs.
  engine.TogglePicked();
  Show(399);
  auto* settings = dynamic_cast<CKP4SurfaceSettingsScreen*>(Current());
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->GetTargetButton()->IsGrayedOut());
  // The engine outlives this test and holds only a pointer to the local object, so the pointer has
  // to be cleared before the function returns.
  engine.SetPicking(nullptr);
}

// "3D Models" and "Trajectories" lay their rows out on the screen's own layout; only the model
// list leaves the small gap between the button row and the list.
TEST_F(SurfaceScreensTest, ModelAndTrajectoryListsUseTheScreenLayout) {
  Show(393);
  // The expected width is named by a layout method and called on the screen's own layout below, so
  // the table holds no pixel numbers that a theme could change.
  const struct {
    int id;
    float (StylesGen::ILayout::*buttonWidth)() const;
    bool smallGap;
  } cases[] = {{397, &StylesGen::ILayout::GetButtonWidthOneEighth, true},
               {400, &StylesGen::ILayout::GetButtonWidthQuarter, false}};
  for (const auto& c : cases) {
    Show(c.id);
    ASSERT_EQ(CurrentId(), c.id);
    auto* list = dynamic_cast<SurfaceListScreen*>(Current());
    ASSERT_NE(list, nullptr) << c.id;
    const StylesGen::ILayout layout = list->GetBuilder().GetLayout();
    const CGUIRect button = list->GetButton()->GetAbsRect();
    const CGUIRect panel = list->GetList()->GetAbsRect();
    EXPECT_EQ(list->GetButton()->GetWidth(), (layout.*c.buttonWidth)()) << c.id;
    EXPECT_EQ(list->GetList()->GetWidth(), layout.GetButtonWidthWhole()) << c.id;
    // The gap runs from the button's lower edge to the list's upper edge: the small vertical gap
    // for the models, exactly 0 for the trajectories.
    EXPECT_EQ(panel.y1 - button.y2, c.smallGap ? layout.GetVerticalGapSmall() : 0.0f) << c.id;
    // Goes back to the surface screen so that both lists are opened from the same place.
    Show(393);
  }
}

// The theme's 64-pixel icons are centred on their 40-pixel buttons: at the buttons' corner the
// right column's would run 16 pixels past the window's edge and the left column's under the view.
TEST_F(SurfaceScreensTest, PanelIconsAreCentredOnTheirButtons) {
  auto* gfx = dynamic_cast<CGfxWrapRecorder*>(CGfxWrap::GetInstance());
  if (gfx == nullptr) GTEST_SKIP() << "no recording graphics wrapper";
  const ImageResource_t sized[] = {
      IMG_CONTROLS_SURFACE_CONVEXHULL,      IMG_CONTROLS_SURFACE_SELECTED_CONVEXHULL,
      IMG_CONTROLS_SURFACE_MEASUREDISTANCE, IMG_CONTROLS_SURFACE_SELECTED_MEASUREDISTANCE,
      IMG_CONTROLS_SURFACE_FITALL,          IMG_CONTROLS_SURFACE_SELECTED_FITALL,
      IMG_CONTROLS_SURFACE_FITCURSOR,       IMG_CONTROLS_SURFACE_SELECTED_FITCURSOR,
      IMG_CONTROLS_SURFACE_FITSURFACE,      IMG_CONTROLS_SURFACE_SELECTED_FITSURFACE};
  // The recorder draws nothing and has to be told the icons' size; without it there would be no 64
  // pixels to centre. The sizes are set before the screen is built and put back to 0 at the end.
  for (ImageResource_t icon : sized) gfx->SetImageSize(icon, 64, 64);
  AddPile();
  Show(393);
  ASSERT_NE(Surface(), nullptr);
  CKP4IconButton& hull = *Surface()->GetLeftPanel()->GetButtons()[0];
  CKP4IconButton& distance = *Surface()->GetRightPanel()->GetButtons()[0];
  CKP4IconButton& fit = *Surface()->GetRightPanel()->GetButtons()[3];
  Press(fit);  // the next step's icon stands where the last one stood
  for (CKP4IconButton* button : {&hull, &distance, &fit}) {
    // Clearing the calls before each draw makes sure that a match comes from this button and not
    // from an earlier one.
    gfx->ClearCalls();
    button->DoDraw();
    const CGUIRect area = button->GetAbsRect();
    // Centring 64 pixels on 40 gives an offset of (40 - 64) / 2 = -12, so the icon starts 12
    // pixels left of and above the button's corner.
    const std::string icon = "BlitImgExt " + std::to_string(button->GetIconImage(button->GetCurrentPosition())) + " " +
                             FormatRecordedValue(area.x1 - 12) + " " + FormatRecordedValue(area.y1 - 12) + " 64 64";
    const auto& calls = gfx->GetCalls();
    // Only the start of a recorded call is compared, so arguments after the size do not matter
    // here.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(icon, 0) == 0; }))
        << icon << " in " << ::testing::PrintToString(calls);
  }
  for (ImageResource_t icon : sized) gfx->SetImageSize(icon, 0, 0);
}

// Every tap without a gesture picks: one that lands outside the picking picture clears the
// highlight instead of leaving the last one standing.
TEST_F(SurfaceScreensTest, ATapPicksAtTheViewPointAndOneOutsideThePictureClearsTheHighlight) {
  AddPile();
  GetSurfaceEngine().MakeConvexHull();
  Show(393);
  ASSERT_NE(Surface(), nullptr);
  // Answers with the hull for coordinates inside the picture and fails for negative ones, as a
  // bitmap would outside its bounds. It also keeps the points asked for, so the conversion from
  // window to picture can be checked.
  struct HullInsideThePicture : ISurfacePicking {
    void CreateBitmap(int, int, void*) override {}
    bool ReadPixel(int x, int y, unsigned char rgba[4]) override {
      asked.emplace_back(x, y);
      if (x < 0 || y < 0) return false;
      rgba[0] = 2;
      rgba[1] = rgba[2] = 0;
      return true;
    }
    std::vector<std::pair<int, int>> asked;
  } picking;
  SurfaceEngine& engine = GetSurfaceEngine();
  engine.SetPicking(&picking);
  engine.SetPickingValid(true);
  CKP4SurfaceFieldControl& view = *Surface()->GetView();
  const CGUIRect area = view.GetAbsRect();
  // The window counts y downwards and the picture upwards: 10 pixels right of the left edge and 20
  // above the bottom edge become (10, 20).
  EXPECT_TRUE(view.DoClick(area.x1 + 10, area.y2 - 20));
  ASSERT_FALSE(picking.asked.empty());
  EXPECT_EQ(picking.asked.back(), std::make_pair(10, 20)) << "x from the view's left, y up from its bottom";
  EXPECT_EQ(engine.Selection().highlighted, 1);
  // Left of the window, and so left of the view, x becomes negative and ReadPixel returns false.
  // The tap still counts as handled, and the highlight goes to -1.
  EXPECT_TRUE(view.DoClick(-5, -5));
  EXPECT_EQ(engine.Selection().highlighted, -1);
  engine.SetPicking(nullptr);
}

TEST_F(SurfaceScreensTest, SaveRefusesAPathLikeNameAndStoresAPlainOne) {
  AddPile();
  Show(393);
  Show(398);
  ASSERT_EQ(CurrentId(), 398);
  // Joined to the models' folder, this name would lead one level up to the autosave file in the
  // data folder, which is why the test looks for exactly that file.
  Settings::SetValue<std::wstring>("Stng/Surface/TmpSurfaceName", L"../autosaved", 1);
  Run(CGUICommandPtr(new SurfaceCommands::SaveAsCommand()));
  ASSERT_FALSE(Box().IsInvisible());
  EXPECT_EQ(BoxText(), L"Invalid model name");
  EXPECT_FALSE(fs::exists(root_ + "/data/autosaved.yq3d"));

  // The models' folder is the device's: without it the save fails and says so.
  const std::wstring nameBefore = Value("Stng/Surface/SurfaceName");
  // The typed name has its own setting. The name of the current model changes only after a
  // successful save, so the failed attempt below must leave it as it was.
  Settings::SetValue<std::wstring>("Stng/Surface/TmpSurfaceName", L"Pile", 1);
  Run(CGUICommandPtr(new SurfaceCommands::SaveAsCommand()));
  EXPECT_EQ(BoxText(), L"Can't save model: Pile");
  EXPECT_EQ(CurrentId(), 398);
  EXPECT_EQ(Value("Stng/Surface/SurfaceName"), nameBefore);
  EXPECT_FALSE(fs::exists(root_ + "/data/Surface"));

  fs::create_directory(root_ + "/data/Surface");
  // The temporary name is still "Pile" from the failed attempt; the folder is the only thing that
  // has changed, so the failure was due to it alone.
  Run(CGUICommandPtr(new SurfaceCommands::SaveAsCommand()));
  EXPECT_TRUE(fs::is_regular_file(root_ + "/data/Surface/Pile.yq3d"));
  EXPECT_EQ(CurrentId(), 393);
  EXPECT_EQ(Surface()->GetTitle().ToWide(), L"Pile");

  Show(397);
  auto* models = dynamic_cast<CKP4SurfaceListModel*>(Current());
  ASSERT_NE(models, nullptr);
  ASSERT_EQ(models->GetRows().GetNumberOfRows(), 1);
  EXPECT_EQ(models->RowText(0), L"Pile.yq3d");
  const std::wstring path = fs::path(root_ + "/data/Surface/Pile.yq3d").wstring();
  // The row shows the file name with its extension but carries the full path, and it is the path
  // that opening the model stores in the setting.
  EXPECT_EQ(models->RowPath(0), path) << "the cell's data value";
  models->GetList()->SelectRow(0);
  Press(*models->GetButton());
  EXPECT_EQ(CurrentId(), 393) << "the row's path opened";
  EXPECT_EQ(Settings::GetValueTextById("Stng/Surface/SurfaceName"), path);
}

}  // namespace
