#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace {

std::atomic<int> countedMade{0};
// How many threads are about to ask for a Counted: its construction waits for all of them, so
// every other thread asks while the first one still builds it.
std::mutex arrivedLock;
std::condition_variable arrivedChanged;
int arrived = 0;
constexpr int kAskers = 8;
void Arrive() {
  std::lock_guard<std::mutex> guard(arrivedLock);
  ++arrived;
  arrivedChanged.notify_all();
}
struct Counted {
  Counted() {
    ++countedMade;
    std::unique_lock<std::mutex> guard(arrivedLock);
    arrivedChanged.wait_for(guard, std::chrono::seconds(30), [] { return arrived == kAskers; });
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
  countedMade = 0;
  arrived = 0;
  ModelStorage storage(nullptr);
  std::vector<Counted*> seen(kAskers);
  std::vector<std::thread> threads;
  for (int i = 0; i < kAskers; ++i)
    threads.emplace_back([&, i] {
      Arrive();
      seen[i] = storage.GetModel<Counted>();
    });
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
