/*
 * Reads setting texts by id and commits pending changes through the program's settings model; a
 * commit does nothing when there is no model.
 */
#include "ScreenFramework/Manager/ScreenManagerSettings.h"

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"

namespace ScreenManagerSettings {

std::wstring ReadText(const std::string& id) { return Settings::GetObjectValue(Settings::GetObjectById(id)); }

void CommitPendingChanges() {
  if (Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel()) model->CommitChanges(true);
}

}  // namespace ScreenManagerSettings
