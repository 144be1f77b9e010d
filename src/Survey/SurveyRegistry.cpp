/*
 * Makes an action for a survey type the first time that type is chosen and hands out the same
 * object when it is chosen again, with the registry's own lock held during the lookup or switch.
 */
#include "Survey/SurveyRegistry.h"

#include "Survey/SurveyManager.h"

namespace SURVEY {

SurveyRegistry::SurveyRegistry(Factory factory) : factory_(std::move(factory)) {
  if (!factory_)
    factory_ = [](int type, std::shared_ptr<ISurveySetting> setting) {
      return SurveyManager::CreateSurveyAction(type, std::move(setting));
    };
}

bool SurveyRegistry::HasCurrentAction() const {
  ScopedLock hold(*this);
  return static_cast<bool>(current_);
}

std::shared_ptr<ISurveyAction> SurveyRegistry::GetCurrentAction() {
  ScopedLock hold(*this);
  if (!current_) current_ = MakeDummySurveyAction();
  return current_;
}

void SurveyRegistry::CreateCurrentAction(int type) {
  ScopedLock hold(*this);
  // The keys follow the ActionType setting, not type, so that setting must already name the new
  // type here.
  SelectSettingKeys(keys_);
  auto found = actions_.find(type);
  if (found == actions_.end())
    found = actions_.emplace(type, factory_(type, std::make_shared<SurveySetting>(&keys_))).first;
  current_ = found->second;
}

}  // namespace SURVEY
