/*
 * Each getter asks its slot again at every call; the two sources are installed one after the
 * other, not as one step.
 */
#include "ScreenModel/Core/ModelStorageSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace {
Util::SourceSlot<ModelStorage> modelsSlot;
Util::SourceSlot<MemStorage> memorySlot;
}  // namespace

void InstallModelStorages(ModelStorageSource models, MemStorageSource memory) {
  modelsSlot.Install(models);
  memorySlot.Install(memory);
}

ModelStorage* GetModelStorage() { return modelsSlot.Get(); }
MemStorage* GetMemStorage() { return memorySlot.Get(); }
