// The gallery's registry of screen states and hooks: order, refusals, per-screen lookup.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenFramework/Shoot/ShootStates.h"

namespace {

void Nothing(CKP4BaseScreen&) {}

// The registry is the process's and keeps what was registered: each run of a test takes screen
// ids no earlier run used, so a repeated or reordered run starts from an empty registry for them.
int FreshIds() {
  static int block = 0;
  return 90000 + 100 * ++block;
}

TEST(ShootStatesTest, StatesComeBackPerScreenInRegistrationOrder) {
  const int id = FreshIds();
  EXPECT_TRUE(ShootStates::Register(id + 1, "filled", &Nothing));
  EXPECT_TRUE(ShootStates::Register(id + 2, "filled", &Nothing));
  EXPECT_TRUE(ShootStates::Register(id + 1, "long-text_2", &Nothing));
  const std::vector<ShootStates::State> states = ShootStates::ForScreen(id + 1);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].name, "filled");
  EXPECT_EQ(states[1].name, "long-text_2");
  EXPECT_EQ(states[1].screenId, id + 1);
  EXPECT_TRUE(ShootStates::ForScreen(id + 3).empty());
}

TEST(ShootStatesTest, RefusesRepeatsTheInitialNameUnsafeNamesAndNoPreparation) {
  const int id = FreshIds();
  ASSERT_TRUE(ShootStates::Register(id, "one", &Nothing));
  for (const char* name : {"one", "initial", "", "a/b", "..", "a b", "caf\xc3\xa9"})
    EXPECT_FALSE(ShootStates::Register(id, name, &Nothing)) << name;
  EXPECT_FALSE(ShootStates::Register(id, "two", ShootStates::Prepare()));
  EXPECT_EQ(ShootStates::ForScreen(id).size(), 1u);
}

TEST(ShootStatesTest, OneOpenerAScreenAndNoneWithoutRegistration) {
  const int id = FreshIds();
  // The opener outlives the test in the registry, so it holds its count, not a reference.
  auto opened = std::make_shared<int>(0);
  EXPECT_TRUE(ShootStates::RegisterOpen(id, [opened] { ++*opened; }));
  EXPECT_FALSE(ShootStates::RegisterOpen(id, [] {})) << "a second opener";
  EXPECT_FALSE(ShootStates::RegisterOpen(id + 1, ShootStates::Open()));
  ASSERT_TRUE(ShootStates::OpenFor(id));
  ShootStates::OpenFor(id)();
  EXPECT_EQ(*opened, 1);
  EXPECT_FALSE(ShootStates::OpenFor(id + 1));
}

// Arrange, open and leave hooks share a type: each kind keeps its own entry for the screen.
TEST(ShootStatesTest, EachKindOfHookIsKeptApartOncePerScreen) {
  const int id = FreshIds();
  // The hooks outlive the test in the registry, so they share the record rather than a reference.
  auto calls = std::make_shared<std::string>();
  EXPECT_TRUE(ShootStates::RegisterArrange(id, [calls] { *calls += "arrange "; }));
  EXPECT_TRUE(ShootStates::RegisterOpen(id, [calls] { *calls += "open "; }));
  EXPECT_TRUE(ShootStates::RegisterLeave(id, [calls] { *calls += "leave"; }));
  EXPECT_TRUE(ShootStates::RegisterReady(id, [](CKP4BaseScreen&) { return false; }));
  EXPECT_FALSE(ShootStates::RegisterLeave(id, [] {})) << "a second leave hook";
  EXPECT_FALSE(ShootStates::RegisterReady(id, [](CKP4BaseScreen&) { return true; })) << "a second test";
  EXPECT_FALSE(ShootStates::RegisterReady(id + 1, ShootStates::Ready()));
  ShootStates::ArrangeFor(id)();
  ShootStates::OpenFor(id)();
  ShootStates::LeaveFor(id)();
  EXPECT_EQ(*calls, "arrange open leave");
  EXPECT_TRUE(ShootStates::ReadyFor(id));
  EXPECT_FALSE(ShootStates::ReadyFor(id + 1));
  EXPECT_FALSE(ShootStates::LeaveFor(id + 1));
}

}  // namespace
