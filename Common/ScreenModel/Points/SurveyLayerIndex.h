#pragma once
// The index of the layer that receives surveyed objects, as a property the point models follow:
// the add-point model refreshes its coordinate text and the fixed-base model re-expresses its
// position when it changes. Setting it also sets the survey manager's index. GUI thread.

#include "Settings/Objects/TModelProperty.h"

namespace SCREEN_MODEL {

Settings::TModelProperty<int>& SurveyLayerIndex();
// The survey manager's index (when there is a manager) and the property, whose subscribers run.
void SetSurveyLayerIndex(int index);

}  // namespace SCREEN_MODEL
