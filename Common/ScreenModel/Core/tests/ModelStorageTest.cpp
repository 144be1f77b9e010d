#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace {

std::atomic<int> countedMade{0};
struct Counted {
  Counted() { ++countedMade; }
};
struct Other {};

TEST(ModelStorageTest, OneModelPerTypeAcrossThreads) {
  ModelStorage storage(nullptr);
  std::vector<std::shared_ptr<Counted>> seen(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = storage.GetModel<Counted>(); });
  for (auto& thread : threads) thread.join();
  for (auto& model : seen) EXPECT_EQ(model, seen[0]);
  EXPECT_NE(static_cast<void*>(storage.GetModel<Other>().get()), static_cast<void*>(seen[0].get()));
  EXPECT_EQ(storage.Size(), 2u);
  EXPECT_GE(countedMade.load(), 1);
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
