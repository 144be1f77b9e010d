#pragma once
// The two facts per id that are not the value: enabled and persistent. They hold per id, whether
// or not the id's object exists, and live in memory only.

#include <string>

#include "Settings/Interfaces/ObjectId.h"

namespace Settings {

class ISettingState {
 public:
  virtual void EnableAll(bool notify) = 0;
  virtual void SetEnabled(const TObjectId<std::string>& id, bool enabled, bool notify) = 0;
  virtual bool IsEnabled(const TObjectId<std::string>& id) = 0;
  virtual void SetPersistent(const TObjectId<std::string>& id, bool persistent) = 0;
  virtual bool IsPersistent(const TObjectId<std::string>& id) = 0;
  virtual ~ISettingState() = default;
};

}  // namespace Settings
