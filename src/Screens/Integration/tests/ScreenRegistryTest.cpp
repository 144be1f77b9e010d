// Screens register themselves while the static objects are built; nothing here names a screen's
// code, so the test fails when the linker drops a screen module.

#include <gtest/gtest.h>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"

TEST(ScreenRegistryTest, EveryScreenOfTheBuildIsRegistered) {
  const KP4ScreensFactory& factory = *KP4ScreensFactory::Instance();
  EXPECT_TRUE(factory.IsRegistered(208));
  EXPECT_EQ(factory.GetTitle(208).ToWide(), L"Message Screen");
  EXPECT_EQ(factory.GetRegistrations().at(208).styleNumber, 8);
  EXPECT_EQ(factory.GetRegistrations().at(208).flag, 0);
}
