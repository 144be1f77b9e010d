#pragma once
// Decides, for every accepted value change, when it is written to the setting database and when
// the setting's mappers run. Mode 1 writes at once and maps, mode 2 writes at once, any other
// mode defers the change to the next Commit (write the batch in one transaction, then map what
// really changed) or Rollback (put the stored values back). The observers are told at once in
// every mode.
//
// A write that fails (the persistence refuses a value, a settings file cannot be written, or an
// exception) is counted, not logged. The change is mapped as if it had been written (mode 1 at
// once, a deferred change at the commit), and the object stays pending: it is written again at
// the next commit, which does not map it a second time.
//
// Locks: the unit of work's lock guards the pending set and the walks over it; object values are
// read and restored with it held (the objects release their own lock before they register a
// change, so the order is always unit of work, then object). Mappers and observers run after the
// lock has been released.

#include <atomic>

#include "Settings/Interfaces/ICore_UnitOfWork.h"
#include "Settings/Interfaces/SettingBatch.h"
#include "Utils/Generic/TSynch.h"

namespace Settings {

class ICore_ObjectPersistence;
class ICore_ObserverHandler;
class ICore_MapperModel;
class ISettingState;

class UnitOfWork : public ICore_UnitOfWork, public Util::TSynch<UnitOfWork> {
 public:
  UnitOfWork();
  ~UnitOfWork();
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;

  void SetCollaborators(ICore_ObjectPersistence* persistence, ICore_ObserverHandler* observers,
                        ICore_MapperModel* mappers, ISettingState* state);

  void RegisterChange(ISettingObject* object, int mode) override;
  void Commit();
  void Rollback();

  bool HasPending();
  // True while the object's change waits for a commit (or a failed write waits to be retried).
  bool IsPending(ISettingObject* object);
  // Failed writes since construction.
  int GetSaveFailureCount() const { return saveFailures_.load(); }

 private:
  // mapsNow: the caller runs the object's mappers right after (mode 1).
  void SaveNow(ISettingObject* object, bool mapsNow);
  void RunMappers(const SettingBatch& batch);

  SettingBatch pending_;
  // Pending objects whose last write failed: written again even when the store already holds
  // their text in memory.
  SettingBatch unsaved_;
  // Unsaved objects whose mappers have run for the value that waits to be written.
  SettingBatch mapped_;
  ICore_ObjectPersistence* persistence_ = nullptr;
  ICore_ObserverHandler* observers_ = nullptr;
  ICore_MapperModel* mappers_ = nullptr;
  ISettingState* state_ = nullptr;
  std::atomic<int> saveFailures_{0};
};

}  // namespace Settings
