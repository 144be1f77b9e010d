#pragma once
// The main program's own settings, registered before the catalogue: "Stng/Common/CurrentSetting/Fn",
// which names the current settings group (its value lives in the settings model, not in a stored
// value of its own), and its five items "F1" to "F5".

namespace Settings {

namespace Factory {
class ISettingObjectFactory;
class ISettingViewFactory;
}  // namespace Factory

extern const char* const kCurrentGroupSettingId;  // "Stng/Common/CurrentSetting/Fn"

class SettingObjectFactoryFiller {
 public:
  SettingObjectFactoryFiller(Factory::ISettingObjectFactory* objects, Factory::ISettingViewFactory* views);

 private:
  Factory::ISettingObjectFactory* objects_;
  Factory::ISettingViewFactory* views_;
};

}  // namespace Settings
