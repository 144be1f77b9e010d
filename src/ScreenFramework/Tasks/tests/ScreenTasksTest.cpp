// Screenshot chains over real switches of the screen manager: the order of the pictures, the
// bands and views shown for them, the kinds, and where a chain ends.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Commands/Screenshots/ScreenshotCommands.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Tasks/ScreenSequenceTaskFactory.h"
#include "ScreenFramework/Tasks/ScreenTaskViews.h"
#include "ScreenFramework/Tasks/ScreenshotTasks.h"

namespace {

// What the chain leaves behind, in order: "shot <caption> <kind> <dated>" and "band n" / "view n".
std::vector<std::string>& Events() {
  // Static, so it outlives each test; SetUp empties it.
  static std::vector<std::string> events;
  return events;
}

// Implements the view interface as well, which is what the task's dynamic_cast looks for; the band
// is recorded, not drawn.
class BandScreen : public DummyScreen, public Tasks::ISpectrumBandView {
 public:
  using DummyScreen::DummyScreen;
  void SelectBand(int index) override { Events().push_back("band " + std::to_string(index)); }
};

class ViewScreen : public DummyScreen, public Tasks::ICycleSlipsOfSnrView {
 public:
  using DummyScreen::DummyScreen;
  void SetPlotKind(int kind) override { Events().push_back("view " + std::to_string(kind)); }
};

// Filling the array registers the screens. Home, Start, Average and Action implement no view
// interface here, so they leave no band or view events.
const bool registered[] = {
    RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
    RegisterScreen(11, L"Start", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(356, L"Spectrum", &CreateScreen<BandScreen>, 8, 0),
    RegisterScreen(66, L"Slips", &CreateScreen<ViewScreen>, 8, 0),
    RegisterScreen(357, L"Average", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(2, L"Action", &CreateScreen<DummyScreen>, 8, 0),
};

// Fits the factory's Creator, which is a plain function pointer; the factory puts the returned
// object into a shared pointer.
template <class T>
BaseScreenTask* Create() {
  return new T;
}

class ScreenTasksTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    ScreenWorldTest::SetUp();
    // Checks the registration of Home, the first screen switched to below.
    ASSERT_TRUE(registered[0]);
    Events().clear();
    // Stands in for the real picture: it records caption, kind and dated flag and reports success.
    Commands::ScreenshotCreatingCommand::SetService([](const std::wstring& caption, int kind, bool dated) {
      Events().push_back("shot " + std::string(caption.begin(), caption.end()) + " " + std::to_string(kind) +
                         (dated ? " dated" : ""));
      return true;
    });
    // A name that was never selected is added to the map as false, so settings are off by default.
    Tasks::SetSettingReader([this](const std::string& id) { return taskSettings_[id]; });
    manager_->SwitchToScreen(168, nullptr, 0);
    // Leaves Start as the shown screen, from which the chains begin.
    manager_->SwitchToScreen(11, nullptr, 0);
  }
  void TearDown() override {
    Commands::ScreenshotCreatingCommand::SetService(nullptr);
    // The reader captures this fixture, so it must be gone before the fixture is.
    Tasks::SetSettingReader(nullptr);
    ScreenWorldTest::TearDown();
  }
  // Has to be called before the chain starts, as the stepped tasks read the selection when they
  // are made.
  void Select(std::initializer_list<const char*> names) {
    for (const char* name : names) taskSettings_[std::string("Stng/Gnss/Spectrum/WhatToRecord/") + name] = true;
  }
  std::shared_ptr<ScreenSequenceTaskFactory> EnvironmentAnalysis(std::vector<int> sequence) {
    auto factory = std::make_shared<ScreenSequenceTaskFactory>();
    factory->sequence = std::move(sequence);
    factory->finalScreenId = 2;
    // Creator 0 serves Start and any other screen that has no creator of its own.
    factory->RegisterCreator(0, &Create<Tasks::SpectrumScreenshotTask>);
    factory->RegisterCreator(356, &Create<Tasks::SpectrumAnalyzerScreenScreenshotTask>);
    factory->RegisterCreator(66, &Create<Tasks::CycleSlipsOfSnrScreenshotTask>);
    factory->RegisterCreator(357, &Create<Tasks::SpectrumAverageTask>);
    return factory;
  }
  // Gives the shown screen the chain and tells it phase 1, then lets the queued work run.
  void StartOnShownScreen(const std::shared_ptr<ScreenSequenceTaskFactory>& factory) {
    auto args = std::make_shared<ScreenArgs>();
    args->SetTaskFactory(factory);
    Current()->SetScreenArgs(args);
    // Phase 1 alone is enough for Start: its task does nothing in phase 0.
    Current()->NotifyTaskManager(1);
    // Runs the whole chain, since each picture and switch leads to the next one through the queue.
    RunUntilIdle();
  }

  std::map<std::string, bool> taskSettings_;
};

// Start's task takes 356 from the sequence, Spectrum's takes 66, and Slips finds the sequence used
// up and goes to the final screen 2.
TEST_F(ScreenTasksTest, TheEnvironmentAnalysisPhotographsEveryBandAndViewThenEndsOnTheFinalScreen) {
  Select({"GPS_L1", "GPS_L2", "GPS_L5", "GLN_L1", "GLN_L2", "GLN_L3"});
  StartOnShownScreen(EnvironmentAnalysis({356, 66}));
  // One picture of Start, six bands and six views. Views 1 and 0 come first because the combined
  // views are at the back of the list {5, 4, 3, 2, 0, 1}.
  const std::vector<std::string> expected = {
      "shot Start 6 dated",
      "band 0", "shot Spectrum 6 dated", "band 1", "shot Spectrum 6 dated", "band 2", "shot Spectrum 6 dated",
      "band 3", "shot Spectrum 6 dated", "band 4", "shot Spectrum 6 dated", "band 5", "shot Spectrum 6 dated",
      "view 1", "shot Slips 6 dated", "view 0", "shot Slips 6 dated", "view 2", "shot Slips 6 dated",
      "view 3", "shot Slips 6 dated", "view 4", "shot Slips 6 dated", "view 5", "shot Slips 6 dated"};
  EXPECT_EQ(Events(), expected);
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(Current()->GetScreenArgs(), nullptr) << "the chain ends with empty arguments";
}

TEST_F(ScreenTasksTest, EmptyBandAndViewListsTakeOnePictureAndGoOn) {
  // The upload setting gives kind 7 without the dated flag. No band is selected, so both lists are
  // empty and no band or view event appears.
  taskSettings_[Tasks::kUploadSetting] = true;
  StartOnShownScreen(EnvironmentAnalysis({356, 66}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"shot Start 7", "shot Spectrum 7", "shot Slips 7"}));
  EXPECT_EQ(CurrentId(), 2);
}

TEST_F(ScreenTasksTest, OnlyTheSelectedPairsGiveTheirViews) {
  // Only GPS L1 and GLN L1 are on: 0 is their combined view, 2 and 4 their single ones. Views 1, 3
  // and 5 each need an L2 setting.
  Select({"GPS_L1", "GLN_L1"});
  StartOnShownScreen(EnvironmentAnalysis({66}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"shot Start 6 dated", "view 0", "shot Slips 6 dated", "view 2",
                                                "shot Slips 6 dated", "view 4", "shot Slips 6 dated"}));
}

TEST_F(ScreenTasksTest, APhotographedScreenRunsNoTaskAgainAndTheAveragingScreenStopsTheChain) {
  // The averaging task is given 11 as its next screen; going on would show up as a switch back to
  // Start and a second picture.
  StartOnShownScreen(EnvironmentAnalysis({357, 11}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"shot Start 6 dated"}));
  EXPECT_EQ(CurrentId(), 357);
  Events().clear();
  // Another phase 1 notice on the averaging screen must lead to neither a picture nor a switch.
  Current()->NotifyTaskManager(1);
  RunUntilIdle();
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(CurrentId(), 357) << "nothing follows the averaging screen";
}

// Works on the factory alone, without screens or queued commands.
TEST(ScreenSequenceTaskFactoryTest, ANewTaskTakesTheNextIdAndAReenteredScreenKeepsItsTask) {
  ScreenSequenceTaskFactory factory;
  factory.sequence = {5, 6};
  factory.finalScreenId = 9;
  // The null result is stored as the current task, so asking for screen 1 again after a creator is
  // registered searches anew.
  EXPECT_EQ(factory.GetTask(1), nullptr) << "no creator";
  factory.RegisterCreator(0, &Create<Tasks::ScreenshotTask>);
  auto start = std::dynamic_pointer_cast<Tasks::SequenceTask>(factory.GetTask(1));
  ASSERT_TRUE(start);
  EXPECT_EQ(start->nextScreenId, 5) << "a missing task takes no id";
  // The same object comes back and no id is used up, which is why the task for screen 5 still gets
  // 6.
  EXPECT_EQ(factory.GetTask(1), start);
  EXPECT_EQ(std::dynamic_pointer_cast<Tasks::SequenceTask>(factory.GetTask(5))->nextScreenId, 6);
  auto last = std::dynamic_pointer_cast<Tasks::SequenceTask>(factory.GetTask(6));
  // The third task finds {5, 6} used up, so it gets the final screen 9 and is marked as the last.
  EXPECT_EQ(last->nextScreenId, 9);
  EXPECT_TRUE(last->isLast);
}

}  // namespace
