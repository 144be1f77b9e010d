/*
 * Copies one setting into the click behaviours' double-click mode, and unsubscribes on destruction
 * because the handler was given a raw pointer.
 */
#include "Controls/Behaviours/DoubleClickSettingFollower.h"

#include "Controls/Behaviours/ClickBehaviour.h"

DoubleClickSettingFollower::DoubleClickSettingFollower(Settings::IObserverHandler& observers, Reader read)
    : observers_(observers), read_(std::move(read)) {
  ClickBehaviour::SetDoubleClickMode(read_(kSettingId));
  observers_.Subscribe(kSettingId, this);
}

DoubleClickSettingFollower::~DoubleClickSettingFollower() { observers_.UnsubscribeAll(this); }

// The argument is ignored and the value read afresh.
void DoubleClickSettingFollower::OnChanged(Settings::ISettingObject*) {
  ClickBehaviour::SetDoubleClickMode(read_(kSettingId));
}
