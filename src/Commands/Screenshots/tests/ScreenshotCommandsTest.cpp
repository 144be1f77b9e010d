#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Images/CxImage.h"

using Commands::ScreenshotCreatingCommand;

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
    captions.push_back(caption + L"/" + std::to_wstring(kind) + (dated ? L"/dated" : L""));
    return true;
  });
  services_.caption = "Survey: Point/1";
  SmartPtr::SharedPtr<ScreenshotCreatingCommand> command(
      new ScreenshotCreatingCommand(0, true, [](const std::string&) { return false; }));
  CGUICommandHandler::Instance().AddCommand(command);
  RunUntilIdle();
  ScreenshotCreatingCommand::SetService(nullptr);
  EXPECT_EQ(captions, std::vector<std::wstring>{L"Survey: Point/1/5/dated"});
}

TEST(ScreenshotCommandsTest, ChunkedAndWholeWritesGiveTheSameFile) {
  std::vector<uint8_t> rgba(64 * 48 * 4);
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
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  CxImage decoded;
  EXPECT_TRUE(decoded.Load(std::string(whole.begin(), whole.end())));
  EXPECT_EQ(decoded.GetWidth(), 64u);
  std::remove(std::string(whole.begin(), whole.end()).c_str());
  std::remove(std::string(chunked.begin(), chunked.end()).c_str());

  Commands::SaveImageCommand none(nullptr, whole, kScreenshotFormat, false);
  none.Run();
  EXPECT_FALSE(none.WasWritten());
}
