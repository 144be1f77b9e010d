// Screenshots of a real frame: the headless EGL wrapper draws, the helpers capture and save on a
// long-task handler of their own, and the files are read back as PNG.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "Core/Controllers/SystemRecords.h"
#include "Core/Media/MediaErrors.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Media/Screenshots.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Time/WallClock.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace CoreTest {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public FixedClockTest {
 protected:
  void SetUp() override {
    FixedClockTest::SetUp();
    longTasks.reset(new Util::CommandHandler(Util::kLongTasksHandlerName, Util::kLongTasksLimit));
    Core::SetLongTasksHandler(longTasks.get());
    auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
    CGfxWrap::SetInstance(gfx);
    ASSERT_TRUE(gfx->Init()) << "headless EGL (surfaceless Mesa) is not available";
    gfx->SetForegroundColor(255, 0, 0, 255);
    gfx->FilledRect(0, 0, 800, 100);  // red band at the top
    gfx->SetForegroundColor(0, 0, 255, 255);
    gfx->FilledRect(0, 380, 800, 480);  // blue band at the bottom
  }
  void TearDown() override {
    Core::SetLongTasksHandler(nullptr);
    longTasks.reset();
    CGfxWrap::DeleteInstance();
    FixedClockTest::TearDown();
  }

  static CxImage Decode(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CxImage image;
    EXPECT_TRUE(image.Decode(bytes.data(), static_cast<uint32_t>(bytes.size()), CxImage::FORMAT_PNG)) << path;
    return image;
  }

  std::unique_ptr<Util::CommandHandler> longTasks;
};

TEST_F(ScreenshotTest, TwoShotsInOneSecondLeaveTwoUprightPngFiles) {
  TestSupport::LogCapture log;
  ASSERT_TRUE(TakeScreenshot(L"Home", kMediaScreenshot, false));
  ASSERT_TRUE(TakeScreenshot(L"Home", kMediaScreenshot, false));
  longTasks->WaitIdle();
  EXPECT_EQ(log.TextNow(), L"") << "a save writes nothing in the trace";

  const std::string folder = Util::ToHostPathUtf8(GetMapResourceFolder(kMediaScreenshot));
  EXPECT_EQ(folder, Host("data/ScreenShots"));
  const std::string first = folder + "/My__Home_14.05.09-20260308.png";
  const std::string second = folder + "/My__Home_14.05.09-20260308_2.png";
  for (const std::string& path : {first, second}) {
    const CxImage image = Decode(path);
    EXPECT_EQ(image.GetWidth(), 800u);
    EXPECT_EQ(image.GetHeight(), 480u);
    EXPECT_EQ(image.GetPixelRGBA(400, 10), 0xFF0000FFu);   // red at the top
    EXPECT_EQ(image.GetPixelRGBA(400, 470), 0x0000FFFFu);  // blue at the bottom
  }
  EXPECT_EQ(ListScreenshotFiles(false).size(), 2u);
  EXPECT_EQ(audio.Played(), (std::vector<std::wstring>{Core::kAcceptedSound, Core::kAcceptedSound}));
  if (std::system("command -v identify > /dev/null 2>&1") == 0) {
    const std::string command = "identify -format '%m %w %h' '" + first + "' > '" + Host("identify.txt") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream answer(Host("identify.txt"));
    std::string line;
    std::getline(answer, line);
    EXPECT_EQ(line, "PNG 800 480");
  }
}

TEST_F(ScreenshotTest, PlacesWithoutRoomOrCardAreSkipped) {
  Settings::SetValueTextById("Stng/Common/DisplayAudio/ScreenShotsStorage/InternalMemory", L"off", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Common/DisplayAudio/ScreenShotsStorage/SDCard", L"on", Settings::kDeferChange);
  {
    TestSupport::LogCapture log;
    EXPECT_FALSE(TakeScreenshot(L"x", kMediaScreenshot, false));
    EXPECT_EQ(log.TextNow(), L"") << "the collector shows the error later; the trace has none";
  }
  EXPECT_EQ(errors, std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD});

  fs::create_directories(Host("device/Storage Card"));
  EXPECT_TRUE(TakeScreenshot(L"x", kMediaScreenshot, true));
  longTasks->WaitIdle();
  EXPECT_TRUE(fs::exists(Host("device/Storage Card/YQ Data/ScreenShots/20260308/My__x_14.05.09-20260308.png")));

  // A kind without a place, and a frame that cannot be read, play the refusal.
  EXPECT_FALSE(TakeScreenshot(L"x", kMediaPhotos, false));
  CGfxWrap::DeleteInstance();
  EXPECT_FALSE(TakeScreenshot(L"x", kMediaScreenshot, false));
  const std::vector<std::wstring> played = audio.Played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[1], Core::kRefusedSound);
  EXPECT_EQ(played[2], Core::kRefusedSound);
}

// Only the card flag of the system state is read; the rest of the records go nowhere.
class CardFlagRecords : public Core::ISystemStateRecords {
 public:
  void SetMemoryInfo(const Core::MemoryInfo&) override {}
  void SetMemoryDivision(const std::string&, const std::string&) override {}
  void SetStorageCardPresent(bool present) override { cardPresent = present; }
  bool IsStorageCardPresent() const override { return cardPresent; }
  void SetStorageCardSpace(const Core::DiskSpaceRecord&) override {}
  void SetInternalSpace(const Core::DiskSpaceRecord&) override {}
  void SetLedStates(const std::array<std::uint8_t, 18>&) override {}
  void SetMemoryLossTrackers(const std::array<Core::MemoryLossTracker, 3>&) override {}
  bool cardPresent = false;
};

// Between two refreshes of the system state the medium and the card flag can disagree (a card
// just pulled or just put in): the card check, the card's listing and its folders go by the flag,
// and a pulled card gives no folder even while the flag still says it is in.
TEST_F(ScreenshotTest, TheCardCheckAndListingGoByTheSystemStatesCardFlag) {
  fs::create_directories(Host("device/Storage Card"));
  const std::wstring cardFolder = GetStorageResourceFolder(kMediaScreenshot);
  ASSERT_FALSE(cardFolder.empty());
  std::ofstream(Util::ToHostPathUtf8(cardFolder) + "/On_card.png") << "png";
  CardFlagRecords records;
  Core::SetSystemStateRecords(&records);
  const struct {
    bool flag;
    bool medium;
    bool passes;
    std::vector<int> errors;
    std::size_t listed;
  } cases[] = {{false, true, false, {COLLECT_ERROR::e_NO_SD_CARD}, 0},
               {true, true, true, {}, 1},
               {true, false, false, {COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_SCREENSHOT}, 0}};
  for (const auto& c : cases) {
    if (!c.medium) fs::rename(Host("device/Storage Card"), Host("device/pulled"));
    records.cardPresent = c.flag;
    errors.clear();
    EXPECT_EQ(CheckStorageCardForScreenshot(), c.passes) << c.flag << c.medium;
    EXPECT_EQ(errors, c.errors) << c.flag << c.medium;
    EXPECT_EQ(ListScreenshotFiles(false).size(), c.listed) << c.flag << c.medium;
    EXPECT_EQ(GetStorageResourceFolder(kMediaScreenshot), c.passes ? cardFolder : L"") << c.flag << c.medium;
  }
  Core::SetSystemStateRecords(nullptr);
}

// The spectrum upload's pictures reach the upload queue once written; other kinds and failed
// saves never do.
TEST_F(ScreenshotTest, SpectrumUploadPicturesAreQueuedOnceWritten) {
  std::mutex lock;
  std::vector<std::wstring> queued;
  Core::SetScreenshotUploadQueue([&](const std::wstring& path) {
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_TRUE(fs::is_regular_file(Util::ToHostPathUtf8(path))) << "queued before it was written";
    queued.push_back(path);
  });
  // The spectrum's pictures go to the card.
  Settings::SetValueTextById("Stng/Share/Spectrum/RecordInSDMemory", L"on", Settings::kDeferChange);
  fs::create_directories(Host("device/Storage Card"));
  ASSERT_TRUE(TakeScreenshot(L"Spectrum", kMediaSpectrumCache, false));
  ASSERT_TRUE(TakeScreenshot(L"Home", kMediaScreenshot, false));
  longTasks->WaitIdle();
  const boost::shared_ptr<CxImage> image = CaptureScreenImage();
  ASSERT_TRUE(image);
  Core::MakeSaveImageCommand(image, Path("gone/shot.png"), kScreenshotFormat, false, [&](const std::wstring& path) {
    queued.push_back(L"failed " + path);
  })->Run();
  Core::SetScreenshotUploadQueue(nullptr);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(fs::path(Util::ToHostPathUtf8(queued[0])).parent_path(),
            fs::path(Util::ToHostPathUtf8(GetStorageResourceFolder(kMediaSpectrumCache))));
  // Without a queue the picture is only kept.
  ASSERT_TRUE(TakeScreenshot(L"Spectrum", kMediaSpectrumCache, false));
  longTasks->WaitIdle();
  EXPECT_EQ(queued.size(), 1u);
}

TEST_F(ScreenshotTest, RefusedAndFailedSavesLeaveNoFileAndSayNo) {
  const boost::shared_ptr<CxImage> image = CaptureScreenImage();
  ASSERT_TRUE(image);
  const std::wstring path = Path("refused.png");
  Write("refused.png", "");
  Core::SetLongTasksHandler(nullptr);
  EXPECT_FALSE(SaveImageInBackground(path, image));
  EXPECT_FALSE(fs::exists(Host("refused.png")));
  EXPECT_EQ(audio.Played(), std::vector<std::wstring>{Core::kRefusedSound});

  // The save itself fails: its folder is gone by the time it runs.
  const boost::shared_ptr<Util::AbstractCommand> failing =
      Core::MakeSaveImageCommand(image, Path("gone/shot.png"), kScreenshotFormat, false, nullptr);
  {
    TestSupport::LogCapture log;
    failing->Run();
    EXPECT_EQ(log.TextNow(), L"");
  }
  EXPECT_EQ(audio.Played().back(), Core::kRefusedSound);

  // Chunked and whole saves write the same bytes.
  ASSERT_TRUE(SaveImageFile(*image, Path("whole.png"), kScreenshotFormat, false));
  ASSERT_TRUE(SaveImageFile(*image, Path("chunked.png"), kScreenshotFormat, true));
  EXPECT_EQ(Read("whole.png"), Read("chunked.png"));
  EXPECT_GT(Read("whole.png").size(), 2048u);
}

}  // namespace
}  // namespace CoreTest
