#pragma once
// Keeps the setting state's two save switches equal to the settings that hold them, whoever
// writes those settings (an options screen, a recalled settings file, a reset, the automation).
// The settings model subscribes it for its whole life; the values at start-up are applied by the
// program once the catalogue is filled.

#include "Settings/Interfaces/IObserverHandler.h"

namespace Settings {

class SettingState;

class SaveSwitchFollower : public IObjectObserver {
 public:
  static constexpr const char* kSaveTemporaryId = "Stng/Common/SettingsModel/SaveTemporarySetting";
  static constexpr const char* kSaveCustomId = "Stng/Common/SettingsModel/SaveCustomSetting";

  explicit SaveSwitchFollower(SettingState& state) : state_(state) {}
  SaveSwitchFollower(const SaveSwitchFollower&) = delete;
  SaveSwitchFollower& operator=(const SaveSwitchFollower&) = delete;
  ~SaveSwitchFollower() = default;

  void Follow(IObserverHandler& observers);
  void Stop(IObserverHandler& observers);

  void OnChanged(ISettingObject* object) override;

 private:
  SettingState& state_;
};

}  // namespace Settings
