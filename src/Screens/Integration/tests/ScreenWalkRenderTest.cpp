// A scripted walk Home -> settings -> message screen -> Back -> Back drawn headless: after each
// step the manager's current screen and the pixels agree, the slide shows both screens at their
// positions on the way, a snapshot draws exactly the live pixels, and a screenshot chain writes
// real PNG files.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Images/CxImage.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "ScreenFramework/Switching/ObjectSnapshot_snapshot.h"
#include "ScreenFramework/Tasks/ScreenSequenceTaskFactory.h"
#include "ScreenFramework/Tasks/ScreenshotTasks.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Utils/Text/TextConversion.h"

bool MessageScreenRegistered();

namespace {

// A row of the coloured band of the stand-in screens below the settings screen's rows of
// controls, whatever the theme's button widths.
constexpr int kSampleY = 340;

class ScreenWalkRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MessageScreenRegistered());
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    StartKitWorld();
    world_ = std::make_unique<ScreenWorld>(root_.get());
    world_->animation = false;
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    world_->animation = true;
    Frame();
  }
  void TearDown() override {
    Commands::ScreenshotCreatingCommand::SetService(nullptr);
    world_.reset();
    StopKitWorld();
    StopProgramDrawing();
  }
  // One loop turn at the slide's period, then the frame is read from a fresh redraw.
  void Turn() {
    clock_.Advance(40);
    root_->RunOnce();
    Frame();
  }
  void Frame() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  // Runs the queued commands and the slide to their end; the number of slide frames seen.
  int Settle() {
    int frames = 0;
    for (int i = 0; i < 200 && (world_->Manager().IsSwitching() || CGUICommandHandler::Instance().HasPendingCommands());
         ++i) {
      Turn();
      if (world_->Manager().IsSwitching()) ++frames;
    }
    return frames;
  }
  static CGUIColor Pixel(int x, int y) { return KitScreenshot::ReadPixel(x, y); }
  void Post(const CGUICommandPtr& command) { CGUICommandHandler::Instance().AddCommand(command); }

  std::unique_ptr<ScreenWorld> world_;
};

TEST_F(ScreenWalkRenderTest, EachStepShowsTheRightScreenWithTheSlideBetween) {
  EXPECT_EQ(world_->CurrentId(), kWalkHomeId);
  EXPECT_TRUE(SameColour(Pixel(400, kSampleY), HomeColour(), 2));

  // Forward to the settings screen: four ticks in, the new screen's left edge is at 400.
  Post(CGUICommandPtr(new Commands::SwitchToScreen(kWalkSettingsId, nullptr, 1)));
  Turn();
  ASSERT_TRUE(world_->Manager().IsSwitching());
  for (int i = 0; i < 3; ++i) Turn();
  EXPECT_TRUE(SameColour(Pixel(200, kSampleY), HomeColour(), 2)) << "the old screen on the left";
  EXPECT_TRUE(SameColour(Pixel(600, kSampleY), SettingsColour(), 2)) << "the new screen on the right";
  EXPECT_GT(Settle(), 3);
  EXPECT_EQ(world_->CurrentId(), kWalkSettingsId);
  EXPECT_TRUE(SameColour(Pixel(100, kSampleY), SettingsColour(), 2));
  EXPECT_TRUE(SameColour(Pixel(700, kSampleY), SettingsColour(), 2));

  // On to the message screen, which shows no colour of the two stand-ins.
  Post(Commands::MakeQuestionCommand(CGUICommandPtr(), L"Question", L"Leave?", L"No", L"Yes", true));
  EXPECT_GT(Settle(), 3);
  EXPECT_EQ(world_->CurrentId(), CKP4MessageScreen::kScreenId);
  EXPECT_FALSE(SameColour(Pixel(100, kSampleY), SettingsColour(), 40));
  EXPECT_FALSE(SameColour(Pixel(100, kSampleY), HomeColour(), 40));

  // Back: the settings screen comes in from the left.
  Post(CGUICommandPtr(new Commands::BackScreenCommand()));
  Turn();
  for (int i = 0; i < 3; ++i) Turn();
  EXPECT_TRUE(SameColour(Pixel(200, kSampleY), SettingsColour(), 2)) << "the returning screen on the left";
  Settle();
  EXPECT_EQ(world_->CurrentId(), kWalkSettingsId);

  Post(CGUICommandPtr(new Commands::BackScreenCommand()));
  Settle();
  EXPECT_EQ(world_->CurrentId(), kWalkHomeId);
  EXPECT_TRUE(SameColour(Pixel(400, kSampleY), HomeColour(), 2));
  EXPECT_EQ(world_->Manager().GetHistory().GetEntries().size(), 1u);
}

TEST_F(ScreenWalkRenderTest, ASnapshotDrawsExactlyTheLivePixels) {
  world_->Manager().SwitchToScreen(kWalkSettingsId, nullptr, 0);
  Frame();
  std::vector<uint8_t> live(800 * 480 * 4);
  std::vector<uint8_t> shot(800 * 480 * 4);
  ASSERT_TRUE(CGfxWrap::GetInstance()->ReadPixels(0, 0, 800, 480, live.data()));
  ObjectSnapshot_snapshot renderer;
  renderer.Attach(world_->Manager().GetCurrentScreen());
  Frame();
  ASSERT_TRUE(CGfxWrap::GetInstance()->ReadPixels(0, 0, 800, 480, shot.data()));
  renderer.Detach();
  EXPECT_TRUE(live == shot);
}

TEST_F(ScreenWalkRenderTest, AScreenshotChainWritesRealPictures) {
  TempFolder folder;
  std::vector<std::string> files;
  Commands::ScreenshotCreatingCommand::SetService([&](const std::wstring& caption, int, bool) {
    const boost::shared_ptr<CxImage> image = CaptureScreenImage();
    if (!image) return false;
    const std::string path = folder.Path() + "/" + std::to_string(files.size()) + "_" +
                             Util::WideToUtf8(caption).substr(0, 8) + ".png";
    files.push_back(path);
    return SaveImageFile(*image, Util::Utf8ToWide(path), kScreenshotFormat, false);
  });
  auto factory = std::make_shared<ScreenSequenceTaskFactory>();
  factory->sequence = {kWalkSettingsId};
  factory->finalScreenId = kWalkHomeId;
  factory->RegisterCreator(0, [] { return static_cast<BaseScreenTask*>(new Tasks::ScreenshotTask); });
  auto args = std::make_shared<ScreenArgs>();
  args->SetTaskFactory(factory);
  CKP4BaseScreen* home = world_->Manager().GetCurrentScreen();
  home->SetScreenArgs(args);
  home->NotifyTaskManager(1);
  Settle();
  EXPECT_EQ(world_->CurrentId(), kWalkHomeId);
  ASSERT_EQ(files.size(), 2u);
  const CGUIColor expected[] = {HomeColour(), SettingsColour()};
  for (std::size_t i = 0; i < files.size(); ++i) {
    CxImage picture;
    ASSERT_TRUE(picture.Load(files[i])) << files[i];
    EXPECT_EQ(picture.GetWidth(), 800u);
    EXPECT_EQ(picture.GetHeight(), 480u);
    const uint32_t rgba = picture.GetPixelRGBA(400, 240);
    EXPECT_TRUE(SameColour({static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                            static_cast<uint8_t>(rgba >> 8), 255},
                           expected[i], 2))
        << files[i];
    if (std::system("command -v identify > /dev/null 2>&1") == 0) {
      const std::string command = "identify -format '%m %w %h' '" + files[i] + "'";
      FILE* pipe = ::popen(command.c_str(), "r");
      ASSERT_NE(pipe, nullptr);
      char text[64] = {};
      const std::size_t read = std::fread(text, 1, sizeof text - 1, pipe);
      ::pclose(pipe);
      EXPECT_EQ(std::string(text, read), "PNG 800 480");
    }
  }
}

}  // namespace
