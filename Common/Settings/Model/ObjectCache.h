#pragma once
// The live setting objects of the model: a map from id to object for lookups, and a keep-alive
// list holding one reference to every object the model handed out. While the model lives, every
// object in the map is also in the list, so a pointer read from the map stays valid.
//
// The cache lock is never held while object code runs, except in ReleaseAll, where a release may
// come back into RemoveIfCurrent on the same thread (the lock is recursive).

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {

class ObjectCache {
 public:
  ObjectCache();
  ~ObjectCache();
  ObjectCache(const ObjectCache&) = delete;
  ObjectCache& operator=(const ObjectCache&) = delete;

  SettingObjectPtr Find(const std::string& id);
  // Enters the object under its id unless the id has an entry already; returns the entry kept.
  SettingObjectPtr Insert(ISettingObject* object, bool keepAlive);
  void Remove(const std::string& id);
  void RemoveIfCurrent(const std::string& id, const ISettingObject* object);
  // Calls the function for a copy of the live map, in id order, with the lock released.
  void ForEach(const std::function<void(ISettingObject*)>& function);
  // Every object the model ever kept alive, forgotten ones included.
  std::vector<SettingObjectPtr> KeptAlive();
  void ReleaseAll();
  size_t Size();

 private:
  std::recursive_mutex lock_;
  std::map<std::string, ISettingObject*> live_;
  std::vector<SettingObjectPtr> keepAlive_;
};

}  // namespace Settings
