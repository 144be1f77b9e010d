#pragma once
// The connection profiles of the RTN APN screen: the network-service settings (the service type
// and every service's switch, peer, login name, password, mount point and formats) saved under
// the profile's name "Stng/Vrs/apn_name", one owner-only file "<name>.ini" in the folder "APN" of
// the settings folder; "Stng/Vrs/SelectedAPN" names the profile in use. The passwords go with
// the profile, so that recalling it logs in as it did; the file is readable by its owner only,
// as the secret store is. A name that is no safe file name is refused.

#include <string>
#include <vector>

namespace NetworkScreens {

class ApnProfiles {
 public:
  static constexpr const char* kNameSetting = "Stng/Vrs/apn_name";
  static constexpr const char* kSelectedSetting = "Stng/Vrs/SelectedAPN";

  // Empty: the folder "APN" of the program's settings folder.
  explicit ApnProfiles(std::wstring folder = std::wstring());

  // The settings a profile holds, in the catalogue's order.
  static const std::vector<std::string>& SettingIds();

  // The profiles saved, by name, sorted.
  std::vector<std::wstring> List() const;
  // Saves the settings under the name "Stng/Vrs/apn_name" holds. When that name is not the
  // selected profile's, the selected profile's file is deleted once the new file is written (the
  // profile was renamed); a write that fails leaves it.
  // The saved profile becomes the selected one. False when nothing was written.
  bool Save() const;
  // Puts a saved profile's values into the settings (deferred, as an edit on a screen) and makes
  // it the selected one. False when there is no such profile.
  bool Recall(const std::wstring& name) const;
  // The profile's file, empty for a name that is no safe file name.
  std::wstring PathOf(const std::wstring& name) const;

 private:
  std::wstring folder_;
};

}  // namespace NetworkScreens
