// The gallery's registry of screen states and hooks: order, refusals, per-screen lookup.

#include <gtest/gtest.h>

#include <string>

#include "ScreenFramework/Shoot/ShootStates.h"

namespace {

void Nothing(CKP4BaseScreen&) {}

TEST(ShootStatesTest, StatesComeBackPerScreenInRegistrationOrder) {
  EXPECT_TRUE(ShootStates::Register(90001, "filled", &Nothing));
  EXPECT_TRUE(ShootStates::Register(90002, "filled", &Nothing));
  EXPECT_TRUE(ShootStates::Register(90001, "long-text_2", &Nothing));
  const std::vector<ShootStates::State> states = ShootStates::ForScreen(90001);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].name, "filled");
  EXPECT_EQ(states[1].name, "long-text_2");
  EXPECT_EQ(states[1].screenId, 90001);
  EXPECT_TRUE(ShootStates::ForScreen(90003).empty());
}

TEST(ShootStatesTest, RefusesRepeatsTheInitialNameUnsafeNamesAndNoPreparation) {
  ASSERT_TRUE(ShootStates::Register(90010, "one", &Nothing));
  for (const char* name : {"one", "initial", "", "a/b", "..", "a b", "caf\xc3\xa9"})
    EXPECT_FALSE(ShootStates::Register(90010, name, &Nothing)) << name;
  EXPECT_FALSE(ShootStates::Register(90010, "two", ShootStates::Prepare()));
  EXPECT_EQ(ShootStates::ForScreen(90010).size(), 1u);
}

TEST(ShootStatesTest, OneOpenerAScreenAndNoneWithoutRegistration) {
  int opened = 0;
  EXPECT_TRUE(ShootStates::RegisterOpen(90020, [&opened] { ++opened; }));
  EXPECT_FALSE(ShootStates::RegisterOpen(90020, [] {})) << "a second opener";
  EXPECT_FALSE(ShootStates::RegisterOpen(90021, ShootStates::Open()));
  ASSERT_TRUE(ShootStates::OpenFor(90020));
  ShootStates::OpenFor(90020)();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ShootStates::OpenFor(90021));
}

// Arrange, open and leave hooks share a type: each kind keeps its own entry for the screen.
TEST(ShootStatesTest, EachKindOfHookIsKeptApartOncePerScreen) {
  std::string calls;
  EXPECT_TRUE(ShootStates::RegisterArrange(90030, [&calls] { calls += "arrange "; }));
  EXPECT_TRUE(ShootStates::RegisterOpen(90030, [&calls] { calls += "open "; }));
  EXPECT_TRUE(ShootStates::RegisterLeave(90030, [&calls] { calls += "leave"; }));
  EXPECT_TRUE(ShootStates::RegisterReady(90030, [](CKP4BaseScreen&) { return false; }));
  EXPECT_FALSE(ShootStates::RegisterLeave(90030, [] {})) << "a second leave hook";
  EXPECT_FALSE(ShootStates::RegisterReady(90030, [](CKP4BaseScreen&) { return true; })) << "a second test";
  EXPECT_FALSE(ShootStates::RegisterReady(90031, ShootStates::Ready()));
  ShootStates::ArrangeFor(90030)();
  ShootStates::OpenFor(90030)();
  ShootStates::LeaveFor(90030)();
  EXPECT_EQ(calls, "arrange open leave");
  EXPECT_TRUE(ShootStates::ReadyFor(90030));
  EXPECT_FALSE(ShootStates::ReadyFor(90031));
  EXPECT_FALSE(ShootStates::LeaveFor(90031));
}

}  // namespace
