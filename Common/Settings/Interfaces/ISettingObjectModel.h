#pragma once
// The one settings model of the process: the owner of every setting object and the hub through
// which the framework's parts are reached. The accessors return parts the model owns; callers
// neither free them nor keep them beyond the model's life.

#include <set>
#include <string>

#include "Settings/Interfaces/IObjectLoader.h"
#include "Utils/Library/DllObject.h"

namespace Settings {

class IMapperModel;
class IObserverHandler;
class ISettingState;

namespace Factory {
class ISettingObjectFactory;
class ISettingMapperFactory;
}  // namespace Factory

// The group of every start, and of a database that names none.
extern const wchar_t* const kDefaultSettingsGroup;  // "F2"

// "F1" to "F5": the only names of settings groups.
bool IsSettingsGroupName(const std::wstring& group);

class ISettingObjectModel : public IObjectLoader, public virtual Dll::IObject {
 public:
  virtual std::wstring GetCurrentGroup() = 0;
  // Rolls pending changes back, then shows every group and device setting in the new group. A
  // name other than "F1".."F5" is refused.
  virtual void SetCurrentGroup(const std::wstring& group) = 0;
  virtual void SetSaveTemporary(bool save) = 0;
  virtual void SetSaveCustom(bool save) = 0;
  // true commits the pending changes, false rolls them back.
  virtual void CommitChanges(bool commit) = 0;
  // Export of the current group and the common settings, after a commit.
  virtual bool SaveTo(const std::wstring& path) = 0;
  // Import into the current group; the mappers of every setting concerned run.
  virtual bool LoadFrom(const std::wstring& path) = 0;
  virtual void ResetToDefaults(bool runMappersAtOnce) = 0;
  virtual void UseDeviceSettingsFile(const std::string& directory, const std::string& name) = 0;
  virtual void DropDeviceSettingsFile() = 0;
  virtual IMapperModel* GetMapperModel() = 0;
  virtual IObserverHandler* GetObserverHandler() = 0;
  virtual ISettingState* GetState() = 0;
  virtual Factory::ISettingObjectFactory* GetObjectFactory() = 0;
  virtual Factory::ISettingMapperFactory* GetMapperFactory() = 0;

 protected:
  ~ISettingObjectModel() override = default;
};

}  // namespace Settings
