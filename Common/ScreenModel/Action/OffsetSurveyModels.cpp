/*
 * Passes an edited offset parameter on to the running offset task. Each constructor subscribes its
 * properties through PushOnChange, and each destructor removes them under the same owner key,
 * `this`.
 */
#include "ScreenModel/Action/OffsetSurveyModels.h"

#include <memory>

#include "ScreenModel/Action/OffsetSurveyTitle.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// The property's value into the task of the kind, when that kind runs.
template <class Task>
void PushOnChange(Settings::TModelProperty<double>& property, const void* owner, void (Task::*set)(double),
                  double scale = 1.0) {
  // The callback keeps a reference to the property, so the subscription must end before the
  // property does; the destructors unsubscribe while their members still exist.
  property.Subscribe(
      [&property, set, scale](int) {
        // The task is looked up at each change, not at subscription, because the model outlives
        // single surveys. Without a matching task the value just stays in the property.
        if (auto task = std::dynamic_pointer_cast<Task>(SCREEN_MODEL::GetCurrentOffsetTask()))
          ((*task).*set)(property.GetValue() * scale);
      },
      owner);
}

}  // namespace

namespace SCREEN_MODEL {

OffsetIntersectionSurveyModel::OffsetIntersectionSurveyModel() {
  PushOnChange(R1, this, &SURVEY::CoGoOffsetIntersectionTask::SetDistance1);
  PushOnChange(R2, this, &SURVEY::CoGoOffsetIntersectionTask::SetDistance2);
}

OffsetIntersectionSurveyModel::~OffsetIntersectionSurveyModel() {
  R1.Unsubscribe(this);
  R2.Unsubscribe(this);
}

OffsetOfflineSurveyModel::OffsetOfflineSurveyModel() {
  PushOnChange(D1, this, &SURVEY::CoGoOffsetOfflineTask::SetAlongDistance);
  PushOnChange(D2, this, &SURVEY::CoGoOffsetOfflineTask::SetOffsetDistance);
}

OffsetOfflineSurveyModel::~OffsetOfflineSurveyModel() {
  D1.Unsubscribe(this);
  D2.Unsubscribe(this);
}

OffsetTraverseSurveyModel::OffsetTraverseSurveyModel() {
  PushOnChange(D, this, &SURVEY::CoGoOffsetTraverseTask::SetDistance);
  // Entered in degrees, handed over in radians: 90 arrives as about 1.5708.
  PushOnChange(A, this, &SURVEY::CoGoOffsetTraverseTask::SetAngle, kRadiansPerDegree);
  PushOnChange(dH, this, &SURVEY::CoGoOffsetTraverseTask::SetHeightDifference);
}

OffsetTraverseSurveyModel::~OffsetTraverseSurveyModel() {
  D.Unsubscribe(this);
  A.Unsubscribe(this);
  dH.Unsubscribe(this);
}

}  // namespace SCREEN_MODEL
