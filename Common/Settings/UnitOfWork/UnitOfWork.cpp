#include "Settings/UnitOfWork/UnitOfWork.h"

#include <exception>
#include <vector>

#include "Settings/Interfaces/ICore_ObjectPersistence.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingState.h"

namespace Settings {

UnitOfWork::UnitOfWork() = default;
UnitOfWork::~UnitOfWork() = default;

void UnitOfWork::SetCollaborators(ICore_ObjectPersistence* persistence, ICore_ObserverHandler* observers,
                                  ICore_MapperModel* mappers, ISettingState* state) {
  ScopedLock lock(*this);
  persistence_ = persistence;
  observers_ = observers;
  mappers_ = mappers;
  state_ = state;
}

bool UnitOfWork::HasPending() {
  ScopedLock lock(*this);
  return !pending_.empty();
}

bool UnitOfWork::IsPending(ISettingObject* object) {
  ScopedLock lock(*this);
  const SettingObjectPtr held(object);
  return pending_.count(held) != 0 || unsaved_.count(held) != 0;
}

void UnitOfWork::RegisterChange(ISettingObject* object, int mode) {
  if (!object) return;
  if (mode == kStoreAndMap) {
    SaveNow(object, true);
    SettingBatch batch;
    batch.insert(SettingObjectPtr(object));
    RunMappers(batch);
  } else if (mode == kStoreWithoutMapping) {
    SaveNow(object, false);
  } else {
    ScopedLock lock(*this);
    const SettingObjectPtr held(object);
    pending_.insert(held);
    // A new value: its mappers run at the commit, also where an older one failed to be written.
    mapped_.erase(held);
  }
  if (observers_) observers_->Notify(object);
}

void UnitOfWork::SaveNow(ISettingObject* object, bool mapsNow) {
  ScopedLock lock(*this);
  if (!persistence_ || (state_ && !state_->IsPersistent(object->GetId()))) return;
  const SettingObjectPtr held(object);
  try {
    persistence_->BeginTransaction();
    if (!persistence_->IsChanged(object) && unsaved_.count(held) == 0) {
      persistence_->RollbackTransaction();
      return;
    }
    if (persistence_->Save(object) && persistence_->CommitTransaction()) {
      unsaved_.erase(held);
      mapped_.erase(held);
      return;
    }
    ++saveFailures_;
  } catch (const std::exception&) {
    persistence_->RollbackTransaction();
    ++saveFailures_;
  }
  // Written again at the next commit. The retry maps nothing of its own: a mode-1 change maps
  // now, a mode-2 change never does; only a deferred change already waiting keeps its mapping.
  if (mapsNow || pending_.count(held) == 0) mapped_.insert(held);
  unsaved_.insert(held);
  pending_.insert(held);
}

void UnitOfWork::Commit() {
  SettingBatch batch;
  {
    ScopedLock lock(*this);
    if (pending_.empty() || !persistence_) return;
    const std::vector<SettingObjectPtr> walk(pending_.begin(), pending_.end());
    // A change maps once, at the commit that first tries to write it, whether or not the
    // write reaches the disk; what did not is written again at the next commit.
    const auto map = [&](const SettingObjectPtr& object) {
      if (mapped_.count(object) == 0) batch.insert(object);
    };
    SettingBatch retry;
    SettingBatch written;
    size_t visited = 0;
    try {
      persistence_->BeginTransaction();
      for (; visited < walk.size(); ++visited) {
        const SettingObjectPtr& object = walk[visited];
        if (state_ && !state_->IsPersistent(object->GetId())) {
          batch.insert(object);
          continue;
        }
        if (!persistence_->IsChanged(object.get()) && unsaved_.count(object) == 0) continue;
        map(object);
        if (persistence_->Save(object.get())) {
          written.insert(object);
        } else {
          ++saveFailures_;
          retry.insert(object);
        }
      }
      if (written.empty()) {
        persistence_->RollbackTransaction();
      } else if (persistence_->CommitTransaction()) {
        written.clear();
      } else {
        ++saveFailures_;
      }
    } catch (const std::exception&) {
      persistence_->RollbackTransaction();
      ++saveFailures_;
      for (; visited < walk.size(); ++visited) {
        const SettingObjectPtr& object = walk[visited];
        if (state_ && !state_->IsPersistent(object->GetId())) {
          batch.insert(object);
          continue;
        }
        map(object);
        retry.insert(object);
      }
    }
    // What was written but not committed to disk is written again next time.
    retry.insert(written.begin(), written.end());
    unsaved_ = retry;
    mapped_ = retry;
    pending_.swap(retry);
  }
  RunMappers(batch);
}

void UnitOfWork::Rollback() {
  SettingBatch batch;
  {
    ScopedLock lock(*this);
    if (pending_.empty() || !persistence_) return;
    // Values kept in memory after a failed write are dropped: the files hold what is stored.
    if (!unsaved_.empty()) persistence_->RollbackTransaction();
    unsaved_.clear();
    mapped_.clear();
    for (const SettingObjectPtr& object : pending_) {
      if (!persistence_->IsChanged(object.get())) continue;
      persistence_->Load(object.get());
      batch.insert(object);
    }
    pending_.clear();
  }
  if (!observers_) return;
  for (const SettingObjectPtr& object : batch) observers_->Notify(object.get());
}

void UnitOfWork::RunMappers(const SettingBatch& batch) {
  if (batch.empty() || !mappers_) return;
  try {
    mappers_->ExecuteChanged(batch, false);
  } catch (const std::exception&) {
    // The mappers report their own failures where they run; the change itself stands.
  }
}

}  // namespace Settings
