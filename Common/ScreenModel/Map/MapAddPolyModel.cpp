#include "ScreenModel/Map/MapAddPolyModel.h"

#include <stdexcept>

#include "Survey/ISurveyAction.h"

namespace SCREEN_MODEL {

bool MapAddPolyModel::Apply() {
  std::shared_ptr<SURVEY::ISurveyAction> action = surveyAction_.lock();
  // The drawing's survey action ended before "Apply": the command that runs this logs the
  // exception and the screen stays.
  if (!action) throw std::runtime_error("SurveyAction is null");
  action->UpdateObject();
  return true;
}

}  // namespace SCREEN_MODEL
