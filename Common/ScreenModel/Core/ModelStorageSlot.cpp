#include "ScreenModel/Core/ModelStorageSlot.h"

#include <atomic>

namespace {
// Read from every thread that asks for a model; plain function pointers keep the slot lock-free.
std::atomic<ModelStorageSource> modelsSource{nullptr};
std::atomic<MemStorageSource> memorySource{nullptr};
}  // namespace

void InstallModelStorages(ModelStorageSource models, MemStorageSource memory) {
  modelsSource.store(models);
  memorySource.store(memory);
}

ModelStorage* GetModelStorage() {
  const ModelStorageSource source = modelsSource.load();
  return source ? source() : nullptr;
}

MemStorage* GetMemStorage() {
  const MemStorageSource source = memorySource.load();
  return source ? source() : nullptr;
}
