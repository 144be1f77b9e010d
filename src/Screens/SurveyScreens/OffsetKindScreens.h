/*
 * Declares three screens that differ in their model, their parameter rows and their preview
 * points, and take the rest from BaseOffsetSurveyScreen through BaseScreenWithModel.
 */
#pragma once
// The screens of the three offset kinds over their models: intersection (212: R1, R2 and the
// side), offline (213: D1, D2) and traverse (216: A, D, dH).

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Action/OffsetSurveyModels.h"
#include "Screens/SurveyScreens/BaseOffsetSurveyScreen.h"

class CKP4RadioButtonControl;

// The one kind here that listens to its model, which is why it alone has a destructor and an
// OnDeactivate override: both end the subscription.
class OffsetIntersectionSurveyScreen
    : public BaseScreenWithModel<SCREEN_MODEL::OffsetIntersectionSurveyModel, BaseOffsetSurveyScreen> {
 public:
  static constexpr int kScreenId = 212;
  explicit OffsetIntersectionSurveyScreen(const ScreenCreateArgs& args);
  ~OffsetIntersectionSurveyScreen() override;
  void OnDeactivate() override;
  // Called by the side property's subscription; it updates the task first and the displayed result
  // second.
  void OnSideChanged();
  // 0 "P31(Left)", 1 "P32(Right)".
  CKP4RadioButtonControl* GetSideButton(int index) const { return sideButtons_[index]; }

 protected:
  // Adds to the selection passed in, and leaves it as it is when the current task is not an
  // intersection.
  void PreviewPoints(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3,
                     MapControl::MapSelection& selection) override;

 private:
  void AddSideRows();

  // Null until AddSideRows has run. GetSideButton indexes this array directly, so its argument
  // must be 0 or 1.
  CKP4RadioButtonControl* sideButtons_[2] = {nullptr, nullptr};
};

class OffsetOfflineSurveyScreen
    : public BaseScreenWithModel<SCREEN_MODEL::OffsetOfflineSurveyModel, BaseOffsetSurveyScreen> {
 public:
  static constexpr int kScreenId = 213;
  explicit OffsetOfflineSurveyScreen(const ScreenCreateArgs& args);

 protected:
  void PreviewPoints(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3,
                     MapControl::MapSelection& selection) override;
};

class OffsetTraverseSurveyScreen
    : public BaseScreenWithModel<SCREEN_MODEL::OffsetTraverseSurveyModel, BaseOffsetSurveyScreen> {
 public:
  static constexpr int kScreenId = 216;
  explicit OffsetTraverseSurveyScreen(const ScreenCreateArgs& args);

 protected:
  void PreviewPoints(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3,
                     MapControl::MapSelection& selection) override;
};
