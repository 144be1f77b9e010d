// The sound test as a user runs it: the three fixed files read behind the wait message and shown
// by their device paths, Play of the chosen file (twice restarts it, another row replaces it, no
// row passes no path), Stop, and leaving the screen stopping the sound.

#include <string>
#include <vector>

#include "Screens/SystemToolsScreens/TestSoundScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

class TestSoundTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    SystemToolsScreens::SystemFacts facts;
    facts.playSound = [this](const std::wstring& path) { audio_.push_back(L"play " + path); };
    facts.stopSound = [this] { audio_.push_back(L"stop"); };
    SystemToolsScreens::SetSystemFacts(facts);
  }
  TestSound* Screen() { return dynamic_cast<TestSound*>(Current()); }
  // Draws until the wait has shown its message and the rows are read.
  void ReadList() {
    for (int turn = 0; Screen() && Screen()->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) {
      Screen()->DoDraw();
      clock_.Advance(100);
      Step();
    }
    ASSERT_EQ(Screen()->GetWaitState(), CKP4BaseScreen::kWaitIdle);
  }

  std::vector<std::wstring> audio_;
};

TEST_F(TestSoundTest, RowsReadBehindTheWaitShowTheDevicePathsOfTheThreeFiles) {
  Open(TestSound::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // Until the screen has been drawn the list is empty; "Play" then has no row and passes no path.
  EXPECT_EQ(Screen()->GetRows().GetNumberOfRows(), 0);
  Screen()->Play();
  EXPECT_EQ(audio_, std::vector<std::wstring>{L"play "});
  Screen()->DoDraw();
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Reading files...");
  ReadList();
  EXPECT_FALSE(MessageShown());

  const std::wstring program = Util::GetProgramDirectory();
  ASSERT_EQ(Screen()->GetRows().GetNumberOfRows(), 3);
  EXPECT_EQ(Screen()->GetRows().GetColumnName(0).ToWide(), L"Audio files names");
  for (int row = 0; row < 3; ++row) {
    const std::wstring name = TestSound::kFiles[static_cast<std::size_t>(row)];
    const std::wstring shown = Screen()->RowText(row);
    EXPECT_EQ(shown, L"\\Mounted Volume\\YQ\\Sounds\\" + name);
    EXPECT_EQ(shown.find(program), std::wstring::npos) << "no host folder on the screen";
    Screen()->Choose(row);
    EXPECT_EQ(Screen()->GetSelectedPath(), program + L"/Sounds/" + name);
  }
}

TEST_F(TestSoundTest, PlayStopAndLeavingStops) {
  Open(TestSound::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  ReadList();
  const std::wstring sounds = Util::GetProgramDirectory() + L"/Sounds/";
  // The panel starts on its first row.
  EXPECT_EQ(Screen()->GetSelectedPath(), sounds + TestSound::kFiles[0]);
  Screen()->Choose(1);
  const std::wstring second = sounds + TestSound::kFiles[1];
  Press("Play");
  Press("Play");
  Screen()->Choose(2);
  Press("Play");
  Press("Stop");
  EXPECT_EQ(audio_, (std::vector<std::wstring>{L"play " + second, L"play " + second,
                                               L"play " + sounds + TestSound::kFiles[2], L"stop"}));
  audio_.clear();
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  RunSlide();
  ASSERT_FALSE(audio_.empty());
  EXPECT_EQ(audio_.front(), L"stop");
}

// The two buttons carry no command of their own: the screen takes their clicks.
TEST_F(TestSoundTest, TheScreenTakesTheButtonsClicks) {
  Open(TestSound::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  ReadList();
  for (const char* id : {"Play", "Stop"}) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->FindAutoTestObject(id));
    ASSERT_NE(button, nullptr) << id;
    EXPECT_FALSE(button->GetCommand()) << id;
  }
  Press("Stop");
  Press("Play");
  const std::wstring first = Util::GetProgramDirectory() + L"/Sounds/" + TestSound::kFiles[0];
  EXPECT_EQ(audio_, (std::vector<std::wstring>{L"stop", L"play " + first}));
}

}  // namespace
