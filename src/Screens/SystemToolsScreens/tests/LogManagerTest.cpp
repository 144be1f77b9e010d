// The log manager: its layout (the categories three a row, three categories without a box), what
// each box changes in the logger, in the trace file and beside them, and "Reconnect" with a refused
// address.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <set>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/DataStreamRouter.h"
#include "Screens/SystemToolsScreens/ScreenLogManager.h"
#include "Screens/SystemToolsScreens/UhfGnssLogObserver.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LogManagerTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    SetSystem(1, true);
    Util::Logger& logger = Util::Logger::Instance();
    enabled_ = logger.IsEnabled();
    outputs_ = logger.GetOutputs();
    for (int category = 0; category < 24; ++category) categories_[category] = logger.IsCategoryEnabled(category);
  }
  void TearDown() override {
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetEnabled(enabled_);
    logger.SetOutput(false, 0xffffffffu);
    logger.SetOutput(true, outputs_);
    for (const auto& [category, on] : categories_) logger.EnableCategory(category, on);
    ThreadStatistics::Instance().StopIdleThread();
    SystemToolsScreensTest::TearDown();
  }

  bool enabled_ = false;
  unsigned outputs_ = 0;
  std::map<int, bool> categories_;
};

TEST_F(LogManagerTest, CategoriesStandThreeARowWithoutTheThreeThatCannotBeSwitched) {
  Util::Logger::Instance().EnableCategory(5, true);
  Util::Logger::Instance().EnableCategory(6, false);
  Open(ScreenLogManager::kScreenId);
  auto* screen = dynamic_cast<ScreenLogManager*>(Current());
  ASSERT_NE(screen, nullptr);
  const auto& boxes = screen->GetCategoryBoxes();
  ASSERT_EQ(boxes.size(), 21u);
  const int rows[7][3] = {{0, 1, 2}, {3, 5, 6}, {7, 8, 10}, {11, 12, 13}, {14, 15, 17}, {18, 19, 20}, {21, 22, 23}};
  std::size_t index = 0;
  for (const auto& row : rows) {
    for (const int category : row) {
      CKP4CheckBoxControl* box = boxes[index];
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->GetCaptionLabel()->GetLabel()->GetText().ToWide(), ScreenLogManager::CategoryName(category));
      EXPECT_EQ(box->GetRelYPos(), boxes[index - index % 3]->GetRelYPos()) << category;
      if (index >= 3) {
        EXPECT_GT(box->GetRelYPos(), boxes[index - 3]->GetRelYPos()) << category;
      }
      EXPECT_EQ(box->IsChecked(), Util::Logger::Instance().IsCategoryEnabled(category)) << category;
      ++index;
    }
  }
  for (const char* missing : {"SoundIn", "StatusBar", "AutoTest"}) EXPECT_EQ(Find<CGUIObject>(missing), nullptr);
  EXPECT_STREQ(Util::WideToUtf8(ScreenLogManager::CategoryName(24)).c_str(), "Unknown");
  EXPECT_STREQ(Util::WideToUtf8(ScreenLogManager::CategoryName(-1)).c_str(), "Unknown");
  // Twenty-five boxes in all: the logger, three outputs, 21 categories.
  for (const char* caption : {"Enable Logger", "Output To Port", "Output To File", "Collect Statistics"})
    EXPECT_NE(Find<CKP4CheckBoxControl>(caption), nullptr) << caption;
  // Building the screen changed nothing.
  EXPECT_TRUE(Util::Logger::Instance().IsCategoryEnabled(5));
  EXPECT_FALSE(Util::Logger::Instance().IsCategoryEnabled(6));
}

TEST_F(LogManagerTest, EachBoxSwitchesItsOwnPartOfTheLogger) {
  Util::Logger& logger = Util::Logger::Instance();
  logger.SetEnabled(false);
  logger.SetOutput(true, 1 | 2 | 4);
  logger.EnableCategory(17, true);
  Settings::SetValueByKey<bool>(ScreenLogManager::kHeapInfoSetting, false, Settings::kStoreAndMap);
  Open(ScreenLogManager::kScreenId);
  EXPECT_FALSE(Find<CKP4CheckBoxControl>("Enable Logger")->IsChecked());
  const bool mapScreen = logger.IsCategoryEnabled(18);
  Press("Enable Logger");
  EXPECT_TRUE(logger.IsEnabled());
  EXPECT_EQ(logger.IsCategoryEnabled(18), mapScreen);

  Press("Output To File");
  EXPECT_EQ(logger.GetOutputs() & 7u, 1u | 4u);

  // HeapInfo writes its setting although the category was on already: the box was checked, the
  // press unchecks and the next checks it.
  Press("HeapInfo");
  EXPECT_FALSE(logger.IsCategoryEnabled(17));
  EXPECT_FALSE(Settings::GetValueBoolById(ScreenLogManager::kHeapInfoSetting));
  Press("HeapInfo");
  EXPECT_TRUE(logger.IsCategoryEnabled(17));
  EXPECT_TRUE(Settings::GetValueBoolById(ScreenLogManager::kHeapInfoSetting));

  // The idle thread starts and ends on its own time: wait (bounded) for it to follow the box.
  const auto idleFollows = [&logger] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ThreadStatistics::Instance().IsIdleThreadRunning() != logger.IsCategoryEnabled(13) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    return ThreadStatistics::Instance().IsIdleThreadRunning() == logger.IsCategoryEnabled(13);
  };
  Press("CPU loading");
  EXPECT_TRUE(idleFollows());
  Press("CPU loading");
  EXPECT_TRUE(idleFollows());

  Press("MapScreen");
  EXPECT_NE(logger.IsCategoryEnabled(18), mapScreen);
}

// What the boxes are for: a category's lines reach the trace file while its box is checked and
// stay out once it is unchecked; the logger's own boxes close the file to every category.
TEST_F(LogManagerTest, EachCategoryBoxLetsItsLinesIntoTheTraceFile) {
  Util::Logger& logger = Util::Logger::Instance();
  const std::string savedFile = logger.GetFileName();
  const std::string trace = root_ + "/data/YQ_TRACE.txt";
  logger.SetFileName(trace);
  logger.SetEnabled(true);
  logger.SetOutput(true, Util::LogOutput::File);
  for (int category = 0; category < 24; ++category) logger.EnableCategory(category, false);
  Open(ScreenLogManager::kScreenId);
  const auto probe = [](const char* state, int category) {
    return std::string("probe ") + state + " " + std::to_string(category);
  };
  std::map<int, bool> shown;
  for (int category = 0; category < 24; ++category) {
    if (!ScreenLogManager::HasCategoryBox(category)) {
      Util::Log(probe("on", category), true, category);
      shown[category] = false;
      continue;
    }
    const std::string caption = Util::WideToUtf8(ScreenLogManager::CategoryName(category));
    Press(caption);
    // "UhfOutStream" cannot start its data logger here, so it unchecks itself again.
    shown[category] = Find<CKP4CheckBoxControl>(caption)->IsChecked();
    Util::Log(probe("on", category), true, category);
    if (shown[category]) Press(caption);
    Util::Log(probe("off", category), true, category);
  }
  Press("Output To File");
  logger.EnableCategory(0, true);
  Util::Log("probe without the file output", true, 0);
  Press("Output To File");
  Press("Enable Logger");
  Util::Log("probe with the logger off", true, 0);
  const std::string text = ReadWhole(trace);
  logger.SetFileName(savedFile);

  for (const auto& [category, on] : shown) {
    EXPECT_EQ(text.find(probe("on", category) + "\n") != std::string::npos, on) << category;
    EXPECT_EQ(text.find(probe("off", category) + "\n"), std::string::npos) << category;
  }
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const auto& entry) { return entry.second; }), 20)
      << "every box but UhfOutStream's";
  EXPECT_EQ(text.find("probe without the file output"), std::string::npos);
  EXPECT_EQ(text.find("probe with the logger off"), std::string::npos);
}

TEST_F(LogManagerTest, UhfOutStreamThatCannotLogStaysUnchecked) {
  // No device manager here: the data logger cannot start, so neither box nor category claims it.
  Util::Logger::Instance().EnableCategory(19, false);
  Open(ScreenLogManager::kScreenId);
  Press("UhfOutStream");
  EXPECT_FALSE(DataStreamObserver::GetUhfGnssLogObserver().IsStarted());
  EXPECT_FALSE(Find<CKP4CheckBoxControl>("UhfOutStream")->IsChecked());
  EXPECT_FALSE(Util::Logger::Instance().IsCategoryEnabled(19));
}

TEST_F(LogManagerTest, UhfOutStreamWithoutACardLogsInTheDeviceRoot) {
  // A router but no card: the card's root comes as an empty text, so the log runs in the device's
  // root; the box stays checked and the category on.
  DataStreamRouter router;
  DataStreamObserver::UhfLogLink link;
  link.router = [&router] { return &router; };
  link.modemStream = [] { return std::shared_ptr<Util::IDataStream>(); };
  DataStreamObserver::SetUhfGnssLogLink(link);
  const std::filesystem::path device = Util::WideToUtf8(Util::GetFolderRoot(Util::FolderRoot::Device));
  std::filesystem::create_directories(device);
  Util::Logger::Instance().EnableCategory(19, false);
  Open(ScreenLogManager::kScreenId);
  const TestSupport::LogCapture log;
  Press("UhfOutStream");
  EXPECT_TRUE(DataStreamObserver::GetUhfGnssLogObserver().IsStarted());
  EXPECT_TRUE(Find<CKP4CheckBoxControl>("UhfOutStream")->IsChecked());
  EXPECT_TRUE(Util::Logger::Instance().IsCategoryEnabled(19));
  int logs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(device))
    logs += entry.path().filename().string().rfind("UhfOut_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(logs, 1) << "the log's file in the device root";
  // The folder is the card's root as the storage layer gives it, with its own line.
  EXPECT_NE(log.TextNow().find(L"GetSDCardRootDir:"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
  Press("UhfOutStream");
  EXPECT_FALSE(DataStreamObserver::GetUhfGnssLogObserver().IsStarted());
  DataStreamObserver::SetUhfGnssLogLink({});
}

TEST_F(LogManagerTest, ReconnectReportsNothingOfItsOwn) {
  // Whether the mapper opens the port or refuses the address, the screen shows no message.
  for (const wchar_t* address : {L"Serial:COM1:115200", L"TCP:10.0.0.1:4000"}) {
    Settings::SetValueTextById(ScreenLogManager::kPortAddressSetting, address, Settings::kStoreWithoutMapping);
    Open(ScreenLogManager::kScreenId);
    Press("Reconnect");
    EXPECT_FALSE(MessageShown()) << Util::WideToUtf8(address);
    // The address is left as it was.
    EXPECT_EQ(Value(ScreenLogManager::kPortAddressSetting), address);
  }
}

}  // namespace
