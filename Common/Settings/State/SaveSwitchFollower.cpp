#include "Settings/State/SaveSwitchFollower.h"

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Objects/ValueTexts.h"
#include "Settings/State/SettingState.h"

namespace Settings {

void SaveSwitchFollower::Follow(IObserverHandler& observers) {
  observers.Subscribe(kSaveTemporaryId, this);
  observers.Subscribe(kSaveCustomId, this);
}

void SaveSwitchFollower::Stop(IObserverHandler& observers) { observers.UnsubscribeAll(this); }

void SaveSwitchFollower::OnChanged(ISettingObject* object) {
  if (!object) return;
  const std::string& id = object->GetId().Text();
  const bool on = object->GetValue() == OnText();
  if (id == kSaveTemporaryId) {
    state_.SetSaveTemporary(on);
  } else if (id == kSaveCustomId) {
    state_.SetSaveCustom(on);
  }
}

}  // namespace Settings
