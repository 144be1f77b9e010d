#include "Screens/NetworkScreens/CKP4ApnProfilesScreen.h"

#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/NetworkScreens/ApnProfiles.h"

using namespace NetworkScreens;

namespace {

const wchar_t* const kContext = L"APN Profiles";

// The names are the files' own: data, shown as they stand.
SearchResult ListApnProfiles() {
  SearchResult result;
  result.ok = true;
  for (const std::wstring& name : ApnProfiles().List()) result.found.push_back({name, std::wstring(), std::string()});
  return result;
}

[[maybe_unused]] const bool registered = RegisterScreen(CKP4ApnProfilesScreen::kScreenId, kContext,
                                                        &CreateScreen<CKP4ApnProfilesScreen>, ScreenStyles::kSettings, 0);

// The list is read off the GUI thread as the screen opens: drawn before it came, the first look
// was "Searching..." over no rows, or the list, by how busy the queue was. The gallery waits for
// the list.
[[maybe_unused]] const bool listed = ShootStates::RegisterReady(CKP4ApnProfilesScreen::kScreenId, [](CKP4BaseScreen& screen) {
  const auto* profiles = dynamic_cast<const CKP4ApnProfilesScreen*>(&screen);
  return !profiles || !profiles->IsSearching();
});

}  // namespace

CKP4ApnProfilesScreen::CKP4ApnProfilesScreen(const ScreenCreateArgs& args)
    : CKP4DeviceSearchScreen(args, kContext, &ListApnProfiles) {
  StartSearch();
}

void CKP4ApnProfilesScreen::Choose(const FoundDevice& found) const {
  if (!ApnProfiles().Recall(found.name)) return;
  Settings::SetValue<std::wstring>(ApnProfiles::kNameSetting, found.name, Settings::kDeferChange);
}
