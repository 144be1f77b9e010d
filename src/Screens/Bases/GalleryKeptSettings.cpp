/*
 * Remembers settings by id and restores them; Keep has to run before the setting is changed, as it
 * reads the value of that moment.
 */
#include "Screens/Bases/GalleryKeptSettings.h"

#include <algorithm>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Model/SettingsAccess.h"

namespace ScreenBases {

void GalleryKeptSettings::Keep(const std::string& id) {
  const auto noted = std::find_if(kept_.begin(), kept_.end(), [&](const auto& entry) { return entry.first == id; });
  if (noted == kept_.end()) kept_.emplace_back(id, Settings::GetObjectById(id)->GetValue());
}

void GalleryKeptSettings::GiveBack() {
  // Comparing first spares unchanged settings a write.
  for (const auto& [id, value] : kept_)
    if (Settings::GetObjectById(id)->GetValue() != value) Settings::SetValueTextById(id, value, mode_);
  kept_.clear();
}

}  // namespace ScreenBases
