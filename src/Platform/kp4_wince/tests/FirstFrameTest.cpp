// The whole program in this process, headless: it starts, shows Home and its first frame is
// saved as a PNG (kept beside the test as YQ-first-frame.png), then it ends through the exit
// command with the normal tear-down.

#include "ProgramTestSupport.h"

#include <atomic>
#include <thread>

#include "Commands/ApplicationCommands.h"
#include "Coordinates/IFormatSettingsReader.h"
#include "Core/Units/FormatSettingsFromModel.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Scenario.h"
#include "Simulator.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Images/CxImage.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "Localization/Translate.h"
#include "MyGUI/CMyGUI.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/kp4_wince/AppStartup_Linux.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/ProgramOptions.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "Styles/Styles.h"

namespace {

// Runs once the loop has drawn a frame: records what the test checks, then ends the program.
struct FirstFrame {
  std::atomic<bool> taken{false};
  bool saved = false;
  int screenId = 0;
  std::string png;
  CGUIColor centre;
  // The middle of the screen after a redraw with the redraw indicator on, and off again.
  CGUIColor withIndicator, withoutIndicator;
  StylesGen::Color homeBackground;
  // The style pool's theme the first screen was built in: 0 dark backgrounds, 1 light.
  int theme = -1;
  unsigned width = 0, height = 0;
  // The position texts read the user's units from the settings model while the program runs.
  bool formatsReadTheSettings = false;
  // The map screens apply database events only while the device manager says a GUI runs.
  bool guiActive = false;
};

class TakeFirstFrame : public CGUICommand {
 public:
  TakeFirstFrame(FirstFrame& frame, bool drawn, bool exitAfter = true)
      : frame_(frame), drawn_(drawn), exitAfter_(exitAfter) {}
  void Do() override {
    // The first turn runs the commands before it draws: look one turn later.
    if (!drawn_) {
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new TakeFirstFrame(frame_, true, exitAfter_)));
      return;
    }
    if (CKP4ScreenManager* screens = CKP4ScreenManager::Instance())
      if (CKP4BaseScreen* screen = screens->GetCurrentScreen()) frame_.screenId = screen->GetScreenId();
    frame_.saved = KitScreenshot::SavePng(frame_.png);
    CxImage image;
    if (KitScreenshot::Capture(image)) {
      frame_.width = image.GetWidth();
      frame_.height = image.GetHeight();
    }
    frame_.centre = KitScreenshot::ReadPixel(400, 240);
    frame_.formatsReadTheSettings =
        dynamic_cast<const Core::FormatSettingsFromModel*>(CS::GetFormatSettingsReader().get()) != nullptr;
    if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance())
      frame_.guiActive = devices->GetSystemState().IsGuiActive();
    if (auto* root = dynamic_cast<CMyGUI*>(CGUI::GetInstance())) {
      root->SetInvalidatedAreasFlag(1);
      root->InvalidateArea();
      root->Redraw();
      frame_.withIndicator = KitScreenshot::ReadPixel(400, 240);
      root->SetInvalidatedAreasFlag(0);
      root->InvalidateArea();
      root->Redraw();
      frame_.withoutIndicator = KitScreenshot::ReadPixel(400, 240);
    }
    if (StylesGen::IStyle* home = GetStylePool()->GetStyle(6))
      frame_.homeBackground = home->Root().GetCommon().GetBackgroundColor();
    frame_.theme = GetStylePool()->GetTheme();
    frame_.taken = true;
    if (exitAfter_) CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
  }

 private:
  FirstFrame& frame_;
  bool drawn_;
  bool exitAfter_;
};

// Once the first frame is drawn: sets a language on the running program, records what the
// switch did to the pictures and the screen cache, then ends the program.
struct LanguageSwitch {
  std::size_t cachedBefore = 0, cachedAfter = 0;
  std::string antennaPicture;
};

class SwitchLanguageOnFirstFrame : public CGUICommand {
 public:
  SwitchLanguageOnFirstFrame(LanguageSwitch& result, bool drawn) : result_(result), drawn_(drawn) {}
  void Do() override {
    if (!drawn_) {
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new SwitchLanguageOnFirstFrame(result_, true)));
      return;
    }
    CKP4ScreenManager* screens = CKP4ScreenManager::Instance();
    if (screens) result_.cachedBefore = screens->GetScreenCache().GetSize();
    GetStringResourceProvider()->SetLanguage(L"Reference");
    if (screens) result_.cachedAfter = screens->GetScreenCache().GetSize();
    result_.antennaPicture = CGUIResourceManager::Instance().GetImagePath(ImageResource_t{211}).ToUtf8();
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
  }

 private:
  LanguageSwitch& result_;
  bool drawn_;
};

bool HasLine(const GnssSim::Transcript& transcript, const std::string& text, int waitMs) {
  return transcript.WaitFor(
      [&](const GnssSim::TranscriptEntry& entry) {
        return entry.kind == GnssSim::TranscriptEntry::Kind::Received && entry.bytes.find(text) != std::string::npos;
      },
      waitMs);
}

class FirstFrameTest : public ProgramTest::ProgramRootTest {
 protected:
  void SetUp() override {
    ProgramRootTest::SetUp();
    ::setenv("YQ_PROGRAM_DIR", ProgramTest::ProgramFolder().c_str(), 1);
    ProgramTest::ReloadProgramRoots();
  }
  void TearDown() override {
    ::unsetenv("YQ_PROGRAM_DIR");
    ProgramTest::ReloadProgramRoots();
    ProgramRootTest::TearDown();
  }
  // The whole program, ended by the first frame it draws, which `frame` takes (its picture saved
  // as `pngName` in the working folder); the program's exit code.
  int RunToTheFirstFrame(FirstFrame& frame, const std::string& pngName) {
    frame.png = (std::filesystem::current_path() / pngName).string();
    std::filesystem::remove(frame.png);
    CGUICommandHandler::Instance().RemoveAllCommands();
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new TakeFirstFrame(frame, false)));
    AppStrategyQX strategy;
    AppStartup::AppStartup_Linux startup;
    return AppStartup::RunProgram(L"", &strategy, &startup);
  }
};

TEST_F(FirstFrameTest, HomeIsTheFirstFrameAndTheProgramEndsInOrder) {
  FirstFrame frame;
  EXPECT_EQ(RunToTheFirstFrame(frame, "YQ-first-frame.png"), 0);

  EXPECT_EQ(frame.screenId, 168);
  EXPECT_EQ(frame.theme, 1);
  EXPECT_TRUE(frame.formatsReadTheSettings);
  EXPECT_TRUE(frame.guiActive);
  EXPECT_EQ(dynamic_cast<const Core::FormatSettingsFromModel*>(CS::GetFormatSettingsReader().get()), nullptr);
  ASSERT_TRUE(frame.saved);
  EXPECT_GT(std::filesystem::file_size(frame.png), 1000u);
  EXPECT_EQ(frame.width, 800u);
  EXPECT_EQ(frame.height, 480u);
  // Home's tiles are drawn: a tile covers the middle, so it is not the Home style's background.
  EXPECT_FALSE(frame.centre.r == frame.homeBackground.r && frame.centre.g == frame.homeBackground.g &&
               frame.centre.b == frame.homeBackground.b);
  // The indicator's diagonal crosses the middle of a full redraw in a colour of the tick count.
  EXPECT_NE(frame.withIndicator.Pack(), frame.centre.Pack());
  EXPECT_EQ(frame.withoutIndicator.Pack(), frame.centre.Pack());
  std::vector<std::string> lines = ProgramTest::TearDownLines();
  lines.pop_back();  // main's own last line
  ExpectInOrder(Trace(), lines);
  // The survey action of the settings (a point survey by default) was made through the survey
  // engine's settings.
  ExpectInOrder(Trace(), {"LoadMapDatabase()", "SurveyManager::CreateSurveyAction\te_SurveyPoint", "AddUnknownCS()"});
}

// The language handlers are the process's, not the root's: a language set while the program runs
// swaps the language's pictures and empties the screen cache, and one set after the root has gone
// still swaps them back, reaching nothing the root owned.
TEST_F(FirstFrameTest, ALanguageSetWithOrWithoutTheRootSwapsTheLanguagesPictures) {
  LanguageSwitch result;
  CGUICommandHandler::Instance().RemoveAllCommands();
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new SwitchLanguageOnFirstFrame(result, false)));
  AppStrategyQX strategy;
  AppStartup::AppStartup_Linux startup;
  ASSERT_EQ(AppStartup::RunProgram(L"", &strategy, &startup), 0);

  EXPECT_GT(result.cachedBefore, 0u) << "Home was cached";
  EXPECT_EQ(result.cachedAfter, 0u);
  EXPECT_EQ(result.antennaPicture, "KP4Resources/Images/Localization/Reference/Controls/Antenna/AntennaDefinitions.png");

  ASSERT_EQ(CGUI::GetInstance(), nullptr);
  Localization::IStringResourceProvider* provider = GetStringResourceProvider();
  ASSERT_NE(provider, nullptr);
  provider->SetLanguage(L"Reference");
  provider->SetLanguage(L"ru-RU");
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  EXPECT_EQ(resources.GetImagePath(ImageResource_t{211}).ToUtf8(),
            "KP4Resources/Images/Controls/Antenna/AntennaDefinitions.png")
      << "the default picture is back";
  EXPECT_EQ(resources.GetImagePath(ImageResource_t{1157}).ToUtf8(),
            "KP4Resources/Images/Localization/ru-RU/Tutorial/Tutorial 1.png");
  provider->SetLanguage(L"en-US");
}

TEST_F(FirstFrameTest, StoredDarkBackgroundsHoldFromTheFirstScreenAfterARestart) {
  std::ofstream(DataFolder() / "KP4Settings.ini")
      << "[Common]\nStng/Common/System/Debug=on\nStng/Common/DisplayAudio/DarkBackgrounds=on\n";
  FirstFrame frame;
  EXPECT_EQ(RunToTheFirstFrame(frame, "YQ-first-frame-dark.png"), 0);

  EXPECT_EQ(frame.screenId, 168);
  EXPECT_EQ(frame.theme, 0);
}

TEST_F(FirstFrameTest, OnTheSimulatedBoardTheReceiverConnectsOnItsThreeChannels) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::LoadScenarioFile(std::string(YQ_SOURCE_DIR) + "/tools/GnssBoardSim/scenarios/stakeout-walk.txt",
                                        scenario, error))
      << error;
  GnssSim::Simulator board(scenario);
  // The program's layout: the corrections port is the line of serial port A.
  ASSERT_TRUE(board.AddLocalChannel(L"GTA1", "/dev/ser/b"));
  ASSERT_TRUE(board.AddLocalChannel(L"GTA2", "/dev/ser/c"));
  ASSERT_TRUE(board.AddLocalChannel(L"GTA3", "/dev/ser/a"));
  ASSERT_TRUE(board.Start());

  FirstFrame frame;
  frame.png = (std::filesystem::current_path() / "YQ-first-frame-board.png").string();
  CGUICommandHandler::Instance().RemoveAllCommands();
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new TakeFirstFrame(frame, false, false)));
  bool modelAsked = false, workStarted = false, rawDataPort = false;
  // The program runs until the board has been brought into work and the raw-data port is up.
  std::thread watcher([&] {
    const GnssSim::Transcript& transcript = board.GetTranscript();
    modelAsked = HasLine(transcript, "print,/par/rcv/model", 60000);
    workStarted = modelAsked && HasLine(transcript, "em,", 60000);
    rawDataPort = workStarted && transcript.WaitFor(
                                     [](const GnssSim::TranscriptEntry& entry) {
                                       return entry.channel == "dev/ser/c" && entry.kind == GnssSim::TranscriptEntry::Kind::Received;
                                     },
                                     60000);
    // The board may be up before the loop has drawn its first frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!frame.taken && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
  });

  AppStrategyQX strategy;
  AppStartup::AppStartup_Linux startup;
  const int result = AppStartup::RunProgram(L"", &strategy, &startup);
  watcher.join();
  board.Stop();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(modelAsked);
  EXPECT_TRUE(workStarted);
  EXPECT_TRUE(rawDataPort);
  EXPECT_EQ(frame.screenId, 168);
  EXPECT_TRUE(frame.saved);
  const std::string trace = Trace();
  ExpectInOrder(trace, {"GnssBoardController: Connect: 0", "WQReceiver::StartWork", "GUI destructing",
                        "Receiver closing", "Device Manager closing"});
}

// The exit key goes from the input media through the main window and Home to the application key
// handler, whose exit command ends the program with the normal tear-down.
class PressExitKey : public CGUICommand {
 public:
  void Do() override { CGUIInputWindowsEx::InjectKeyPress(8); }
};

TEST_F(FirstFrameTest, TheExitKeyOnHomeEndsTheProgram) {
  CGUICommandHandler::Instance().RemoveAllCommands();
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new PressExitKey()));
  std::atomic<bool> ended{false}, forced{false};
  // Should the key not end the program, the test still ends (and fails).
  std::thread watchdog([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ended && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!ended) {
      forced = true;
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
    }
  });
  AppStrategyQX strategy;
  AppStartup::AppStartup_Linux startup;
  const int result = AppStartup::RunProgram(L"", &strategy, &startup);
  ended = true;
  watchdog.join();
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(forced);
  std::vector<std::string> lines = ProgramTest::TearDownLines();
  lines.pop_back();
  ExpectInOrder(Trace(), lines);
}

}  // namespace
