#pragma once
// The shared object handed out for ids that nobody registered: every operation succeeds and does
// nothing, so callers need no null check. It lives for the whole run and ignores reference counts.

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {

SettingObjectPtr GetDummySettingObject();
bool IsDummySettingObject(const ISettingObject* object);

}  // namespace Settings
