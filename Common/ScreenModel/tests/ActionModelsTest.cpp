/*
 * Exercises the models behind the survey action screen: the start state, texts and zoom limits of
 * `CActionScreenModel`, the hand-over of stake-line ids, and the apply step of `MapAddPolyModel`.
 * Tests of the screen model alone build it on the stack, while those on `ActionModels` fetch
 * models with `Model<T>()`, so a value set on one model can reach another, as the two stake object
 * ids do. Screen sources and stake steps are installed through free or static functions and
 * outlive a single model, so they are put back once used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "IdleSurveyAction.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/KP4StakeLineSurveyScreenModel.h"
#include "ScreenModel/Map/MapAddPolyModel.h"
#include "Survey/tests/MapWorld/ProgramModelsFixture.h"

namespace {

using SCREEN_MODEL::CActionScreenModel;

TEST(CActionScreenModel, AFreshModelAsksForScaleAndRedrawAndBlocksAStart) {
  CActionScreenModel model;
  EXPECT_TRUE(model.scaleChanged);
  EXPECT_TRUE(model.redrawRequested);
  EXPECT_TRUE(model.noTransformationModel);
  EXPECT_TRUE(model.positionNotConvertible);
  EXPECT_EQ(model.stakeInfoText, L"---");
  EXPECT_EQ(model.GetElapsedCount(), 0);
  EXPECT_TRUE(model.overlayFirstPage);
  EXPECT_FALSE(model.mapResetRequested || model.mapRefreshRequested || model.alternateLayout);
}

// The parcel's result the result tile names is the survey text: the survey's reset empties it
// with the coordinate texts.
TEST(CActionScreenModel, TheResultNameIsTheSurveyTextThatAResetEmpties) {
  CActionScreenModel model;
  model.SetResultName(L"Parcel 3: 4 points");
  EXPECT_EQ(model.GetSurveyInfoText(), L"Parcel 3: 4 points");
  model.SetCoordinateTexts({{L"N 1", L"E 2", L"H 3"}});
  model.ClearSurveyTexts();
  EXPECT_EQ(model.GetResultName(), L"");
  EXPECT_EQ(model.GetCoordinateTexts().axis[2], L"");
}

// Zooming in halves the scale and zooming out doubles it, with the candidate returned through
// `next`. From 0.004 the step gives 0.002 and is accepted, and from 1000 it gives 2000. A step
// that lands exactly on a limit is refused, as `maxScale / 2` doubled shows.
TEST(CActionScreenModel, ZoomStaysInsideTheOpenLimits) {
  CActionScreenModel model;
  double next = 0;
  EXPECT_FALSE(model.ZoomIn(0.002, next));  // 0.001 is not above the limit
  EXPECT_TRUE(model.ZoomIn(0.004, next));
  EXPECT_DOUBLE_EQ(next, 0.002);
  EXPECT_FALSE(model.ZoomOut(model.maxScale / 2, next));  // exactly the limit
  EXPECT_TRUE(model.ZoomOut(1000.0, next));
  EXPECT_DOUBLE_EQ(next, 2000.0);
}

// The survey events write the texts on the survey manager's thread while the screen reads them.
TEST(CActionScreenModel, TextsWrittenOnTheSurveyThreadAreHandedOverWhole) {
  CActionScreenModel model;
  std::thread survey([&model] {
    for (int i = 0; i < 2000; ++i) {
      SCREEN_MODEL::CoordinateTexts texts;
      // One number goes into all three axes behind a two-character prefix, so a torn read shows
      // up: "N 7" beside "H 8" would compare "7" with "8".
      texts.axis = {L"N " + std::to_wstring(i), L"E " + std::to_wstring(i), L"H " + std::to_wstring(i)};
      model.SetCoordinateTexts(texts);
      model.SetSurveyInfoText(L"Lines: " + std::to_wstring(i));
      model.mapResetRequested = true;
      if (i % 100 == 0) model.ClearSurveyTexts();
    }
  });
  for (int i = 0; i < 2000; ++i) {
    // One call copies all three axes; a call per axis could fall on either side of a write. The
    // clears make empty texts possible, and `substr(2)` throws on an empty string, hence the
    // checks below.
    const SCREEN_MODEL::CoordinateTexts texts = model.GetCoordinateTexts();
    // All three from one write, or all three cleared.
    EXPECT_EQ(texts.axis[0].empty() ? std::wstring() : texts.axis[0].substr(2),
              texts.axis[2].empty() ? std::wstring() : texts.axis[2].substr(2));
    // The result is dropped, as the call is there to overlap with the writer's
    // `SetSurveyInfoText`.
    model.GetSurveyInfoText();
    // Taking and clearing the flag in one step keeps a request that arrives between a separate
    // read and write from being lost.
    model.mapResetRequested.exchange(false);
  }
  // The thread uses `model` by reference, so it has to end before `model` goes out of scope.
  survey.join();
}

TEST(ActionScreenQueries, WithoutASurveyThereIsNoOffsetTitle) {
  EXPECT_FALSE(SCREEN_MODEL::IsOffsetSurvey());
  // The title source would return "Offset task", yet the title stays empty because no offset
  // survey runs. The antenna input has no such condition and passes its source's 2 through.
  SCREEN_MODEL::SetActionScreenSources({[] { return std::wstring(L"Offset task"); }, [] { return 2; }});
  EXPECT_EQ(SCREEN_MODEL::GetOffsetSurveyTitle(), L"");
  EXPECT_EQ(SCREEN_MODEL::GetAntennaInput(), 2);
  // Empty sources replace the lambdas for later tests, and the antenna input then falls back to 0.
  SCREEN_MODEL::SetActionScreenSources({});
  EXPECT_EQ(SCREEN_MODEL::GetAntennaInput(), 0);
}

class ActionModels : public ScreenModelsTest::ProgramModelsTest {
 protected:
  void TearDown() override {
    // The steps are static and their lambdas refer to locals of the test body, so they must not
    // stay installed after it.
    SCREEN_MODEL::KP4StakeLineSurveyScreenModel::SetStakeSteps(nullptr, nullptr);
    ProgramModelsTest::TearDown();
  }
};

TEST_F(ActionModels, TitleVisibilityFollowsItsSetting) {
  EXPECT_TRUE(SCREEN_MODEL::IsTitleVisible());
  // The setting changes after a first read, so a cached answer would fail the next check.
  Write("Stng/ActionScreen/Test/title_visibility", L"off");
  EXPECT_FALSE(SCREEN_MODEL::IsTitleVisible());
}

TEST_F(ActionModels, StakeLineHandsBothActionScreenIdsToTheStepsAndNeverRefusesNext) {
  auto& stake = *Model<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>();
  stake.NotifyLineChosen();  // "Next" before a handler: nothing
  GUID start{};
  start.Data1 = 11;
  stake.SetStartPoint(start);
  stake.SetEndPoint(start);
  int lines = 0;
  stake.SetLineChosenHandler(
      [&lines](const GUID& a, const GUID& b) { lines += (a.Data1 == 11 && b.Data1 == 11) ? 1 : 0; });
  stake.NotifyLineChosen();
  EXPECT_EQ(lines, 1);
  stake.ClearPoints();
  EXPECT_EQ(stake.GetStartPointId(), GUID{});
  EXPECT_EQ(stake.GetEndPointId(), GUID{});

  std::string error;
  EXPECT_TRUE(stake.ApplyChanges(error)) << "no steps installed: nothing to hand, nothing refused";
  EXPECT_TRUE(error.empty());

  auto& action = *Model<CActionScreenModel>();
  action.firstStakeObjectId.Data1 = 1;
  action.secondStakeObjectId.Data1 = 2;
  // Collects ids in call order. Two applies give 1, 2, 1, 2, which shows that the second step runs
  // on both passes and that its `false` on the first does not stop the next apply.
  std::vector<unsigned long> handed;
  bool secondSucceeds = false;
  SCREEN_MODEL::KP4StakeLineSurveyScreenModel::SetStakeSteps(
      [&handed](const GUID& id) { handed.push_back(id.Data1); return true; },
      [&](const GUID& id) { handed.push_back(id.Data1); return secondSucceeds; });
  // An end the survey could not take does not refuse "Next": the set-up has no result.
  EXPECT_TRUE(stake.ApplyChanges(error));
  EXPECT_TRUE(error.empty());
  secondSucceeds = true;
  EXPECT_TRUE(stake.ApplyChanges(error));
  EXPECT_EQ(handed, (std::vector<unsigned long>{1, 2, 1, 2}));
}

TEST_F(ActionModels, AddPolyApplyNeedsALiveSurveyActionAndNeverKeepsItAlive) {
  auto& poly = *Model<SCREEN_MODEL::MapAddPolyModel>();
  // The counter lives outside the action, so it can still be read once the action is destroyed.
  struct CountingUpdates : ScreenModelsTest::IdleSurveyAction {
    explicit CountingUpdates(int& updates) : updates(updates) {}
    void UpdateObject() override { ++updates; }
    int& updates;
  };
  int applied = 0;
  std::weak_ptr<SURVEY::ISurveyAction> watch;
  {
    // Nothing installed beside the model: the action itself takes over the edited settings.
    auto action = std::make_shared<CountingUpdates>(applied);
    // `action` is the one owner in this block. If the model kept a `shared_ptr`, `watch` would not
    // expire at the closing brace.
    watch = action;
    poly.SetSurveyAction(action);
    std::string error;
    EXPECT_TRUE(poly.ApplyChanges(error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(applied, 1);
  }
  EXPECT_TRUE(watch.expired());
  std::string error;
  // An ended action is reported by an exception, not by `false` and an error text. It is caught by
  // hand so that its message can be compared too.
  try {
    poly.ApplyChanges(error);
    ADD_FAILURE() << "an ended survey action is applied";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "SurveyAction is null");
  }
  EXPECT_EQ(applied, 1);
}

}  // namespace
