// The sound test as a user runs it: the three fixed files, Play of the chosen file (twice
// restarts it, another row replaces it), Stop, and leaving the screen stopping the sound.

#include <string>
#include <vector>

#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/SystemToolsScreens/TestSoundScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

using SystemToolsScreens::TestSound;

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

  std::vector<std::wstring> audio_;
};

TEST_F(TestSoundTest, PlayStopAndLeavingStops) {
  Open(TestSound::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  const std::wstring sounds = Util::GetProgramDirectory() + L"/Sounds/";
  ASSERT_EQ(Screen()->GetRows().GetNumberOfRows(), 3);
  for (int row = 0; row < 3; ++row) {
    auto* item = dynamic_cast<CKP4ModelItemText*>(Screen()->GetRows().GetItem(row, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetText().ToWide(), TestSound::kFiles[static_cast<std::size_t>(row)]);
  }

  // The panel starts on its first row.
  EXPECT_EQ(Screen()->GetSelectedPath(), sounds + TestSound::kFiles[0]);
  Screen()->Choose(1);
  const std::wstring second = sounds + TestSound::kFiles[1];
  EXPECT_EQ(Screen()->GetSelectedPath(), second);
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

}  // namespace
