#include "Platform/kp4_wince/ProgramSeams.h"

#include <memory>

#include "AutoTests/Commands/HardwareKeys.h"
#include "Controls/Behaviours/LogBehaviour.h"
#include "Core/Text/Translation.h"
#include "Core/Units/CoordinateTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "Survey/SurveyManager.h"
#include "Utils/Logging/Log.h"

namespace AppStartup {

KP4AppRegistry::ModulePtr CreateProgramScreenAccessRules() {
  SURVEY::SurveyManager* survey = SURVEY::SurveyManager::GetInstance();
  Util::Log(survey ? "Creating ScreenAccessRules" : "ScreenAccessRules: no survey manager", true, Util::LogDefault);
  if (!survey) return nullptr;
  using ScreensAccess::CScreensAccessPermission;
  auto* rules =
      new CScreensAccessPermission(survey->GetEvent(SURVEY::kStartedEvent), survey->GetEvent(SURVEY::kStoppedEvent));
  // A survey already running (started before the rules existed) blocks from the first switch on.
  rules->SetState(ScreensAccess::SurveyIsStarted, SURVEY::IsSurveyStarted());
  ScreensAccess::SetScreensAccessPermission(rules);
  return KP4AppRegistry::ModulePtr(rules, [](CScreensAccessPermission* owned) {
    if (ScreensAccess::GetScreensAccessPermission() == owned) ScreensAccess::SetScreensAccessPermission(nullptr);
    delete owned;
  });
}

void InstallProgramSeams() {
  Core::SetTranslator(&Localization::TranslateToWString);
  // The log names a key as the automation host's table does; keys outside it stay "None".
  const AutoTests::HardwareKeyTable table = AutoTests::GetHardwareKeyTable();
  auto names = std::make_shared<std::unordered_map<int, std::string>>();
  for (const auto& entry : table) names->emplace(entry.second, entry.first);
  LogBehaviour::SetKeyNames([names](int key) {
    const auto found = names->find(key);
    return found == names->end() ? std::string("None") : found->second;
  });
  Core::SetCoordinateConverterSource([]() -> CS::ICWSConverter* {
    SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
    return action ? action->GetConverter() : nullptr;
  });
}

}  // namespace AppStartup
