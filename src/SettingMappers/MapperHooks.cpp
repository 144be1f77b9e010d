/*
 * Keeps one program-wide set of hooks behind a mutex; readers get a copy, so they can call a hook
 * without holding the lock.
 */
#include "SettingMappers/MapperHooks.h"

#include <mutex>

namespace SettingMappers {
namespace {

std::mutex& HooksLock() {
  static std::mutex lock;
  return lock;
}

MapperHooks& Hooks() {
  static MapperHooks hooks;
  return hooks;
}

}  // namespace

void SetMapperHooks(const MapperHooks& hooks) {
  std::lock_guard<std::mutex> guard(HooksLock());
  Hooks() = hooks;
}

MapperHooks GetMapperHooks() {
  std::lock_guard<std::mutex> guard(HooksLock());
  return Hooks();
}

}  // namespace SettingMappers
