/*
 * Gives tests a working model in one object: TestModel is both the loader that setting objects ask
 * for other objects and the unit of work that they report changes to. GetObject creates, connects
 * and caches an object on first request. A change then arrives at RegisterChange, which stores or
 * parks it and tells the observers, and Commit writes what was parked. ModelTest registers the
 * sample creators in SetUp but leaves opening to the test, so that a settings file can be written
 * first.
 */
#pragma once
// A small settings model for the tests: the real factory, state, observer handler, database and
// persistence, wired the way the settings model wires them, with a plain unit of work (modes 1
// and 2 store at once, other modes wait for Commit) and an object cache.

#include <map>
#include <mutex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Settings/Factory/SettingObjectFactory.h"
#include "Settings/Interfaces/ICore_UnitOfWork.h"
#include "Settings/Interfaces/IObjectLoader.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Settings/Objects/SettingObject.h"
#include "Settings/Observers/ObserverHandler.h"
#include "Settings/Persistence/ObjectPersistence.h"
#include "Settings/Persistence/SettingDB_Ini.h"
#include "Settings/State/SettingState.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace SettingsTest {

class TestModel : public Settings::IObjectLoader, public Settings::ICore_UnitOfWork {
 public:
  TestModel() {
    state.Initialize(this, &observers);
    observers.SetModel(this);
  }
  ~TestModel() {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    // The objects hold the pointers given to Connect. The cache is emptied here, while state,
    // observers and persistence still exist.
    objects_.clear();
  }

  bool Open(const std::string& folder) {
    const bool opened = database.Open(folder);
    persistence.SetDatabase(&database);
    database.SetCurrentGroup(L"F2");
    return opened;
  }

  Settings::SettingObjectPtr GetObject(const std::string& id) override {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    auto found = objects_.find(id);
    if (found != objects_.end()) return found->second;
    // An id without a creator gives null. The caller gets the dummy, which is neither cached nor
    // counted in created.
    Settings::BaseSettingObject* made = factory.Create(id);
    if (!made) return Settings::GetDummySettingObject();
    ++created;
    // Connecting comes before the object enters the cache, and the lock is held throughout, so no
    // other thread can get an object that is not wired yet or make a second one for the same id.
    made->Connect(this, &state, &persistence, &observers, this);
    if (made->HasParent()) observers.AddDependency(made->GetParentId(), id);
    Settings::SettingObjectPtr object(made);
    objects_[id] = object;
    return object;
  }

  std::wstring GetGroupValue(const std::string& id, const std::wstring& group) override {
    std::wstring value;
    database.GetGroupValue(id, Settings::BaseSettingObject::FlagsForId(id), group, value);
    return value;
  }

  void RegisterChange(Settings::ISettingObject* object, int mode) override {
    if (mode == Settings::kStoreAndMap || mode == Settings::kStoreWithoutMapping) {
      SaveNow(object);
    } else {
      std::lock_guard<std::recursive_mutex> lock(lock_);
      // The set keeps one counted reference per object, so several changes before a commit lead to
      // one save of the latest value.
      pending_.insert(Settings::SettingObjectPtr(object));
    }
    // Observers are told in every mode, after the lock is released, so a slow observer does not
    // hold up other threads in GetObject.
    observers.Notify(object);
  }

  void Commit() {
    std::set<Settings::SettingObjectPtr> batch;
    {
      std::lock_guard<std::recursive_mutex> lock(lock_);
      // Taking the whole set under the lock lets the saving run without it. A change registered
      // meanwhile waits for the next commit.
      batch.swap(pending_);
    }
    for (const auto& object : batch) {
      // A value set back to the stored one before the commit is no longer changed and is skipped.
      if (state.IsPersistent(object->GetId()) && persistence.IsChanged(object.get()))
        persistence.Save(object.get());
    }
    persistence.CommitTransaction();
  }

  Settings::SettingObjectFactory factory;
  Settings::SettingState state;
  Settings::ObserverHandler observers;
  Settings::SettingDB_Ini database;
  Settings::ObjectPersistence persistence;
  int created = 0;

 private:
  void SaveNow(Settings::ISettingObject* object) {
    if (!state.IsPersistent(object->GetId())) return;
    if (persistence.IsChanged(object)) {
      persistence.Save(object);
      persistence.CommitTransaction();
    }
  }

  // Recursive, so that a call coming back into the model on the same thread does not block itself.
  std::recursive_mutex lock_;
  std::map<std::string, Settings::SettingObjectPtr> objects_;
  std::set<Settings::SettingObjectPtr> pending_;
};

// Counts notifications per id and remembers the value seen.
class RecordingObserver : public Settings::IObjectObserver {
 public:
  void OnChanged(Settings::ISettingObject* object) override {
    std::lock_guard<std::mutex> lock(lock_);
    ++calls[object->GetId()];
    lastValue[object->GetId()] = object->GetValue();
  }
  int Calls(const std::string& id) {
    std::lock_guard<std::mutex> lock(lock_);
    // An id never notified gives 0, and the lookup adds an entry for it.
    return calls[id];
  }
  std::map<std::string, int> calls;
  std::map<std::string, std::wstring> lastValue;

 private:
  std::mutex lock_;
};

// Creators of a few catalogue-like settings.
Settings::Factory::ISettingObjectFactory* CurrentFactory();
void RegisterSampleSettings(Settings::Factory::ISettingObjectFactory* factory);

// A model over a fresh data folder.
class ModelTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    RegisterSampleSettings(&model.factory);
  }
  void OpenModel() { ASSERT_TRUE(model.Open(Host("data"))); }
  std::string MainFile() { return Read("data/KP4Settings.ini"); }

  TestModel model;
};

}  // namespace SettingsTest
