#pragma once
// The current survey action and the one action made for each survey type, so that an action
// keeps its state (open object, stored points, mode) while the user switches types, and the
// keys record all their settings read.

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "Survey/ISurveyAction.h"
#include "Survey/SurveySetting.h"
#include "Utils/Generic/TSynch.h"

namespace SURVEY {

class SurveyRegistry : public Util::TSynch<> {
 public:
  // The factory the registry makes actions with (the survey table by default).
  using Factory = std::function<std::shared_ptr<ISurveyAction>(int, std::shared_ptr<ISurveySetting>)>;
  explicit SurveyRegistry(Factory factory = {});
  SurveyRegistry(const SurveyRegistry&) = delete;
  SurveyRegistry& operator=(const SurveyRegistry&) = delete;
  virtual ~SurveyRegistry() = default;

  bool HasCurrentAction() const;
  // Never empty: without an action the do-nothing action becomes current.
  std::shared_ptr<ISurveyAction> GetCurrentAction();
  void CreateCurrentAction(int type);
  SurveySettingKeys& GetLastSurveyInfo() { return keys_; }

 private:
  SurveySettingKeys keys_;
  std::shared_ptr<ISurveyAction> current_;
  std::map<int, std::shared_ptr<ISurveyAction>> actions_;
  Factory factory_;
};

}  // namespace SURVEY
