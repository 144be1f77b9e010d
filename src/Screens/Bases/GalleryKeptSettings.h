#pragma once
// For the screen gallery: the settings a screen's states change, each noted at its first change
// and written back after the screen's last picture, so the screens drawn after it read them as
// they would alone.

#include <string>
#include <utility>
#include <vector>

namespace ScreenBases {

class GalleryKeptSettings {
 public:
  // `mode` is how the values are written back (`Settings::kStoreAndMap` or
  // `Settings::kStoreWithoutMapping`), as the states wrote them.
  explicit GalleryKeptSettings(int mode) : mode_(mode) {}

  // Notes the setting's value, unless it is noted already since the last give-back.
  void Keep(const std::string& id);
  // Writes back each noted value the setting no longer has, and forgets them all.
  void GiveBack();

 private:
  int mode_;
  std::vector<std::pair<std::string, std::wstring>> kept_;
};

}  // namespace ScreenBases
