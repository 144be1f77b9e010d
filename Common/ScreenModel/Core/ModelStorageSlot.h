#pragma once
// Where screens, screen models and the map control find the program's model storage and the
// screens' working memory without knowing who owns them. The owner (the application registry)
// installs the way to reach them at start-up; without one, and once it has gone, both answer null.
// The getters never cache, so a call before the start-up does not keep a null for the whole run.

class ModelStorage;
struct MemStorage;

using ModelStorageSource = ModelStorage* (*)();
using MemStorageSource = MemStorage* (*)();

// Any thread; null sources uninstall.
void InstallModelStorages(ModelStorageSource models, MemStorageSource memory);

ModelStorage* GetModelStorage();
MemStorage* GetMemStorage();
