#pragma once
// The set of setting objects that one commit, one rollback or one immediate change hands on: each
// object once, ordered by address, each entry holding a reference.

#include <set>

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {

using SettingBatch = std::set<SettingObjectPtr>;

}  // namespace Settings
