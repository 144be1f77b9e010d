// A fake screen drives a model the way the screen framework does: it registers the model as the
// current one, activates it, runs the apply command, and deactivates it when it is left.

#include <gtest/gtest.h>

#include <memory>

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "IdleSurveyAction.h"
#include "ScreenModel/Map/MapAddPolyModel.h"
#include "Survey/tests/MapWorld/ProgramModelsFixture.h"

namespace {

// The screen services with the screen manager's current-model slot.
class ModelScreenServices : public RecordingScreenServices {
 public:
  bool ApplyCurrentModel(std::string& message) override {
    return SCREEN_MODEL::ApplyCurrentModel(currentModel, message);
  }
  SCREEN_MODEL::BaseScreenModel* currentModel = nullptr;
};

// A model whose apply refuses with a reason.
class RefusingModel : public SCREEN_MODEL::BaseScreenModel {
 public:
  bool Apply() override {
    SetErrorText("Refused");
    return false;
  }
};

class CountingCommand : public CGUICommand {
 public:
  explicit CountingCommand(int& runs) : runs_(runs) {}
  void Do() override { ++runs_; }

 private:
  int& runs_;
};

class ApplyThroughScreen : public ScreenModelsTest::ProgramModelsTest {
 protected:
  void SetUp() override {
    ProgramModelsTest::SetUp();
    kit_.Start();
    Commands::SetScreenServices(&services_);
  }
  void TearDown() override {
    Commands::SetScreenServices(nullptr);
    kit_.Stop();
    ProgramModelsTest::TearDown();
  }
  void PressApply() {
    Commands::ApplySettingsCommand apply(CGUICommandPtr(new CountingCommand(followUps_)));
    apply.Execute();
  }

  KitWorld kit_;
  ModelScreenServices services_;
  int followUps_ = 0;
};

TEST_F(ApplyThroughScreen, ARefusalIsShownAndKeepsTheScreenAnAcceptanceRunsTheFollowUp) {
  auto* model = Model<SCREEN_MODEL::MapAddPolyModel>();
  services_.currentModel = model;  // the screen's constructor
  model->Activate();                // the screen became current

  // The drawing's survey action has already ended: the apply throws, which the command queue
  // logs; nothing is shown and the screen stays.
  EXPECT_THROW(PressApply(), std::runtime_error);
  EXPECT_TRUE(services_.boxes.empty());
  EXPECT_EQ(followUps_, 0);

  // A refusal is shown and keeps the screen.
  RefusingModel refusing;
  services_.currentModel = &refusing;
  PressApply();
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "Refused");
  EXPECT_EQ(followUps_, 0);
  services_.currentModel = model;

  auto action = std::make_shared<ScreenModelsTest::IdleSurveyAction>();
  model->SetSurveyAction(action);
  PressApply();
  EXPECT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(followUps_, 1);
  model->Deactivate();  // the screen is left
  EXPECT_TRUE(model->GetErrorText().empty());

  // A screen without a model: the apply command succeeds at once.
  services_.currentModel = nullptr;
  PressApply();
  EXPECT_EQ(followUps_, 2);
}

}  // namespace
