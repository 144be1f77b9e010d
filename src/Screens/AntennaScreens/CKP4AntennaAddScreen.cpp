// Screen 253 "Add Antenna": a new user antenna from the staged settings. Opened with an empty
// name, it proposes the first free name and Id; reopened on the way back from the definitions or
// offset screens, it keeps what the user typed.

#include "AntennaData/UserAntennas.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"
#include "Screens/AntennaScreens/UserAntennaScreen.h"

namespace {

using namespace AntennaScreens;

class CKP4AntennaAddScreen : public UserAntennaScreen {
 public:
  explicit CKP4AntennaAddScreen(const ScreenCreateArgs& args)
      : UserAntennaScreen(args, L"Add Antenna", L"Mount point height") {
    UserAntennas::LoadAll(antennas_);
    if (!Settings::GetValueTextById(kNameSetting).empty()) return;
    std::wstring name, id;
    if (!ProposeName(antennas_, name, id)) return;
    Settings::SetValue<std::wstring>(kIdSetting, id, Settings::kDeferChange);
    Settings::SetValue<std::wstring>(kNameSetting, name, Settings::kDeferChange);
  }

  bool StoreAntenna() override {
    const std::wstring id = Settings::GetValueTextById(kIdSetting);
    // The name of an existing antenna: Apply does nothing and the screen stays.
    if (IsNameUsed(antennas_, Settings::GetValueTextById(kNameSetting))) return false;
    // All hundred Ids taken: an antenna without an Id would have no file name.
    if (!UserAntennas::IsStorableId(id)) {
      ShowText(L"No more user antennas can be added!");
      return false;
    }
    return WriteStaged(false);
  }

 private:
  std::vector<UserAntenna> antennas_;
};

[[maybe_unused]] const bool registered =
    RegisterScreen(253, L"Add Antenna", &CreateScreen<CKP4AntennaAddScreen>, ScreenStyles::kSettings, 0);

}  // namespace
