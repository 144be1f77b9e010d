/*
 * Checks screenshots from the choice of kind to the saved picture. The first tests look at the
 * command that settles kind and folder and passes the screen's caption to an installed service.
 * The later ones run the image save directly, whole and in chunks, or through the background
 * helper, and look at the file, the sound and the hand-over. The service, sound output, handler,
 * maker and upload queue are process-wide hooks, so what a test installs must be taken out before
 * a later test can reach it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Core/Audio/AudioOutput.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/Commands/ICommandHandler.h"

using Commands::ScreenshotCreatingCommand;

// Kind 0 resolves through the setting: without upload (0, dated) becomes (5, dated), with upload
// it becomes (7, undated). The other kinds keep both values, so 6 stays 6 and dated even with
// upload on.
TEST(ScreenshotCommandsTest, KindZeroChoosesByTheUploadSetting) {
  struct Case {
    int kind;
    bool dated;
    bool upload;
    int expectedKind;
    bool expectedDated;
  };
  const Case cases[] = {
      {0, true, false, 5, true}, {0, true, true, 7, false}, {6, true, true, 6, true}, {7, false, false, 7, false},
  };
  for (const Case& c : cases) {
    // The callback replaces the settings store and also checks that no other setting id is asked
    // for.
    ScreenshotCreatingCommand command(c.kind, c.dated, [&](const std::string& id) {
      EXPECT_EQ(id, ScreenshotCreatingCommand::kUploadSetting);
      return c.upload;
    });
    EXPECT_EQ(command.GetKind(), c.expectedKind);
    EXPECT_EQ(command.GetDatedFolder(), c.expectedDated);
  }
}

TEST_F(CommandsTest, TheScreenshotTakesTheCurrentScreensCaption) {
  std::vector<std::wstring> captions;
  ScreenshotCreatingCommand::SetService([&](const std::wstring& caption, int kind, bool dated) {
    // Folds the three arguments into one text, so a single comparison also catches a second call.
    captions.push_back(caption + L"/" + std::to_wstring(kind) + (dated ? L"/dated" : L""));
    return true;
  });
  // The colon and the slash must reach the service unchanged; kind 0 without upload then adds
  // /5/dated.
  services_.caption = "Survey: Point/1";
  SmartPtr::SharedPtr<ScreenshotCreatingCommand> command(
      new ScreenshotCreatingCommand(0, true, [](const std::string&) { return false; }));
  CGUICommandHandler::Instance().AddCommand(command);
  RunUntilIdle();
  // The service holds a reference to the local captions, so it is removed before that vector goes
  // out of scope.
  ScreenshotCreatingCommand::SetService(nullptr);
  EXPECT_EQ(captions, std::vector<std::wstring>{L"Survey: Point/1/5/dated"});
}

TEST(ScreenshotCommandsTest, ChunkedAndWholeWritesGiveTheSameFile) {
  std::vector<uint8_t> rgba(64 * 48 * 4);
  // The cast wraps at 256, so byte 37 is 259 - 256 = 3; varied bytes make a lost or swapped chunk
  // visible.
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
  auto image = boost::shared_ptr<CxImage>(new CxImage);
  ASSERT_TRUE(image->CreateFromArray(rgba.data(), 64, 48, 32, 64 * 4, false));
  const std::string dir = ::testing::TempDir();
  const std::wstring whole = std::wstring(dir.begin(), dir.end()) + L"shot_whole.png";
  const std::wstring chunked = std::wstring(dir.begin(), dir.end()) + L"shot_chunked.png";
  Commands::SaveImageCommand a(image, whole, kScreenshotFormat, false);
  Commands::SaveImageCommand b(image, chunked, kScreenshotFormat, true);
  a.Run();
  b.Run();
  EXPECT_TRUE(a.WasWritten());
  EXPECT_TRUE(b.WasWritten());
  auto read = [](const std::wstring& path) {
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  const auto first = read(whole), second = read(chunked);
  // Two files that cannot be opened would both read as empty and compare equal, hence this check
  // first.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  // Equal files could still be equally broken, so one of them is decoded as well.
  CxImage decoded;
  EXPECT_TRUE(decoded.Load(std::string(whole.begin(), whole.end())));
  EXPECT_EQ(decoded.GetWidth(), 64u);
  std::remove(std::string(whole.begin(), whole.end()).c_str());
  std::remove(std::string(chunked.begin(), chunked.end()).c_str());

  // A null image must be survived by Run and reported as not written.
  Commands::SaveImageCommand none(nullptr, whole, kScreenshotFormat, false);
  none.Run();
  EXPECT_FALSE(none.WasWritten());
}

namespace {

// Uses EXPECT_TRUE because the fatal ASSERT macros need a function that returns void.
boost::shared_ptr<CxImage> SmallImage() {
  std::vector<uint8_t> rgba(16 * 8 * 4, 0x80);
  auto image = boost::shared_ptr<CxImage>(new CxImage);
  EXPECT_TRUE(image->CreateFromArray(rgba.data(), 16, 8, 32, 16 * 4, false));
  return image;
}

// Widens byte by byte without decoding, so only ASCII paths come out as the right wide text.
std::wstring TempPath(const char* leaf) {
  const std::string dir = ::testing::TempDir() + leaf;
  return std::wstring(dir.begin(), dir.end());
}

// An empty file counts as existing, which the check of the reserved file relies on.
bool Exists(const std::wstring& path) { return std::ifstream(std::string(path.begin(), path.end())).good(); }

class RecordingAudio : public Core::IAudioOutput {
 public:
  void PlaySnd(const std::wstring& path) override { played.push_back(path); }
  void SetVolume(int) override {}
  std::vector<std::wstring> played;
};

// Runs what is posted at once, and keeps the names of the commands.
class InlineHandler : public Util::ICommandHandler {
 public:
  // The command has finished when this returns, so a test can look at its results without waiting.
  bool Post(const boost::shared_ptr<Util::AbstractCommand>& command) override {
    names.push_back(command->GetName());
    command->Run();
    return true;
  }
  std::uint32_t GetPendingCount() override { return 0; }
  bool IsIdle() override { return true; }
  void WaitIdle() override {}
  std::vector<std::string> names;
};

class SaveImageCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { Core::SetAudioOutput(&audio); }
  // The audio member dies with the fixture, and the handler and lambdas a test installs are its
  // locals, already gone here; clearing the hooks keeps later tests from calling into them.
  void TearDown() override {
    Core::SetAudioOutput(nullptr);
    Core::SetLongTasksHandler(nullptr);
    Core::SetSaveImageCommandMaker(nullptr);
    Core::SetScreenshotUploadQueue(nullptr);
  }
  RecordingAudio audio;
};

}  // namespace

// A reserved file (the unique name is taken before the save runs) is removed when the write
// fails, the refusal is heard and the written-file hand-over never runs.
TEST_F(SaveImageCommandTest, AFailedWriteLeavesNoFileAndIsRefused) {
  const std::wstring reserved = TempPath("reserved_shot.png");
  std::ofstream(std::string(reserved.begin(), reserved.end())) << "";
  std::vector<std::wstring> saved;
  Commands::SaveImageCommand missing(nullptr, reserved, kScreenshotFormat, false);
  missing.SetOnSaved([&](const std::wstring& path) { saved.push_back(path); });
  missing.Run();
  // Here there is a picture, but the parent folder does not exist, so the file cannot be opened.
  Commands::SaveImageCommand unwritable(SmallImage(), TempPath("no_such_folder/shot.png"), kScreenshotFormat, true);
  unwritable.SetOnSaved([&](const std::wstring& path) { saved.push_back(path); });
  unwritable.Run();
  EXPECT_FALSE(missing.WasWritten());
  EXPECT_FALSE(unwritable.WasWritten());
  EXPECT_FALSE(Exists(reserved));
  EXPECT_TRUE(saved.empty());
  // One refusal for each of the two saves, and no accepted sound.
  EXPECT_EQ(audio.played, (std::vector<std::wstring>{Core::kRefusedSound, Core::kRefusedSound}));
}

// With the command's maker installed, as the program installs it, the helpers' background save
// queues this command: the picture is written, accepted and handed to the upload queue.
TEST_F(SaveImageCommandTest, TheBackgroundSaveQueuesThisCommand) {
  InlineHandler handler;
  Core::SetLongTasksHandler(&handler);
  Core::SetSaveImageCommandMaker(&Commands::SaveImageCommand::Make);
  std::vector<std::wstring> uploaded;
  Core::SetScreenshotUploadQueue([&](const std::wstring& path) { uploaded.push_back(path); });
  const std::wstring path = TempPath("background_shot.png");
  // InlineHandler runs the save inside this call, so the file, the upload and the sound can be
  // checked right below.
  ASSERT_TRUE(SaveImageInBackground(path, SmallImage(), true));
  EXPECT_EQ(handler.names, std::vector<std::string>{"SaveImageCommand"});
  EXPECT_TRUE(Exists(path));
  EXPECT_EQ(uploaded, std::vector<std::wstring>{path});
  EXPECT_EQ(audio.played, std::vector<std::wstring>{Core::kAcceptedSound});
  std::remove(std::string(path.begin(), path.end()).c_str());
}
