#include "Screens/Bases/GalleryKeptSettings.h"

#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Shoot/ShootStates.h"

#include <memory>
#include <optional>

namespace ScreenBases {

bool KeepSettingsAcrossPictures(int screenId, std::vector<std::string> settingIds) {
  struct Kept {
    std::vector<std::string> ids;
    std::optional<std::vector<std::wstring>> before;
  };
  auto kept = std::make_shared<Kept>();
  kept->ids = std::move(settingIds);
  const bool arranged = ShootStates::RegisterArrange(screenId, [kept] {
    if (kept->before) return;
    std::vector<std::wstring> values;
    for (const std::string& id : kept->ids) values.push_back(Settings::GetValueTextById(id));
    kept->before = std::move(values);
  });
  const bool left = ShootStates::RegisterLeave(screenId, [kept] {
    if (!kept->before) return;
    for (std::size_t i = 0; i < kept->ids.size(); ++i) {
      const std::wstring& value = (*kept->before)[i];
      // Without mapping: the device keeps what the screen told it.
      if (Settings::GetValueTextById(kept->ids[i]) != value)
        Settings::SetValueTextById(kept->ids[i], value, Settings::kStoreWithoutMapping);
    }
    kept->before.reset();
  });
  return arranged && left;
}

}  // namespace ScreenBases
