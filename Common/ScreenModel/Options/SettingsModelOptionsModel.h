#pragma once
// The application-options model: watches the audio device, the string-resource provider and the
// list-navigation provider settings and applies each change at once, whether or not the options
// screen is shown. The three apply operations also run at start-up so saved choices take effect.

#include <functional>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Settings/Interfaces/IObserverHandler.h"

namespace SCREEN_MODEL {

class SettingsModelOptionsModel : public BaseScreenModel, public Settings::IObjectObserver {
 public:
  static constexpr const char* kAudioDevice = "Stng/Common/DisplayAudio/AudioDevice";
  static constexpr const char* kStringResourceProvider = "Stng/Common/Language/StringResourceProvider";
  static constexpr const char* kNavigationProvider = "Stng/Common/System/NavigationProvider";

  // Where the mapped values go: the device manager's audio flag, the registry's provider kind,
  // the main window's navigation switch. Installed by start-up; an empty target is skipped.
  struct Targets {
    std::function<void(bool enabled)> audioEnabled;
    std::function<void(int kind)> stringResourceProviderKind;
    std::function<void(int kind)> navigationKind;
  };
  static void SetTargets(Targets targets);

  // The exact texts of the settings' values; anything else maps as the last row says.
  static bool AudioEnabledOf(const std::wstring& text);         // "Dummy Device" false, else true
  static int StringResourceProviderKindOf(const std::wstring& text);  // "ProtoBuf" 1, else 0
  static int NavigationKindOf(const std::wstring& text);         // "FirstLast" 0, "Nearest" 1, else 2

  SettingsModelOptionsModel();
  ~SettingsModelOptionsModel() override;

  void OnChanged(Settings::ISettingObject* object) override;

  static void ApplyAudioDevice();
  static void ApplyStringResourceProvider();
  static void ApplyNavigationProvider();

 private:
  Settings::IObserverHandler* observers_ = nullptr;
};

}  // namespace SCREEN_MODEL
