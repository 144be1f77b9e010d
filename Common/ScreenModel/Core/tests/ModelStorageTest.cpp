#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace {

std::atomic<int> countedMade{0};
struct Counted {
  // Slow enough that the other threads ask while the first one still builds it.
  Counted() {
    ++countedMade;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
};
struct Other {};

// A model whose constructor asks its storage for another model.
struct Outer {
  static ModelStorage* storage;
  Outer() : inner(storage->GetModel<Other>()) {}
  Other* inner;
};
ModelStorage* Outer::storage = nullptr;

TEST(ModelStorageTest, OneModelPerTypeAcrossThreads) {
  ModelStorage storage(nullptr);
  std::vector<Counted*> seen(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = storage.GetModel<Counted>(); });
  for (auto& thread : threads) thread.join();
  for (auto& model : seen) EXPECT_EQ(model, seen[0]);
  EXPECT_NE(static_cast<void*>(storage.GetModel<Other>()), static_cast<void*>(seen[0]));
  EXPECT_EQ(storage.Size(), 2u);
  EXPECT_EQ(countedMade.load(), 1) << "a second caller made a model of its own";

  // The lock is re-entrant: a constructor may fetch another model of the same storage.
  Outer::storage = &storage;
  Outer* const outer = storage.GetModel<Outer>();
  EXPECT_EQ(outer->inner, storage.GetModel<Other>());
  EXPECT_EQ(storage.Size(), 3u);
}

// The owner of the storages as the slot sees it: it may be there or gone at any call.
struct FakeOwner {
  static std::unique_ptr<ModelStorage> models;
  static std::unique_ptr<MemStorage> memory;
  static ModelStorage* Models() { return models.get(); }
  static MemStorage* Memory() { return memory.get(); }
};
std::unique_ptr<ModelStorage> FakeOwner::models;
std::unique_ptr<MemStorage> FakeOwner::memory;

TEST(ModelStorageSlotTest, FollowsItsOwnerAndNeverKeepsAnAnswer) {
  InstallModelStorages(nullptr, nullptr);
  EXPECT_EQ(GetModelStorage(), nullptr);
  EXPECT_EQ(GetMemStorage(), nullptr);

  InstallModelStorages(&FakeOwner::Models, &FakeOwner::Memory);
  // Asked before the owner made its storages: null now, the storages once they exist.
  EXPECT_EQ(GetModelStorage(), nullptr);
  FakeOwner::models = std::make_unique<ModelStorage>(nullptr);
  FakeOwner::memory = std::make_unique<MemStorage>();
  EXPECT_EQ(GetModelStorage(), FakeOwner::models.get());
  EXPECT_EQ(GetMemStorage(), FakeOwner::memory.get());

  // Closed by the owner: nobody is handed a storage that has gone.
  FakeOwner::models.reset();
  FakeOwner::memory.reset();
  EXPECT_EQ(GetModelStorage(), nullptr);
  EXPECT_EQ(GetMemStorage(), nullptr);

  FakeOwner::models = std::make_unique<ModelStorage>(nullptr);
  InstallModelStorages(nullptr, nullptr);
  EXPECT_EQ(GetModelStorage(), nullptr);
  FakeOwner::models.reset();
}

}  // namespace
