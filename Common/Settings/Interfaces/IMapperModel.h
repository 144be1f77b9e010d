#pragma once
// The two faces of the mapper model: the framework's (run the mappers of changed settings) and the
// program's (run mappers by occasion mask, or the mapper of one setting). Neither returns a value;
// the settings model holds the mapper model by its own type and destroys it so.

#include <string>

#include "Settings/Interfaces/SettingBatch.h"

namespace Settings {

// Run masks of the program's occasions.
enum MapperRunMask {
  kRunAtStartup = 1,
  kRunWhenModulesCreated = 2,
  kRunWhenReceiverStarted = 4,
  kRunWhenGuiAttached = 16
};

class ICore_MapperModel {
 public:
  // runAtOnce: every mapper of the run runs on the calling thread, queued or not.
  virtual void ExecuteChanged(const SettingBatch& batch, bool runAtOnce) = 0;

 protected:
  ~ICore_MapperModel() = default;
};

class IMapperModel {
 public:
  // Every mapper whose run mask shares a bit with mask (0: every mapper).
  virtual void ExecuteMappers(int mask) = 0;
  // The mapper of one setting id.
  virtual void ExecuteMapper(const std::string& id) = 0;

 protected:
  ~IMapperModel() = default;
};

}  // namespace Settings
