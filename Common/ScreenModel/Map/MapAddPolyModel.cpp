#include "ScreenModel/Map/MapAddPolyModel.h"

#include <mutex>

namespace SCREEN_MODEL {

namespace {
std::mutex applierLock;
MapAddPolyModel::SettingsApplier& Applier() {
  static MapAddPolyModel::SettingsApplier applier;
  return applier;
}
}  // namespace

void MapAddPolyModel::SetSettingsApplier(SettingsApplier applier) {
  std::lock_guard<std::mutex> guard(applierLock);
  Applier() = std::move(applier);
}

bool MapAddPolyModel::Apply() {
  std::shared_ptr<SURVEY::ISurveyAction> action = surveyAction_.lock();
  if (!action) {
    SetErrorText("SurveyAction is null");
    return false;
  }
  SettingsApplier applier;
  {
    std::lock_guard<std::mutex> guard(applierLock);
    applier = Applier();
  }
  if (applier) applier(*action);
  return true;
}

}  // namespace SCREEN_MODEL
