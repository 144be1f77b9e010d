#include "ScreenModel/Map/MapAddPolyModel.h"

#include <mutex>
#include <stdexcept>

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
  // The drawing's survey action ended before "Apply": the command that runs this logs the
  // exception and the screen stays.
  if (!action) throw std::runtime_error("SurveyAction is null");
  SettingsApplier applier;
  {
    std::lock_guard<std::mutex> guard(applierLock);
    applier = Applier();
  }
  if (applier) applier(*action);
  return true;
}

}  // namespace SCREEN_MODEL
