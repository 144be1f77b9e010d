// Screen 113 over the real settings model in the main window of a headless kit world: what the
// panel offers in each state, the simulator keys, the view switch, the deviation reaching the
// light bar and the field loaded on the second frame.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "Guidance/EngineParameters.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/Bases/GuidancePanels/GuidanceSettings.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"
#include "Guidance/ReceiverInput.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceActionScreen.h"
#include "Screens/GuidanceScreens/ABLine/CKP4GuidanceABLine.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceColorScreens.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceControlPanel.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldScreens.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceLightBarControl.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceSettingsScreens.h"
#include "Screens/GuidanceScreens/Screens/FieldCommands.h"
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListField.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListBoundary.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Commands/DelegatedCommand.h"
#include "Enumerations/StyleEnumerations.h"
#include <functional>
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Commands/SwitchToScreen.h"
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

// The top bar as far as titles go.
class TitleBar : public CGUICompositeObject, public IScreenStatusBar {
 public:
  explicit TitleBar(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 40, NO_HANDLE) {}
  void SetTitle(const eC_String& title) override { title_ = title; }
  void ApplyStyle(const StylesGen::IStyle&) override {}
  eC_String GetTitle() const override { return title_; }

 private:
  eC_String title_;
};

class GuidanceScreenTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    auto& session = Guidance::GuidanceSession::Instance();
    session.Engine().ClearField();
    session.GetCoverage() = Guidance::Coverage{};
    Guidance::ViewMode = 0;
    session.fieldLoaded = false;
    // No origin either: a frame reset keeps it, and an earlier test's would stand in for a fix.
    LocalFrame::Instance() = LocalFrame{};
    kit_.Start();
    manager_ = CKP4ScreenManager::Create(std::make_unique<RecordingKeyHandler>(&keys_));
    manager_->SetSettingReader([](const std::string& id) {
      if (id == ScreenManagerSettings::kScreenAnimation) return std::wstring(L"off");
      if (id == ScreenManagerSettings::kUseScreenCache) return std::wstring(L"off");
      return Settings::GetValueTextById(id);
    });
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    window_ = new CKP4Window(&kit_.Root(), DefaultStyle());
    window_->SetNavigationMode(Navigation::kNearestObject);
  }
  void TearDown() override {
    kit_.Root().RemoveObject(window_);
    delete window_;
    manager_.reset();
    KP4ScreensFactory::Instance()->SetStylePool(nullptr);
    kit_.Root().DeleteAllChildren();
    kit_.Stop();
    Guidance::EngineParameters::Instance() = Guidance::EngineParameters{};
    CoreSettingsTest::TearDown();
  }

  CKP4GuidanceActionScreen& Open() {
    manager_->SwitchToScreen(CKP4GuidanceActionScreen::kScreenId, nullptr, 0);
    kit_.Idle();
    auto* screen = dynamic_cast<CKP4GuidanceActionScreen*>(manager_->GetCurrentScreen());
    if (!screen) throw std::runtime_error("screen 113 did not open");
    return *screen;
  }
  static std::string Available(CKP4GuidanceControlPanel& panel) {
    std::string bits;
    for (int i = 0; i < 8; ++i) bits += panel.IsAvailable(i) ? '1' : '0';
    return bits;
  }
  // A 100 m x 60 m boundary recorded by driving round it, then A and B along the south side.
  static void DriveField(CKP4GuidanceActionScreen& screen) {
    auto& field = screen.GetFieldControl();
    auto& pose = field.Pose();
    GuidanceCommands::StartStopRecBoundaryCommand(screen).Do();
    const double corners[][2] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}};
    for (int side = 0; side < 4; ++side) {
      for (int s = 0; s < 50; ++s) {
        pose.x = corners[side][0] + (corners[side + 1][0] - corners[side][0]) * s / 50;
        pose.y = corners[side][1] + (corners[side + 1][1] - corners[side][1]) * s / 50;
        pose.heading = static_cast<float>(std::atan2(corners[side + 1][0] - corners[side][0],
                                                     corners[side + 1][1] - corners[side][1]));
        field.UpdateFrame();
      }
    }
    GuidanceCommands::StartStopRecBoundaryCommand(screen).Do();
    GuidanceCommands::StorePointABCommand(screen).Do();
    pose.x = 5;
    pose.y = 5;
    pose.heading = 1.5707964f;
    field.UpdateFrame();
    pose.x = 95;
    field.UpdateFrame();
    GuidanceCommands::StorePointABCommand(screen).Do();
    for (int i = 0; i < 3; ++i) field.UpdateFrame();  // "Planning field..." then the plan
  }

  KitWorld kit_;
  FixedStylePool pool_{const_cast<StylesGen::IStyle*>(&DefaultStyle())};
  std::vector<int> keys_;
  std::unique_ptr<CKP4ScreenManager> manager_;
  CKP4Window* window_ = nullptr;
};

}  // namespace

TEST_F(GuidanceScreenTest, OpensByIdWithTheFieldNameAsTitleAndLoadsOnTheSecondFrame) {
  Settings::SetValueTextById("Stng/Guidance/Field/FieldName", L"", Settings::kDeferChange);
  auto& screen = Open();
  EXPECT_EQ(screen.GetScreenId(), 113);
  EXPECT_TRUE(screen.IsCacheable());
  auto& field = screen.GetFieldControl();
  field.UpdateFrame();
  EXPECT_EQ(field.CentreMessage(), "Loading field...");
  field.UpdateFrame();
  EXPECT_EQ(field.CentreMessage(), "");
  EXPECT_TRUE(Guidance::GuidanceSession::Instance().fieldLoaded);
  // An empty field: no boundary, so neither A/B nor tracking.
  EXPECT_EQ(Available(screen.GetControlPanel()), "10011111");
  Settings::SetValueTextById("Stng/Guidance/Field/FieldName", L"North", Settings::kDeferChange);
  EXPECT_EQ(screen.GetTitle().ToWide(), L"North");

  // A held load shows the message for the extra frames, then loads; the next open is prompt again.
  Settings::SetValueTextById("Stng/Guidance/Field/FieldName", L"", Settings::kDeferChange);
  field.HoldLoading(3);
  for (int frame = 0; frame < 4; ++frame) {
    field.UpdateFrame();
    EXPECT_EQ(field.CentreMessage(), "Loading field...") << frame;
  }
  field.UpdateFrame();
  EXPECT_EQ(field.CentreMessage(), "");
  field.HoldLoading(50);
  Guidance::GuidanceSession::Instance().fieldLoaded = true;  // loaded elsewhere
  field.UpdateFrame();
  Guidance::GuidanceSession::Instance().fieldLoaded = false;
  field.UpdateFrame();
  field.UpdateFrame();
  EXPECT_TRUE(Guidance::GuidanceSession::Instance().fieldLoaded);
}

// The receiver input is one for the program: a standing vehicle's position (or one another view
// took first) is no new position, yet the board's solution for it is what the view must name.
TEST_F(GuidanceScreenTest, TheSolutionOfAPositionTakenBeforeIsShown) {
  Guidance::PvBody body{};
  body.x = 4.0e6;
  body.y = 1.4e6;
  body.z = 4.7e6;
  body.solutionType = 4;
  const auto deliver = [&body] {
    std::string frame = "PV02D";
    frame.append(reinterpret_cast<const char*>(&body), sizeof body);
    frame.push_back('\0');
    boost::intrusive_ptr<WQRM::IGnssMessage> message(WQRM::GnssMessagePool::Instance().Acquire());
    message->SetData(frame.data(), static_cast<int>(frame.size()));
    Guidance::ReceiverInput::Instance().PvListener().OnMessage(message);
  };
  auto& input = Guidance::ReceiverInput::Instance();
  std::array<double, 3> position{};
  std::array<float, 3> velocity{};
  int solution = 0;
  deliver();
  input.TakePosition(position, velocity, solution, false);  // taken before this view
  deliver();

  auto& field = Open().GetFieldControl();
  field.UpdateFrame();
  EXPECT_EQ(field.PositionText(), "Pos: RTK Fixed");
  field.UpdateFrame();  // no message between the frames: the last solution stays
  EXPECT_EQ(field.PositionText(), "Pos: RTK Fixed");
}

// A fix moves the vehicle; the heading is the board's attitude alone (none sent: it stays, however
// the vehicle moves), and the speed stays the simulator's input (the simulator would otherwise
// start at the receiver's).
TEST_F(GuidanceScreenTest, AFixMovesTheVehicleButLeavesTheSimulatorSpeed) {
  Guidance::PvBody body{};
  body.x = 4.1e6;  // not the position an earlier test left as the last one seen
  body.y = 1.4e6;
  body.z = 4.7e6;
  body.solutionType = 4;
  auto& field = Open().GetFieldControl();
  field.UpdateFrame();
  const auto deliver = [&body] {
    std::string frame = "PV02D";
    frame.append(reinterpret_cast<const char*>(&body), sizeof body);
    frame.push_back('\0');
    boost::intrusive_ptr<WQRM::IGnssMessage> message(WQRM::GnssMessagePool::Instance().Acquire());
    message->SetData(frame.data(), static_cast<int>(frame.size()));
    Guidance::ReceiverInput::Instance().PvListener().OnMessage(message);
  };
  deliver();
  field.UpdateFrame();
  // Three metres a second along the local east axis of the frame the first fix set.
  const auto& rotation = LocalFrame::Instance().GetRotation();
  body.x += 3 * rotation[0];
  body.y += 3 * rotation[1];
  body.vx = static_cast<float>(3 * rotation[0]);
  body.vy = static_cast<float>(3 * rotation[1]);
  body.vz = static_cast<float>(3 * rotation[2]);
  deliver();
  field.UpdateFrame();
  const auto& pose = field.Pose();
  EXPECT_NEAR(pose.x, 3, 1e-3);
  EXPECT_EQ(pose.heading, 0.0f) << "the direction of travel stood in for the board's attitude";
  EXPECT_EQ(pose.speed, 0);
}

// The texts over the picture stand at fixed screen pixels, wherever the view itself lies.
TEST_F(GuidanceScreenTest, TextsStandAtTheirScreenPixels) {
  auto& field = Open().GetFieldControl();
  Guidance::EngineParameters::Instance().showDebugInfo = true;  // the screen loaded the settings
  field.UpdateFrame();
  using Placed = CKP4GuidanceFieldControl::PlacedText;
  const auto at = [&field](const std::string& prefix) -> Placed {
    for (const Placed& placed : field.PlacedTexts())
      if (placed.text.rfind(prefix, 0) == 0) return placed;
    return {-1, -1, false, false, "missing: " + prefix};
  };
  const std::tuple<const char*, float, float, bool> cases[] = {
      {"Pos: ", 10, 80, false},           {"Width: ", 10, 410, true},      {"X Y [m]: ", 20, 120, true},
      {"Velocity: ", 20, 140, true},      {"Heading: ", 20, 160, true},    {"Alpha: ", 20, 180, true},
      {"Number Of Points: ", 20, 200, true}};
  for (const auto& [prefix, x, y, small] : cases) {
    const Placed placed = at(prefix);
    EXPECT_EQ(placed.x, x) << placed.text;
    EXPECT_EQ(placed.y, y) << placed.text;
    EXPECT_EQ(placed.smallFont, small) << placed.text;
    EXPECT_EQ(placed.debug, std::string(prefix) != "Pos: " && std::string(prefix) != "Width: ") << placed.text;
  }
  EXPECT_GT(field.GetAbsYPos(), 0) << "the view lies under the status bar, the texts do not move with it";
}

TEST_F(GuidanceScreenTest, AFieldThatCannotBeOpenedIsForgottenAndTheViewStaysEmpty) {
  TestSupport::LogCapture log;
  auto* bar = new TitleBar(window_);
  window_->SetStatusBar(bar);
  for (const wchar_t* name : {L"Missing", L"../escape"}) {
    Settings::SetValueTextById("Stng/Guidance/Field/FieldName", name, Settings::kDeferChange);
    Guidance::GuidanceSession::Instance().fieldLoaded = false;
    auto& engine = Guidance::GuidanceSession::Instance().Engine();
    // The field shown before the open: its strips must not stay over the emptied field.
    ASSERT_TRUE(engine.SetBoundaryFromPoints({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    ASSERT_FALSE(engine.BoundaryStrips().empty());
    auto& screen = Open();
    screen.GetFieldControl().UpdateFrame();
    screen.GetFieldControl().UpdateFrame();
    EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Field/FieldName"), L"") << name;
    EXPECT_FALSE(engine.HasBoundary()) << name;
    EXPECT_TRUE(engine.BoundaryStrips().empty()) << name;
    EXPECT_TRUE(engine.SwathStrips().empty()) << name;
    EXPECT_EQ(bar->GetTitle().ToWide(), L"") << "the caption still names the field that was not opened: " << name;
    ASSERT_TRUE(window_->GetFirstMessageBox().IsShown());
    EXPECT_EQ(window_->GetFirstMessageBox().GetTextLabel()->GetLabel()->GetText().ToWide(),
              std::wstring(L"Can't open field: ") + name);
    window_->GetFirstMessageBox().Hide();
  }
  window_->SetStatusBar(nullptr);
  delete bar;
  EXPECT_EQ(log.Text().find(L"OpenField"), std::wstring::npos) << "the box alone tells the failure";
  // Nothing was made beside the guidance folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Util::GetDataDirectory()) / "escape"));
}

TEST_F(GuidanceScreenTest, PanelFollowsBoundaryABAndTracking) {
  Guidance::SetSwathWidth(10);
  Guidance::SetImplementWidth(10);
  Guidance::EngineParameters::Instance().turnRadius = 6.5f;
  auto& screen = Open();
  auto& panel = screen.GetControlPanel();
  auto& field = screen.GetFieldControl();
  field.UpdateFrame();
  field.UpdateFrame();
  GuidanceCommands::StartStopRecBoundaryCommand(screen).Do();
  EXPECT_EQ(Available(panel), "10011000");  // recording: boundary, coverage and view only
  GuidanceCommands::StartStopRecBoundaryCommand(screen).Do();
  DriveField(screen);
  ASSERT_TRUE(Guidance::GuidanceSession::Instance().Engine().HasBoundary());
  ASSERT_TRUE(Guidance::GuidanceSession::Instance().Engine().HasABLine());
  EXPECT_EQ(Available(panel), "11111111");

  GuidanceCommands::StartStopTrackingCommand(screen).Do();
  EXPECT_EQ(Available(panel), "00111000");
  // Idle refreshes change nothing while tracking.
  panel.UpdateButtons(0);
  EXPECT_EQ(Available(panel), "00111000");
  auto& pose = field.Pose();
  pose.x = 20;
  pose.y = 5.25;
  pose.heading = 1.5707964f;
  field.UpdateFrame();
  EXPECT_NE(field.DeviationText(), "");
  EXPECT_NE(CKP4GuidanceLightBarControl::LightBarDeviation(), 0.0f);

  // The view switch while tracking leaves the panel alone.
  screen.ToggleViewMode();
  EXPECT_EQ(Guidance::ViewMode, 1);
  EXPECT_EQ(Available(panel), "00111000");
  screen.ToggleViewMode();
  EXPECT_EQ(Guidance::ViewMode, 0);
  GuidanceCommands::StartStopTrackingCommand(screen).Do();
  EXPECT_EQ(Available(panel), "11111111");

  GuidanceCommands::StartStopLoggingCoverageCommand(screen).Do();
  EXPECT_EQ(Available(panel), "11111000");
}

TEST_F(GuidanceScreenTest, PanelIsAColumnOfFortyPixelButtonsBesideTheFieldView) {
  auto& screen = Open();
  auto& panel = screen.GetControlPanel();
  auto& field = screen.GetFieldControl();
  for (int i = 0; i < 8; ++i) {
    const CKP4IconButton& button = *panel.Button(i);
    EXPECT_EQ(button.GetWidth(), 40) << i;
    EXPECT_EQ(button.GetHeight(), 40) << i;
    EXPECT_EQ(button.GetRelXPos(), panel.Button(0)->GetRelXPos()) << i;
    if (i > 0) {
      EXPECT_EQ(button.GetRelYPos() - panel.Button(i - 1)->GetRelYPos(), 45) << i;
    }
  }
  // Both stand in the builder's grid: the view at the area's top left, the column right-aligned
  // at its top right, the view as wide as the bounds, the column and one gap leave.
  const StylesGen::ILayout layout = screen.GetBuilder().GetLayout();
  const float top = layout.GetStatusBarHeight() + layout.GetUpBound();
  EXPECT_EQ(panel.Button(0)->GetRelXPos(), screen.GetWidth() - layout.GetLeftBound() - 40);
  EXPECT_EQ(panel.Button(0)->GetRelYPos(), top);
  EXPECT_EQ(field.GetRelXPos(), layout.GetLeftBound());
  EXPECT_EQ(field.GetRelYPos(), top);
  EXPECT_EQ(field.GetWidth(),
            screen.GetWidth() - 40 - 2 * layout.GetLeftBound() - layout.GetHorizontalGap());
  EXPECT_EQ(field.GetHeight(), screen.GetHeight() - layout.GetStatusBarHeight() - layout.GetBottomLineHeight());
  EXPECT_EQ(field.GetRelXPos() + field.GetWidth() + layout.GetHorizontalGap(), panel.Button(0)->GetRelXPos());
}

TEST_F(GuidanceScreenTest, SimulatorKeysDriveTheVehicleOnlyWithTheSimulatorOn) {
  auto& screen = Open();
  auto& pose = screen.GetFieldControl().Pose();
  Guidance::SetSimulatorOn(false);
  keys_.clear();
  screen.OnKeyDown(CKP4GuidanceActionScreen::kFasterKey);
  EXPECT_EQ(pose.speed, 0);
  EXPECT_EQ(keys_, std::vector<int>{CKP4GuidanceActionScreen::kFasterKey});

  Guidance::SetSimulatorOn(true);
  pose.speed = 0.3f;
  screen.OnKeyDown(CKP4GuidanceActionScreen::kSlowerKey);
  EXPECT_EQ(pose.speed, 0.3f);
  for (int i = 0; i < 3; ++i) screen.OnKeyDown(CKP4GuidanceActionScreen::kFasterKey);
  EXPECT_EQ(pose.speed, 1.8f);
  // Each step is reckoned in double and kept in single precision, the limit compared in double.
  const auto step = [](float angle) { return static_cast<float>(static_cast<double>(angle) + 0.05235988); };
  pose.steeringAngle = 0.44f;
  screen.OnKeyDown(CKP4GuidanceActionScreen::kLeftKey);
  EXPECT_EQ(static_cast<double>(pose.steeringAngle), static_cast<double>(step(0.44f)));
  screen.OnKeyDown(CKP4GuidanceActionScreen::kLeftKey);
  EXPECT_EQ(static_cast<double>(pose.steeringAngle), static_cast<double>(step(0.44f))) << "over the limit";

  auto& view = screen.GetFieldControl().View();
  screen.OnKeyDown(CKP4GuidanceActionScreen::kZoomInKey);
  EXPECT_FLOAT_EQ(view.Zoom(), 1.05f);
  screen.OnKeyDown(CKP4GuidanceActionScreen::kResetKey);
  EXPECT_FLOAT_EQ(view.Zoom(), 1.0f);
  EXPECT_EQ(pose.speed, 0);
  EXPECT_EQ(pose.steeringAngle, 0);

  // With the focus on nothing of the screen, even the zoom keys go on to the application.
  CGUIFocus::SetFocussedObject(nullptr);
  keys_.clear();
  screen.OnKeyDown(CKP4GuidanceActionScreen::kZoomInKey);
  EXPECT_FLOAT_EQ(view.Zoom(), 1.0f);
  EXPECT_EQ(keys_, std::vector<int>{CKP4GuidanceActionScreen::kZoomInKey});
}

TEST_F(GuidanceScreenTest, TheDebugFileIsOpenedWithTheViewAndTakesTheCommandsLinesWhateverTheLoggingSwitch) {
  const std::filesystem::path debug = std::filesystem::path(Util::GetDataDirectory()) / "Guidance" / "debug.txt";
  // A line the hydro view wrote before stays: both views share the file.
  std::filesystem::create_directories(debug.parent_path());
  std::ofstream(debug) << "hydro line\n";
  Guidance::SetLogging(false);
  auto& screen = Open();
  auto& field = screen.GetFieldControl();
  EXPECT_TRUE(field.DebugLog().IsOpen()) << "opened for appending when the view is made";
  field.UpdateFrame();
  EXPECT_TRUE(field.DebugLog().IsOpen()) << "logging off leaves the file open";
  // The switch gates the receiver's trace only: a command's line goes in with it off.
  field.StartStopTracking();
  field.StartStopTracking();
  std::ifstream in(debug);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("hydro line\nStart Tracking 20", 0), 0u) << text;
  EXPECT_NE(text.find("\nStop Tracking 20"), std::string::npos) << text;
}

TEST_F(GuidanceScreenTest, BadFieldNamesStoreNothing) {
  namespace fs = std::filesystem;
  const fs::path data(Util::GetDataDirectory());
  for (const wchar_t* name : {L"", L"..", L"../outside", L"a/b", L"."}) {
    Settings::SetValueTextById("Stng/Guidance/Field/TmpFieldName", name, Settings::kDeferChange);
    GuidanceCommands::SaveFieldCommand save;
    save.Do();
    EXPECT_FALSE(save.Saved()) << Util::WideToUtf8(name);
    GuidanceCommands::SaveFieldAsCommand saveAs;
    saveAs.Do();
  }
  EXPECT_FALSE(fs::exists(data / "outside"));
  EXPECT_FALSE(fs::exists(data / "Guidance" / "a"));
  EXPECT_EQ(GuidanceCommands::FieldNameProblem(L""), "Field Name can't be empty");
}

TEST_F(GuidanceScreenTest, SavedFieldReopensUnderItsName) {
  namespace fs = std::filesystem;
  Guidance::SetSwathWidth(10);
  Guidance::SetImplementWidth(10);
  Guidance::EngineParameters::Instance().turnRadius = 6.5f;
  auto& screen = Open();
  screen.GetFieldControl().UpdateFrame();
  screen.GetFieldControl().UpdateFrame();
  DriveField(screen);
  ASSERT_TRUE(Guidance::GuidanceSession::Instance().Engine().HasABLine());

  Settings::SetValueTextById("Stng/Guidance/Field/TmpFieldName", L"Field A", Settings::kDeferChange);
  GuidanceCommands::SaveFieldCommand save;
  // The boundary start forgot the frame and no fix came: the field has no place to be saved at.
  ASSERT_FALSE(LocalFrame::Instance().IsSet());
  save.Do();
  EXPECT_FALSE(save.Saved());
  LocalFrame::Instance().SetOriginDegrees(11.6, 48.1, 520);
  save.Do();
  ASSERT_TRUE(save.Saved());
  const fs::path folder = fs::path(Util::GetDataDirectory()) / "Guidance" / "Field A";
  EXPECT_TRUE(fs::exists(folder / "refpoint.shp"));
  EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Field/FieldName"), L"Field A");

  Guidance::GuidanceSession::Instance().Engine().ClearField();
  GuidanceCommands::OpenFieldCommand open(L"Field A");
  open.Do();
  screen.GetFieldControl().UpdateFrame();
  screen.GetFieldControl().UpdateFrame();
  EXPECT_TRUE(Guidance::GuidanceSession::Instance().Engine().HasBoundary());
  EXPECT_TRUE(Guidance::GuidanceSession::Instance().Engine().HasABLine());
  EXPECT_EQ(screen.GetTitle().ToWide(), L"Field A");

  // No row chosen: the empty name is written and the view reloads; an empty name opens nothing, so
  // the field in memory and the folders stay as they are, and nothing is said.
  window_->GetFirstMessageBox().Hide();
  GuidanceCommands::OpenFieldCommand none;
  none.Do();
  EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Field/FieldName"), L"");
  EXPECT_FALSE(Guidance::GuidanceSession::Instance().fieldLoaded);
  EXPECT_FALSE(window_->GetFirstMessageBox().IsShown());
  screen.GetFieldControl().UpdateFrame();
  screen.GetFieldControl().UpdateFrame();
  EXPECT_TRUE(Guidance::GuidanceSession::Instance().fieldLoaded);
  EXPECT_TRUE(Guidance::GuidanceSession::Instance().Engine().HasBoundary());
  EXPECT_FALSE(window_->GetFirstMessageBox().IsShown());
  GuidanceCommands::DeleteFieldCommand deleteNone;
  deleteNone.Do();
  EXPECT_FALSE(deleteNone.Removed());
  EXPECT_TRUE(fs::exists(folder / "refpoint.shp"));

  // A read-only file does not stop the delete.
  fs::permissions(folder / "refpoint.shp", fs::perms::owner_write, fs::perm_options::remove);
  GuidanceCommands::DeleteFieldCommand remove(L"Field A");
  remove.Do();
  EXPECT_TRUE(remove.Removed());
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::exists(folder.parent_path()));
}

TEST(DeleteFolderRecursiveTest, RemovesATreeButNeverAFileOrAnEmptyPath) {
  namespace fs = std::filesystem;
  char pattern[] = "/tmp/yq-delete-folder-XXXXXX";
  const fs::path root(::mkdtemp(pattern));
  fs::create_directories(root / "field" / "inner");
  std::ofstream(root / "field" / "boundary.shp") << "x";
  std::ofstream(root / "field" / "inner" / "cover.shp") << "x";
  fs::permissions(root / "field" / "inner" / "cover.shp", fs::perms::owner_write, fs::perm_options::remove);
  std::ofstream(root / "notes.txt") << "kept";

  // What names no folder is left as it is and answers false.
  EXPECT_FALSE(GuidanceCommands::DeleteFolderRecursive((root / "notes.txt").wstring()));
  EXPECT_TRUE(fs::exists(root / "notes.txt"));
  EXPECT_FALSE(GuidanceCommands::DeleteFolderRecursive(L""));
  EXPECT_FALSE(GuidanceCommands::DeleteFolderRecursive((root / "missing").wstring()));

  EXPECT_TRUE(GuidanceCommands::DeleteFolderRecursive((root / "field").wstring()));
  EXPECT_FALSE(fs::exists(root / "field"));
  EXPECT_TRUE(fs::exists(root / "notes.txt"));
  fs::remove_all(root);
}

TEST_F(GuidanceScreenTest, RefusedTractorSettingsStayOnTheScreenWithTheEngineValuesBack) {
  Settings::SetValueTextById("Stng/Guidance/Tractor/MinTurnRadius", L"6", Settings::kDeferChange);
  GuidanceCommands::ApplySettingsCommand apply(GuidanceCommands::SettingsGroup::Tractor);
  apply.Do();
  ASSERT_TRUE(apply.Accepted());
  EXPECT_NEAR(Guidance::GetTurnRadius(), 6, 1e-4);

  Settings::SetValueTextById("Stng/Guidance/Tractor/MinTurnRadius", L"150", Settings::kDeferChange);
  apply.Do();
  EXPECT_FALSE(apply.Accepted());
  EXPECT_NEAR(Guidance::GetTurnRadius(), 6, 1e-4);
  EXPECT_NEAR(std::stod(Settings::GetValueTextById("Stng/Guidance/Tractor/MinTurnRadius")), 6, 1e-3);

  // Cancel on the light bar puts the engine's count back into the setting.
  Settings::SetValueTextById("Stng/Guidance/Lightbar/LEDsCount", L"9", Settings::kDeferChange);
  GuidanceCommands::ApplySettingsCommand(GuidanceCommands::SettingsGroup::LightBar).Do();
  Settings::SetValueTextById("Stng/Guidance/Lightbar/LEDsCount", L"21", Settings::kDeferChange);
  GuidanceCommands::CancelSettingsCommand(GuidanceCommands::SettingsGroup::LightBar).Do();
  EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Lightbar/LEDsCount"), L"9");
}

TEST_F(GuidanceScreenTest, LightBarSettingsAppliedOutsideTheirScreenRebuildTheLights) {
  auto& parameters = Guidance::EngineParameters::Instance();
  const unsigned char before = parameters.ledCount;
  parameters.ledCount = 9;
  CGUICompositeObject root(nullptr, 0, 0, 800, 480, NO_HANDLE);
  auto* bar = new CKP4GuidanceLightBarControl(&root, 400, 40, 200, 0, NO_HANDLE);
  ASSERT_EQ(bar->Model().LedCount(), 9);
  // The viewport given at construction is the bar's drawing record until a draw takes it again.
  const GuidanceOglState& gl = GetLightBarOglState();
  EXPECT_EQ((std::array<int, 4>{gl.x, gl.y, gl.width, gl.height}), (std::array<int, 4>{200, 0, 400, 40}));
  // What the appliers leave when the settings are loaded as a whole (not from the light bar's
  // own screen): a new count and the change flag.
  parameters.ledCount = 11;
  parameters.lightBarChanged = true;
  bar->UpdateLit();
  EXPECT_EQ(bar->Model().LedCount(), parameters.ledCount);
  EXPECT_FALSE(parameters.lightBarChanged);
  parameters.ledCount = before;
  parameters.lightBarChanged = true;
  bar->UpdateLit();
}

TEST(GuidanceColourLoadersTest, ColourSettingsReachTheDrawingAndBadOnesKeepTheOldColour) {
  std::map<std::string, std::wstring> settings{{"Stng/Guidance/Colors/Boundary", L"255;0;0;99"},
                                               {"Stng/Guidance/Colors/CoveredArea", L"10;20;30"},
                                               {"Stng/Guidance/Colors/Sky", L"garbage"},
                                               {"Stng/Guidance/Colors/TractorBody", L"0;300;-4"},
                                               {"Stng/Guidance/Colors/TractorWheels", L"10;200"},
                                               {"Stng/Guidance/Colors/Info", L"12.9;7;255"}};
  Guidance::GuidanceColours field;
  Guidance::ViewColours view;
  const Guidance::Rgba sky = view.sky;
  const Guidance::Rgba wheels = view.wheels;
  Guidance::SettingsColourLoaders loaders(field, view, [&](const std::string& id) {
    auto it = settings.find(id);
    return it == settings.end() ? std::wstring() : it->second;
  });
  loaders.LoadFieldColors();
  loaders.LoadVehicleColors();
  // The same bytes-to-floats scale as the hydro colours, so one text is one colour in both modes.
  const auto f = [](int byte) { return byte * 0.003921569f; };
  EXPECT_EQ(field.boundary, (Guidance::Rgba{f(255), 0, 0, 1}));
  // A loaded colour is opaque, the covered area too (half transparent before a load).
  EXPECT_EQ(field.coveredArea, (Guidance::Rgba{f(10), f(20), f(30), 1}));
  EXPECT_EQ(view.sky, sky);
  // Each number is a decimal integer of which the low 8 bits count: 300 is 44, -4 is 252, 12.9 is 12.
  EXPECT_EQ(view.body, (Guidance::Rgba{0, f(44), f(252), 1}));
  EXPECT_EQ(view.info, (Guidance::Rgba{f(12), f(7), f(255), 1}));
  EXPECT_EQ(view.wheels, wheels);
}

TEST_F(GuidanceScreenTest, EditedColourIsWrittenAsThreeFieldsAndReachesTheDrawing) {
  Settings::SetValueTextById("Stng/Guidance/Colors/Boundary", L"10;20;30;40", Settings::kDeferChange);
  manager_->SwitchToScreen(CKP4GuidanceColorScreen::kScreenId,
                           std::make_shared<CKP4ScreenParamsGuidanceColors>("Stng/Guidance/Colors/Boundary"), 0);
  kit_.Idle();
  auto* screen = dynamic_cast<CKP4GuidanceColorScreen*>(manager_->GetCurrentScreen());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(CKP4GuidanceColorScreen::EditedColour(), (std::array<int, 3>{10, 20, 30}));
  screen->SetColour({255, 128, 0});
  GuidanceCommands::ApplyColorSettingsCommand("Stng/Guidance/Colors/Boundary").Do();
  EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Colors/Boundary"), L"255;128;0");
  EXPECT_EQ(Guidance::GuidanceSession::Instance().Colours().boundary, (Guidance::Rgba{1, 128.0f / 255, 0, 1}));

  // Two fields are no colour: the editor starts from black, not from what the two would give.
  Settings::SetValueTextById("Stng/Guidance/Colors/Turn", L"10;20", Settings::kDeferChange);
  manager_->SwitchToScreen(CKP4GuidanceColorScreen::kScreenId,
                           std::make_shared<CKP4ScreenParamsGuidanceColors>("Stng/Guidance/Colors/Turn"), 0);
  kit_.Idle();
  ASSERT_NE(dynamic_cast<CKP4GuidanceColorScreen*>(manager_->GetCurrentScreen()), nullptr);
  EXPECT_EQ(CKP4GuidanceColorScreen::EditedColour(), (std::array<int, 3>{0, 0, 0}));

  // The editor reads a value as the field drawing does: integers of which the low 8 bits count.
  Settings::SetValueTextById("Stng/Guidance/Colors/Turn", L"300;-4;12.9", Settings::kDeferChange);
  manager_->SwitchToScreen(CKP4GuidanceColorScreen::kScreenId,
                           std::make_shared<CKP4ScreenParamsGuidanceColors>("Stng/Guidance/Colors/Turn"), 0);
  kit_.Idle();
  ASSERT_NE(dynamic_cast<CKP4GuidanceColorScreen*>(manager_->GetCurrentScreen()), nullptr);
  EXPECT_EQ(CKP4GuidanceColorScreen::EditedColour(), (std::array<int, 3>{44, 252, 12}));
}

TEST_F(GuidanceScreenTest, SettingsAndColourSetScreensSpaceTheirRowsAsTheirLayoutsSay) {
  // 's' the small gap, 'n' the normal one, 'z' none, '0' the grid's default (no gap of the row's own).
  const struct {
    int screen;
    std::string rows;
    bool smallDefault;
  } cases[] = {{123, "sss", true}, {413, "sss", false}, {177, "sn", true}, {117, "ss", false},
               {115, "nnnnn", false}, {116, "nnn0", false},
               // Open Field, Save Field as and Erase Field.
               {121, "nnn0", true}, {122, "z0", true}, {118, "sss0", true}};
  for (const auto& c : cases) {
    manager_->SwitchToScreen(c.screen, nullptr, 0);
    kit_.Idle();
    CKP4BaseScreen* screen = manager_->GetCurrentScreen();
    ASSERT_NE(screen, nullptr) << c.screen;
    const GridLayout& grid = screen->GetBuilder().GetGrid();
    const auto& metrics = grid.Metrics();
    const float fallback = c.smallDefault ? metrics.GetVerticalGapSmall() : 0.0f;
    EXPECT_EQ(grid.defaultRowGap, fallback) << c.screen;
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
      const float expected = c.rows[row] == 's'   ? metrics.GetVerticalGapSmall()
                             : c.rows[row] == 'n' ? metrics.GetVerticalGap()
                             : c.rows[row] == 'z' ? 0.0f
                                                  : fallback;
      EXPECT_EQ(grid.GetRowGap(static_cast<int>(row)), expected) << c.screen << " row " << row;
    }
  }
}

TEST_F(GuidanceScreenTest, ABLineFromTwoPointsTakesItsFrameAtAWhenThereIsNone) {
  const auto point = [](int n, const wchar_t* lat, const wchar_t* lon) {
    const std::string group = "Stng/Cogo/DefineABLine/Point" + std::to_string(n) + "/";
    Settings::SetValueTextById(group + "Lat", lat, Settings::kDeferChange);
    Settings::SetValueTextById(group + "Lon", lon, Settings::kDeferChange);
    Settings::SetValueTextById(group + "Height", L"500", Settings::kDeferChange);
  };
  point(1, L"48.1", L"11.6");
  point(2, L"48.1", L"11.6");
  manager_->SwitchToScreen(CKP4GuidanceABLine::kScreenId, nullptr, 0);
  kit_.Idle();
  auto* screen = dynamic_cast<CKP4GuidanceABLine*>(manager_->GetCurrentScreen());
  ASSERT_NE(screen, nullptr);
  GuidanceCommands::SetABLineApplyCommand apply(*screen);
  apply.Do();
  EXPECT_FALSE(apply.Applied());  // A and B on one spot
  point(2, L"48.101", L"11.6");
  LocalFrame::Instance().Reset();
  apply.Do();
  ASSERT_TRUE(apply.Applied());
  ASSERT_TRUE(LocalFrame::Instance().IsSet());
  const auto& ab = Guidance::GuidanceSession::Instance().Engine().State().abPoints;
  EXPECT_NEAR(ab[0][0], 0, 1e-3);
  EXPECT_NEAR(ab[0][1], 0, 1e-3);
  EXPECT_NEAR(ab[1][1], 111.2, 0.5);
}

// A square of side metres at 48 N, corners as latitude, longitude, height.
static std::vector<std::array<double, 3>> Square(double side, double lat = 48) {
  const double dLat = side / 111229.0;
  const double dLon = side / (111320.0 * std::cos(48.0 * M_PI / 180));
  return {{lat, 11, 0}, {lat, 11 + dLon, 0}, {lat + dLat, 11 + dLon, 0}, {lat + dLat, 11, 0}};
}

// A current map over the test's data folder, with polygons made as the survey makes them: corner
// points first, then a parcel that links them.
class PolygonMap {
 public:
  PolygonMap() {
    MapAccess::MapDataAccessSettings settings;
    context_ = MapAccess::InitMapDataAccess(settings);
    factory_ = MapAccess::GetMapCommandFactory();
    EXPECT_TRUE(Run(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
    EXPECT_TRUE(Run(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    if (layers && !layers->empty()) layer_ = layers->front().ID.Value;
  }
  ~PolygonMap() {
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
  }
  // A corner without coordinate records stands for one that cannot be placed.
  boost::uuids::uuid AddPolygon(const std::wstring& name, double perimeter,
                                const std::vector<std::array<double, 3>>& corners, bool lastUnplaced = false) {
    std::vector<boost::uuids::uuid> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      auto point = NewShape(_DB_Specs_::e_Point, name + L"-" + std::to_wstring(i));
      if (!(lastUnplaced && i + 1 == corners.size())) {
        _MapAnticorruptionLayer_::CoordObject c;
        c.R1.Set(corners[i][0]);
        c.R2.Set(corners[i][1]);
        c.R3.Set(corners[i][2]);
        c.CoordsType.Set(_DB_Specs_::e_Survey);
        c.CoordSysID.Set(_MapAnticorruptionLayer_::ToUuid(CS::Wgs84SystemId));
        point->Coords.Value.push_back(c);
      }
      points.push_back(Add(point));
    }
    auto parcel = NewShape(_DB_Specs_::e_Parcel, name);
    const boost::uuids::uuid id = Add(parcel);
    for (const auto& point : points)
      EXPECT_TRUE(Run(factory_->GetShapeCommands()->LinkPointToTheEndOfPolyShape_CurMap(point, id)));
    // A link leaves the perimeter unknown; the map stores it once it has measured the polygon.
    if (perimeter >= 0) {
      parcel->ID.Set(id);
      parcel->Length.Set(perimeter);
      EXPECT_TRUE(Run(factory_->GetShapeCommands()->UpdateShape(parcel, false, false, false)));
    }
    return id;
  }

 private:
  static bool Run(const _MapAnticorruptionLayer_::MapCommandPtr& command) {
    return MapAccess::ExecuteMapCommand(command);
  }
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> NewShape(_DB_Specs_::EMapObjectType type,
                                                                    const std::wstring& name) {
    auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
    shape->OType.Set(type);
    shape->Name.Set(name);
    shape->Layer.Set(layer_);
    return shape;
  }
  boost::uuids::uuid Add(const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape) {
    boost::uuids::uuid id{};
    EXPECT_TRUE(Run(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context_;
  boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> factory_;
  boost::uuids::uuid layer_{};
};

// The row holds the shape's identifier and "Open" reads the shape and its corners from the map
// when it runs: the perimeter is the stored one, two polygons of one name each load their own,
// and a corner that cannot be placed loads nothing.
TEST_F(GuidanceScreenTest, PolygonScreenLoadsTheChosenShapeAsTheMapHoldsIt) {
  PolygonMap map;
  const auto small = map.AddPolygon(L"Small", 800, Square(200));
  const auto huge = map.AddPolygon(L"Huge", 10400, Square(2600));
  const auto twin = map.AddPolygon(L"Small", 10000, Square(200, 48.01));  // exactly the limit: accepted
  const auto broken = map.AddPolygon(L"Broken", 800, Square(200), true);
  const auto unmeasured = map.AddPolygon(L"Unmeasured", -1, Square(2600, 48.05));
  manager_->SwitchToScreen(CKP4GuidanceListBoundary::kScreenId, nullptr, 0);
  kit_.Idle();
  auto* screen = dynamic_cast<CKP4GuidanceListBoundary*>(manager_->GetCurrentScreen());
  ASSERT_NE(screen, nullptr);
  const auto polygons = CKP4GuidanceListBoundary::ReadPolygons();
  screen->SetPolygons(polygons);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 5);
  const auto select = [&](const boost::uuids::uuid& id) {
    for (std::size_t row = 0; row < polygons.size(); ++row)
      if (polygons[row].id == id) screen->SelectRow(static_cast<int>(row));
  };
  auto& load = screen->GetLoadCommand();
  load.Do();
  EXPECT_FALSE(load.Loaded()) << "no row is chosen until the user picks one";
  EXPECT_FALSE(Guidance::GuidanceSession::Instance().Engine().HasBoundary());
  kit_.Idle();
  EXPECT_EQ(manager_->GetCurrentScreen(), screen);

  select(broken);
  load.Do();
  EXPECT_FALSE(load.Loaded()) << "a corner that cannot be placed loads nothing at all";
  EXPECT_FALSE(window_->GetFirstMessageBox().IsShown());

  select(huge);
  load.Do();
  EXPECT_FALSE(load.Loaded());
  EXPECT_FALSE(Guidance::GuidanceSession::Instance().Engine().HasBoundary());
  EXPECT_FALSE(LocalFrame::Instance().IsSet()) << "a refused polygon must leave the frame unset";
  ASSERT_TRUE(window_->GetFirstMessageBox().IsShown());
  EXPECT_EQ(window_->GetFirstMessageBox().GetTextLabel()->GetLabel()->GetText().ToWide(),
            L"The perimeter of polygon 'Huge' is greater than 10000.000000 m");
  window_->GetFirstMessageBox().Hide();

  // A perimeter the map has not measured yet is measured round the corners.
  select(unmeasured);
  load.Do();
  EXPECT_FALSE(load.Loaded());
  ASSERT_TRUE(window_->GetFirstMessageBox().IsShown());
  window_->GetFirstMessageBox().Hide();

  EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Field/FieldName"), L"") << "a refused polygon names no field";

  // The way to the guidance screen is shown as a step forward.
  manager_->SetSettingReader([](const std::string& id) {
    if (id == ScreenManagerSettings::kScreenAnimation) return std::wstring(L"on");
    if (id == ScreenManagerSettings::kUseScreenCache) return std::wstring(L"off");
    return Settings::GetValueTextById(id);
  });
  // A frame set before (another field, 1 km off) gives way to the polygon's first corner.
  LocalFrame::Instance().SetOriginDegrees(11.01, 48.005, 0);
  select(twin);
  load.Do();
  EXPECT_TRUE(load.Loaded());
  const Geo::Ecef corner = Geo::GeodeticToEcef({11 * Geo::kRadiansPerDegree, 48.01 * Geo::kRadiansPerDegree, 0});
  EXPECT_NEAR(LocalFrame::Instance().ProjectEcef(corner).Length(), 0, 1e-6)
      << "the second \"Small\" row loads its own shape";
  select(small);
  load.Do();
  EXPECT_TRUE(load.Loaded());
  const Geo::Ecef first = Geo::GeodeticToEcef({11 * Geo::kRadiansPerDegree, 48 * Geo::kRadiansPerDegree, 0});
  EXPECT_NEAR(LocalFrame::Instance().ProjectEcef(first).Length(), 0, 1e-6);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Field/FieldName"), L"Small")
      << "the guidance screen's caption names the polygon the boundary came from";
  EXPECT_TRUE(Guidance::GuidanceSession::Instance().Engine().HasBoundary());
  kit_.Idle();
  EXPECT_EQ(manager_->GetCurrentScreen()->GetScreenId(), CKP4GuidanceActionScreen::kScreenId);
  EXPECT_EQ(manager_->GetSwitchMode(), CKP4ScreenManager::kForward);
}

TEST_F(GuidanceScreenTest, LoadWithNoPolygonChangesNothing) {
  GuidanceCommands::LoadBoundaryCommand load;
  load.Do();
  EXPECT_FALSE(load.Loaded());
  EXPECT_FALSE(LocalFrame::Instance().IsSet());
}

// The fields list is read once the screen has been drawn, behind its wait message; the polygons
// list names its column as a boundary's.
TEST_F(GuidanceScreenTest, FieldsAreListedAfterTheFirstDrawAndThePolygonsColumnNamesTheBoundary) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(GuidanceCommands::GuidanceFolder()) / "North");
  manager_->SwitchToScreen(CKP4GuidanceListField::kScreenId, nullptr, 0);
  auto* fields = dynamic_cast<CKP4GuidanceListField*>(manager_->GetCurrentScreen());
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->GetRows().GetNumberOfRows(), 0) << "read before the screen was drawn";
  fields->DoDraw();
  EXPECT_TRUE(window_->GetFirstMessageBox().IsShown()) << "no wait message with the first frame";
  for (int turn = 0; fields->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) kit_.Turn();
  EXPECT_FALSE(window_->GetFirstMessageBox().IsShown());
  ASSERT_EQ(fields->GetRows().GetNumberOfRows(), 1);
  EXPECT_EQ(fields->GetRows().GetColumnName(0), eC_String(L"Field Name"));
  AutoTests::AutoTestObjectMap fieldObjects;
  fields->CollectAutoTestObjects(fieldObjects);
  auto* fieldsOpen = dynamic_cast<CGUIObject*>(fieldObjects["Open"]);
  ASSERT_NE(fieldsOpen, nullptr);
  const float fieldsOpenX = fieldsOpen->GetRelXPos();

  manager_->SwitchToScreen(CKP4GuidanceListBoundary::kScreenId, nullptr, 0);
  kit_.Idle();
  auto* polygons = dynamic_cast<CKP4GuidanceListBoundary*>(manager_->GetCurrentScreen());
  ASSERT_NE(polygons, nullptr);
  polygons->SetPolygons({});
  EXPECT_EQ(polygons->GetRows().GetColumnName(0), eC_String(L"Boundary Name"));
  AutoTests::AutoTestObjectMap objects;
  polygons->CollectAutoTestObjects(objects);
  EXPECT_EQ(objects.count("Open"), 1u) << "the polygons list opens the chosen boundary with \"Open\"";
  // Both lists show the chosen row equally wide, so "Open" stands in the same place.
  auto* polygonsOpen = dynamic_cast<CGUIObject*>(objects["Open"]);
  ASSERT_NE(polygonsOpen, nullptr);
  EXPECT_EQ(polygonsOpen->GetRelXPos(), fieldsOpenX);
  EXPECT_EQ(objects.count("Load"), 0u);
}

TEST_F(GuidanceScreenTest, MenusAndSingleButtonsStandCentredOnTheirRows) {
  // The screens whose rows are centred by default, and one control whose place shows it.
  const struct {
    int screen;
    int alignment;
  } cases[] = {{123, 2}, {177, 2}, {121, 2}, {122, 2}, {118, 2}, {413, 0}, {117, 0}};
  for (const auto& c : cases) {
    manager_->SwitchToScreen(c.screen, nullptr, 0);
    kit_.Idle();
    CKP4BaseScreen* screen = manager_->GetCurrentScreen();
    ASSERT_NE(screen, nullptr) << c.screen;
    const GridLayout& grid = screen->GetBuilder().GetGrid();
    EXPECT_EQ(grid.defaultAlignment, c.alignment) << c.screen;
    if (c.alignment != 2) continue;
    // Every row's cells together stand in the middle of the grid's width.
    for (const auto& [row, cells] : grid.GetRows()) {
      float left = 1e9f, right = -1e9f;
      for (const auto& cell : cells) {
        if (!cell.control) continue;
        left = std::min(left, cell.control->GetRelXPos());
        right = std::max(right, cell.control->GetRelXPos() + cell.control->GetWidth());
      }
      EXPECT_NEAR(left - grid.area.x1, grid.area.x2 - right, 1.0f) << c.screen << " row " << row;
    }
  }
}

TEST_F(GuidanceScreenTest, ADeletedFieldLeavesTheQuestionForTheListItCameFrom) {
  namespace fs = std::filesystem;
  const fs::path old = fs::path(GuidanceCommands::GuidanceFolder()) / "Old";
  fs::create_directories(old);
  manager_->SwitchToScreen(121, nullptr, 1);
  kit_.Idle();
  manager_->SwitchToScreen(CKP4GuidanceListField::kScreenId, nullptr, 1);
  kit_.Idle();
  auto* fields = dynamic_cast<CKP4GuidanceListField*>(manager_->GetCurrentScreen());
  ASSERT_NE(fields, nullptr);
  fields->DoDraw();
  for (int turn = 0; fields->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) kit_.Turn();
  ASSERT_EQ(fields->GetRows().GetNumberOfRows(), 1);
  fields->SelectRow(0);
  AutoTests::AutoTestObjectMap objects;
  fields->CollectAutoTestObjects(objects);
  auto* remove = dynamic_cast<CKP4ButtonControl*>(objects["Delete"]);
  ASSERT_NE(remove, nullptr);
  CGUICommandHandler::Instance().AddCommand(remove->GetCommand());
  kit_.Idle();
  auto* question = dynamic_cast<CKP4MessageScreen*>(manager_->GetCurrentScreen());
  ASSERT_NE(question, nullptr) << "no question before the delete";
  EXPECT_TRUE(fs::exists(old));
  CGUICommandHandler::Instance().AddCommand(question->GetSecondButton()->GetCommand());
  kit_.Idle();
  EXPECT_FALSE(fs::exists(old));
  ASSERT_NE(manager_->GetCurrentScreen(), nullptr);
  EXPECT_EQ(manager_->GetCurrentScreen()->GetScreenId(), CKP4GuidanceListField::kScreenId);
  if (auto* again = dynamic_cast<CKP4GuidanceListField*>(manager_->GetCurrentScreen())) {
    again->DoDraw();
    for (int turn = 0; again->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) kit_.Turn();
    EXPECT_EQ(again->GetRows().GetNumberOfRows(), 0) << "the list still shows the deleted field";
  }
  // One step back from the list is the menu that opened it, as before the question.
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
  kit_.Idle();
  ASSERT_NE(manager_->GetCurrentScreen(), nullptr);
  EXPECT_EQ(manager_->GetCurrentScreen()->GetScreenId(), 121);
}

TEST_F(GuidanceScreenTest, ColourSwatchesAreLabelsOnTheSettingsColourAndTheSlidersTakeHalfTheWidth) {
  Settings::SetValueTextById("Stng/Guidance/Colors/CurrentPath", L"300;-4;12.9", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Guidance/Colors/Swaths", L"10;20", Settings::kDeferChange);
  manager_->SwitchToScreen(CKP4GuidanceColorSet1Screen::kScreenId, nullptr, 0);
  kit_.Idle();
  CKP4BaseScreen* set = manager_->GetCurrentScreen();
  ASSERT_NE(set, nullptr);
  const auto& rows = set->GetBuilder().GetGrid().GetRows();
  ASSERT_FALSE(rows.empty());
  const auto& first = rows.begin()->second;
  ASSERT_EQ(first.size(), 4u);
  auto* readable = dynamic_cast<CKP4GuidanceColourSwatch*>(first[1].control);
  auto* unreadable = dynamic_cast<CKP4GuidanceColourSwatch*>(first[3].control);
  ASSERT_NE(readable, nullptr);
  ASSERT_NE(unreadable, nullptr);
  EXPECT_EQ(readable->GetBackgroundColour(), 0xFF2CFC0Cu) << "each number's low 8 bits, opaque";
  EXPECT_EQ(unreadable->GetBackgroundColour(), 0x00FFFFFFu) << "two numbers are no colour";
  EXPECT_EQ(readable->GetLabel()->GetText(), eC_String());

  manager_->SwitchToScreen(CKP4GuidanceColorScreen::kScreenId,
                           std::make_shared<CKP4ScreenParamsGuidanceColors>("Stng/Guidance/Colors/Boundary"), 0);
  kit_.Idle();
  auto* editor = dynamic_cast<CKP4GuidanceColorScreen*>(manager_->GetCurrentScreen());
  ASSERT_NE(editor, nullptr);
  const float half = editor->GetBuilder().GetLayout().GetButtonWidthHalf();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(editor->Slider(i)->GetWidth(), half) << i;
  // The swatch takes the grid row under the sliders; the picker stands level with it from the
  // screen's middle on.
  const GridLayout& grid = editor->GetBuilder().GetGrid();
  const auto* last = editor->Slider(2);
  const StylesGen::ILayout layout = editor->GetBuilder().GetLayout();
  EXPECT_EQ(editor->Swatch()->GetRelXPos(), layout.GetLeftBound());
  EXPECT_EQ(editor->Swatch()->GetRelYPos(), last->GetRelYPos() + last->GetHeight() + grid.defaultRowGap);
  EXPECT_EQ(editor->Picker()->GetRelXPos(), editor->GetWidth() * 0.5f);
  EXPECT_EQ(editor->Picker()->GetRelYPos(), editor->Swatch()->GetRelYPos());
}

TEST_F(GuidanceScreenTest, SettingsAndColourCommandsGoBackBeforeTheNextQueuedCommand) {
  // Each case: the screen to leave, its command, and where a command queued after it must find
  // the user.
  const auto colour = [] { return new GuidanceCommands::ApplyColorSettingsCommand("Stng/Guidance/Colors/Grid"); };
  const struct {
    int from;
    std::function<CGUICommand*()> make;
  } cases[] = {
      {177, [] { return new GuidanceCommands::CancelSettingsCommand(GuidanceCommands::SettingsGroup::LightBar); }},
      {117, [] { return new GuidanceCommands::ApplySettingsCommand(GuidanceCommands::SettingsGroup::Debug); }},
      {CKP4GuidanceColorScreen::kScreenId, colour},
  };
  for (const auto& c : cases) {
    manager_->SwitchToScreen(123, nullptr, 1);
    kit_.Idle();
    manager_->SwitchToScreen(c.from, nullptr, 1);
    kit_.Idle();
    ASSERT_EQ(manager_->GetCurrentScreen()->GetScreenId(), c.from);
    int seen = -1;
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(c.make()));
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::DelegatedCommand([&] {
      if (CKP4BaseScreen* screen = manager_->GetCurrentScreen()) seen = screen->GetScreenId();
    })));
    kit_.Idle();
    EXPECT_EQ(seen, 123) << c.from;
  }
}

TEST_F(GuidanceScreenTest, APressHighlightEndsAtTheFirstTickPastThreeHundredMilliseconds) {
  auto& screen = Open();
  uint32_t now = 1000;
  CKP4GuidanceControlPanel panel([&now] { return now; });
  screen.GetBuilder().GetGrid().Clear();
  panel.Init(screen, screen.GetBuilder());
  panel.UpdateButtons(0);
  const auto background = [&panel](int i) { return panel.Button(i)->GetBackgroundImage(1); };
  EXPECT_FALSE(panel.SelectPressedButton(&screen)) << "the screen is no panel button";
  ASSERT_TRUE(panel.SelectPressedButton(panel.Button(3)));
  panel.HighlightPressed();
  EXPECT_EQ(background(3), IMG_CONTROLS_ACTIONSCREEN_ACTIONSCREEN_ICON);
  // Still live: the release that completes this press must reach the button.
  EXPECT_TRUE(panel.IsAvailable(3));
  now += 300;
  panel.ReleaseHighlight();
  EXPECT_TRUE(panel.HighlightOn()) << "ended at exactly 300 ms";
  now += 1;
  panel.ReleaseHighlight();
  EXPECT_FALSE(panel.HighlightOn());
  EXPECT_EQ(background(3), IMG_CONTROLS_ACTIONSCREEN_EMPTY_ICON);
  EXPECT_TRUE(panel.IsAvailable(3));
  EXPECT_EQ(panel.PressedIndex(), 3);
}

TEST_F(GuidanceScreenTest, EraseSwathsKeepsTheBoundaryAndEraseAllClearsTheField) {
  auto& screen = Open();
  DriveField(screen);
  auto& engine = Guidance::GuidanceSession::Instance().Engine();
  ASSERT_TRUE(engine.HasBoundary());
  ASSERT_FALSE(engine.SwathStrips().empty());
  GuidanceCommands::EraseSwathsCommand().Do();
  EXPECT_TRUE(engine.HasBoundary());
  EXPECT_TRUE(engine.SwathStrips().empty());
  GuidanceCommands::EraseAllCommand().Do();
  EXPECT_FALSE(engine.HasBoundary());
  EXPECT_FALSE(engine.HasABLine());
}

TEST_F(GuidanceScreenTest, TheFieldViewTakesItsViewportOriginWhenItIsMade) {
  auto& screen = Open();
  const auto& field = screen.GetFieldControl();
  // The view's own place in the window, as the screen stands.
  EXPECT_EQ(field.ViewLeft(), static_cast<int>(screen.GetAbsXPos() + field.GetRelXPos()));
  EXPECT_EQ(field.ViewTop(), static_cast<int>(screen.GetAbsYPos() + field.GetRelYPos()));
}

TEST_F(GuidanceScreenTest, TheSettingsOperationsTakeTheTractorGroupIntoTheProgramsParameters) {
  Open();
  const Guidance::EngineParameters kept = Guidance::EngineParameters::Instance();
  const auto set = [](const char* id, const wchar_t* text) { Settings::SetValueTextById(id, text, Settings::kDeferChange); };
  set("Stng/Guidance/Tractor/MinTurnRadius", L"5");
  set("Stng/Guidance/Tractor/ImplementWidth", L"6");
  set("Stng/Guidance/Tractor/Overlap", L"0.5");
  set("Stng/Guidance/Tractor/Hitch", L"2");
  set("Stng/Guidance/Tractor/SpeedThreshold", L"3");
  Guidance::EngineParameters::Instance().vehicleGeometryChanged = false;
  ASSERT_TRUE(Guidance::ApplyTractorSettings());
  EXPECT_FLOAT_EQ(Guidance::GetImplementWidth(), 6);
  EXPECT_FLOAT_EQ(Guidance::GetSwathWidth(), 5.5f);
  EXPECT_FLOAT_EQ(Guidance::GetHitch(), 2);
  EXPECT_FLOAT_EQ(Guidance::GetSpeedThreshold(), 3);
  EXPECT_TRUE(Guidance::EngineParameters::Instance().vehicleGeometryChanged);
  EXPECT_FALSE(window_->GetFirstMessageBox().IsShown());

  // A refused group is said in the message box and the settings show the parameters again.
  set("Stng/Guidance/Tractor/Hitch", L"12");
  EXPECT_FALSE(Guidance::ApplyTractorSettings());
  ASSERT_TRUE(window_->GetFirstMessageBox().IsShown());
  EXPECT_EQ(window_->GetFirstMessageBox().GetTextLabel()->GetLabel()->GetText().ToWide(),
            L"Hitch is out of range 0..10\n");
  window_->GetFirstMessageBox().Hide();
  EXPECT_FLOAT_EQ(Guidance::GetHitch(), 2);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Guidance/Tractor/Hitch"), L"2");
  Guidance::EngineParameters::Instance() = kept;
}

TEST_F(GuidanceScreenTest, FieldsAreSavedAndOpenedByTheirNameWithALeadingSeparator) {
  Open();
  LocalFrame::Instance().SetOriginDegrees(11.6, 48.1, 520);
  ASSERT_TRUE(Guidance::GuidanceSession::Instance().Engine().SetBoundaryFromPoints({{0, 0}, {40, 0}, {40, 30}, {0, 30}}));
  ASSERT_TRUE(Guidance::SaveField(L"\\Field B"));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Util::GetDataDirectory()) / "Guidance" / "Field B" / "boundary.shp"));
  // More than one folder name is no field name.
  EXPECT_FALSE(Guidance::SaveField(L"\\Field B\\Inner"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Util::GetDataDirectory()) / "Guidance" / "Field B" / "Inner"));

  Guidance::GuidanceSession::Instance().Engine().ClearField();
  ASSERT_TRUE(Guidance::OpenField(L"\\Field B"));
  EXPECT_TRUE(Guidance::HasBoundary());
  // A field that is not there drops the one shown before.
  EXPECT_FALSE(Guidance::OpenField(L"\\Nowhere"));
  EXPECT_FALSE(Guidance::HasBoundary());
}
