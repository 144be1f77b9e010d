#pragma once
// The parameters of the three offset kinds. The models outlive the screens (one each in the
// model storage), so a second visit shows what was entered before; each parameter reaches the
// running offset task when its property changes, and only a task of the model's own kind.

#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Settings/Objects/TModelProperty.h"

namespace SCREEN_MODEL {

class OffsetIntersectionSurveyModel : public BaseScreenModel {
 public:
  OffsetIntersectionSurveyModel();
  ~OffsetIntersectionSurveyModel() override;
  // Radii around P1 and P2.
  Settings::TModelProperty<double> R1, R2;
  // "Left" or "Right", first taken from its setting; the screen hands it to the task.
  Settings::TModelProperty<std::wstring> side;
};

class OffsetOfflineSurveyModel : public BaseScreenModel {
 public:
  OffsetOfflineSurveyModel();
  ~OffsetOfflineSurveyModel() override;
  // Along the line P1 -> P2 from P1; across it, positive to the right.
  Settings::TModelProperty<double> D1, D2;
};

class OffsetTraverseSurveyModel : public BaseScreenModel {
 public:
  OffsetTraverseSurveyModel();
  ~OffsetTraverseSurveyModel() override;
  // Distance from P2, angle at P2 in degrees clockwise from the direction to P1, height difference.
  Settings::TModelProperty<double> D, A, dH;
};

}  // namespace SCREEN_MODEL
